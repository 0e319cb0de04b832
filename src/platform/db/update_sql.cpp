/*
 * Builds the INSERT, UPDATE or DELETE text for one cached row change, binding every value through
 * a Builder that names parameters in one running sequence; rows are located by the fields flagged
 * for the where clause, compared with their original values.
 */
#include "platform/db/update_sql.h"

#include <cctype>

#include "platform/db/errors.h"

namespace zavro::db {

namespace {

// Accepts a name that starts with an upper-case letter and continues with upper-case letters,
// digits, underscore, dollar or hash; such a name is written without quotes.
bool isPlainIdentifier(const std::string& name) {
  if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
  for (unsigned char c : name)
    if (!(std::isupper(c) || std::isdigit(c) || c == '_' || c == '$' || c == '#')) return false;
  return true;
}

class Builder {
 public:
  std::string bind(const char* prefix, const Variant& v) {
    // One counter serves both prefixes, so names never collide: an UPDATE of two changed fields
    // located by one key field binds :N1, :N2 and :O3.
    std::string name = prefix + std::to_string(++counter_);
    out.binds.emplace_back(name, v);
    return ":" + name;
  }
  GeneratedStatement out;

 private:
  int counter_ = 0;
};

// "A = :O1 AND B IS NULL" over the fields in where, compared with the stored values.
std::string whereClause(const Dataset& ds, const RowChange& change, Builder& b, const std::string& table) {
  std::string where;
  for (int i = 0; i < ds.fieldCount(); ++i) {
    const Field& f = ds.field(i);
    if (!f.providerFlags().has(ProviderFlag::InWhere)) continue;
    if (f.isLargeObject()) continue;  // large objects cannot be compared
    if (!where.empty()) where += " AND ";
    const Variant& old = change.original[i];
    where += sqlIdentifier(f.fieldName()) + (old.isNull() ? " IS NULL" : " = " + b.bind("O", old));
  }
  // Without any usable where field the statement would have no condition and would touch every row
  // of the table, so it is refused.
  if (where.empty())
    throw DatasetError("No field of " + (ds.name().empty() ? std::string("the dataset") : ds.name()) +
                       " locates its rows in " + table + " (set the key fields)");
  return where;
}

}  // namespace

std::string sqlIdentifier(const std::string& name) {
  if (isPlainIdentifier(name)) return name;
  std::string quoted = "\"";
  // Each inner quote is doubled, so the name a"b becomes "a""b"; a lower-case name is quoted too,
  // which keeps its case.
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

GeneratedStatement generateStatement(const Dataset& ds, const std::string& table, const RowChange& change) {
  Builder b;
  auto written = [&](const Field& f) { return f.providerFlags().has(ProviderFlag::InUpdate); };
  switch (change.status) {
    case RowStatus::Inserted: {
      std::string columns, values;
      for (int i = 0; i < ds.fieldCount(); ++i) {
        const Field& f = ds.field(i);
        if (!written(f)) continue;
        if (!columns.empty()) {
          columns += ", ";
          values += ", ";
        }
        columns += sqlIdentifier(f.fieldName());
        values += b.bind("N", change.values[i]);
      }
      // An insert with no written field leaves sql empty.
      if (!columns.empty()) b.out.sql = "INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")";
      break;
    }
    case RowStatus::Modified: {
      std::string sets;
      for (int i = 0; i < ds.fieldCount(); ++i) {
        const Field& f = ds.field(i);
        if (!written(f) || sameValue(change.values[i], change.original[i])) continue;
        if (!sets.empty()) sets += ", ";
        sets += sqlIdentifier(f.fieldName()) + " = " + b.bind("N", change.values[i]);
      }
      if (!sets.empty())
        b.out.sql = "UPDATE " + table + " SET " + sets + " WHERE " + whereClause(ds, change, b, table);
      break;
    }
    case RowStatus::Deleted:
      b.out.sql = "DELETE FROM " + table + " WHERE " + whereClause(ds, change, b, table);
      break;
    case RowStatus::Unchanged:
      break;
  }
  return std::move(b.out);
}

}  // namespace zavro::db
