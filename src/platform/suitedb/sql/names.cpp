// Names: schemas, reserved words, quoting, bind numbering and column lookup.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::sql {

void Context::addUnique(std::vector<std::string>& v, const std::string& s) {
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

std::string Context::bindRef(const std::string& upperName) {
  auto it = std::find(binds.begin(), binds.end(), upperName);
  if (it == binds.end()) it = binds.insert(binds.end(), upperName);
  return (onServer() ? "$" : "?") + std::to_string(it - binds.begin() + 1);
}

bool isSchemaName(const std::string& upper) {
  static constexpr std::array<std::string_view, 10> schemas = {
      "ZAVRO",     "ZAVRO_VEN", "ZAVRO_FIN", "ZAVRO_MAT", "ZAVRO_FIS",
      "ZAVRO_PCP", "ZAVRO_FRO", "ZAVRO_GER", "ZAVRO_RH",  "ZAVRO_NFE"};
  return std::find(schemas.begin(), schemas.end(), upper) != schemas.end();
}

bool isReservedWord(const std::string& upper) {
  static constexpr std::array<std::string_view, 52> words = {
      "SELECT",   "FROM",    "WHERE",  "AND",    "OR",     "NOT",       "IN",        "IS",      "NULL",
      "LIKE",     "BETWEEN", "EXISTS", "CASE",   "WHEN",   "THEN",      "ELSE",      "END",     "AS",
      "DISTINCT", "UNIQUE",  "ALL",    "UNION",  "MINUS",  "INTERSECT", "EXCEPT",    "GROUP",   "BY",
      "HAVING",   "ORDER",   "ASC",    "DESC",   "NULLS",  "OVER",      "PARTITION", "ESCAPE",  "ON",
      "JOIN",     "INSERT",  "INTO",   "VALUES", "UPDATE", "SET",       "DELETE",    "CONNECT", "START",
      "PRIOR",    "WITH",    "TABLE",  "ANY",    "SOME",   "LEFT",      "INNER"};
  return std::find(words.begin(), words.end(), upper) != words.end();
}

std::string quoteIdent(const std::string& name) {
  std::string r = "\"";
  for (char c : name) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

std::string quoteString(const std::string& text) {
  std::string r = "'";
  for (char c : text) {
    if (c == '\'') r += '\'';
    r += c;
  }
  return r + "'";
}

std::string identName(const Node& n) {
  return n.tok.kind == TokenKind::Quoted ? n.tok.text : upperAscii(n.tok.text);
}

bool isIdentNode(const Node& n) {
  if (n.tok.kind == TokenKind::Quoted) return true;
  return n.tok.kind == TokenKind::Word && !isReservedWord(upperAscii(n.tok.text));
}

std::vector<Range> splitCommas(Range r) {
  std::vector<Range> parts;
  size_t start = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i].tok.kind == TokenKind::Comma) {
      parts.push_back(r.sub(start, i));
      start = i + 1;
    }
  }
  if (start < r.size() || !parts.empty()) parts.push_back(r.sub(start, r.size()));
  return parts;
}

std::string readObjectName(Range r, size_t& i) {
  std::string name;
  for (;;) {
    if (i >= r.size() || (r[i].tok.kind != TokenKind::Word && r[i].tok.kind != TokenKind::Quoted)) {
      throw Error(903, "invalid table name");
    }
    name += identName(r[i]);
    ++i;
    if (i + 1 < r.size() && r[i].tok.kind == TokenKind::Dot) {
      name += '.';
      ++i;
      continue;
    }
    return name;
  }
}

std::string sqliteTableName(const std::string& qualifiedUpper) {
  return quoteIdent(qualifiedUpper);
}

std::string tableFunctionTable(const std::string& qualifiedUpper) {
  return "temp." + quoteIdent("suitedb_tf_" + qualifiedUpper);
}

namespace {

std::optional<CatalogColumn> findColumn(const FromItem& item, const std::string& name) {
  if (!item.columns) return std::nullopt;
  for (const CatalogColumn& c : *item.columns) {
    if (c.name == name) return c;
  }
  return std::nullopt;
}

bool itemMatches(const FromItem& item, const std::string& qualifier) {
  if (item.alias == qualifier) return true;
  return !item.object.empty() && item.object == qualifier;
}

}  // namespace

ColumnRef resolveColumn(const Scope& scope, const std::string& qualifier, const std::string& name) {
  for (const Scope* s = &scope; s; s = s->parent) {
    for (const FromItem& item : s->items) {
      if (!qualifier.empty()) {
        if (itemMatches(item, qualifier)) return {&item, findColumn(item, name)};
        continue;
      }
      if (auto c = findColumn(item, name)) return {&item, c};
    }
  }
  return {};
}

}  // namespace suitedb::sql
