// The engine's hot paths against SQLite doing the same work on the same file, each
// pair in the same run:
//  - a case-insensitive prefix search, UPPER(column) LIKE 'X%', over 100,000 rows
//    (the lookup dialog's and the code fields' search) against SQLite's own
//    case-insensitive LIKE, which knows only ASCII letters: at most 2x;
//  - 100,000 inserts, each committed on its own, against the same inserts through
//    SQLite with the same journal settings: at most 1.3x;
//  - a list query of 1,000 rows with 184 scalar subqueries looking descriptions up
//    by key (the parameters list's shape) against the same plain subqueries on
//    SQLite: at most 1.1x.
//
//   suitedb_floor_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_database.h"
#include "floor_ratio.h"
#include "platform/suitedb/database.h"

namespace {

constexpr int kRows = 100000;
constexpr const char* kRolePassword = "BENCHROLEPASSWORD";
constexpr const char* kPrefix = "CLIENTE 1%";
constexpr int kListRows = 1000;
constexpr int kLookups = 184;
constexpr int kKeyColumns = 8;

// Most names are ASCII in mixed case; one in ten carries accents.
std::string customerName(int i) {
  if (i % 10 == 0) return "Associação Comercial São José " + std::to_string(i);
  return (i % 2 ? "Cliente " : "cliente ") + std::to_string(i) + " Ltda";
}

void run(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

// One database for the whole run: the searched table filled once, the loaded one empty.
struct Fixture {
  bench::BenchDatabase base{"BENCH", "bench", kRolePassword};
  std::unique_ptr<suitedb::Session> admin = base.db->adminSession();
  std::unique_ptr<suitedb::Session> session;
  sqlite3* raw = nullptr;

  Fixture() {
    for (const char* ddl :
         {"CREATE TABLE ZAVRO_GER.BUSCA (ID NUMBER(9) NOT NULL PRIMARY KEY, NOME VARCHAR2(60))",
          "CREATE TABLE ZAVRO_GER.CARGA (ID NUMBER(9) NOT NULL PRIMARY KEY, NOME VARCHAR2(60), VALOR "
          "NUMBER(15,2))"})
      admin->prepare(ddl)->step();
    admin->startTransaction();
    auto insert = admin->prepare("INSERT INTO ZAVRO_GER.BUSCA (ID, NOME) VALUES (:ID, :NOME)");
    for (int i = 1; i <= kRows; ++i) {
      insert->bind("ID", i);
      insert->bind("NOME", customerName(i));
      insert->step();
      insert->reset();
    }
    admin->commit();
    fillListTables();
    session = base.userSession();
    sqlite3_open_v2(base.path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    run(raw, "PRAGMA journal_mode=WAL");
    run(raw, "PRAGMA synchronous=NORMAL");
  }
  ~Fixture() {
    sqlite3_close_v2(raw);
    session.reset();
    admin.reset();
  }

  // ZAVRO_GER.LISTA holds keys into ZAVRO_GER.DESCRICAO, which every row has.
  void fillListTables() {
    std::string columns, values;
    for (int k = 0; k < kKeyColumns; ++k) {
      columns += ", C" + std::to_string(k) + " NUMBER(9)";
      values += ", MOD(:ID + " + std::to_string(k) + ", " + std::to_string(kListRows) + ") + 1";
    }
    admin->prepare("CREATE TABLE ZAVRO_GER.DESCRICAO (ID NUMBER(9) NOT NULL PRIMARY KEY, NOME VARCHAR2(40))")
        ->step();
    admin->prepare("CREATE TABLE ZAVRO_GER.LISTA (ID NUMBER(9) NOT NULL PRIMARY KEY" + columns + ")")->step();
    admin->startTransaction();
    auto description = admin->prepare("INSERT INTO ZAVRO_GER.DESCRICAO (ID, NOME) VALUES (:ID, :NOME)");
    auto row = admin->prepare("INSERT INTO ZAVRO_GER.LISTA VALUES (:ID" + values + ")");
    for (int i = 1; i <= kListRows; ++i) {
      description->bind("ID", i);
      description->bind("NOME", "Descrição " + std::to_string(i));
      description->step();
      description->reset();
      row->bind("ID", i);
      row->step();
      row->reset();
    }
    admin->commit();
  }

  void emptyLoadedTable() { admin->prepare("DELETE FROM ZAVRO_GER.CARGA")->step(); }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Reads every row as callers do, every column as a value; returns the number of rows.
int readAll(suitedb::Statement& st) {
  int rows = 0;
  for (; st.step(); ++rows)
    for (size_t c = 0; c < st.columns().size(); ++c) benchmark::DoNotOptimize(st.value(static_cast<int>(c)));
  return rows;
}

// The same on SQLite: the first column a number, the others text; the statement is reset.
int readAll(sqlite3_stmt* st) {
  int rows = 0;
  for (; sqlite3_step(st) == SQLITE_ROW; ++rows) {
    benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
    for (int c = 1; c < sqlite3_column_count(st); ++c)
      benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                           static_cast<size_t>(sqlite3_column_bytes(st, c))));
  }
  sqlite3_reset(st);
  return rows;
}

// The rows SQLite finds for the prefix; the engine must find the same number.
int expectedMatches() {
  int n = 0;
  for (int i = 1; i <= kRows; ++i)
    if (i % 10 != 0 && std::to_string(i).front() == '1') ++n;
  return n;
}

void EngineUpperLikeSearch(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    auto st =
        f.session->prepare("SELECT B.ID, B.NOME FROM ZAVRO_GER.BUSCA B WHERE UPPER(B.NOME) LIKE :PREFIXO");
    st->bind("PREFIXO", kPrefix);
    if (readAll(*st) != expectedMatches()) state.SkipWithError("wrong row count");
  }
}

void SqliteLikeSearch(benchmark::State& state) {
  auto& f = fixture();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v3(f.raw, "SELECT B.ID, B.NOME FROM \"ZAVRO_GER.BUSCA\" AS B WHERE B.NOME LIKE ?1", -1,
                     SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  for (auto _ : state) {
    sqlite3_bind_text(st, 1, kPrefix, -1, SQLITE_STATIC);
    if (readAll(st) != expectedMatches()) state.SkipWithError("wrong row count");
  }
  sqlite3_finalize(st);
}

void EngineAutocommitInserts(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    state.PauseTiming();
    f.emptyLoadedTable();
    state.ResumeTiming();
    auto st = f.session->prepare("INSERT INTO ZAVRO_GER.CARGA (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
    for (int i = 1; i <= kRows; ++i) {
      st->bind("ID", i);
      st->bind("NOME", "Cliente " + std::to_string(i));
      st->bind("VALOR", i * 1.25);
      st->step();
      st->reset();
    }
  }
}

void SqliteAutocommitInserts(benchmark::State& state) {
  auto& f = fixture();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v3(f.raw, "INSERT INTO \"ZAVRO_GER.CARGA\" (ID, NOME, VALOR) VALUES (?1, ?2, ?3)", -1,
                     SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    f.emptyLoadedTable();
    state.ResumeTiming();
    for (int i = 1; i <= kRows; ++i) {
      const std::string name = "Cliente " + std::to_string(i);
      sqlite3_bind_int64(st, 1, i);
      sqlite3_bind_text(st, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(st, 3, i * 1.25);
      if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("insert failed");
      sqlite3_reset(st);
    }
  }
  sqlite3_finalize(st);
}

// The list query, in the engine's dialect or in SQLite's.
std::string listQuery(bool sqlite) {
  const std::string description = sqlite ? "\"ZAVRO_GER.DESCRICAO\"" : "ZAVRO_GER.DESCRICAO";
  std::string sql = "SELECT P.ID";
  for (int k = 0; k < kLookups; ++k)
    sql += ", (SELECT D.NOME FROM " + description + " D WHERE D.ID = P.C" + std::to_string(k % kKeyColumns) +
           ") N" + std::to_string(k);
  return sql + " FROM " + (sqlite ? "\"ZAVRO_GER.LISTA\" AS P" : "ZAVRO_GER.LISTA P") + " ORDER BY P.ID";
}

void EngineListQuery(benchmark::State& state) {
  auto& f = fixture();
  const std::string sql = listQuery(false);
  for (auto _ : state) {
    auto st = f.session->prepare(sql);
    if (readAll(*st) != kListRows) state.SkipWithError("wrong row count");
  }
}

void SqlitePlainSubqueries(benchmark::State& state) {
  auto& f = fixture();
  sqlite3_stmt* st = nullptr;
  const std::string sql = listQuery(true);
  sqlite3_prepare_v3(f.raw, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  for (auto _ : state) {
    if (readAll(st) != kListRows) state.SkipWithError("wrong row count");
  }
  sqlite3_finalize(st);
}

BENCHMARK(EngineUpperLikeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteLikeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(SqlitePlainSubqueries)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineAutocommitInserts)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SqliteAutocommitInserts)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr bench::FloorPair kPairs[] = {
    {"EngineUpperLikeSearch", "SqliteLikeSearch", 2.0},
    {"EngineAutocommitInserts", "SqliteAutocommitInserts", 1.3},
    {"EngineListQuery", "SqlitePlainSubqueries", 1.1},
};

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithFloors(argc, argv, kPairs);
}
