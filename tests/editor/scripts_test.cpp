// Every script of tests/editor/scripts runs through zavro-host loading the built
// plug-in, as GERENTE of company 1 on a fresh demo database, and must succeed. A
// script may name another user and company on its first line:
// "# as AUDITOR 2".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/host_script.h"
#include "parametros/parametros_fixture.h"

namespace zavro::parametros {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> scripts() {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(fs::path(ZAVRO_SOURCE_DIR) / "tests/editor/scripts"))
    if (entry.path().extension() == ".zs") found.push_back(entry.path().stem().string());
  std::sort(found.begin(), found.end());
  return found;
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
  const auto run =
      test_support::runHostScript(path, testing::kUsersPassword, testing::kRolePassword, usuario, empresa);
  EXPECT_TRUE(run.exitedWithZero) << run.output;
  EXPECT_NE(run.output.find("script succeeded"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Scripts, EditorScriptTest, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace zavro::parametros
