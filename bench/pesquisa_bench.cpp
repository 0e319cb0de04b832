// Opening the lookup dialog over 100,000 rows (the statement wrapped, read into the
// dialog's dataset and shown in its grid, then cancelled) against the same SELECT
// stepped through the engine reading every value: at most 1.5x.
//
//   pesquisa_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_database.h"
#include "floor_ratio.h"
#include "forms/f_pesquisa_global_xe.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/suitedb_driver.h"
#include "platform/suitedb/database.h"
#include "platform/ui/headless_interaction.h"

namespace {

using namespace zavro;

constexpr int kRows = 100000;
constexpr const char* kUser = "BENCH";
constexpr const char* kPassword = "bench";
constexpr const char* kRolePassword = "BENCHROLEPASSWORD0123456789AB";
constexpr const char* kItems = "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\", GRUPO FROM ZAVRO_VEN.ITEM";
// What the dialog runs for kItems ordered by its first column.
constexpr const char* kDialogSelect =
    "SELECT * FROM (SELECT CODIGO \"Código\", DESCRICAO \"Descrição\", GRUPO FROM ZAVRO_VEN.ITEM) ORDER BY "
    "\"Código\"";

// base is declared before connection and is built first, so the database file and user exist when
// the constructor body fills the table and opens the connection; the destructor closes the
// connection before base deletes the folder.
struct Items {
  Items() {
    auto admin = base.db->adminSession();
    admin
        ->prepare(
            "CREATE TABLE ZAVRO_VEN.ITEM (CODIGO NUMBER(9) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR2(60), "
            "GRUPO NUMBER(9))")
        ->step();
    admin->startTransaction();
    auto insert = admin->prepare("INSERT INTO ZAVRO_VEN.ITEM VALUES (:CODIGO, :DESCRICAO, :GRUPO)");
    // CODIGO runs from 1 to 100,000 and GRUPO is i % 40, from 0 to 39; each row is stepped and
    // then the statement is reset for the next binds.
    for (int i = 1; i <= kRows; ++i) {
      insert->bind("CODIGO", i);
      insert->bind("DESCRICAO", "Item de estoque número " + std::to_string(i));
      insert->bind("GRUPO", i % 40);
      insert->step();
      insert->reset();
    }
    admin->commit();

    db::registerSuitedbDriver();
    connection.setDriverId(db::kSuitedbDriverId);
    connection.setDatabase(base.path);
    connection.setUserName(kUser);
    connection.setPassword(kPassword);
    // Each new connection runs SET ROLE, as userSession does for the engine side, so both
    // benchmarks read as the same user and role.
    connection.afterConnect = [](db::Connection& c) {
      db::Query role(&c);
      role.setSql(std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword);
      role.execSql();
    };
    connection.open();
  }
  ~Items() { connection.close(); }

  bench::BenchDatabase base{kUser, kPassword, kRolePassword};
  db::Connection connection;
  ui::HeadlessInteraction ui;
  ui::InteractionScope scope{ui};
};

// A function static, so the table of 100,000 rows is filled once per process, on the first call
// from either benchmark and before any timing.
Items& items() {
  static Items i;
  return i;
}

void LookupDialogOpen(benchmark::State& state) {
  auto& f = items();
  int shown = 0;
  // When the dialog is shown modally, the headless handler records how many rows its dataset holds
  // and cancels it, so Open returns without any user.
  f.ui.setModalHandler("TF_PesquisaGlobalXE", [&](ui::Form& form) {
    auto& dialog = static_cast<forms::TF_PesquisaGlobalXE&>(form);
    shown = dialog.cdsMain.recordCount();
    dialog.setModalResult(ui::ModalResult::Cancel);
  });
  for (auto _ : state) {
    // A new form is made in each iteration, so every timed opening includes building the dialog.
    auto dialog = ui::makeForm<forms::TF_PesquisaGlobalXE>(f.connection);
    benchmark::DoNotOptimize(dialog->Open(kItems, 1, 2, 3, forms::pgWordSearch, "Código"));
    if (shown != kRows) state.SkipWithError("wrong row count");
  }
}

void EngineSelectStep(benchmark::State& state) {
  auto& f = items();
  // Same user and role as the layer's connection, so both sides run under the same rights.
  auto session = f.base.userSession();
  for (auto _ : state) {
    auto st = session->prepare(kDialogSelect);
    int rows = 0;
    while (st->step()) {
      for (int c = 0; c < 3; ++c) benchmark::DoNotOptimize(st->value(c));
      ++rows;
    }
    if (rows != kRows) state.SkipWithError("wrong row count");
  }
}

BENCHMARK(LookupDialogOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineSelectStep)->Unit(benchmark::kMillisecond);

// The names must match the registered function names, because the reporter keys its times by
// function name; the dialog may take at most 1.5 times the engine.
constexpr bench::FloorPair kPairs[] = {{"LookupDialogOpen", "EngineSelectStep", 1.5}};

}  // namespace

// Runs the benchmarks through runWithFloors rather than BENCHMARK_MAIN, so the ratio line is
// printed after the table.
int main(int argc, char** argv) {
  return bench::runWithFloors(argc, argv, kPairs);
}
