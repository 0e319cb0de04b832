#include "parametros/dialogs/f_detalhe_historico_dados_adicionais.h"

namespace zavro::parametros {

namespace {

constexpr const char* kHistoricoSql =
    " SELECT /*PRG 8882*/ \n"
    "               USUARIO, \n"
    "               DATA_ALTERACAO,\n"
    "               SUBSTR(VALOR_ATUAL,1,255) VALOR_ANTERIOR,\n"
    "               VALOR_ATUAL VERSAO\n"
    "   FROM ZAVRO.PARAMETRO_LOG\n"
    " WHERE NOME_TABELA  = 'ZAVRO_VEN.PARAMETROS'\n"
    "      AND NOME_CAMPO   = 'DADOS_ADICIONAIS_DANFE'\n"
    "      AND CHAVE_TABELA = 'CODIGO_EMPRESA: '||:EMPRESA\n"
    "  ORDER BY DATA_ALTERACAO DESC";

// The key text of the log: the company code as written in "CODIGO_EMPRESA: 1",
// whatever the machine's number format.
std::string codigoComoTexto(const db::Variant& empresa) {
  if (empresa.isNull()) return {};
  return std::to_string(empresa.asInteger());
}

}  // namespace

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::TF_ParametrosVendaDetalheHistoricoDadosAdicionais(
    db::Connection& connection, Retorno retorno)
    : TCF_DetailGridXE("TF_ParametrosVendaDetalheHistoricoDadosAdicionais",
                       "F_ParametrosVendaDetalheHistoricoDadosAdicionais"),
      Q_historico(&connection),
      DS_historico(&Q_historico),
      cxGrid1(make<ui::DataGrid>(this, "cxGrid1")),
      retorno_(std::move(retorno)) {
  setCaption("Detalhe Vendas  Histórico Dados Adicionais");
  Q_historico.setName("Q_historico");
  Q_historico.setSql(kHistoricoSql);

  cxGrid1.setAlign(ui::Align::Client);
  cxGrid1.groupByBox = false;
  cxGrid1.inserting = false;
  cxGrid1.deleting = false;
  cxGrid1.setDataSource(&DS_historico);
  auto& usuario = make<ui::GridColumn>(cxGrid1, "cxGrid1USUARIO", "Usuário", "USUARIO");
  auto& data = make<ui::GridColumn>(cxGrid1, "cxGrid1DATA_ALTERACAO", "Data Alteração", "DATA_ALTERACAO");
  // The version opens in a drop-down memo to be read; it is not edited here.
  auto& versao =
      make<ui::GridColumn>(cxGrid1, "cxGrid1VERSAO", "Versão Anterior", "VERSAO", ui::ColumnKind::Memo);
  for (ui::GridColumn* column : {&usuario, &data, &versao}) column->editable = false;
  cxGrid1.onDblClick = [this](ui::Component&) { B_GravaClick(); };

  B_Novo.setVisible(false);
  B_Grava.setCaption("&Retornar Observação para o Valor Selecionado");
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::Abre(const db::Variant& empresa) {
  Q_historico.close();
  Q_historico.paramByName("EMPRESA").setAsString(codigoComoTexto(empresa));
  Q_historico.open();
  showModal();
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::B_GravaClick() {
  // Without a version there is nothing to return: the text stays as it is.
  if (Q_historico.active() && !Q_historico.isEmpty() && retorno_)
    retorno_(Q_historico.fieldByName("VERSAO").asString());
  close();
}

}  // namespace zavro::parametros
