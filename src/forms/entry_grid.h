#pragma once
// The base of list screens: the record commands on the toolbar and in the popup
// menu, the master query MainTable on the session's connection and its data source.
// A descendant sets MainTable's SQL, adds the grid over dsMainTable, and binds the
// command buttons' clicks to its own handlers (usually the detail form's record
// operations). The buttons follow whether MainTable has a current record.
//
//   class TF_Lista : public forms::TCF_EntryGridXE {
//    public:
//     explicit TF_Lista(db::Connection& c) : TCF_EntryGridXE(c, "TF_Lista", "F_Lista") {
//       MainTable.setSql("SELECT ... FROM ...");
//       btnNovo.onClick = [this](ui::Component&) { btnNovoClick(); };
//     }
//   };

#include <string>

#include "forms/global_form.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"

namespace zavro::forms {

class TCF_EntryGridXE : public TCF_Global_FormXE {
 public:
  explicit TCF_EntryGridXE(db::Connection& connection, std::string className = "TCF_EntryGridXE",
                           std::string name = "CF_EntryGridXE");
  ~TCF_EntryGridXE() override;

  db::Query MainTable;
  db::DataSource dsMainTable;
  db::Query qryEmpresa;
  db::DataSource dsEmpresa;

  ui::SpeedButton& btnNovo;
  ui::SpeedButton& btnAltera;
  ui::SpeedButton& btnExclui;
  ui::SpeedButton& btnLocaliza;
  ui::SpeedButton& btnPesquisa;
  ui::SpeedButton& btnFiltro;
  ui::SpeedButton& btnImprime;
  ui::SpeedButton& btnSair;
  ui::SpeedButton& cxButton1;
  ui::PopupMenu& Main_PopupMenu;

  // Refreshes the enabled state of the record commands from MainTable.
  void AtualizaBotoes();

 protected:
  virtual void FormCreate();
  virtual void btnSairClick();
  virtual void MainTableAfterOpen(db::Dataset&) { AtualizaBotoes(); }
  virtual void MainTableAfterPost(db::Dataset&) { AtualizaBotoes(); }
  virtual void MainTableAfterDelete(db::Dataset&) { AtualizaBotoes(); }
};

}  // namespace zavro::forms
