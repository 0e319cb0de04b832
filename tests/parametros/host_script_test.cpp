// zavro-host runs the parameters screen from a script on a demo database.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "parametros_fixture.h"

namespace zavro::parametros {
namespace {

const std::string kHost = std::string(ZAVRO_BINARY_DIR) + "/host/zavro-host";
const std::string kScripts = std::string(ZAVRO_SOURCE_DIR) + "/tests/parametros/";

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a script of this folder through zavro-host as GERENTE on company 1 of a fresh
// demo database; the host's output, and whether it exited with 0.
std::string runScript(const std::string& script, bool& exitedWithZero) {
  testing::TempFolder dir;
  {
    auto db = suitedb::Database::create(dir.file("demo.db"));
    db->useMinimalHashCostForTests();
    suitedb::schema::createSuiteSchema(*db);
    suitedb::schema::loadDemoData(*db, {testing::kUsersPassword, testing::kRolePassword});
  }
  setenv("ZAVRO_ROLE_PASSWORD", testing::kRolePassword, 1);
  setenv("ZAVRO_PASSWORD", testing::kUsersPassword, 1);
  const std::string command = quoted(kHost) + " --database " + quoted(dir.file("demo.db")) +
                              " --user GERENTE --company 1 --script " + quoted(kScripts + script) + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  exitedWithZero = false;
  if (!pipe) return "popen failed";
  std::array<char, 512> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  unsetenv("ZAVRO_ROLE_PASSWORD");
  unsetenv("ZAVRO_PASSWORD");
  exitedWithZero = WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
  return output;
}

TEST(HostScriptTest, ListEditorTabsCloseQuestionAndDeleteQuestion) {
  bool ok = false;
  const std::string output = runScript("parametros.zs", ok);
  EXPECT_TRUE(ok) << output;
  EXPECT_NE(output.find("script succeeded"), std::string::npos) << output;
  for (const char* shown : {"message confirmation: Dados alterados. Deseja gravar o registro?",
                            "message confirmation: Deseja excluir registro?"})
    EXPECT_NE(output.find(shown), std::string::npos) << shown << "\n" << output;
}

TEST(HostScriptTest, SaveRefusalsAndTheEditorsGravaCheck) {
  bool ok = false;
  const std::string output = runScript("regras.zs", ok);
  EXPECT_TRUE(ok) << output;
  EXPECT_NE(output.find("script succeeded"), std::string::npos) << output;
  EXPECT_NE(output.find("message information: Tipo Cadastro não encontrado!"), std::string::npos) << output;
}

TEST(HostScriptTest, LookupSearchesWithItsPreselectedOperator) {
  bool ok = false;
  const std::string output = runScript("pesquisa.zs", ok);
  EXPECT_TRUE(ok) << output;
  EXPECT_NE(output.find("script succeeded"), std::string::npos) << output;
}

}  // namespace
}  // namespace zavro::parametros
