// Two processes saving two companies at the same moment get distinct job numbers.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "parametros/save/save_fixture.h"

extern char** environ;

namespace zavro::parametros::save::test {
namespace {

struct Helper {
  pid_t pid = -1;
  std::string output;
};

Helper spawn(const std::string& db, const char* empresa, const char* hora, const std::string& barrier,
             const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv = {const_cast<char*>(SAVE_HELPER),     const_cast<char*>(db.c_str()),
                             const_cast<char*>(empresa),         const_cast<char*>(hora),
                             const_cast<char*>(barrier.c_str()), nullptr};
  Helper h;
  h.output = output;
  if (posix_spawn(&h.pid, SAVE_HELPER, &actions, nullptr, argv.data(), environ) != 0) h.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return h;
}

int exitCode(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string firstLine(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST_F(SaveTest, TwoProcessesSavingAtOnceGetDistinctJobNumbers) {
  // Both companies lose their exposure job numbers so that each save takes a new one.
  exec("UPDATE ZAVRO_VEN.PARAMETROS SET NUMERO_JOB_MAIOR_EXPOSICAO = NULL");
  const std::string barrier = dir.file("go");
  Helper a = spawn(path, "1", "03:00", barrier, dir.file("a.out"));
  Helper b = spawn(path, "2", "03:00", barrier, dir.file("b.out"));
  ASSERT_GT(a.pid, 0);
  ASSERT_GT(b.pid, 0);
  std::ofstream(barrier) << "go";
  EXPECT_EQ(exitCode(a.pid), 0);
  EXPECT_EQ(exitCode(b.pid), 0);
  const std::string jobA = firstLine(a.output);
  const std::string jobB = firstLine(b.output);
  ASSERT_FALSE(jobA.empty());
  ASSERT_FALSE(jobB.empty());
  EXPECT_NE(jobA, jobB);
  EXPECT_NE(jobA, "200001");
  EXPECT_NE(jobB, "200001");
  EXPECT_EQ(valor("SELECT NUMERO_JOB_MAIOR_EXPOSICAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            jobA);
  EXPECT_EQ(valor("SELECT NUMERO_JOB_MAIOR_EXPOSICAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2"),
            jobB);
  // Each job exists and is its company's.
  EXPECT_THAT(valor("SELECT WHAT FROM DBA_JOBS WHERE JOB = " + jobA),
              ::testing::HasSubstr("Set_Empresa(1 )"));
  EXPECT_THAT(valor("SELECT WHAT FROM DBA_JOBS WHERE JOB = " + jobB),
              ::testing::HasSubstr("Set_Empresa(2 )"));
}

}  // namespace
}  // namespace zavro::parametros::save::test
