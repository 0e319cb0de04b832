#pragma once
// State shared by the parts of the translator while one statement is translated.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/suitedb/sql/lexer.h"
#include "platform/suitedb/sql/translator.h"

namespace suitedb::sql {

// A half-open range of sibling nodes.
struct Range {
  const Nodes* nodes = nullptr;
  size_t b = 0;
  size_t e = 0;
  const Node& operator[](size_t i) const { return (*nodes)[b + i]; }
  size_t size() const { return e - b; }
  bool empty() const { return b >= e; }
  Range sub(size_t from, size_t to) const { return {nodes, b + from, b + to}; }
  static Range of(const Nodes& n) { return {&n, 0, n.size()}; }
};

// One table, view, table function or inline view of a FROM clause.
struct FromItem {
  std::string alias;   // upper-case, or exactly as quoted; empty for an unaliased inline view
  std::string object;  // qualified name; empty for an inline view
  std::optional<std::vector<CatalogColumn>> columns;
};

struct Scope {
  std::vector<FromItem> items;
  const Scope* parent = nullptr;
};

class Context {
 public:
  explicit Context(const Catalog& c, Dialect d = Dialect::SQLite) : catalog(c), dialect(d) {}

  bool onServer() const { return dialect == Dialect::PostgreSQL; }
  // Spellings that differ between the engines: the larger or smaller of values (SQLite's
  // max/min of several arguments), and a condition as 1 or 0.
  std::string largest(const std::string& list) const {
    return (onServer() ? "GREATEST(" : "max(") + list + ")";
  }
  std::string smallest(const std::string& list) const {
    return (onServer() ? "LEAST(" : "min(") + list + ")";
  }
  std::string oneIfTrue(const std::string& condition) const {
    return onServer() ? "(CASE WHEN " + condition + " THEN 1 ELSE 0 END)" : "(" + condition + ")";
  }

  // "?N" ("$N" on PostgreSQL) for a bind name; one number per distinct name.
  std::string bindRef(const std::string& upperName);
  void addObject(const std::string& name) { addUnique(objects, name); }
  void addSequence(const std::string& name) { addUnique(sequences, name); }
  void addRoutine(const std::string& name) { addUnique(routines, name); }
  void addTableFunction(const std::string& name) { addUnique(tableFunctions, name); }

  const Catalog& catalog;
  const Dialect dialect;
  std::vector<std::string> binds;
  std::vector<std::string> objects;
  std::vector<std::string> sequences;
  std::vector<std::string> routines;
  std::vector<std::string> tableFunctions;
  bool bindTypesUsed = false;  // the catalog was asked for a bind's type
  int inlineViews = 0;         // PostgreSQL: inline views named so far
  // Names of the WITH clause in force, with their columns when known.
  std::map<std::string, std::optional<std::vector<CatalogColumn>>> withQueries;

 private:
  static void addUnique(std::vector<std::string>& v, const std::string& s);
};

// Name prefix of the CHECK constraints that enforce VARCHAR2 sizes:
// "suitedb_length:SCHEMA.TABLE.COLUMN:SIZE".
inline constexpr const char* kLengthCheckPrefix = "suitedb_length:";

// The ten suite schemas.
bool isSchemaName(const std::string& upper);

// Words that are syntax and never identifiers.
bool isReservedWord(const std::string& upper);

// "NAME" with the quotes SQLite needs (embedded quotes doubled).
std::string quoteIdent(const std::string& name);
// 'text' with embedded quotes doubled.
std::string quoteString(const std::string& text);

// An identifier node's name as the original stores it: unquoted upper-case, quoted exact.
std::string identName(const Node& n);
bool isIdentNode(const Node& n);  // a non-reserved word or a quoted identifier

// Splits at top-level commas.
std::vector<Range> splitCommas(Range r);

// Translates an expression (or a condition, or an expression list) to SQLite text.
std::string translateExpr(Context& ctx, Range r, const Scope& scope);

// Oracle declared type of an expression ("" when unknown).
std::string inferType(Context& ctx, Range r, const Scope& scope);

// Finds the column of a (possibly qualified) reference in the scope chain.
struct ColumnRef {
  const FromItem* item = nullptr;
  std::optional<CatalogColumn> column;
};
ColumnRef resolveColumn(const Scope& scope, const std::string& qualifier, const std::string& name);

struct QueryResult {
  std::string sql;
  std::vector<ResultColumn> columns;
  bool columnsKnown = true;
  bool limited = false;  // `sql` ends in a LIMIT (ROWNUM, FETCH FIRST): a branch or an outer limit wraps it
};

// Translates a query (SELECT, possibly compound) held in the range.
QueryResult translateQuery(Context& ctx, Range r, const Scope* parent);

// Translates INSERT, UPDATE and DELETE.
std::string translateInsert(Context& ctx, Range r);
std::string translateUpdate(Context& ctx, Range r);
std::string translateDelete(Context& ctx, Range r);

// Reads a table reference "A" or "A.B" starting at position i; advances i.
// Returns the upper-case qualified name (quoted parts kept exact).
std::string readObjectName(Range r, size_t& i);

// Translation of DDL; fills the translation.
void translateDdl(Context& ctx, Range r, Translation& out);

}  // namespace suitedb::sql
