// What opening a query costs on top of the engine: a query of 700 columns over
// 1,000 rows (the shape of the parameters record list) opened through the layer,
// against the same statement stepped through the engine reading every value.
// The layer may cost at most 1.5 times the engine.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/suitedb_driver.h"
#include "platform/suitedb/database.h"

namespace {

constexpr int kColumns = 700;
constexpr int kRows = 1000;
constexpr const char* kUser = "BENCH";
constexpr const char* kPassword = "bench";
constexpr const char* kRolePassword = "BENCHROLEPASSWORD0123456789AB";
// Run once on each session right after connecting, by the engine benchmark directly and by the
// layer through afterConnect, so both sides query with the role enabled.
const std::string kSetRole = std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword;

// Column c gets type c % 5, so column 7 is VARCHAR2(30) and column 699 is NUMBER(1); the cases of
// sampleValue must keep this same order.
const char* columnType(int c) {
  static const char* types[] = {"NUMBER(9)", "NUMBER(15,2)", "VARCHAR2(30)", "NUMBER(1)", "DATE"};
  return types[c % 5];
}

// Gives each cell a value of its column's type, for example row 2, column 5 gives 2005, row 1,
// column 1 gives 0.5 and row 3, column 7 gives "texto 3/7".
suitedb::Value sampleValue(int row, int c) {
  switch (c % 5) {
    case 0:
      return int64_t{row * 1000 + c};
    case 1:
      return (row + c) / 4.0;
    case 2:
      return "texto " + std::to_string(row) + "/" + std::to_string(c);
    case 3:
      return int64_t{(row + c) % 2};
    default:
      return suitedb::DateTime{46000.0 + row + c / 1000.0};
  }
}

// One database for the whole run, in a temporary folder removed at exit.
struct WideTable {
  // Builds the CREATE, INSERT and SELECT texts in one loop so that all three list columns C0 to
  // C699 in the same order.
  WideTable() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zavro-db-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    path = (dir / "bench.db").string();
    auto db = suitedb::Database::create(path);
    db->createUser(kUser, kPassword);
    db->setRolePassword("ZAVRO_USER", kRolePassword);
    auto admin = db->adminSession();
    std::string create = "CREATE TABLE ZAVRO_VEN.LARGA (", insert = "INSERT INTO ZAVRO_VEN.LARGA VALUES (";
    select = "SELECT ";
    for (int c = 0; c < kColumns; ++c) {
      const std::string name = "C" + std::to_string(c);
      create += (c ? ", " : "") + name + " " + columnType(c);
      insert += (c ? ", :" : ":") + name;
      select += (c ? ", " : "") + name;
    }
    select += " FROM ZAVRO_VEN.LARGA";
    admin->prepare(create + ")")->step();
    // The 1,000 inserts share one transaction and one prepared statement; it is reset before each
    // row so that every column can be bound again.
    admin->startTransaction();
    auto st = admin->prepare(insert + ")");
    for (int r = 0; r < kRows; ++r) {
      st->reset();
      for (int c = 0; c < kColumns; ++c) st->bind("C" + std::to_string(c), sampleValue(r, c));
      st->step();
    }
    admin->commit();
  }
  ~WideTable() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::filesystem::path dir;
  std::string path;
  std::string select;
};

// Built on its first call, inside a benchmark's setup before any timing starts, and destroyed at
// exit, which removes the folder.
WideTable& table() {
  static WideTable t;
  return t;
}

void BM_EngineStep(benchmark::State& state) {
  // The engine side opens its own Database on the file the table was built in.
  auto db = suitedb::Database::open(table().path);
  auto session = db->connect(kUser, kPassword);
  session->prepare(kSetRole)->step();
  for (auto _ : state) {
    auto st = session->prepare(table().select);
    int rows = 0;
    while (st->step()) {
      // Every value is read, so the engine side does no less than the layer when the layer fills
      // its rows.
      for (int c = 0; c < kColumns; ++c) benchmark::DoNotOptimize(st->value(c));
      ++rows;
    }
    // A wrong count marks the run as an error, so it is never compared as if it had done the same
    // work.
    if (rows != kRows) state.SkipWithError("wrong row count");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_QueryOpen(benchmark::State& state) {
  // The layer needs its driver registered before the connection is opened; afterConnect then runs
  // the same SET ROLE on each new connection.
  zavro::db::registerSuitedbDriver();
  zavro::db::Connection connection;
  connection.setDriverId(zavro::db::kSuitedbDriverId);
  connection.setDatabase(table().path);
  connection.setUserName(kUser);
  connection.setPassword(kPassword);
  connection.afterConnect = [](zavro::db::Connection& c) {
    zavro::db::Query role(&c);
    role.setSql(kSetRole);
    role.execSql();
  };
  connection.open();
  for (auto _ : state) {
    zavro::db::Query q(&connection);
    q.setSql(table().select);
    q.open();
    // Checks the whole result, 1,000 rows by 700 fields, so a partial open is not timed as a full
    // one.
    if (q.recordCount() != kRows || q.fieldCount() != kColumns) state.SkipWithError("wrong result shape");
    // C699 is the last column (kColumns - 1), reached by name through the layer's field lookup.
    benchmark::DoNotOptimize(q.fieldByName("C699").value());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_EngineStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_QueryOpen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
