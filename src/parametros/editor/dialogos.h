#pragma once
// The editor's four dialogs: agent-type permissions, sanitary-certificate
// observations, the history of the invoice additional data and the suppliers by
// state. They are made when the editor is created ("CriaDialogos", run by its
// FormCreate) and released when it is destroyed (LiberaDialogos, run by its
// FormDestroy); between the two the accessors below reach them.
//
// The tabs open them through the editor's `dialogos()`, so that a tab only adds its
// button and calls the routine:
//   NovoCertificado, AlteraCertificado, ExcluiCertificado  on Q_Certificado_Inspecao
//   MostraHistoricoDadosAdicionais   the versions of DADOS_ADICIONAIS_DANFE; the chosen
//                                    one goes into mmDados (or the record), unsaved
//   ConfiguraFornecedorUF            the suppliers by state of the record's company
// The agent-permission dialog is installed into the general tab, whose three buttons
// run it on Q_Permissao_Agente.
//
// Q_Certificado_Inspecao gets its statement and new-row handler here: the dialog
// edits its rows, the certificate tab only shows them.

#include <string>

#include "parametros/dialogs/f_detalhe_agente.h"
#include "parametros/dialogs/f_detalhe_certificado_inspecao.h"
#include "parametros/dialogs/f_detalhe_fornecedor_uf.h"
#include "parametros/dialogs/f_detalhe_historico_dados_adicionais.h"
#include "platform/ui/form.h"

namespace zavro::parametros {

class TF_ParametrosVendaDetalhe;

class DialogosEditor {
 public:
  // Registers the routines in the editor; the dialogs are made by "CriaDialogos".
  explicit DialogosEditor(TF_ParametrosVendaDetalhe& editor);
  ~DialogosEditor();
  DialogosEditor(const DialogosEditor&) = delete;
  DialogosEditor& operator=(const DialogosEditor&) = delete;

  void CriaDialogos();
  void LiberaDialogos();

  // Null before "CriaDialogos" and after "LiberaDialogos".
  TF_ParametrosVendaDetalheAgente* agente() const { return agente_.get(); }
  TF_ParametrosVendaDetalheCertificadoInspecao* certificadoInspecao() const { return certificado_.get(); }
  TF_ParametrosVendaDetalheHistoricoDadosAdicionais* historicoDadosAdicionais() const {
    return historico_.get();
  }
  TF_ParametrosVendaDetalheFornecedorUF* fornecedorUF() const { return fornecedorUF_.get(); }

  // Sanitary-certificate observations. A record still being inserted is saved
  // first (its row must exist before its children), then put back into edit.
  void NovoCertificado();
  void AlteraCertificado();
  void ExcluiCertificado();
  void MostraHistoricoDadosAdicionais();
  void ConfiguraFornecedorUF();

 private:
  void preparaCertificados();
  void gravaRegistroNovo();
  void retornaDadosAdicionais(const std::string& versao);
  db::Variant empresa() const;

  TF_ParametrosVendaDetalhe& editor_;
  ui::FormPtr<TF_ParametrosVendaDetalheAgente> agente_;
  ui::FormPtr<TF_ParametrosVendaDetalheCertificadoInspecao> certificado_;
  ui::FormPtr<TF_ParametrosVendaDetalheHistoricoDadosAdicionais> historico_;
  ui::FormPtr<TF_ParametrosVendaDetalheFornecedorUF> fornecedorUF_;
};

}  // namespace zavro::parametros
