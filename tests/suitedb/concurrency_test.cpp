// Two processes writing the same database file.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "suitedb/engine_fixture.h"

extern char** environ;

namespace suitedb::testing {
namespace {

class ConcurrencyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    run(*admin,
        "CREATE TABLE ZAVRO_GER.CARGA (ORIGEM NUMBER(2) NOT NULL, N NUMBER(9) NOT NULL, PRIMARY KEY (ORIGEM, "
        "N))");
  }

  pid_t spawnHelper(int origin, int rows, const char* mode) {
    const std::string path = db->path();
    const std::string originText = std::to_string(origin);
    const std::string rowsText = std::to_string(rows);
    std::vector<char*> argv = {const_cast<char*>(SUITEDB_WRITER_HELPER),
                               const_cast<char*>(path.c_str()),
                               const_cast<char*>(originText.c_str()),
                               const_cast<char*>(rowsText.c_str()),
                               const_cast<char*>(mode),
                               nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, SUITEDB_WRITER_HELPER, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
  }

  static int exitCode(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  int64_t rowsOf(int origin) {
    auto st = admin->prepare("SELECT COUNT(*) FROM ZAVRO_GER.CARGA WHERE ORIGEM = :O");
    st->bind("O", origin);
    return st->step() ? st->value(0).asInteger() : -1;
  }
};

TEST_F(ConcurrencyTest, TwoProcessesInsertingAtOnceLoseNothing) {
  constexpr int kRows = 1500;
  const pid_t helper = spawnHelper(2, kRows, "insert");
  ASSERT_GT(helper, 0);
  auto s = userSession();
  // Start writing once the other process is writing, so that the two really overlap.
  for (int wait = 0; wait < 5000 && rowsOf(2) == 0; ++wait) usleep(1000);
  auto insert = s->prepare("INSERT INTO ZAVRO_GER.CARGA (ORIGEM, N) VALUES (:ORIGEM, :N)");
  for (int i = 0; i < kRows; ++i) {
    s->startTransaction();
    insert->bind("ORIGEM", 1);
    insert->bind("N", i);
    insert->step();
    insert->reset();
    s->commit();
  }
  EXPECT_EQ(exitCode(helper), 0);
  EXPECT_EQ(rowsOf(1), kRows);
  EXPECT_EQ(rowsOf(2), kRows);
}

TEST_F(ConcurrencyTest, AProcessDyingMidTransactionLeavesNothingBehind) {
  const pid_t helper = spawnHelper(3, 50, "die");
  ASSERT_GT(helper, 0);
  EXPECT_EQ(exitCode(helper), 3);
  EXPECT_EQ(rowsOf(3), 0);
  // The file is healthy and writable afterwards.
  run(*admin, "INSERT INTO ZAVRO_GER.CARGA (ORIGEM, N) VALUES (3, 1)");
  EXPECT_EQ(rowsOf(3), 1);
  EXPECT_EQ(scalar(*admin, "SELECT 1 FROM DUAL WHERE 'ok' = 'ok'"), Value(1));
}

}  // namespace
}  // namespace suitedb::testing
