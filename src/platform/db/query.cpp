/*
 * Runs SQL through the connection's driver link. loadRows maps the result columns to typed fields
 * and copies every row, execSql runs a statement for its affected-row count, and resolve writes
 * one cached row change through a statement from generateStatement. Changing the SQL text closes
 * the query and rebuilds its parameters by name. The query observes its connection's transactions
 * and hands a rolled-back transaction's id to revertAppliedIn.
 */
#include "platform/db/query.h"

#include <cmath>

#include "platform/db/errors.h"
#include "platform/db/provider_flags.h"
#include "platform/db/row_buffers.h"
#include "platform/db/row_written.h"
#include "platform/db/update_sql.h"

namespace zavro::db {

namespace {

// Brings a value read from the driver to the field's type, in place (a NUMBER(15,2)
// holding 5 may arrive as an integer; a double field must still read as a double).
void fitType(Variant& v, FieldType type) {
  // A null stays null whatever the field type.
  if (v.isNull()) return;
  switch (type) {
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
      if (v.type() != VariantType::Integer) v = v.asInteger();
      break;
    case FieldType::Float:
      if (v.type() != VariantType::Float) v = v.asFloat();
      break;
    case FieldType::DateTime:
      if (v.type() != VariantType::DateTime) v = v.asDateTime();
      break;
    case FieldType::Text:
    case FieldType::Memo:
      if (v.type() != VariantType::Text) v = v.asText();
      break;
    case FieldType::Blob:
      // Any non-blob value goes through its text form into a Blob.
      if (v.type() != VariantType::Blob) v = Blob{v.asText()};
      break;
    // Number keeps whatever the driver delivered.
    case FieldType::Number:
      break;
  }
}

// Only character columns get a size, taken from their precision; every other column gets 0.
int textSize(const ColumnInfo& c) {
  return (c.typeName == "VARCHAR2" || c.typeName == "CHAR" || c.typeName == "VARCHAR") ? c.precision : 0;
}

}  // namespace

Query::Query(Connection* connection) {
  // Any change to the SQL closes the result and rebuilds the parameter list, keeping the values of
  // names that remain.
  sql_.onChange = [this] {
    close();
    params_.syncNames(parameterNamesOf(sql_.text()));
  };
  setConnection(connection);
}

Query::~Query() {
  if (connection_) connection_->removeTransactionObserver(this);
}

void Query::setConnection(Connection* c) {
  // For the same connection nothing happens, and an open result stays open.
  if (c == connection_) return;
  // The open result belongs to the old connection, so it is closed before the observer
  // registration moves to the new one.
  close();
  if (connection_) connection_->removeTransactionObserver(this);
  connection_ = c;
  if (connection_) connection_->addTransactionObserver(this);
}

Connection& Query::requireConnection() const {
  if (!connection_) throw DatasetError("Query '" + name() + "' has no connection");
  return *connection_;
}

std::unique_ptr<DriverStatement> Query::prepareBound() {
  auto statement = requireConnection().link().prepare(sql_.text());
  // Binds by the names the driver reports; a name with no Param is bound as a null Variant instead
  // of raising an error.
  for (const auto& name : statement->parameterNames()) {
    const Param* p = params_.findParam(name);
    statement->bind(name, p ? p->boundValue() : Variant{});
  }
  return statement;
}

void Query::loadRows() {
  const auto& rules = requireConnection().mappingRules();
  auto statement = prepareBound();
  bool hasRow = statement->step();
  const auto& columns = statement->columns();
  std::vector<FieldDef> defs;
  defs.reserve(columns.size());
  for (const auto& c : columns) defs.push_back({c.name, mapFieldType(c, rules), textSize(c)});
  // fieldOf[c] is the field of column c, or negative for a column whose name repeats an earlier
  // one.
  const std::vector<int> fieldOf = define(defs);
  const size_t fieldCount = static_cast<size_t>(this->fieldCount());
  const int columnCount = static_cast<int>(columns.size());
  // Types are indexed by field, because row.size() - 1 equals the field index while the kept
  // columns fill the fields in order.
  std::vector<FieldType> types(fieldCount);
  for (int c = 0; c < columnCount; ++c)
    if (fieldOf[c] >= 0) types[fieldOf[c]] = defs[c].type;
  for (; hasRow; hasRow = statement->step()) {
    // Columns map to fields in order; a repeated name is skipped (its field came first).
    std::vector<Variant> row = RowBuffers::take(fieldCount);
    for (int c = 0; c < columnCount; ++c) {
      if (fieldOf[c] < 0) continue;
      row.push_back(statement->value(c));
      fitType(row.back(), types[row.size() - 1]);
    }
    addRow(std::move(row));
  }
}

void Query::afterLoad() {
  // The key flags are set first, so a field listed as never written ends up with no flags even
  // when it is also a key field.
  if (!target_.keyFields.empty()) SetFlagKey(*this, target_.keyFields);
  if (!target_.neverWritten.empty()) SetFlagField(*this, target_.neverWritten, ProviderFlags{});
}

void Query::execSql() {
  auto statement = prepareBound();
  statement->step();
  rowsAffected_ = statement->rowsAffected();
}

void Query::resolve(const RowChange& change) {
  if (target_.table.empty()) throw DatasetError("Query '" + name() + "' has no update table");
  const GeneratedStatement g = generateStatement(*this, target_.table, change);
  // An empty statement means this change has nothing to write.
  if (g.sql.empty()) return;
  // Outside a transaction, the row and what the connection's listener writes for it are
  // committed together or not at all.
  Connection& connection = requireConnection();
  // With no listener, or inside a transaction the caller already opened, the row is written
  // directly and the caller's commit or rollback covers it.
  if (!connection.onRowWritten || connection.inTransaction()) {
    writeRow(g, change);
    return;
  }
  connection.startTransaction();
  try {
    writeRow(g, change);
  } catch (...) {
    // Rolls back only if the transaction is still open, then rethrows the original exception.
    if (connection.inTransaction()) connection.rollback();
    throw;
  }
  connection.commit();
}

void Query::writeRow(const GeneratedStatement& g, const RowChange& change) {
  auto statement = requireConnection().link().prepare(g.sql);
  for (const auto& [bindName, value] : g.binds) statement->bind(bindName, value);
  statement->step();
  // The key must find exactly its row; anything else would write the wrong rows or none.
  if (change.status != RowStatus::Inserted && statement->rowsAffected() != 1)
    throw DatabaseError(0, "The row to " +
                               std::string(change.status == RowStatus::Deleted ? "delete" : "update") +
                               " in " + target_.table + " was found " +
                               std::to_string(statement->rowsAffected()) + " times instead of once");
  // The listener is told of the change only after the affected-row check has passed.
  if (connection_->onRowWritten) connection_->rowWritten(describeChange(*this, target_.table, change));
}

uint64_t Query::currentTransactionId() const {
  // Without a connection the id is 0.
  return connection_ ? connection_->transactionId() : 0;
}

void Query::transactionEnded(uint64_t transactionId, bool committed) {
  // A commit needs nothing here; after a rollback, the changes applied under that id are reverted.
  if (!committed) revertAppliedIn(transactionId);
}

}  // namespace zavro::db
