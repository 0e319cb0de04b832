#include "sql_fixture.h"

#include <memory>
#include <stdexcept>

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/formatting.h"
#include "platform/suitedb/sql/oracle_functions.h"

namespace suitedb::sql::test {
namespace {

struct StmtCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtCloser>;

std::string text(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return p ? p : "";
}

[[noreturn]] void fail(sqlite3* db) {
  const OraError e = mapSqliteError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
  throw Error(e.code, e.text);
}

SqlFixture& fixtureOf(sqlite3_context* c) {
  return *static_cast<SqlFixture*>(sqlite3_user_data(c));
}

void userFn(sqlite3_context* c, int, sqlite3_value**) {
  sqlite3_result_text(c, "GERENTE", -1, SQLITE_STATIC);
}
void sysdateFn(sqlite3_context* c, int, sqlite3_value**) {
  sqlite3_result_double(c, fixtureOf(c).sysdate);
}
void nextvalFn(sqlite3_context* c, int, sqlite3_value** argv) {
  SqlFixture& f = fixtureOf(c);
  if (!f.catalog().isSequence(text(argv[0]))) {
    sqlite3_result_error(c, "ORA-02289: sequence does not exist", -1);
    return;
  }
  sqlite3_result_int64(c, ++f.sequenceValue);
}

// Stand-ins of a few stored routines, enough to tell calls, arguments and results apart.
void callFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  SqlFixture& f = fixtureOf(c);
  const std::string name = text(argv[0]);
  ++f.calls[name];
  if (name == "ZAVRO.PERMISSAO_EMPRESA") {
    sqlite3_result_int(c, sqlite3_value_int(argv[1]) != 3);
  } else if (name == "ZAVRO.PKG_ZAVRO.GET_EMPRESA") {
    sqlite3_result_int(c, 1);
  } else if (name == "ZAVRO.PKG_ZAVRO.GET_NO_INSERT") {
    sqlite3_result_null(c);
  } else if (name == "ZAVRO.FORMATA_CPF" && argc == 2) {
    const std::string d = text(argv[1]);
    const std::string s =
        d.size() == 11 ? d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9) : d;
    sqlite3_result_text(c, s.c_str(), -1, SQLITE_TRANSIENT);
  } else if (argc == 2) {
    sqlite3_result_value(c, argv[1]);
  } else {
    sqlite3_result_text(c, name.c_str(), -1, SQLITE_TRANSIENT);
  }
}

void bindValue(sqlite3_stmt* s, int i, const BindValue& v) {
  if (const auto* n = std::get_if<long long>(&v))
    sqlite3_bind_int64(s, i, *n);
  else if (const auto* d = std::get_if<double>(&v))
    sqlite3_bind_double(s, i, *d);
  else if (const auto* t = std::get_if<std::string>(&v); t && !t->empty())
    sqlite3_bind_text(s, i, t->c_str(), -1, SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(s, i);
}

std::string columnText(sqlite3_stmt* s, int i) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_NULL:
      return "NULL";
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_column_int64(s, i));
    case SQLITE_FLOAT:
      return formatOracleNumber(sqlite3_column_double(s, i));
    default:
      return reinterpret_cast<const char*>(sqlite3_column_text(s, i));
  }
}

}  // namespace

std::optional<std::vector<CatalogColumn>> FixtureCatalog::tableColumns(const std::string& name) const {
  sqlite3_stmt* raw = nullptr;
  const std::string sql = "SELECT name, type FROM pragma_table_info(?1)";
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
  Stmt s(raw);
  sqlite3_bind_text(raw, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  std::vector<CatalogColumn> cols;
  while (sqlite3_step(raw) == SQLITE_ROW) {
    cols.push_back({reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)),
                    reinterpret_cast<const char*>(sqlite3_column_text(raw, 1))});
  }
  if (cols.empty()) return std::nullopt;
  return cols;
}

SqlFixture::SqlFixture() {
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("cannot open SQLite");
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  registerOracleFunctions(db_);
  sqlite3_create_function_v2(db_, "suitedb_user", 0, SQLITE_UTF8, this, userFn, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db_, "suitedb_sysdate", 0, SQLITE_UTF8, this, sysdateFn, nullptr, nullptr,
                             nullptr);
  sqlite3_create_function_v2(db_, "suitedb_nextval", 1, SQLITE_UTF8, this, nextvalFn, nullptr, nullptr,
                             nullptr);
  sqlite3_create_function_v2(db_, "suitedb_call", -1, SQLITE_UTF8, this, callFn, nullptr, nullptr, nullptr);
  catalog_ = std::make_unique<FixtureCatalog>(db_);
}

SqlFixture::~SqlFixture() {
  sqlite3_close(db_);
}

void SqlFixture::exec(const std::vector<std::string>& statements) {
  for (const std::string& s : statements) {
    const Translation t = translate(s, *catalog_);
    if (t.kind == StatementKind::CreateSequence) catalog_->sequences.insert(t.objectName);
    if (t.sql.empty()) continue;
    char* err = nullptr;
    if (sqlite3_exec(db_, t.sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      const std::string m = err ? err : "";
      sqlite3_free(err);
      throw std::runtime_error(m + " in: " + t.sql);
    }
  }
}

QueryOutput SqlFixture::query(const std::string& oracleSql, const Binds& binds) {
  const Translation t = translate(oracleSql, *catalog_);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, t.sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) fail(db_);
  Stmt s(raw);
  for (const auto& [name, value] : binds) {
    for (size_t i = 0; i < t.bindNames.size(); ++i) {
      if (t.bindNames[i] == name) bindValue(raw, static_cast<int>(i + 1), value);
    }
  }
  QueryOutput out;
  for (const ResultColumn& c : t.columns) {
    out.names.push_back(c.name);
    out.types.push_back(c.declaredType);
  }
  for (;;) {
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) fail(db_);
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(raw); ++i) row.push_back(columnText(raw, i));
    out.rows.push_back(std::move(row));
  }
  return out;
}

std::string SqlFixture::prepareError(const std::string& oracleSql) {
  const Translation t = translate(oracleSql, *catalog_);
  if (t.sql.empty()) return "";
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db_, t.sql.c_str(), -1, &raw, nullptr);
  Stmt s(raw);
  return rc == SQLITE_OK ? "" : std::string(sqlite3_errmsg(db_)) + " in: " + t.sql;
}

}  // namespace suitedb::sql::test
