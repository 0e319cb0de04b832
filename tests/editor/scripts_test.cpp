// Every script of tests/editor/scripts runs through zavro-host loading the built
// plug-in, as GERENTE of company 1 on a fresh demo database, and must succeed. A
// script may name another user and company on its first line:
// "# as AUDITOR 2".

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "parametros/parametros_fixture.h"

namespace zavro::parametros {
namespace {

namespace fs = std::filesystem;

const std::string kHost = std::string(ZAVRO_BINARY_DIR) + "/host/zavro-host";

std::vector<std::string> scripts() {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(fs::path(ZAVRO_SOURCE_DIR) / "tests/editor/scripts"))
    if (entry.path().extension() == ".zs") found.push_back(entry.path().stem().string());
  std::sort(found.begin(), found.end());
  return found;
}

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class EditorScriptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EditorScriptTest, SucceedsThroughTheHost) {
  const std::string path = std::string(ZAVRO_SOURCE_DIR) + "/tests/editor/scripts/" + GetParam() + ".zs";
  std::string usuario = "GERENTE", empresa = "1";
  {
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    std::istringstream words(first);
    std::string hash, as;
    if (words >> hash >> as && hash == "#" && as == "as") words >> usuario >> empresa;
  }
  testing::TempFolder dir;
  {
    auto db = suitedb::Database::create(dir.file("demo.db"));
    db->useMinimalHashCostForTests();
    suitedb::schema::createSuiteSchema(*db);
    suitedb::schema::loadDemoData(*db, {testing::kUsersPassword, testing::kRolePassword});
  }
  setenv("ZAVRO_ROLE_PASSWORD", testing::kRolePassword, 1);
  setenv("ZAVRO_PASSWORD", testing::kUsersPassword, 1);
  const std::string command = quoted(kHost) + " --database " + quoted(dir.file("demo.db")) + " --user " + usuario +
                              " --company " + empresa + " --script " + quoted(path) + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::array<char, 512> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  unsetenv("ZAVRO_ROLE_PASSWORD");
  unsetenv("ZAVRO_PASSWORD");
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << output;
  EXPECT_NE(output.find("script succeeded"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Scripts, EditorScriptTest, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace zavro::parametros
