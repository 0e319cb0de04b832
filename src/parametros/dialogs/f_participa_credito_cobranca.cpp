#include "parametros/dialogs/f_participa_credito_cobranca.h"

#include <tuple>

#include "platform/db/abort.h"
#include "session/transient_query.h"

namespace zavro::parametros {

namespace {

constexpr const char* kEmpresaFilialSql =
    "SELECT * FROM (\n"
    "    SELECT\n"
    "      E.CODIGO_EMPRESA \"Codigo\",\n"
    "      E.RAZAO_SOCIAL \"Razão_Social\",\n"
    "      E.NOME_FANTASIA \"Nome Fantasia\",\n"
    "      E.CGC \"CGC\",\n"
    "      E.PARTICIPA_CREDITO_COBRANCA\n"
    "\n"
    "    FROM ZAVRO_FIS.EMPRESA E,\n"
    "         ZAVRO_FIS.EMPRESA S\n"
    "   WHERE S.CODIGO_EMPRESA (+) = E.EMPRESA_PLANO_CONTAS_ESPELHO\n"
    "     AND NOT EXISTS (SELECT 1 FROM ZAVRO_FIS.FILIAL F\n"
    "                      WHERE F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA\n"
    "                     )\n"
    "ORDER BY  E.CODIGO_EMPRESA\n"
    ")";

// The columns in order; the last one, "Incluir", is returned.
ui::GridColumn& criaColunas(ui::Form& form, ui::DataGrid& grade) {
  for (auto [nome, titulo, campo] : {std::tuple{"cxGrid1Codigo", "Filial", "Codigo"},
                                     std::tuple{"cxGrid1Razao_Social", "Razão_Social", "Razão_Social"},
                                     std::tuple{"cxGrid1CGC", "CGC", "CGC"}})
    form.make<ui::GridColumn>(grade, nome, titulo, campo).editable = false;
  return form.make<ui::GridColumn>(grade, "cxGrid1Incluir", "Incluir", "PARTICIPA_CREDITO_COBRANCA",
                                   ui::ColumnKind::CheckBox);
}

}  // namespace

TF_ParametrosVendaDetalheParticipaCreditoCobranca::TF_ParametrosVendaDetalheParticipaCreditoCobranca(
    db::Connection& connection)
    : TCF_Single_FormXE("TF_ParametrosVendaDetalheParticipaCreditoCobranca",
                        "F_ParametrosVendaDetalheParticipaCreditoCobranca"),
      Q_EmpresaFilial(&connection),
      DS_EmpresaFilial(&Q_EmpresaFilial),
      cxGrid1(make<ui::DataGrid>(this, "cxGrid1")),
      cxGrid1Incluir(criaColunas(*this, cxGrid1)) {
  setCaption("Participa Crédito e Cobrança");
  setSize(640, 320);
  Q_EmpresaFilial.setName("Q_EmpresaFilial");
  Q_EmpresaFilial.setSql(kEmpresaFilialSql);
  Q_EmpresaFilial.setCachedUpdates(true);

  cxGrid1.setAlign(ui::Align::Client);
  cxGrid1.groupByBox = false;
  cxGrid1.fitColumns = true;
  cxGrid1.inserting = false;
  cxGrid1.deleting = false;
  cxGrid1.setDataSource(&DS_EmpresaFilial);
  cxGrid1Incluir.onEditValueChanged = [this](ui::Component&) { cxGrid1IncluirPropertiesEditValueChanged(); };
}

void TF_ParametrosVendaDetalheParticipaCreditoCobranca::Abre() {
  cxGrid1.editing = !somenteLeitura;
  cxGrid1Incluir.setEditable(!somenteLeitura);
  Q_EmpresaFilial.close();
  Q_EmpresaFilial.open();
  showModal();
}

// The stored value is toggled (Null counts as 0) and written at once; the row then
// shows it with nothing left in the grid's change log.
void TF_ParametrosVendaDetalheParticipaCreditoCobranca::cxGrid1IncluirPropertiesEditValueChanged() {
  db::Field& participa = Q_EmpresaFilial.fieldByName("PARTICIPA_CREDITO_COBRANCA");
  if (somenteLeitura) {
    Q_EmpresaFilial.cancel();
    throw db::Abort();
  }
  const db::Variant armazenado = participa.oldValue();
  const double novo = !armazenado.isNull() && armazenado.asFloat() != 0 ? 0.0 : 1.0;
  {
    session::TransientQuery atualiza{"UPDATE ZAVRO_FIS.EMPRESA ",
                                     " SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA_CREDITO_COBRANCA",
                                     " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"};
    atualiza.paramByName("PARTICIPA_CREDITO_COBRANCA").setValue(db::Variant(novo));
    atualiza.paramByName("CODIGO_EMPRESA").setValue(Q_EmpresaFilial.fieldByName("Codigo").value());
    try {
      atualiza.execSql();
    } catch (...) {
      Q_EmpresaFilial.cancel();
      throw;
    }
  }
  participa.setValue(db::Variant(novo));
  Q_EmpresaFilial.post();
  Q_EmpresaFilial.commitUpdates();
}

}  // namespace zavro::parametros
