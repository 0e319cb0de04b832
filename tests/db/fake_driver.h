/*
 * FakeDriver::connect accepts only the password "secret" and hands out FakeConnections, and each
 * connection prepares FakeStatements; all of them hold a reference to one FakeServer, which must
 * outlive them. A statement looks up its result set once, when it is built, so a result registered
 * after prepare is not seen. The first step() runs the statement: it checks the failure fragments,
 * then records it, then reports whether there is a first row. Transactions only flip and count
 * flags on the server. Every statement reports the single server-wide rowsAffected.
 */
#pragma once
// A scripted driver for the layer's unit tests: SELECTs return the result set
// registered for their exact text; every statement run is recorded with its binds;
// a statement containing a registered fragment fails with a database error.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/driver.h"
#include "platform/db/errors.h"
#include "platform/db/params.h"

namespace zavro::db::testing {

struct FakeResult {
  std::vector<ColumnInfo> columns;
  std::vector<std::vector<Variant>> rows;
};

struct Executed {
  std::string sql;
  std::map<std::string, Variant> binds;
};

struct FakeServer {
  std::map<std::string, FakeResult> results;
  std::vector<Executed> executed;
  std::map<std::string, std::string> failures;  // fragment -> error text
  // Shared by every statement, so a test that sets it to 2 makes each write report two rows.
  int64_t rowsAffected = 1;
  bool inTransaction = false;
  int commits = 0, rollbacks = 0;
  std::string lastPassword;
};

class FakeStatement : public DriverStatement {
 public:
  FakeStatement(FakeServer& server, std::string sql)
      : server_(server), sql_(std::move(sql)), names_(scanParameterNames(sql_)) {
    auto it = server_.results.find(sql_);
    if (it != server_.results.end()) result_ = &it->second;
  }
  const std::vector<std::string>& parameterNames() const override { return names_; }
  void bind(std::string_view name, const Variant& value) override { binds_[std::string(name)] = value; }
  const std::vector<ColumnInfo>& columns() const override { return result_ ? result_->columns : none_; }
  bool step() override {
    if (!ran_) {
      ran_ = true;
      // Failures are checked in the map's key order and before the push_back below, so a failing
      // statement throws code 1 and is never recorded in executed.
      for (const auto& [fragment, text] : server_.failures)
        if (sql_.find(fragment) != std::string::npos) throw DatabaseError(1, text);
      // Binds are copied as they stand at the first step; binds made later are not recorded.
      server_.executed.push_back({sql_, binds_});
      row_ = 0;
      return result_ && !result_->rows.empty();
    }
    // Later calls move to the next row; with two rows, the calls return true, true, false.
    ++row_;
    return result_ && row_ < result_->rows.size();
  }
  // at() throws std::out_of_range once row_ has passed the last row.
  Variant value(int column) const override { return result_->rows.at(row_).at(column); }
  int64_t rowsAffected() const override { return server_.rowsAffected; }

 private:
  FakeServer& server_;
  std::string sql_;
  std::vector<std::string> names_;
  const FakeResult* result_ = nullptr;
  std::map<std::string, Variant> binds_;
  bool ran_ = false;
  size_t row_ = 0;
  std::vector<ColumnInfo> none_;
};

class FakeConnection : public DriverConnection {
 public:
  explicit FakeConnection(FakeServer& s) : s_(s) {}
  std::unique_ptr<DriverStatement> prepare(std::string_view sql) override {
    return std::make_unique<FakeStatement>(s_, std::string(sql));
  }
  void startTransaction() override { s_.inTransaction = true; }
  void commit() override {
    s_.inTransaction = false;
    ++s_.commits;
  }
  void rollback() override {
    s_.inTransaction = false;
    ++s_.rollbacks;
  }
  bool inTransaction() const override { return s_.inTransaction; }

 private:
  FakeServer& s_;
};

class FakeDriver : public Driver {
 public:
  explicit FakeDriver(FakeServer& s) : s_(s) {}
  std::unique_ptr<DriverConnection> connect(const ConnectRequest& r) override {
    if (r.password != "secret")
      throw DatabaseError(1017, "ORA-01017: invalid username/password; logon denied");
    // Recorded only after the check passes, so a refused password never reaches lastPassword.
    s_.lastPassword = r.password;
    return std::make_unique<FakeConnection>(s_);
  }

 private:
  FakeServer& s_;
};

inline ColumnInfo number(const std::string& name, int precision, int scale = 0) {
  return {name, "NUMBER", precision, scale, true};
}
// The size goes in the same slot that number() uses for precision.
inline ColumnInfo text(const std::string& name, int size = 100) {
  return {name, "VARCHAR2", size, 0, true};
}
inline ColumnInfo date(const std::string& name) {
  return {name, "DATE", 0, 0, false};
}

}  // namespace zavro::db::testing
