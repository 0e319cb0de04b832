// The editor makes its four dialogs when it is created and releases them when it
// is destroyed; the general tab's agent buttons follow the agent dialog.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/editor/abas/geral.h"

namespace zavro::parametros {
namespace {

using CicloTest = testing::DialogsTest;

TEST_F(CicloTest, FormCreateMakesTheFourDialogsAndFormDestroyReleasesThem) {
  // Creating the editor must already have built all four dialogs, each hidden.
  auto editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  DialogosEditor& dialogos = editor->dialogos();
  struct Esperado {
    ui::Form* form;
    const char* className;
    const char* name;
    const char* caption;
  };
  const Esperado esperados[] = {
      {dialogos.agente(), "TF_ParametrosVendaDetalheAgente", "F_ParametrosVendaDetalheAgente",
       "Detalhes Permissões Agentes"},
      {dialogos.certificadoInspecao(), "TF_ParametrosVendaDetalheCertificadoInspecao",
       "F_ParametrosVendaDetalheCertificadoInspecao", "Detalhes Observação Certificado Inspeção Sanitária"},
      {dialogos.historicoDadosAdicionais(), "TF_ParametrosVendaDetalheHistoricoDadosAdicionais",
       "F_ParametrosVendaDetalheHistoricoDadosAdicionais", "Detalhe Vendas  Histórico Dados Adicionais"},
      {dialogos.fornecedorUF(), "TF_ParametrosVendaDetalheFornecedorUF",
       "F_ParametrosVendaDetalheFornecedorUF", "Fornecedores por UF"},
  };
  int liberados = 0;
  for (const Esperado& e : esperados) {
    SCOPED_TRACE(e.className);
    ASSERT_NE(e.form, nullptr);
    EXPECT_EQ(e.form->className(), e.className);
    EXPECT_EQ(e.form->name(), e.name);
    EXPECT_EQ(e.form->caption(), e.caption);
    EXPECT_FALSE(e.form->isShowing());
    // Counting onDestroy calls shows how many dialogs the editor releases when it is destroyed.
    e.form->onDestroy = [&liberados](ui::Component&) { ++liberados; };
  }
  AbaGeral& tab = *editor->aba<AbaGeral>();
  // While the agent dialog exists, all three agent buttons are enabled.
  EXPECT_TRUE(tab.B_AddPermissaoAgente.enabled());
  EXPECT_TRUE(tab.B_AlteraPermissaoAgente.enabled());
  EXPECT_TRUE(tab.B_ExcluiPermissaoAgente.enabled());

  // Releasing the editor must destroy each of the four dialogs exactly once.
  editor.reset();
  EXPECT_EQ(liberados, 4);
}

TEST_F(CicloTest, AfterTheReleaseTheRoutinesAndAgentButtonsDoNothing) {
  auto editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  // LiberaDialogos can run before the editor is destroyed. Afterwards every dialog accessor
  // returns null.
  editor->dialogos().LiberaDialogos();
  DialogosEditor& dialogos = editor->dialogos();
  EXPECT_EQ(dialogos.agente(), nullptr);
  EXPECT_EQ(dialogos.certificadoInspecao(), nullptr);
  EXPECT_EQ(dialogos.historicoDadosAdicionais(), nullptr);
  EXPECT_EQ(dialogos.fornecedorUF(), nullptr);
  AbaGeral& tab = *editor->aba<AbaGeral>();
  // The agent buttons follow the dialog and are disabled once it is gone.
  EXPECT_FALSE(tab.B_AddPermissaoAgente.enabled());
  EXPECT_FALSE(tab.B_AlteraPermissaoAgente.enabled());
  EXPECT_FALSE(tab.B_ExcluiPermissaoAgente.enabled());
  // No modal handler is registered: a dialog that still opened would fail the run.
  EXPECT_NO_THROW(dialogos.NovoCertificado());
  EXPECT_NO_THROW(dialogos.AlteraCertificado());
  EXPECT_NO_THROW(dialogos.ExcluiCertificado());
  EXPECT_NO_THROW(dialogos.MostraHistoricoDadosAdicionais());
  EXPECT_NO_THROW(dialogos.ConfiguraFornecedorUF());
  // The routines also show no message, such as a delete confirmation.
  EXPECT_TRUE(screen.messages().empty());
}

TEST_F(CicloTest, EveryEditorHasDialogsOfItsOwn) {
  auto primeiro = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  auto segundo = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  // Each editor owns its own dialog instances, so destroying the first leaves the second's dialogs
  // alive and usable.
  EXPECT_NE(primeiro->dialogos().agente(), segundo->dialogos().agente());
  EXPECT_NE(primeiro->dialogos().fornecedorUF(), segundo->dialogos().fornecedorUF());
  primeiro.reset();
  ASSERT_NE(segundo->dialogos().agente(), nullptr);
  EXPECT_EQ(segundo->dialogos().agente()->caption(), "Detalhes Permissões Agentes");
}

}  // namespace
}  // namespace zavro::parametros
