#pragma once
// The driver interface: what the data-access layer needs of a database client.
// The built-in driver is the substitute suite database (suitedb_driver.h); an
// Oracle client driver fits behind the same interface.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/variant.h"

namespace zavro::db {

// A result column as the database describes it.
struct ColumnInfo {
  std::string name;      // as reported (unquoted names upper-case, quoted aliases as written)
  std::string typeName;  // "NUMBER", "VARCHAR2", "CHAR", "DATE", "CLOB", "BLOB", "FLOAT"
  int precision = 0;
  int scale = 0;
  bool hasPrecision = false;
};

// A prepared statement. Errors are raised as DatabaseError.
class DriverStatement {
 public:
  virtual ~DriverStatement() = default;
  // Distinct bind names in order of first appearance (held by the statement).
  virtual const std::vector<std::string>& parameterNames() const = 0;
  // Binds by name (case-insensitive); unbound parameters are Null.
  virtual void bind(std::string_view name, const Variant& value) = 0;
  virtual const std::vector<ColumnInfo>& columns() const = 0;
  // Runs the statement or moves to the next row; false when there is no (further) row.
  virtual bool step() = 0;
  virtual Variant value(int column) const = 0;
  virtual int64_t rowsAffected() const = 0;
};

// One session on the database.
class DriverConnection {
 public:
  virtual ~DriverConnection() = default;
  virtual std::unique_ptr<DriverStatement> prepare(std::string_view sql) = 0;
  virtual void startTransaction() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  virtual bool inTransaction() const = 0;
};

// What a driver gets to connect. The password is only borrowed for the call.
struct ConnectRequest {
  const std::string& database;
  const std::string& userName;
  const std::string& password;
  const std::map<std::string, std::string>& params;
};

class Driver {
 public:
  virtual ~Driver() = default;
  virtual std::unique_ptr<DriverConnection> connect(const ConnectRequest& request) = 0;
};

// Drivers by id ("suitedb"); ids compare case-insensitively.
void registerDriver(const std::string& id, std::shared_ptr<Driver> driver);
void unregisterDriver(const std::string& id);
std::shared_ptr<Driver> findDriver(const std::string& id);

}  // namespace zavro::db
