#pragma once
// Small screens built on the framework, as the system's own screens use it.

#include "forms/detail_grid.h"
#include "forms/entry_grid.h"
#include "platform/db/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/grids.h"

namespace zavro::forms::testing {

// The item list: MainTable over ZAVRO_VEN.ITEM, written through cached updates.
class TF_ItemLista : public TCF_EntryGridXE {
 public:
  explicit TF_ItemLista(db::Connection& connection)
      : TCF_EntryGridXE(connection, "TF_ItemLista", "F_ItemLista") {
    setCaption("Itens");
    MainTable.setSql("SELECT CODIGO, DESCRICAO, GRUPO FROM ZAVRO_VEN.ITEM ORDER BY CODIGO");
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateTarget({"ZAVRO_VEN.ITEM", {"CODIGO"}, {}});
  }
};

// An editor of the list's current row: two classic bound edits, a memo and a
// classic grid over a child query whose titles sort it.
class TF_ItemDetalhe : public TCF_DetailGridXE {
 public:
  explicit TF_ItemDetalhe(db::DataSource& source, db::Connection& connection)
      : TCF_DetailGridXE("TF_ItemDetalhe", "F_ItemDetalhe"),
        Grupos(&connection),
        dsGrupos(&Grupos),
        DBEdit1(make<ui::Edit>(this, "DBEdit1", "TDBEdit")),
        DBEdit2(make<ui::Edit>(this, "DBEdit2", "TDBEdit")),
        Memo1(make<ui::Memo>(this, "Memo1")),
        DBGrid4(make<ui::DbGrid>(this, "DBGrid4")) {
    setCaption("Item");
    DBEdit1.bind(&source, "DESCRICAO");
    DBEdit2.bind(&source, "GRUPO");
    Grupos.setSql("SELECT GRUPO, NOME_GRUPO FROM ZAVRO_VEN.GRUPO");
    DBGrid4.setDataSource(&dsGrupos);
    DBGrid4.onTitleClick = [this](ui::DbGrid& grid, const ui::DbGridColumn& column) {
      CliqueTitulo(grid, column);
    };
    setActiveControl(&DBEdit1);
    BindFormEvents();
  }
  ~TF_ItemDetalhe() override { releaseComponents(); }

  db::Query Grupos;
  db::DataSource dsGrupos;
  ui::Edit& DBEdit1;
  ui::Edit& DBEdit2;
  ui::Memo& Memo1;
  ui::DbGrid& DBGrid4;
};

}  // namespace zavro::forms::testing
