#pragma once
// A SQLite connection prepared as the engine prepares its own (DQS off, the
// Oracle functions registered), with small stand-ins for the engine's session
// functions, and a catalog read from the database itself.

#include <sqlite3.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/suitedb/sql/translator.h"

namespace suitedb::sql::test {

// Catalog answering from the SQLite schema (PRAGMA table_info) plus fixed routine and sequence names.
class FixtureCatalog : public Catalog {
 public:
  explicit FixtureCatalog(sqlite3* db) : db_(db) {}
  bool isRoutine(const std::string& name) const override { return routines.count(name) > 0; }
  bool isSequence(const std::string& name) const override { return sequences.count(name) > 0; }
  std::optional<std::vector<CatalogColumn>> tableColumns(const std::string& name) const override;

  std::set<std::string> routines;
  std::set<std::string> sequences;

 private:
  sqlite3* db_;
};

using BindValue = std::variant<std::nullptr_t, long long, double, std::string>;
using Binds = std::vector<std::pair<std::string, BindValue>>;

struct QueryOutput {
  std::vector<std::string> names;
  std::vector<std::string> types;
  std::vector<std::vector<std::string>> rows;  // values as text; NULL as "NULL"
};

class SqlFixture {
 public:
  SqlFixture();
  ~SqlFixture();
  SqlFixture(const SqlFixture&) = delete;
  SqlFixture& operator=(const SqlFixture&) = delete;

  // Translates and runs each statement; DDL kinds without SQLite text are skipped.
  void exec(const std::vector<std::string>& oracleStatements);
  // Translates, runs and collects the rows; throws suitedb::Error as the engine would report it.
  QueryOutput query(const std::string& oracleSql, const Binds& binds = {});
  // Prepares the translation without running it; returns SQLite's error text or "".
  std::string prepareError(const std::string& oracleSql);

  sqlite3* db() const { return db_; }
  FixtureCatalog& catalog() { return *catalog_; }
  double sysdate = 46000.5;  // 2025-12-10 12:00
  long long sequenceValue = 100;
  std::map<std::string, int> calls;  // routine name -> times called

 private:
  sqlite3* db_ = nullptr;
  std::unique_ptr<FixtureCatalog> catalog_;
};

}  // namespace suitedb::sql::test
