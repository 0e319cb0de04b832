// zavro-host runs the parameters screen from a script on a demo database.

#include "fixtures/host_script.h"

#include <gtest/gtest.h>

#include <string>

#include "parametros_fixture.h"

namespace zavro::parametros {
namespace {

// Runs a script of tests/parametros as GERENTE on company 1 of a fresh demo database.
test_support::HostScriptRun runScript(const std::string& name) {
  return test_support::runHostScript(std::string(ZAVRO_SOURCE_DIR) + "/tests/parametros/" + name,
                                     testing::kUsersPassword, testing::kRolePassword);
}

TEST(HostScriptTest, ListEditorTabsCloseQuestionAndDeleteQuestion) {
  const auto run = runScript("parametros.zs");
  EXPECT_TRUE(run.succeeded()) << run.output;
  for (const char* shown : {"message confirmation: Dados alterados. Deseja gravar o registro?",
                            "message confirmation: Deseja excluir registro?"})
    EXPECT_NE(run.output.find(shown), std::string::npos) << shown << "\n" << run.output;
}

TEST(HostScriptTest, SaveRefusalsAndTheEditorsGravaCheck) {
  const auto run = runScript("regras.zs");
  EXPECT_TRUE(run.succeeded()) << run.output;
  EXPECT_NE(run.output.find("message information: Tipo Cadastro não encontrado!"), std::string::npos)
      << run.output;
}

TEST(HostScriptTest, StatusBarAndPageKeysOfTheWindows) {
  const auto run = runScript("janela.zs");
  EXPECT_TRUE(run.succeeded()) << run.output;
}

// A user without update rights only looks at the record.
TEST(HostScriptTest, StatusBarShowsConsultandoToAUserWithoutUpdateRights) {
  const auto run =
      test_support::runHostScript(std::string(ZAVRO_SOURCE_DIR) + "/tests/parametros/consulta.zs",
                                  testing::kUsersPassword, testing::kRolePassword, "AUDITOR");
  EXPECT_TRUE(run.succeeded()) << run.output;
}

// The lookup dialog is made once the plug-in is loaded in the host: its operators
// must be there, preselected per field, and must filter.
TEST(HostScriptTest, LookupDialogOfCodeFieldsSearchesWithItsOperators) {
  const auto run = runScript("pesquisa.zs");
  EXPECT_TRUE(run.succeeded()) << run.output;
  EXPECT_EQ(run.output.find("unknown search operator"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zavro::parametros
