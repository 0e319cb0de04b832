#pragma once
// A query on a connection: SQL text held as lines, named parameters, open (all rows
// are read into memory) or execute (statements and PL/SQL blocks), and, for a writable
// query, the update table and key from which the statements applying its changes
// are generated. Every value travels as a bound parameter.

#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/params.h"
#include "platform/db/sql_lines.h"

namespace zavro::db {

struct GeneratedStatement;

// What a writable query writes to: the table, the key fields (made the key by
// setFlagKey after every open) and the fields that are never written (joined or
// computed columns; given an empty flag set after every open).
struct UpdateTarget {
  std::string table;
  std::vector<std::string> keyFields;
  std::vector<std::string> neverWritten;
};

class Query : public Dataset, private TransactionObserver {
 public:
  explicit Query(Connection* connection = nullptr);
  ~Query() override;

  Connection* connection() const { return connection_; }
  void setConnection(Connection* c);  // closes the query

  // The SQL text; every edit closes the query and re-reads the parameter names.
  SqlLines& sql() { return sql_; }
  const SqlLines& sql() const { return sql_; }
  void setSql(std::string_view text) { sql_.setText(text); }

  Params& params() { return params_; }
  Param& paramByName(std::string_view name) { return params_.paramByName(name); }

  // Runs a statement or PL/SQL block that returns no rows.
  void execSql();
  int64_t rowsAffected() const { return rowsAffected_; }

  const UpdateTarget& updateTarget() const { return target_; }
  void setUpdateTarget(UpdateTarget t) { target_ = std::move(t); }

 protected:
  void loadRows() override;
  void afterLoad() override;
  void resolve(const RowChange& change) override;
  uint64_t currentTransactionId() const override;

 private:
  void transactionEnded(uint64_t transactionId, bool committed) override;
  void connectionDestroyed() override { connection_ = nullptr; }
  std::unique_ptr<DriverStatement> prepareBound();
  Connection& requireConnection() const;
  // Runs the statement written for the change and tells the connection's listener.
  void writeRow(const GeneratedStatement& g, const RowChange& change);

  Connection* connection_ = nullptr;
  SqlLines sql_;
  Params params_;
  UpdateTarget target_;
  int64_t rowsAffected_ = 0;
};

}  // namespace zavro::db
