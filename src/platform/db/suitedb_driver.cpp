#include "platform/db/suitedb_driver.h"

#include "platform/db/errors.h"
#include "platform/suitedb/database.h"

namespace zavro::db {

namespace {

Variant fromEngine(suitedb::Value v) {
  switch (v.type()) {
    case suitedb::ValueType::Null:
      return {};
    case suitedb::ValueType::Integer:
      return v.asInteger();
    case suitedb::ValueType::Float:
      return v.asFloat();
    case suitedb::ValueType::Text:
      return v.asText();
    case suitedb::ValueType::DateTime:
      return DateTime{v.asDateTime().days};
    case suitedb::ValueType::Blob:
      return Blob{v.asText()};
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
      return suitedb::DateTime{v.asDateTime().days};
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

class SuitedbStatement : public DriverStatement {
 public:
  explicit SuitedbStatement(std::unique_ptr<suitedb::Statement> s) : s_(std::move(s)) {}

  std::vector<std::string> parameterNames() const override { return s_->parameterNames(); }
  void bind(std::string_view name, const Variant& value) override {
    guarded([&] { s_->bind(name, toEngine(value)); });
  }
  const std::vector<ColumnInfo>& columns() const override {
    const auto& meta = s_->columns();
    if (columns_.size() != meta.size()) {
      columns_.clear();
      for (const auto& m : meta)
        columns_.push_back({m.name, m.typeName, m.precision, m.scale, m.hasPrecision});
    }
    return columns_;
  }
  bool step() override {
    return guarded([&] { return s_->step(); });
  }
  Variant value(int column) const override { return fromEngine(s_->value(column)); }
  int64_t rowsAffected() const override { return s_->rowsAffected(); }

 private:
  std::unique_ptr<suitedb::Statement> s_;
  mutable std::vector<ColumnInfo> columns_;
};

class SuitedbConnection : public DriverConnection {
 public:
  SuitedbConnection(std::shared_ptr<suitedb::Database> db, std::unique_ptr<suitedb::Session> s)
      : db_(std::move(db)), s_(std::move(s)) {}

  std::unique_ptr<DriverStatement> prepare(std::string_view sql) override {
    return guarded([&] { return std::make_unique<SuitedbStatement>(s_->prepare(sql)); });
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
