#include "parametros/editor/dialogos.h"

#include "parametros/editor/abas/geral.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/edits.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

// The whole body text is read: a copy cut to its first characters would be written
// back cut once the user changes it.
constexpr std::string_view kCertificadoInspecaoSql =
    "SELECT /*PRG#4512*/ P.ID_PARAMETROS_OBS_CERTIFICADO,\n"
    "       P.CODIGO_EMPRESA,\n"
    "       P.OBSERVACAO_GERAL,\n"
    "       P.OBSERVACAO_CORPO\n"
    "  FROM ZAVRO_VEN.PARAMETROS_OBS_CERTIFICADO P\n"
    "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA  ";

// Change and delete act on the current row; an empty list has none.
bool temLinha(const db::Query& q) {
  return q.active() && !q.isEmpty();
}

}  // namespace

DialogosEditor::DialogosEditor(TF_ParametrosVendaDetalhe& editor) : editor_(editor) {
  preparaCertificados();
}

// The editor's controls are gone by now; the dialogs go without touching them.
DialogosEditor::~DialogosEditor() = default;

db::Variant DialogosEditor::empresa() const {
  return editor_.lista().MainTable.fieldByName("CODIGO_EMPRESA").value();
}

void DialogosEditor::preparaCertificados() {
  db::Query& q = editor_.declaraConsulta({.nome = "Q_Certificado_Inspecao",
                                          .sql = kCertificadoInspecaoSql,
                                          .tabela = "ZAVRO_VEN.PARAMETROS_OBS_CERTIFICADO",
                                          .chave = "ID_PARAMETROS_OBS_CERTIFICADO",
                                          .parametroEmpresa = "CODIGO_EMPRESA"});
  q.paramByName("CODIGO_EMPRESA").setDataType(db::ParamType::Float);
  q.afterInsert = [this](db::Dataset& d) {
    d.fieldByName("ID_PARAMETROS_OBS_CERTIFICADO")
        .setValue(db::Variant(session::ProximoSequencial("ZAVRO_VEN.SQ_PARAMETROS_OBS_CERTIFICADO")));
    d.fieldByName("CODIGO_EMPRESA").setValue(empresa());
  };
}

void DialogosEditor::CriaDialogos() {
  db::Connection& connection = *editor_.lista().MainTable.connection();
  agente_ = ui::makeForm<TF_ParametrosVendaDetalheAgente>(editor_.fonte("Q_Permissao_Agente"));
  certificado_ =
      ui::makeForm<TF_ParametrosVendaDetalheCertificadoInspecao>(editor_.fonte("Q_Certificado_Inspecao"));
  historico_ = ui::makeForm<TF_ParametrosVendaDetalheHistoricoDadosAdicionais>(
      connection, [this](const std::string& versao) { retornaDadosAdicionais(versao); });
  fornecedorUF_ =
      ui::makeForm<TF_ParametrosVendaDetalheFornecedorUF>(connection, [this] { return empresa(); });

  AbaGeral* geral = editor_.aba<AbaGeral>();
  if (!geral) return;
  geral->setDialogoPermissaoAgente({.abre =
                                        [this](db::Query& q, bool novo) {
                                          if (!agente_) return;
                                          if (novo)
                                            agente_->NovoRegistro(q);
                                          else if (temLinha(q))
                                            agente_->AlteraRegistro(q);
                                        },
                                    .exclui =
                                        [this](db::Query& q) {
                                          if (agente_ && temLinha(q)) agente_->ExcluiRegistro(q, true);
                                        }});
}

void DialogosEditor::LiberaDialogos() {
  if (AbaGeral* geral = editor_.aba<AbaGeral>()) geral->setDialogoPermissaoAgente({});
  fornecedorUF_.reset();
  historico_.reset();
  certificado_.reset();
  agente_.reset();
}

void DialogosEditor::gravaRegistroNovo() {
  db::Query& record = editor_.lista().MainTable;
  if (record.state() != db::DatasetState::Insert) return;
  editor_.Grava();
  record.edit();
}

// A record shown read-only adds and removes nothing, not even the rows saved apart
// from it (its change shows the row read-only through the dialog's own protocol).
void DialogosEditor::NovoCertificado() {
  if (!certificado_ || editor_.SomenteLeitura()) return;
  gravaRegistroNovo();
  certificado_->NovoRegistro(editor_.query("Q_Certificado_Inspecao"));
}

void DialogosEditor::AlteraCertificado() {
  db::Query& q = editor_.query("Q_Certificado_Inspecao");
  if (certificado_ && temLinha(q)) certificado_->AlteraRegistro(q);
}

void DialogosEditor::ExcluiCertificado() {
  db::Query& q = editor_.query("Q_Certificado_Inspecao");
  if (certificado_ && temLinha(q) && !editor_.SomenteLeitura()) certificado_->ExcluiRegistro(q, true);
}

void DialogosEditor::MostraHistoricoDadosAdicionais() {
  if (historico_) historico_->Abre(empresa());
}

void DialogosEditor::ConfiguraFornecedorUF() {
  if (!fornecedorUF_) return;
  const bool altera = !editor_.SomenteLeitura();
  fornecedorUF_->btnAdiciona.setEnabled(altera);
  fornecedorUF_->btnExcluir.setEnabled(altera);
  fornecedorUF_->showModal();
}

// The version replaces the whole text, as if typed into the memo; it is saved with
// the record. Until the invoicing tab makes the memo, the record's column takes it.
void DialogosEditor::retornaDadosAdicionais(const std::string& versao) {
  if (auto* memo = editor_.find<ui::Memo>("mmDados")) {
    memo->setText(versao);
    memo->setModified(true);
    memo->commit();
    return;
  }
  db::Dataset& record = editor_.lista().MainTable;
  if (!record.isEditing()) record.edit();
  record.fieldByName("DADOS_ADICIONAIS_DANFE").setValue(db::Variant(versao));
}

}  // namespace zavro::parametros
