#pragma once
// TF_ParametrosVendaDetalheHistoricoDadosAdicionais (object name
// F_ParametrosVendaDetalheHistoricoDadosAdicionais), "Detalhe Vendas  Histórico
// Dados Adicionais": the earlier versions of the company's invoice additional-data
// text, newest first. "&Retornar Observação para o Valor Selecionado" (or a double
// click on the grid) hands the chosen version back to the editor, which puts it into
// the record's text unsaved; "&Sair" closes without change.
//
//   historico.Abre(empresa);  // reads the company's versions and shows the dialog

#include <functional>
#include <string>

#include "forms/detail_grid.h"
#include "platform/db/connection.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/variant.h"
#include "platform/ui/grids.h"

namespace zavro::parametros {

class TF_ParametrosVendaDetalheHistoricoDadosAdicionais : public forms::TCF_DetailGridXE {
 public:
  // Receives the chosen version's text.
  using Retorno = std::function<void(const std::string& versao)>;

  TF_ParametrosVendaDetalheHistoricoDadosAdicionais(db::Connection& connection, Retorno retorno);

  // Reopens Q_historico for the company (its code as text) and shows the dialog modally.
  void Abre(const db::Variant& empresa);

  db::Query Q_historico;
  db::DataSource DS_historico;
  ui::DataGrid& cxGrid1;

 protected:
  // Returns the current row's version and closes.
  void B_GravaClick() override;

 private:
  Retorno retorno_;
};

}  // namespace zavro::parametros
