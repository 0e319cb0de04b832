#pragma once
// A connection to the database through a driver: settings, open and close, the
// after-connect event, explicit transactions and the type mapping rules applied to
// every field of every query on it. Outside an explicit transaction every statement
// commits on its own.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/driver.h"
#include "platform/db/type_mapping.h"

namespace zavro::db {

// Told when an explicit transaction ends, so that cached changes applied inside a
// transaction that was rolled back become pending again (nothing is lost).
class TransactionObserver {
 public:
  virtual void transactionEnded(uint64_t transactionId, bool committed) = 0;
  // The connection is being destroyed; forget it.
  virtual void connectionDestroyed() = 0;

 protected:
  ~TransactionObserver() = default;
};

struct RowWritten;

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const std::string& connectionName() const { return connectionName_; }
  void setConnectionName(std::string n) { connectionName_ = std::move(n); }
  const std::string& driverId() const { return driverId_; }
  void setDriverId(std::string id) { driverId_ = std::move(id); }
  const std::string& database() const { return database_; }
  void setDatabase(std::string d) { database_ = std::move(d); }
  const std::string& userName() const { return userName_; }
  void setUserName(std::string u) { userName_ = std::move(u); }
  // Kept only until the next successful open, then wiped; never part of an error text.
  void setPassword(const std::string& p);
  bool loginPrompt() const { return false; }  // credentials come from the caller only

  // Extra named parameters ("DEFAULT COMPANY"); an empty value removes the parameter.
  void setParam(const std::string& name, const std::string& value);
  std::string param(const std::string& name) const;  // empty when absent
  bool hasParam(const std::string& name) const;
  const std::map<std::string, std::string>& params() const { return params_; }

  const std::vector<TypeMappingRule>& mappingRules() const { return rules_; }
  void setMappingRules(std::vector<TypeMappingRule> rules) { rules_ = std::move(rules); }

  // Runs once after every successful connect; an error it raises closes the
  // connection again and propagates out of open().
  std::function<void(Connection&)> afterConnect;

  void open();
  void close();
  bool connected() const { return static_cast<bool>(link_); }

  void startTransaction();
  void commit();
  void rollback();
  bool inTransaction() const;
  // Id of the open transaction (0 outside one); new for every start.
  uint64_t transactionId() const { return inTransaction() ? transactionId_ : 0; }

  // Told of every row written through this connection (row_written.h), right after
  // the statement and inside its transaction, so that what it writes in turn stands
  // or falls with the row.
  std::function<void(const RowWritten&)> onRowWritten;
  void rowWritten(const RowWritten& row) {
    if (onRowWritten) onRowWritten(row);
  }

  void addTransactionObserver(TransactionObserver* o);
  void removeTransactionObserver(TransactionObserver* o);

  // The open driver session; DatasetError "not connected" when closed.
  DriverConnection& link();

 private:
  void endTransaction(bool committed);
  void wipePassword();

  std::string connectionName_;
  std::string driverId_;
  std::string database_;
  std::string userName_;
  std::string password_;
  std::map<std::string, std::string> params_;
  std::vector<TypeMappingRule> rules_;
  std::unique_ptr<DriverConnection> link_;
  uint64_t transactionId_ = 0;
  std::vector<TransactionObserver*> observers_;
};

}  // namespace zavro::db
