#include "platform/db/suitedb_driver.h"

#include <algorithm>
#include <unordered_map>

#include "platform/db/errors.h"
#include "platform/suitedb/database.h"

namespace zavro::db {

namespace {

Variant fromEngine(const suitedb::Value& v) {
  switch (v.type()) {
    case suitedb::ValueType::Null:
      return {};
    case suitedb::ValueType::Integer:
      return v.asInteger();
    case suitedb::ValueType::Float:
      return v.asFloat();
    case suitedb::ValueType::Text:
      return v.bytes();
    case suitedb::ValueType::DateTime:
      return v.asDateTime();
    case suitedb::ValueType::Blob:
      return Blob{std::string(v.bytes())};
  }
  return {};
}

suitedb::Value toEngine(const Variant& v) {
  switch (v.type()) {
    case VariantType::Null:
      return {};
    case VariantType::Integer:
      return v.asInteger();
    case VariantType::Float:
      return v.asFloat();
    case VariantType::Text:
      return std::string(v.bytes());
    case VariantType::DateTime:
      return v.asDateTime();
    case VariantType::Blob:
      return suitedb::Blob{std::string(v.bytes())};
  }
  return {};
}

// Runs an engine call, turning its errors into the layer's DatabaseError.
template <typename F>
auto guarded(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const suitedb::Error& e) {
    throw DatabaseError(e.code(), e.what());
  }
}

bool sameColumn(const ColumnInfo& c, const suitedb::ColumnMeta& m) {
  return c.name == m.name && c.typeName == m.typeName && c.precision == m.precision && c.scale == m.scale &&
         c.hasPrecision == m.hasPrecision;
}

// The columns of the statements a connection ran, in the layer's terms. The engine
// describes a statement once and keeps the description with its cached statement;
// converting it again at every open of a query of several hundred columns would copy
// every name each time. Entries are keyed by the engine's description and checked
// against it before use, so a description the engine replaced is converted anew.
class ColumnCache {
 public:
  std::shared_ptr<const std::vector<ColumnInfo>> columnsOf(const std::vector<suitedb::ColumnMeta>& meta) {
    if (auto it = byMeta_.find(&meta); it != byMeta_.end()) {
      const auto& kept = *it->second;
      if (std::equal(kept.begin(), kept.end(), meta.begin(), meta.end(), sameColumn)) return it->second;
    }
    if (byMeta_.size() >= kMaxKept) byMeta_.clear();  // forget all rather than grow without bound
    auto converted = std::make_shared<std::vector<ColumnInfo>>();
    converted->reserve(meta.size());
    for (const auto& m : meta)
      converted->push_back({m.name, m.typeName, m.precision, m.scale, m.hasPrecision});
    byMeta_[&meta] = converted;
    return converted;
  }

 private:
  static constexpr size_t kMaxKept = 512;
  std::unordered_map<const void*, std::shared_ptr<const std::vector<ColumnInfo>>> byMeta_;
};

class SuitedbStatement : public DriverStatement {
 public:
  SuitedbStatement(std::unique_ptr<suitedb::Statement> s, std::shared_ptr<ColumnCache> cache)
      : s_(std::move(s)), cache_(std::move(cache)) {}

  const std::vector<std::string>& parameterNames() const override { return s_->parameterNames(); }
  void bind(std::string_view name, const Variant& value) override {
    guarded([&] { s_->bind(name, toEngine(value)); });
  }
  const std::vector<ColumnInfo>& columns() const override {
    // Described once per statement: the engine knows the columns before the first step.
    if (!columns_) columns_ = cache_->columnsOf(s_->columns());
    return *columns_;
  }
  bool step() override {
    return guarded([&] { return s_->step(); });
  }
  Variant value(int column) const override { return fromEngine(s_->value(column)); }
  int64_t rowsAffected() const override { return s_->rowsAffected(); }

 private:
  std::unique_ptr<suitedb::Statement> s_;
  std::shared_ptr<ColumnCache> cache_;  // shared: a statement may outlive its connection
  mutable std::shared_ptr<const std::vector<ColumnInfo>> columns_;
};

class SuitedbConnection : public DriverConnection {
 public:
  SuitedbConnection(std::shared_ptr<suitedb::Database> db, std::unique_ptr<suitedb::Session> s)
      : db_(std::move(db)), s_(std::move(s)) {}

  std::unique_ptr<DriverStatement> prepare(std::string_view sql) override {
    return guarded([&] { return std::make_unique<SuitedbStatement>(s_->prepare(sql), columns_); });
  }
  void startTransaction() override {
    guarded([&] { s_->startTransaction(); });
  }
  void commit() override {
    guarded([&] { s_->commit(); });
  }
  void rollback() override {
    guarded([&] { s_->rollback(); });
  }
  bool inTransaction() const override { return s_->inTransaction(); }

 private:
  std::shared_ptr<suitedb::Database> db_;
  std::unique_ptr<suitedb::Session> s_;
  std::shared_ptr<ColumnCache> columns_ = std::make_shared<ColumnCache>();
};

class SuitedbDriver : public Driver {
 public:
  std::unique_ptr<DriverConnection> connect(const ConnectRequest& r) override {
    return guarded([&]() -> std::unique_ptr<DriverConnection> {
      auto db = suitedb::Database::open(r.database);
      auto session = db->connect(r.userName, r.password);
      return std::make_unique<SuitedbConnection>(std::move(db), std::move(session));
    });
  }
};

}  // namespace

std::shared_ptr<Driver> makeSuitedbDriver() {
  return std::make_shared<SuitedbDriver>();
}

void registerSuitedbDriver() {
  if (!findDriver(kSuitedbDriverId)) registerDriver(kSuitedbDriverId, makeSuitedbDriver());
}

}  // namespace zavro::db
