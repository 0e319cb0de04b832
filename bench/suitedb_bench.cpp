// A statement run through the engine (cached translation and prepared statement)
// against the same statement prepared once directly on SQLite, for a point lookup and
// a 1,000-row scan. The engine's figures should stay within 1.3x of SQLite's.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/suitedb/database.h"

namespace {

// The point lookups cycle through all 10,000 ids, and the scan reads the first 1,000 of them.
constexpr int kRows = 10000;
constexpr const char* kRolePassword = "BENCHROLEPASSWORD";

const char* kPointOracle = "SELECT B.ID, B.NOME, B.VALOR FROM ZAVRO_GER.BENCH B WHERE B.ID = :ID";
// The SQLite forms use positional parameters and name the table as the quoted string
// "ZAVRO_GER.BENCH", the single table name it has in the file.
const char* kPointSqlite = "SELECT B.ID, B.NOME, B.VALOR FROM \"ZAVRO_GER.BENCH\" AS B WHERE B.ID = ?1";
const char* kScanOracle = "SELECT B.ID, B.NOME, B.VALOR FROM ZAVRO_GER.BENCH B WHERE B.ID <= :LIMITE";
const char* kScanSqlite = "SELECT B.ID, B.NOME, B.VALOR FROM \"ZAVRO_GER.BENCH\" AS B WHERE B.ID <= ?1";

// One database for the whole run, filled once.
struct Fixture {
  std::filesystem::path dir;
  std::shared_ptr<suitedb::Database> db;
  std::unique_ptr<suitedb::Session> session;
  sqlite3* raw = nullptr;

  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "suitedb-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    db = suitedb::Database::create((dir / "bench.db").string());
    db->useMinimalHashCostForTests();
    db->createUser("BENCH", "bench");
    db->setRolePassword("ZAVRO_USER", kRolePassword);
    auto admin = db->adminSession();
    auto ddl = admin->prepare(
        "CREATE TABLE ZAVRO_GER.BENCH (ID NUMBER(9) NOT NULL PRIMARY KEY, NOME VARCHAR2(60), VALOR "
        "NUMBER(15,2))");
    ddl->step();
    admin->startTransaction();
    auto insert = admin->prepare("INSERT INTO ZAVRO_GER.BENCH (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
    for (int i = 1; i <= kRows; ++i) {
      insert->bind("ID", i);
      insert->bind("NOME", "Cliente número " + std::to_string(i));
      insert->bind("VALOR", i * 1.25);
      insert->step();
      insert->reset();
    }
    admin->commit();
    // The timed session belongs to the benchmark user with the role set, not to admin.
    session = db->connect("BENCH", "bench");
    auto role = session->prepare(std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword);
    role->step();
    // Opened only after the engine has committed every row, so SQLite reads the same filled file;
    // the return code is not checked.
    sqlite3_open_v2((dir / "bench.db").c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  }
  // The raw handle and the session are closed before the database, and the database before its
  // folder is deleted.
  ~Fixture() {
    sqlite3_close_v2(raw);
    session.reset();
    db.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Reads a row the way callers do: every column as a value.
template <typename Row>
void consume(Row&& row) {
  // DoNotOptimize keeps each value from being discarded, so the read is actually done.
  benchmark::DoNotOptimize(row);
}

void EnginePointLookup(benchmark::State& state) {
  auto& f = fixture();
  int id = 0;
  for (auto _ : state) {
    // The engine side prepares inside the loop, as its callers do, while SQLite prepares once
    // outside it; the difference is part of what is measured.
    auto st = f.session->prepare(kPointOracle);
    // The id cycles through every key from 1 to kRows: id 0 gives 1, id 9999 gives 10000 and id
    // 10000 gives 1 again, so every lookup finds a row.
    st->bind("ID", id % kRows + 1);
    st->step();
    consume(st->value(0));
    consume(st->value(1));
    consume(st->value(2));
    ++id;
  }
}

void SqlitePointLookup(benchmark::State& state) {
  auto& f = fixture();
  sqlite3_stmt* st = nullptr;
  // SQLITE_PREPARE_PERSISTENT tells SQLite that the statement will be reused many times.
  sqlite3_prepare_v3(f.raw, kPointSqlite, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  int id = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(st, 1, id % kRows + 1);
    sqlite3_step(st);
    consume(sqlite3_column_int64(st, 0));
    // The text is built into a std::string, so the SQLite side also produces a text value instead
    // of only keeping a pointer.
    consume(
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1)));
    consume(sqlite3_column_double(st, 2));
    // The statement must be reset before the next iteration can bind a new id.
    sqlite3_reset(st);
    ++id;
  }
  sqlite3_finalize(st);
}

void EngineScan1000(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    auto st = f.session->prepare(kScanOracle);
    // Ids 1 to 1000 meet B.ID <= 1000, so exactly 1,000 rows are expected.
    st->bind("LIMITE", 1000);
    int rows = 0;
    while (st->step()) {
      consume(st->value(0));
      consume(st->value(1));
      consume(st->value(2));
      ++rows;
    }
    if (rows != 1000) state.SkipWithError("wrong row count");
  }
}

void SqliteScan1000(benchmark::State& state) {
  auto& f = fixture();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v3(f.raw, kScanSqlite, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  for (auto _ : state) {
    sqlite3_bind_int64(st, 1, 1000);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      consume(sqlite3_column_int64(st, 0));
      consume(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                          sqlite3_column_bytes(st, 1)));
      consume(sqlite3_column_double(st, 2));
      ++rows;
    }
    // The loop ends on SQLITE_DONE; the reset makes the statement ready for the next iteration's
    // bind.
    sqlite3_reset(st);
    if (rows != 1000) state.SkipWithError("wrong row count");
  }
  sqlite3_finalize(st);
}

// No unit is set, so these report in the library's default nanoseconds.
BENCHMARK(EnginePointLookup);
BENCHMARK(SqlitePointLookup);
BENCHMARK(EngineScan1000);
BENCHMARK(SqliteScan1000);

}  // namespace

// Prints only the usual table; the 1.3x limit is checked by comparing the pairs by eye.
BENCHMARK_MAIN();
