// SYSDATE: the machine clock plus the offset kept in the database.

#include "platform/suitedb/calendar.h"
#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, SysdateIsTheClockPlusTheStoredOffset) {
  const DateTime machine{toDayCount({2024, 5, 10, 9, 15, 30})};
  db->setFixedClock(&machine);
  auto s = userSession();
  const struct {
    int64_t offsetSeconds;
    CivilDateTime expected;
  } cases[] = {{0, {2024, 5, 10, 9, 15, 30}},
               {3 * 3600, {2024, 5, 10, 12, 15, 30}},
               {3 * 3600 + 1, {2024, 5, 10, 12, 15, 31}},
               {-10 * 3600, {2024, 5, 9, 23, 15, 30}}};
  for (const auto& c : cases) {
    db->setClockOffsetSeconds(c.offsetSeconds);
    EXPECT_EQ(scalar(*s, "SELECT SYSDATE \"Data\" FROM DUAL"), Value(DateTime{toDayCount(c.expected)}))
        << c.offsetSeconds;
  }
  db->setClockOffsetHours(3);
  EXPECT_EQ(db->clockOffsetSeconds(), 3 * 3600);
  EXPECT_DOUBLE_EQ(scalar(*s, "SELECT SYSDATE - 1 FROM DUAL").asFloat(),
                   toDayCount({2024, 5, 9, 12, 15, 30}));
}

TEST_F(ClockTest, TheOffsetIsKeptInTheDatabase) {
  db->setClockOffsetSeconds(3 * 3600 + 1);
  const std::string path = db->path();
  admin.reset();
  db.reset();
  auto reopened = Database::open(path);
  EXPECT_EQ(reopened->clockOffsetSeconds(), 3 * 3600 + 1);
}

TEST_F(ClockTest, TheMachineClockIsUsedWithoutAFixedOne) {
  const double before = db->sysdate().days;
  auto s = userSession();
  const double sql = scalar(*s, "SELECT SYSDATE FROM DUAL").asDateTime().days;
  EXPECT_GE(sql, before);
  EXPECT_LT(sql - before, 1.0 / 24);
}

TEST(DatabaseFiles, MissingFilesAndExistingFiles) {
  TempDir dir;
  EXPECT_EQ(oraCodeOf([&] { Database::open(dir.file("none.db")); }), 12154);
  Database::create(dir.file("a.db"));
  EXPECT_NE(oraCodeOf([&] { Database::create(dir.file("a.db")); }), -1);
  EXPECT_NO_THROW(Database::open(dir.file("a.db")));
}

}  // namespace
}  // namespace suitedb::testing
