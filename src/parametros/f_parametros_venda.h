#pragma once
// TF_ParametrosVenda: the sales parameters list form, "Parâmetros Módulo de Vendas".
// One line per parameters record of the companies the session user may see; the
// current row of MainTable is the parameters record the editor edits in place.
// Ex_F_ParametrosVenda creates it with ui::makeForm<TF_ParametrosVenda>() (on the
// session's connection) and shows it.

#include <string>
#include <vector>

#include "forms/entry_grid.h"
#include "platform/ui/grids.h"
#include "session/form_data.h"

namespace zavro::parametros {

namespace save {
struct SaveContext;
}
class TF_ParametrosVendaDetalhe;

class TF_ParametrosVenda : public forms::TCF_EntryGridXE, public session::FormData {
 public:
  TF_ParametrosVenda();  // on the library session's connection
  explicit TF_ParametrosVenda(db::Connection& connection);
  ~TF_ParametrosVenda() override;

  ui::DataGrid& cxGridParametros;
  ui::GridColumn& cxGridParametrosDBTVCODIGO_EMPRESA;
  ui::GridColumn& cxGridParametrosDBTVRAZAO_SOCIAL;

  // Second view of the record's row for the free text OBSERVACAO (bound :CODIGO_EMPRESA).
  db::Query Q_ObservacaoBloqueioDevolucao;
  db::DataSource DS_ObservacaoBloqueioDevolucao;

  // Queries of the save's scheduled jobs and post-save writes (their statements
  // are set where the save is built).
  db::Query Q_ValidaJob;
  db::Query Q_AtualizaParametrosNotificacao;
  db::Query Q_AtualizaParametrosCancelamento;
  db::Query Q_AtualizaParametroPontualidade;
  db::Query Q_AtualizaParametroInatividade;
  db::Query Q_AtualizaParametroInadimplencia;
  db::Query Q_AtualizaParametroMaiorAcumulo;

  void btnNovoClick();
  void btnAlteraClick();
  void btnExcluiClick();
  void btnLocalizaClick();
  void cxGridParametrosDBTVDblClick() { btnAlteraClick(); }
  void Q_ObservacaoBloqueioDevolucaoBeforeOpen();

  // The record and the queries, for tools that drive the screen from outside.
  db::Dataset* editedRecord() override { return &MainTable; }
  db::Dataset* namedQuery(std::string_view name) override;

  // Fills the defaults of a new parameters record (defaults.cpp).
  void MainTableAfterInsert(db::Dataset& dataset);
  // What the save pipeline reads besides the row (the editor showing it, when one does).
  save::SaveContext saveContext();

 protected:
  void FormCreate() override;
  void MainTableAfterOpen(db::Dataset& dataset) override;
  // The save pipeline of the record: checks before the post, writes after it.
  void MainTableBeforePost(db::Dataset& dataset);
  void MainTableAfterPost(db::Dataset& dataset) override;

 private:
  void FormShow();
  // Reopens the list and moves back to the company (when it is still listed).
  void reopenAt(const db::Variant& company);
};

// The open list form (the latest one when several are open). Null while no list
// form exists. The editor does not use it: it edits the list form that made it.
extern TF_ParametrosVenda* F_ParametrosVenda;

}  // namespace zavro::parametros
