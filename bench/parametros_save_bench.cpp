// What a whole save of the parameters record costs on top of the database: the
// demo company 4 with every job switched on (reminder, order cancellation,
// punctuality, inactivity, default blocking, greatest accumulation and exposure),
// opened, checked by the before-post handler, written by the after-post handler and
// rolled back, against the same statements (recorded from one save) run directly
// through the engine. The library's own work should cost no more than the database's.
// Both sides run warm (one untimed round first) on the same data.
//
// The machine is shared, so compare the two on interleaved repetitions:
//   parametros_save_bench --benchmark_repetitions=12 --benchmark_min_time=0.3
//     --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// (one command line).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "parametros/save/save_context.h"
#include "platform/db/driver.h"
#include "platform/db/query.h"
#include "platform/suitedb/database.h"
#include "platform/ui/headless_interaction.h"
#include "session/global_library.h"
#include "suitedb/schema/schema_fixture.h"

namespace {

using namespace zavro;
namespace schema = suitedb::schema::test;

// --- a driver that records the statements the library sends ---

struct Recorded {
  std::string sql;
  std::vector<std::pair<std::string, db::Variant>> binds;
};
std::vector<Recorded>* recording = nullptr;

class RecordingStatement : public db::DriverStatement {
 public:
  RecordingStatement(std::unique_ptr<db::DriverStatement> inner, Recorded* entry)
      : inner_(std::move(inner)), entry_(entry) {}
  const std::vector<std::string>& parameterNames() const override { return inner_->parameterNames(); }
  void bind(std::string_view name, const db::Variant& value) override {
    if (entry_) entry_->binds.emplace_back(std::string(name), value);
    inner_->bind(name, value);
  }
  const std::vector<db::ColumnInfo>& columns() const override { return inner_->columns(); }
  bool step() override { return inner_->step(); }
  db::Variant value(int column) const override { return inner_->value(column); }
  int64_t rowsAffected() const override { return inner_->rowsAffected(); }

 private:
  std::unique_ptr<db::DriverStatement> inner_;
  Recorded* entry_;
};

class RecordingConnection : public db::DriverConnection {
 public:
  explicit RecordingConnection(std::unique_ptr<db::DriverConnection> inner) : inner_(std::move(inner)) {}
  std::unique_ptr<db::DriverStatement> prepare(std::string_view sql) override {
    Recorded* entry = nullptr;
    if (recording) {
      recording->push_back({std::string(sql), {}});
      entry = &recording->back();
    }
    return std::make_unique<RecordingStatement>(inner_->prepare(sql), entry);
  }
  void startTransaction() override { inner_->startTransaction(); }
  void commit() override { inner_->commit(); }
  void rollback() override { inner_->rollback(); }
  bool inTransaction() const override { return inner_->inTransaction(); }

 private:
  std::unique_ptr<db::DriverConnection> inner_;
};

class RecordingDriver : public db::Driver {
 public:
  std::unique_ptr<db::DriverConnection> connect(const db::ConnectRequest& request) override {
    return std::make_unique<RecordingConnection>(db::findDriver("suitedb")->connect(request));
  }
};

suitedb::Value toEngine(const db::Variant& v) {
  if (v.isNull()) return suitedb::Value();
  if (v.isText()) return suitedb::Value(v.asText());
  if (v.type() == db::VariantType::DateTime) return suitedb::Value(suitedb::DateTime{v.asDateTime().days});
  if (v.type() == db::VariantType::Integer) return suitedb::Value(v.asInteger());
  return suitedb::Value(v.asFloat());
}

// --- the demo database and the library's session on it ---

struct Demo {
  Demo() {
    path = dir.file("demo.db");
    schema::createDatabase(path, true);
    database = suitedb::Database::open(path);
    db::registerDriver("recording", std::make_shared<RecordingDriver>());
    // Every job of company 4 switched on.
    schema::execute(*database->adminSession(),
                    "UPDATE ZAVRO_VEN.PARAMETROS SET NOTIFICAR_TITULO_VENCENDO = 1, "
                    "HORA_NOTIFICACAO_LEMBRETE_TIT = 0.25, "
                    "ID_AUTO_TEXTO = 1, CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25, "
                    "ATIVA_POLITICA_PONTUALIDADE = 1, HR_EXECUCAO_JOB_PONTUALIDADE = 0.2708333333333333, "
                    "PROCESSA_BLOQUEIO_INATIVIDADE = 1, HORA_BLOQUEIO_INATIVIDADE = 0.1, "
                    "QUANTIDADE_DIAS_DESBLOQUEADO = 30, ULTIMA_COMPRA_REALIZADA = 90, "
                    "PROCESSA_MAIOR_ACUMULO = 1, HR_EXECUCAO_MAIOR_ACUMULO = 0.0833333333333333 "
                    "WHERE CODIGO_EMPRESA = 4");
    library = std::make_unique<session::TGlobal_Library>();
    library->setRolePasswordSource([] { return session::SecretText{schema::kTestRolePassword}; });
    session::Global_Library = library.get();
    db::Connection& c = library->DBXConnection;
    c.setDriverId("recording");
    c.setDatabase(path);
    c.setUserName("GERENTE");
    c.setPassword(schema::kTestUsersPassword);
    c.setParam(session::kDefaultCompanyParam, "4");
    c.open();
  }
  ~Demo() {
    session::Global_Library = nullptr;
    library.reset();
  }

  // One whole save, rolled back so that every iteration starts from the same state.
  // Returns false when the save did not go through.
  bool save() {
    db::Query record(&library->DBXConnection);
    record.setSql(kSql);
    record.paramByName("CODIGO_EMPRESA").setAsInteger(4);
    record.setUpdateTarget({"ZAVRO_VEN.PARAMETROS", {"CODIGO_EMPRESA"}, {"DESC_HR_EXECUCAO_MEC"}});
    record.setCachedUpdates(true);
    db::Connection& c = library->DBXConnection;
    c.startTransaction();
    record.open();
    record.edit();
    record.fieldByName("OBSERVACAO_NOTA_FRETE").setValue(std::string("bench"));
    parametros::save::SaveContext context(record);
    context.safeTraceCustomers = 1;
    record.beforePost = [&](db::Dataset&) { parametros::save::MainTableBeforePost(context); };
    record.afterPost = [&](db::Dataset&) { parametros::save::MainTableAfterPost(context); };
    bool ok = true;
    try {
      record.post();
    } catch (...) {
      ok = false;
    }
    c.rollback();
    return ok;
  }

  static constexpr const char* kSql =
      "SELECT P.*, SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_MAIOR_EXPOSICAO), 1, 10) "
      "DESC_HR_EXECUCAO_MEC "
      "FROM ZAVRO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

  schema::TempDir dir;
  std::string path;
  std::shared_ptr<suitedb::Database> database;
  std::unique_ptr<session::TGlobal_Library> library;
  ui::HeadlessInteraction headless;
  ui::InteractionScope scope{headless};
};

Demo& demo() {
  static Demo d;
  return d;
}

void BM_SaveThroughLibrary(benchmark::State& state) {
  Demo& d = demo();
  if (!d.save()) {
    state.SkipWithError("the save did not go through");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(d.save());
}
// The machine is shared: with repetitions, the minimum is the figure least disturbed
// by other work, and both programs are compared on it.
double minimum(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_SaveThroughLibrary)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

void BM_SameStatementsThroughEngine(benchmark::State& state) {
  Demo& d = demo();
  std::vector<Recorded> statements;
  recording = &statements;
  const bool ok = d.save();
  recording = nullptr;
  if (!ok) {
    state.SkipWithError("the save did not go through");
    return;
  }
  auto session = schema::connectWithRole(*d.database, "GERENTE");
  schema::execute(*session, "BEGIN ZAVRO.PKG_ZAVRO.SET_EMPRESA(4); END;");
  state.counters["statements"] = static_cast<double>(statements.size());
  auto runAll = [&] {
    session->startTransaction();
    for (const Recorded& r : statements) {
      auto st = session->prepare(r.sql);
      for (const auto& [name, value] : r.binds) st->bind(name, toEngine(value));
      while (st->step())
        for (size_t c = 0; c < st->columns().size(); ++c)
          benchmark::DoNotOptimize(st->value(static_cast<int>(c)));
    }
    session->rollback();
  };
  runAll();  // warm, like the library's untimed first save: the new session translates each text once
  for (auto _ : state) runAll();
}
BENCHMARK(BM_SameStatementsThroughEngine)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

}  // namespace

BENCHMARK_MAIN();
