#include "parametros/dialogs/f_detalhe_fornecedor_uf.h"

#include "forms/f_pesquisa_global_xe.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"
#include "session/transient_query.h"

namespace zavro::parametros {

namespace {

constexpr int kContendo = 3;

constexpr const char* kParametrosUfSql =
    "SELECT U.ID_PARAMETROS_FORNECEDOR_UF,\n"
    "       U.CODIGO_EMPRESA,\n"
    "       U.UF,\n"
    "       U.CODIGO_FORNECEDOR,\n"
    "       F.RAZAO_SOCIAL\n"
    "  FROM ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF U,\n"
    "       ZAVRO_MAT.FORNECEDOR F\n"
    " WHERE U.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR\n"
    "   AND U.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "ORDER BY 1";

db::Variant abrePesquisaDaBiblioteca(const std::string& sql,
                                     const std::vector<forms::ParametroPesquisa>& params) {
  if (!forms::F_PesquisaGlobalXE) return {};
  return forms::F_PesquisaGlobalXE->Open(sql, 1, 3, kContendo, forms::pgWordSearch, "", params);
}

[[noreturn]] void recusa(const std::string& text) {
  ui::messageBox(text, ui::MessageIcon::Error);
  throw db::Abort();
}

}  // namespace

const char* const TF_ParametrosVendaDetalheFornecedorUF::kPesquisaFornecedorSql =
    "SELECT F.CODIGO_FORNECEDOR \"Código\", F.UF, F.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM ZAVRO_MAT.FORNECEDOR F, ZAVRO_VEN.V_ENTIDADE E\n"
    " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF U\n"
    "                    WHERE U.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR\n"
    "                      AND U.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF U\n"
    "                    WHERE U.UF = F.UF\n"
    "                      AND U.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
    " ORDER BY F.CODIGO_FORNECEDOR";

TF_ParametrosVendaDetalheFornecedorUF::TF_ParametrosVendaDetalheFornecedorUF(db::Connection& connection,
                                                                             Empresa empresa)
    : TF_Print_FormXE("TF_ParametrosVendaDetalheFornecedorUF", "F_ParametrosVendaDetalheFornecedorUF"),
      Q_parametros_uf(&connection),
      DS_parametros_uf(&Q_parametros_uf),
      cxGrid1(make<ui::DataGrid>(this, "cxGrid1")),
      Panel1(make<ui::Panel>(this, "Panel1")),
      btnAdiciona(make<ui::SpeedButton>(&Panel1, "btnAdiciona")),
      btnExcluir(make<ui::SpeedButton>(&Panel1, "btnExcluir")),
      pesquisa(abrePesquisaDaBiblioteca),
      empresa_(std::move(empresa)) {
  setCaption("Fornecedores por UF");

  Q_parametros_uf.setName("Q_parametros_uf");
  Q_parametros_uf.setSql(kParametrosUfSql);
  Q_parametros_uf.setCachedUpdates(true);
  // After every open the id is the only key and the supplier's name is never written.
  Q_parametros_uf.setUpdateTarget(
      {"ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF", {"ID_PARAMETROS_FORNECEDOR_UF"}, {"RAZAO_SOCIAL"}});
  Q_parametros_uf.afterInsert = [this](db::Dataset&) { Q_parametros_ufAfterInsert(); };
  Q_parametros_uf.beforePost = [this](db::Dataset&) { Q_parametros_ufBeforePost(); };

  cxGrid1.setAlign(ui::Align::Client);
  cxGrid1.fitColumns = true;
  cxGrid1.groupByBox = false;
  cxGrid1.editing = false;
  cxGrid1.inserting = false;
  cxGrid1.deleting = false;
  cxGrid1.setDataSource(&DS_parametros_uf);
  make<ui::GridColumn>(cxGrid1, "cxGrid1UF", "UF", "UF");
  make<ui::GridColumn>(cxGrid1, "cxGrid1CODIGO_FORNECEDOR", "Código", "CODIGO_FORNECEDOR");
  make<ui::GridColumn>(cxGrid1, "cxGrid1RAZAO_SOCIAL", "Razão Social", "RAZAO_SOCIAL");
  for (ui::GridColumn* column : cxGrid1.columns()) column->editable = false;

  Panel1.setAlign(ui::Align::Right);
  btnAdiciona.setHint("Adiciona Fornecedor de UF ainda não utilizada");
  btnExcluir.setHint("Exclui Fornecedor");
  btnAdiciona.onClick = [this](ui::Component&) { btnAdicionaClick(); };
  btnExcluir.onClick = [this](ui::Component&) { btnExcluirClick(); };
}

void TF_ParametrosVendaDetalheFornecedorUF::FormShow() {
  TF_Print_FormXE::FormShow();
  for (ui::Control* printing :
       std::initializer_list<ui::Control*>{&B_Visualiza, &B_Imprime, &B_Envia, &ToolButton1})
    printing->setVisible(false);
  strip.toolbar->moveToFront(B_Sair);

  Q_parametros_uf.close();
  Q_parametros_uf.paramByName("CODIGO_EMPRESA").setValue(empresa_());
  Q_parametros_uf.open();
}

void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufAfterInsert() {
  Q_parametros_uf.fieldByName("ID_PARAMETROS_FORNECEDOR_UF")
      .setValue(db::Variant(session::ProximoSequencial("zavro_ven.seq_parametros_fornecedor_uf")));
  Q_parametros_uf.fieldByName("CODIGO_EMPRESA").setValue(empresa_());
}

// A state holds one supplier per company, and the supplier must be of that state.
void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufBeforePost() {
  const db::Variant uf = Q_parametros_uf.fieldByName("UF").value();
  {
    session::TransientQuery duplicada{"SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL",
                                      "  FROM ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF U,",
                                      "       ZAVRO_MAT.FORNECEDOR F",
                                      " WHERE F.CODIGO_FORNECEDOR = U.CODIGO_FORNECEDOR",
                                      "   AND U.UF = :UF",
                                      "   AND U.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                                      "   AND U.ID_PARAMETROS_FORNECEDOR_UF <> :ID_PARAMETROS_FORNECEDOR_UF"};
    for (const char* column : {"UF", "CODIGO_EMPRESA", "ID_PARAMETROS_FORNECEDOR_UF"})
      duplicada.paramByName(column).setValue(Q_parametros_uf.fieldByName(column).value());
    duplicada.open();
    if (!duplicada.isEmpty()) recusa(kUfJaCadastrada);
  }
  session::TransientQuery fornecedor{"SELECT uf   ", "  FROM ZAVRO_MAT.FORNECEDOR F",
                                     " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"};
  fornecedor.paramByName("CODIGO_FORNECEDOR")
      .setValue(Q_parametros_uf.fieldByName("CODIGO_FORNECEDOR").value());
  fornecedor.open();
  if (fornecedor.isEmpty()) return;
  const db::Variant ufFornecedor = fornecedor.fieldByName("UF").value();
  if (ufFornecedor.asText() != uf.asText())
    recusa("UF escolhida " + uf.asText() + " é diferente da UF " + ufFornecedor.asText() +
           " do Fornecedor! Por Favor Verifique!");
}

// Writes the cached change now; a change the database refuses is dropped, so the
// grid shows what is stored.
void TF_ParametrosVendaDetalheFornecedorUF::aplica() {
  try {
    Q_parametros_uf.applyUpdates(0);
  } catch (...) {
    Q_parametros_uf.cancelUpdates();
    throw;
  }
  Q_parametros_uf.commitUpdates();
}

void TF_ParametrosVendaDetalheFornecedorUF::btnAdicionaClick() {
  const db::Variant codigo = pesquisa(kPesquisaFornecedorSql, {{"CODIGO_EMPRESA", empresa_()}});
  if (codigo.isNull()) return;

  const db::Variant entidade =
      session::RetornaCampo("ZAVRO_mat.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", codigo);
  if (entidade.isNull() || session::EntidadeAtiva(entidade.asFloat()) != 1) {
    ui::messageBox(kFornecedorInativo, ui::MessageIcon::Error);
    return;
  }

  if (!Q_parametros_uf.active()) Q_parametros_uf.open();
  Q_parametros_uf.insert();
  try {
    Q_parametros_uf.fieldByName("CODIGO_FORNECEDOR").setValue(codigo);
    session::TransientQuery fornecedor{"select uf, razao_social ", "  from zavro_mat.fornecedor ",
                                       " where codigo_fornecedor = :codigo_fornecedor"};
    fornecedor.paramByName("codigo_fornecedor").setValue(codigo);
    fornecedor.open();
    Q_parametros_uf.fieldByName("UF").setValue(fornecedor.fieldByName("UF").value());
    Q_parametros_uf.fieldByName("RAZAO_SOCIAL").setValue(fornecedor.fieldByName("RAZAO_SOCIAL").value());
    Q_parametros_uf.post();
  } catch (...) {
    // A refused row goes at once: left in insert state it would block the next add.
    if (Q_parametros_uf.isEditing()) Q_parametros_uf.cancel();
    throw;
  }
  aplica();
}

void TF_ParametrosVendaDetalheFornecedorUF::btnExcluirClick() {
  if (!Q_parametros_uf.active() || Q_parametros_uf.isEmpty()) return;
  if (ui::messageBox(kExcluiFornecedor, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNo) !=
      ui::MessageAnswer::Yes)
    return;
  Q_parametros_uf.deleteRecord();
  aplica();
}

}  // namespace zavro::parametros
