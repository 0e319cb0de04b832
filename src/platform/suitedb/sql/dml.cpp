// INSERT, UPDATE and DELETE on schema-qualified tables, with Oracle's table alias without AS.
#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::sql {
namespace {

size_t findWord(Range r, std::string_view word, size_t from) {
  for (size_t i = from; i < r.size(); ++i) {
    if (isWord(r[i], word)) return i;
  }
  return r.size();
}

// "T [alias]" at i: fills the scope with the table and returns its SQLite text.
std::string targetTable(Context& ctx, Range r, size_t& i, Scope& scope, bool withAlias) {
  const std::string name = readObjectName(r, i);
  ctx.addObject(name);
  FromItem item;
  item.object = name;
  item.columns = ctx.catalog.tableColumns(name);
  const size_t dot = name.rfind('.');
  item.alias = dot == std::string::npos ? name : name.substr(dot + 1);
  if (i < r.size() && isIdentNode(r[i]) && !isWord(r[i], "SET") && !isWord(r[i], "WHERE") &&
      !isWord(r[i], "VALUES")) {
    item.alias = identName(r[i++]);
  }
  scope.items.push_back(item);
  std::string sql = sqliteTableName(name);
  if (withAlias) sql += " AS " + quoteIdent(item.alias);
  return sql;
}

std::string whereClause(Context& ctx, Range r, size_t where, const Scope& scope) {
  if (where >= r.size()) return "";
  return " WHERE " + translateExpr(ctx, r.sub(where + 1, r.size()), scope);
}

}  // namespace

std::string translateDelete(Context& ctx, Range r) {
  size_t i = 1;
  if (i < r.size() && isWord(r[i], "FROM")) ++i;
  Scope scope;
  const std::string table = targetTable(ctx, r, i, scope, true);
  const size_t where = findWord(r, "WHERE", i);
  if (where != i && i != r.size()) throw Error(933, "SQL command not properly ended");
  return "DELETE FROM " + table + whereClause(ctx, r, where, scope);
}

std::string translateUpdate(Context& ctx, Range r) {
  size_t i = 1;
  Scope scope;
  const std::string table = targetTable(ctx, r, i, scope, true);
  if (i >= r.size() || !isWord(r[i], "SET")) throw Error(971, "missing SET keyword");
  const size_t where = findWord(r, "WHERE", i);
  std::string sets;
  for (Range a : splitCommas(r.sub(i + 1, where))) {
    size_t eq = 0;
    while (eq < a.size() && !(a[eq].tok.kind == TokenKind::Op && a[eq].tok.text == "=")) ++eq;
    if (eq == 0 || eq >= a.size()) throw Error(927, "missing equal sign");
    std::string target;
    if (a[0].tok.kind == TokenKind::Group) {
      target = "(";
      for (Range c : splitCommas(Range::of(a[0].children))) {
        target += (target.size() > 1 ? ", " : "") + quoteIdent(identName(c[c.size() - 1]));
      }
      target += ")";
    } else {
      target = quoteIdent(identName(a[eq - 1]));  // a qualifier (p.col) is dropped
    }
    sets += (sets.empty() ? "" : ", ") + target + " = " + translateExpr(ctx, a.sub(eq + 1, a.size()), scope);
  }
  return "UPDATE " + table + " SET " + sets + whereClause(ctx, r, where, scope);
}

std::string translateInsert(Context& ctx, Range r) {
  if (r.size() < 3 || !isWord(r[1], "INTO")) throw Error(925, "missing INTO keyword");
  size_t i = 2;
  Scope scope;
  const std::string table = targetTable(ctx, r, i, scope, false);
  std::string sql = "INSERT INTO " + table;
  if (i < r.size() && r[i].tok.kind == TokenKind::Group &&
      !(r[i].children.size() && isWord(r[i].children[0], "SELECT"))) {
    std::string cols;
    for (Range c : splitCommas(Range::of(r[i].children))) {
      if (c.empty()) throw Error(904, "invalid identifier");
      cols += (cols.empty() ? "" : ", ") + quoteIdent(identName(c[c.size() - 1]));
    }
    sql += " (" + cols + ")";
    ++i;
  }
  if (i < r.size() && isWord(r[i], "VALUES")) {
    if (i + 2 != r.size() || r[i + 1].tok.kind != TokenKind::Group)
      throw Error(933, "SQL command not properly ended");
    Scope none;
    return sql + " VALUES (" + translateExpr(ctx, Range::of(r[i + 1].children), none) + ")";
  }
  if (i < r.size()) {
    const Range q = r[i].tok.kind == TokenKind::Group && i + 1 == r.size() ? Range::of(r[i].children)
                                                                           : r.sub(i, r.size());
    return sql + " " + translateQuery(ctx, q, nullptr).sql;
  }
  throw Error(926, "missing VALUES keyword");
}

}  // namespace suitedb::sql
