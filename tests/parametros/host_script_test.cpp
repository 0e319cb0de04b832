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

// Runs a script of tests/parametros as GERENTE on company 1 of a fresh demo database.
std::string runScript(const std::string& name) {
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
                              " --user GERENTE --company 1 --script " + quoted(kScripts + name) + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "popen failed";
  std::array<char, 512> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  unsetenv("ZAVRO_ROLE_PASSWORD");
  unsetenv("ZAVRO_PASSWORD");
  if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) output += "\n(exit status " + std::to_string(raw) + ")";
  return output;
}

bool succeeded(const std::string& output) {
  return output.find("script succeeded") != std::string::npos &&
         output.find("(exit status") == std::string::npos;
}

TEST(HostScriptTest, ListEditorTabsCloseQuestionAndDeleteQuestion) {
  const std::string output = runScript("parametros.zs");
  EXPECT_TRUE(succeeded(output)) << output;
  for (const char* shown : {"message confirmation: Dados alterados. Deseja gravar o registro?",
                            "message confirmation: Deseja excluir registro?"})
    EXPECT_NE(output.find(shown), std::string::npos) << shown << "\n" << output;
}

// The lookup dialog is made while the plug-in loads in the host: its operators
// must be there, preselected per field, and must filter.
TEST(HostScriptTest, LookupDialogOfCodeFieldsSearchesWithItsOperators) {
  const std::string output = runScript("pesquisa.zs");
  EXPECT_TRUE(succeeded(output)) << output;
  EXPECT_EQ(output.find("unknown search operator"), std::string::npos) << output;
}

}  // namespace
}  // namespace zavro::parametros
