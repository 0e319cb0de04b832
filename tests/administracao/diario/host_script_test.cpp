// zavro-host runs the journal and the jobs health from scripts on a demo database.

#include "fixtures/host_script.h"

#include <gtest/gtest.h>

#include <string>

#include "parametros/parametros_fixture.h"

namespace zavro::parametros {
namespace {

test_support::HostScriptRun runScript(const std::string& path) {
  return test_support::runHostScript(std::string(ZAVRO_SOURCE_DIR) + "/tests/administracao/" + path,
                                     testing::kUsersPassword, testing::kRolePassword);
}

TEST(AdministracaoHostScriptTest, JournalOfASaveReadFromTheEditorAndFromTheList) {
  const auto run = runScript("diario/diario.zs");
  EXPECT_TRUE(run.succeeded()) << run.output;
}

TEST(AdministracaoHostScriptTest, JobsHealthShowsADroppedJobAndRepairsIt) {
  const auto run = runScript("saude_jobs/saude_jobs.zs");
  EXPECT_TRUE(run.succeeded()) << run.output;
}

}  // namespace
}  // namespace zavro::parametros
