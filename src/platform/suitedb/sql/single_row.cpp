#include "platform/suitedb/sql/single_row.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace suitedb::sql {
namespace {

// Clauses after which a query may return more rows than its table has matches, or
// another table takes part.
bool hasOtherClauses(const Nodes& q) {
  static constexpr std::array<std::string_view, 9> kWords = {
      "GROUP", "HAVING", "UNION", "INTERSECT", "MINUS", "JOIN", "CONNECT", "START", "MODEL"};
  return std::any_of(q.begin(), q.end(), [](const Node& n) {
    return std::any_of(kWords.begin(), kWords.end(), [&](std::string_view w) { return isWord(n, w); });
  });
}

// The column a reference to the subquery's own table names, or "" when it names none.
std::string ownColumn(Range r, const std::string& alias) {
  if (r.size() == 1 && isIdentNode(r[0])) return identName(r[0]);
  if (r.size() == 3 && isIdentNode(r[0]) && r[1].tok.kind == TokenKind::Dot && isIdentNode(r[2]) &&
      identName(r[0]) == alias)
    return identName(r[2]);
  return "";
}

bool isOuterAlias(const Scope* outer, const std::string& name) {
  for (; outer; outer = outer->parent)
    for (const FromItem& item : outer->items)
      if (item.alias == name) return true;
  return false;
}

// A value that stays the same for every row of the subquery: a literal, a bind, or a
// column of a table of an enclosing query (not a sequence or a package function).
bool isOutsideValue(Range r, const std::string& alias, const Scope* outer) {
  if (r.size() == 1)
    return r[0].tok.kind == TokenKind::Bind || r[0].tok.kind == TokenKind::Number ||
           r[0].tok.kind == TokenKind::String;
  return r.size() == 3 && isIdentNode(r[0]) && r[1].tok.kind == TokenKind::Dot && isIdentNode(r[2]) &&
         identName(r[0]) != alias && isOuterAlias(outer, identName(r[0]));
}

// The own column `col = value` or `value = col` fixes, or "".
std::string fixedColumn(Range c, const std::string& alias, const Scope* outer) {
  for (size_t i = 1; i + 1 < c.size(); ++i) {
    if (c[i].tok.kind != TokenKind::Op || c[i].tok.text != "=") continue;
    const Range left = c.sub(0, i), right = c.sub(i + 1, c.size());
    if (const std::string col = ownColumn(left, alias); !col.empty() && isOutsideValue(right, alias, outer))
      return col;
    if (const std::string col = ownColumn(right, alias); !col.empty() && isOutsideValue(left, alias, outer))
      return col;
    return "";
  }
  return "";
}

}  // namespace

bool atMostOneRowByKey(Context& ctx, const Nodes& q, const Scope* outer) {
  if (q.empty() || !isWord(q[0], "SELECT") || hasOtherClauses(q)) return false;
  const Range all = Range::of(q);
  size_t i = 0;
  while (i < q.size() && !isWord(q[i], "FROM")) ++i;
  if (++i >= q.size() || !isIdentNode(q[i])) return false;
  const std::string table = readObjectName(all, i);
  if (ctx.withQueries.count(table)) return false;
  std::string alias = table.substr(table.rfind('.') + 1);
  if (i < q.size() && isIdentNode(q[i])) alias = identName(q[i++]);
  if (i >= q.size() || !isWord(q[i], "WHERE")) return false;
  size_t end = ++i;
  while (end < q.size() && !isWord(q[end], "ORDER")) ++end;

  std::set<std::string> fixed;
  for (size_t from = i; from < end;) {
    size_t to = from;
    while (to < end && !isWord(q[to], "AND")) {
      if (isWord(q[to], "OR")) return false;
      ++to;
    }
    if (const std::string col = fixedColumn(all.sub(from, to), alias, outer); !col.empty()) fixed.insert(col);
    from = to + 1;
  }
  for (const std::vector<std::string>& key : ctx.catalog.uniqueKeys(table))
    if (!key.empty() &&
        std::all_of(key.begin(), key.end(), [&](const std::string& c) { return fixed.count(c); }))
      return true;
  return false;
}

}  // namespace suitedb::sql
