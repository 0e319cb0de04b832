// Queries: FROM items with schema-qualified names, the (+) outer joins, the
// select list with its result names and types, compound queries and ORDER BY.
#include <algorithm>
#include <functional>
#include <set>

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::sql {
namespace {

// A parenthesised group counts as a query only when its first node is SELECT or WITH. Callers use
// this to tell inline views and subqueries apart from plain bracketed expressions, and they do not
// descend into the query ones.
bool isQueryGroup(const Node& n) {
  return n.tok.kind == TokenKind::Group && !n.children.empty() &&
         (isWord(n.children.front(), "SELECT") || isWord(n.children.front(), "WITH"));
}

// Searches only the top level of the range, because words inside parentheses are children of a
// Group node. The FROM of a subquery is therefore never found. Returns r.size() when the word is
// absent, which callers test against.
size_t findWord(Range r, std::string_view word, size_t from = 0) {
  for (size_t i = from; i < r.size(); ++i) {
    if (isWord(r[i], word)) return i;
  }
  return r.size();
}

// Gives each result column a distinct name: a repeated name gets _1, _2, …
class NameSet {
 public:
  // Names are compared in ASCII upper case, so names differing only in case clash. For example, X,
  // X, x give X, X_1 and x_2: x first tries x_1, whose upper form X_1 is taken.
  std::string unique(const std::string& name) {
    std::string n = name;
    for (int k = 1; used_.count(upperAscii(n)); ++k) n = name + "_" + std::to_string(k);
    used_.insert(upperAscii(n));
    return n;
  }

 private:
  // Upper-case forms of every name handed out so far.
  std::set<std::string> used_;
};

// The heading the original gives an unaliased expression: its text in upper case without blanks.
std::string headingOf(Range r) {
  // Tokens are joined with no separators, so "count ( * )" gives COUNT(*) and "a + b" gives A+B.
  // Groups recurse inside their parentheses, string literals keep their quotes and are
  // upper-cased, quoted identifiers keep their text, and binds get their colon back.
  std::string s;
  for (size_t i = 0; i < r.size(); ++i) {
    const Node& n = r[i];
    switch (n.tok.kind) {
      case TokenKind::Group:
        s += "(" + headingOf(Range::of(n.children)) + ")";
        break;
      case TokenKind::String:
        s += "'" + upperAscii(n.tok.text) + "'";
        break;
      case TokenKind::Quoted:
        s += n.tok.text;
        break;
      case TokenKind::Bind:
        s += ":" + n.tok.text;
        break;
      default:
        s += upperAscii(n.tok.text);
    }
  }
  return s;
}

// The name of an unaliased select item: a column reference reports its column name.
std::string unaliasedName(Context& ctx, Range r) {
  // A plain chain is an odd-length run that alternates identifier, dot, identifier, such as a, a.b
  // or a.b.c.
  bool plainChain = r.size() % 2 == 1;
  for (size_t i = 0; i < r.size() && plainChain; ++i) {
    plainChain = i % 2 == 0 ? isIdentNode(r[i]) : r[i].tok.kind == TokenKind::Dot;
  }
  if (plainChain) {
    const std::string first = identName(r[0]);
    const size_t parts = r.size() / 2 + 1;
    std::string full;
    for (size_t i = 0; i < r.size(); i += 2) full += (i ? "." : "") + identName(r[i]);
    // A dotted call under a schema name is reported by its full upper-case name. With two parts it
    // always counts as a routine. With more parts the catalog decides.
    const bool routine = parts >= 2 && isSchemaName(first) && (parts == 2 || ctx.catalog.isRoutine(full));
    // s.seq.NEXTVAL reports S.SEQ.NEXTVAL. A column reference such as e.sal reports only its last
    // part.
    const bool sequence =
        parts >= 2 && (isWord(r[r.size() - 1], "NEXTVAL") || isWord(r[r.size() - 1], "CURRVAL"));
    if (!routine && !sequence) return identName(r[r.size() - 1]);
    return upperAscii(full);
  }
  return headingOf(r);
}

// A star item carries no expression. Its starQualifier is empty for a bare *.
struct SelectItem {
  Range expr;
  std::string alias;  // empty when none
  bool star = false;
  std::string starQualifier;  // T for T.*
};

// Accepts three forms: a bare *, a qualified T.*, or an expression with an optional trailing
// alias.
SelectItem parseSelectItem(Range r) {
  SelectItem it;
  if (r.size() == 1 && r[0].tok.kind == TokenKind::Op && r[0].tok.text == "*") {
    it.star = true;
    return it;
  }
  if (r.size() == 3 && isIdentNode(r[0]) && r[1].tok.kind == TokenKind::Dot &&
      r[2].tok.kind == TokenKind::Op && r[2].tok.text == "*") {
    it.star = true;
    it.starQualifier = identName(r[0]);
    return it;
  }
  it.expr = r;
  // A trailing identifier is an alias unless a dot or operator stands before it. So "sal * 2
  // total" has the alias total, while "e.sal" and "a - b" have none. "x AS y" drops both the AS
  // and y from the expression.
  if (r.size() >= 2 && isIdentNode(r[r.size() - 1])) {
    const Node& before = r[r.size() - 2];
    const bool afterValue = before.tok.kind != TokenKind::Dot && before.tok.kind != TokenKind::Op;
    if (afterValue || isWord(before, "AS")) {
      it.alias = identName(r[r.size() - 1]);
      it.expr = r.sub(0, isWord(before, "AS") ? r.size() - 2 : r.size() - 1);
    }
  }
  // An item that is only an alias, such as "AS y", leaves no expression.
  if (it.expr.empty()) throw Error(936, "missing expression");
  return it;
}

std::string itemSql(const FromItem& item, const std::string& source) {
  return item.alias.empty() ? source : source + " AS " + quoteIdent(item.alias);
}

// One element of the FROM list, translated.
struct FromEntry {
  FromItem item;
  std::string sql;
};

// Handles three forms: TABLE(fn) for a table function, a parenthesised query as an inline view,
// and a named object. A named object may be a WITH query of this statement or a catalog table.
FromEntry parseFromItem(Context& ctx, Range r) {
  FromEntry e;
  size_t i = 0;
  if (r.empty()) throw Error(903, "invalid table name");
  if (isWord(r[0], "TABLE") && r.size() >= 2 && r[1].tok.kind == TokenKind::Group) {
    const Range inner = Range::of(r[1].children);
    size_t k = 0;
    const std::string fn = readObjectName(inner, k);
    ctx.addTableFunction(fn);
    ctx.addRoutine(fn);
    e.item.object = fn;
    // The table function's columns come from the catalog under the function's name. It is also
    // recorded as both a table function and a routine the statement uses.
    e.item.columns = ctx.catalog.tableColumns(fn);
    e.sql = tableFunctionTable(fn);
    i = 2;
  } else if (r[0].tok.kind == TokenKind::Group) {
    if (!isQueryGroup(r[0])) throw Error(903, "invalid table name");
    const QueryResult q = translateQuery(ctx, Range::of(r[0].children), nullptr);
    // An inline view's columns stay unknown when its own select list has a star over an item with
    // unknown columns. A later star over this view then falls back to alias.*.
    if (q.columnsKnown) {
      std::vector<CatalogColumn> cols;
      for (const ResultColumn& c : q.columns) cols.push_back({c.name, c.declaredType});
      e.item.columns = std::move(cols);
    }
    e.sql = "(" + q.sql + ")";
    i = 1;
  } else {
    const std::string name = readObjectName(r, i);
    e.item.object = name;
    // A WITH name shadows a catalog object of the same name and is not recorded as a referenced
    // object.
    if (auto with = ctx.withQueries.find(name); with != ctx.withQueries.end()) {
      e.item.columns = with->second;
    } else {
      ctx.addObject(name);
      e.item.columns = ctx.catalog.tableColumns(name);
    }
    e.sql = sqliteTableName(name);
    const size_t dot = name.rfind('.');
    // An unaliased named object is referred to by its last dotted part, so hr.emp answers to emp.
    e.item.alias = dot == std::string::npos ? name : name.substr(dot + 1);
  }
  // After the source come an optional AS and an alias. Any node left over means the FROM element
  // is malformed.
  if (i < r.size() && isWord(r[i], "AS")) ++i;
  if (i < r.size() && isIdentNode(r[i])) e.item.alias = identName(r[i++]);
  if (i != r.size()) throw Error(933, "SQL command not properly ended");
  // PostgreSQL wants a name for every inline view; the original does not.
  if (ctx.onServer() && r[0].tok.kind == TokenKind::Group && e.item.alias.empty())
    e.sql += " AS " + quoteIdent("suitedb_inline_" + std::to_string(++ctx.inlineViews));
  return e;
}

// One element of the FROM list with the ANSI joins that follow it:
// A [INNER|LEFT [OUTER]|RIGHT [OUTER]|FULL [OUTER]|CROSS] JOIN B {ON condition | USING (columns)} …
struct JoinStep {
  // Built from the join phrase without OUTER and INNER. "LEFT OUTER JOIN" becomes "LEFT JOIN", and
  // "INNER JOIN" becomes "JOIN".
  std::string keyword;  // "JOIN", "LEFT JOIN", …
  Range on;             // empty without ON
  std::vector<std::string> usingColumns;
};
// Holds one comma-separated element of the FROM list.
struct FromSource {
  std::vector<FromEntry> entries;  // entries[k + 1] is joined by steps[k]
  std::vector<JoinStep> steps;
};

bool isJoinWord(const Node& n) {
  for (std::string_view w : {"INNER", "LEFT", "RIGHT", "FULL", "CROSS", "NATURAL", "OUTER"})
    if (isWord(n, w)) return true;
  return false;
}

// For "a LEFT OUTER JOIN b ON x = y", the JOIN at index 3 starts its phrase at index 1. Entry a is
// then nodes 0..1, entry b sits between JOIN and ON, and the ON condition runs to the next phrase
// start or the end.
FromSource parseFromSource(Context& ctx, Range r) {
  // Where each join phrase starts and where its JOIN word stands.
  std::vector<std::pair<size_t, size_t>> joins;
  for (size_t i = 0; i < r.size(); ++i) {
    if (!isWord(r[i], "JOIN")) continue;
    size_t start = i;
    while (start > 0 && isJoinWord(r[start - 1])) --start;
    joins.push_back({start, i});
  }
  FromSource source;
  const size_t firstEnd = joins.empty() ? r.size() : joins[0].first;
  source.entries.push_back(parseFromItem(ctx, r.sub(0, firstEnd)));
  for (size_t k = 0; k < joins.size(); ++k) {
    const auto [start, joinWord] = joins[k];
    const size_t end = k + 1 < joins.size() ? joins[k + 1].first : r.size();
    JoinStep step;
    for (size_t i = start; i <= joinWord; ++i) {
      if (isWord(r[i], "NATURAL")) throw Error(933, "SQL command not properly ended");
      if (!isWord(r[i], "OUTER") && !isWord(r[i], "INNER"))
        step.keyword += (step.keyword.empty() ? "" : " ") + upperAscii(r[i].tok.text);
    }
    // Both ON and USING are searched only within this phrase. Whichever comes first ends the
    // joined item. Neither present leaves condition equal to end.
    size_t condition = findWord(r.sub(0, end), "ON", joinWord + 1);
    const size_t usingAt = findWord(r.sub(0, end), "USING", joinWord + 1);
    condition = std::min(condition, usingAt);
    source.entries.push_back(parseFromItem(ctx, r.sub(joinWord + 1, condition)));
    const bool cross = step.keyword == "CROSS JOIN";
    // CROSS JOIN must have neither ON nor USING. Every other join needs one of them.
    if (condition == end) {
      if (!cross) throw Error(905, "missing keyword");
    } else if (cross) {
      throw Error(933, "SQL command not properly ended");
    } else if (condition == usingAt) {
      // USING must be followed by exactly one parenthesised list that closes the phrase, and each
      // entry must be a single identifier.
      if (usingAt + 2 != end || r[usingAt + 1].tok.kind != TokenKind::Group)
        throw Error(906, "missing left parenthesis");
      for (Range col : splitCommas(Range::of(r[usingAt + 1].children))) {
        if (col.size() != 1 || !isIdentNode(col[0])) throw Error(904, "invalid identifier");
        step.usingColumns.push_back(identName(col[0]));
      }
    } else {
      step.on = r.sub(condition + 1, end);
      if (step.on.empty()) throw Error(936, "missing expression");
    }
    source.steps.push_back(std::move(step));
  }
  return source;
}

// The SQL of a FROM element with its joins.
std::string joinedSql(Context& ctx, const FromSource& source, const Scope& scope) {
  std::string sql = itemSql(source.entries[0].item, source.entries[0].sql);
  for (size_t k = 0; k < source.steps.size(); ++k) {
    const JoinStep& step = source.steps[k];
    const FromEntry& e = source.entries[k + 1];
    sql += " " + step.keyword + " " + itemSql(e.item, e.sql);
    if (!step.on.empty()) sql += " ON (" + translateExpr(ctx, step.on, scope) + ")";
    if (!step.usingColumns.empty()) {
      sql += " USING (";
      for (size_t c = 0; c < step.usingColumns.size(); ++c)
        sql += (c ? ", " : "") + quoteIdent(step.usingColumns[c]);
      sql += ")";
    }
  }
  return sql;
}

// Which FROM item a column reference belongs to (for the (+) marker).
int owningItem(const std::vector<FromEntry>& from, Range r, size_t markPos) {
  // The reference ends right before the marker: [Q .] NAME (+)
  if (markPos == 0 || !isIdentNode(r[markPos - 1])) return -1;
  const std::string name = identName(r[markPos - 1]);
  std::string qualifier;
  if (markPos >= 3 && r[markPos - 2].tok.kind == TokenKind::Dot) qualifier = identName(r[markPos - 3]);
  for (size_t k = 0; k < from.size(); ++k) {
    const FromItem& it = from[k].item;
    if (!qualifier.empty()) {
      if (it.alias == qualifier || it.object == qualifier) return static_cast<int>(k);
      continue;
    }
    if (it.columns) {
      for (const CatalogColumn& c : *it.columns) {
        if (c.name == name) return static_cast<int>(k);
      }
    }
  }
  return -1;
}

// Aliases a condition names (qualifiers of dotted references), searched deeply.
void collectQualifiers(const Nodes& nodes, size_t b, size_t e, std::set<std::string>& out) {
  for (size_t i = b; i < e; ++i) {
    if (nodes[i].tok.kind == TokenKind::Group) {
      collectQualifiers(nodes[i].children, 0, nodes[i].children.size(), out);
    } else if (i + 1 < e && isIdentNode(nodes[i]) && nodes[i + 1].tok.kind == TokenKind::Dot) {
      out.insert(identName(nodes[i]));
    }
  }
}

// "(a = b(+))" is the condition a = b(+).
Range unwrapParentheses(Range r) {
  while (r.size() == 1 && r[0].tok.kind == TokenKind::Group && !isQueryGroup(r[0]))
    r = Range::of(r[0].children);
  return r;
}

// A (+) below the top level of a condition stands inside OR, IN or a function: the
// original refuses it rather than silently making the join an inner one.
bool hasNestedOuterMark(Range r) {
  bool topLevelOr = false;
  for (size_t i = 0; i < r.size(); ++i) topLevelOr = topLevelOr || isWord(r[i], "OR");
  std::function<bool(const Nodes&)> nested = [&](const Nodes& nodes) {
    for (const Node& n : nodes) {
      if (n.tok.kind == TokenKind::OuterMark) return true;
      if (n.tok.kind == TokenKind::Group && !isQueryGroup(n) && nested(n.children)) return true;
    }
    return false;
  };
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i].tok.kind == TokenKind::OuterMark && topLevelOr) return true;
    if (r[i].tok.kind == TokenKind::Group && !isQueryGroup(r[i]) && nested(r[i].children)) return true;
  }
  return false;
}

// A top-level OR keeps the whole condition as one part, because splitting it at AND would change
// its meaning. ANDs inside parentheses are children and are never split. "a = 1 AND b BETWEEN 2
// AND 3 AND c = 4" gives three parts, because the AND right after BETWEEN is skipped.
std::vector<Range> splitAnd(Range r) {
  for (size_t i = 0; i < r.size(); ++i) {
    if (isWord(r[i], "OR")) return {r};
  }
  std::vector<Range> parts;
  size_t start = 0;
  bool inBetween = false;
  for (size_t i = 0; i < r.size(); ++i) {
    if (isWord(r[i], "BETWEEN")) inBetween = true;
    if (isWord(r[i], "AND")) {
      if (inBetween) {
        inBetween = false;
        continue;
      }
      parts.push_back(r.sub(start, i));
      start = i + 1;
    }
  }
  parts.push_back(r.sub(start, r.size()));
  return parts;
}

// ORDER BY terms: the original sorts NULLs last ascending and first descending.
std::string orderBy(Context& ctx, Range r, const Scope& scope,
                    const std::vector<ResultColumn>* compoundColumns) {
  std::string out;
  for (Range term : splitCommas(r)) {
    size_t end = term.size();
    std::string direction = "ASC";
    std::string nulls;
    if (end >= 2 && isWord(term[end - 2], "NULLS")) {
      nulls = " NULLS " + upperAscii(term[end - 1].tok.text);
      end -= 2;
    }
    if (end >= 1 && (isWord(term[end - 1], "ASC") || isWord(term[end - 1], "DESC"))) {
      direction = upperAscii(term[end - 1].tok.text);
      --end;
    }
    if (nulls.empty()) nulls = direction == "ASC" ? " NULLS LAST" : " NULLS FIRST";
    const Range e = term.sub(0, end);
    std::string sql;
    // In a compound query, a term whose last node is an identifier naming a result column
    // (compared in upper case) becomes that column's quoted name. If several columns match, the
    // last one wins. All other terms are translated as expressions.
    if (compoundColumns && e.size() >= 1 && isIdentNode(e[e.size() - 1])) {
      const std::string name = identName(e[e.size() - 1]);
      for (const ResultColumn& c : *compoundColumns) {
        if (upperAscii(c.name) == upperAscii(name)) sql = quoteIdent(c.name);
      }
    }
    if (sql.empty()) sql = translateExpr(ctx, e, scope);
    out += (out.empty() ? "" : ", ") + sql + " " + direction + nulls;
  }
  return out;
}

// ---- ROWNUM ----------------------------------------------------------------------

bool isRownum(const Node& n) {
  return isWord(n, "ROWNUM");
}

// ROWNUM outside the subqueries of a condition.
bool mentionsRownum(const Nodes& nodes, size_t b, size_t e) {
  // ROWNUM inside a subquery counts that subquery's rows, so query groups are skipped.
  for (size_t i = b; i < e; ++i) {
    if (isRownum(nodes[i])) return true;
    if (nodes[i].tok.kind == TokenKind::Group && !isQueryGroup(nodes[i]) &&
        mentionsRownum(nodes[i].children, 0, nodes[i].children.size()))
      return true;
  }
  return false;
}

// Subquery groups are skipped, so an outer join marker inside a subquery does not count for this
// SELECT.
bool hasOuterMark(const Nodes& nodes, size_t b, size_t e) {
  for (size_t i = b; i < e; ++i) {
    if (nodes[i].tok.kind == TokenKind::OuterMark) return true;
    if (nodes[i].tok.kind == TokenKind::Group && !isQueryGroup(nodes[i]) &&
        hasOuterMark(nodes[i].children, 0, nodes[i].children.size()))
      return true;
  }
  return false;
}

// An aggregate in a select list (not an analytic one with OVER).
bool hasAggregate(Range list) {
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    if (list[i + 1].tok.kind != TokenKind::Group || (i + 2 < list.size() && isWord(list[i + 2], "OVER")))
      continue;
    for (std::string_view f : {"COUNT", "SUM", "MAX", "MIN", "AVG", "LISTAGG", "WM_CONCAT"})
      if (isWord(list[i], f)) return true;
  }
  return false;
}

// "ROWNUM <op> n" or "n <op> ROWNUM" as a condition of WHERE. ROWNUM counts the rows that
// pass the other conditions, so <= and < limit the rows, = 1 keeps the first, and > and
// >= either keep all rows or none. Adds the limit or the constant condition.
bool readRownumComparison(Context& ctx, Range c, std::vector<std::string>& limits,
                          std::vector<std::string>& conditions) {
  if (c.size() < 3) return false;
  const bool left = isRownum(c[0]) && c[1].tok.kind == TokenKind::Op;
  const bool right = isRownum(c[c.size() - 1]) && c[c.size() - 2].tok.kind == TokenKind::Op;
  if (!left && !right) return false;
  std::string op = left ? c[1].tok.text : c[c.size() - 2].tok.text;
  const Range other = left ? c.sub(2, c.size()) : c.sub(0, c.size() - 2);
  // A bound that itself mentions ROWNUM is left to the caller to refuse.
  if (mentionsRownum(*other.nodes, other.b, other.e)) return false;
  if (right) {  // n < ROWNUM is ROWNUM > n
    if (op == "<")
      op = ">";
    else if (op == ">")
      op = "<";
    else if (op == "<=")
      op = ">=";
    else if (op == ">=")
      op = "<=";
  }
  // The bound is translated with an empty scope, so it cannot use the columns of this query's FROM
  // items.
  Scope none;
  const std::string n = "(" + translateExpr(ctx, other, none) + ")";
  if (op == "<=") {
    // The limit is the larger of 0 and trunc(n). "ROWNUM <= 2.7" keeps 2 rows, and a negative
    // bound keeps none.
    limits.push_back(ctx.largest("0, ora_trunc(" + n + ")"));
  } else if (op == "<") {
    // When n is whole, one is subtracted: "ROWNUM < 3" gives 3 - 1 = 2 rows. "ROWNUM < 2.5" gives
    // trunc 2 with nothing subtracted, because rows 1 and 2 are both below 2.5.
    limits.push_back(
        ctx.largest("0, ora_trunc(" + n + ") - " + ctx.oneIfTrue("ora_trunc(" + n + ") = " + n)));
  } else if (op == "=") {
    // The limit is 1 when n equals 1, and 0 otherwise.
    limits.push_back(ctx.oneIfTrue(n + " = 1"));
  } else if (op == ">") {
    // The first row has ROWNUM 1. If it fails "ROWNUM > n", no row ever gets a higher number. So
    // all rows pass when n < 1 and none pass otherwise. For >= the test is n <= 1.
    conditions.push_back(n + " < 1");
  } else if (op == ">=") {
    conditions.push_back(n + " <= 1");
  } else {
    return false;  // <> and the like: refused by the caller
  }
  return true;
}

// Translates a single SELECT block. When orderByOut is given, the ORDER BY range is handed back
// untranslated instead of being appended.
QueryResult translateCore(Context& ctx, Range r, const Scope* parent, Range* orderByOut) {
  if (r.empty() || !isWord(r[0], "SELECT")) {
    // A parenthesised query standing alone as a branch is translated and wrapped as a derived
    // table.
    if (r.size() == 1 && isQueryGroup(r[0])) {
      QueryResult q = translateQuery(ctx, Range::of(r[0].children), parent);
      q.sql = "SELECT * FROM (" + q.sql + ")";
      return q;
    }
    throw Error(928, "missing SELECT keyword");
  }
  // CONNECT BY, START WITH and SELECT INTO are refused wherever they stand at the top level.
  for (std::string_view w : {"CONNECT", "START", "INTO"}) {
    if (findWord(r, w) < r.size()) throw Error(933, "SQL command not properly ended");
  }
  size_t i = 1;
  std::string distinct;
  if (i < r.size() && (isWord(r[i], "DISTINCT") || isWord(r[i], "UNIQUE"))) {
    distinct = "DISTINCT ";
    ++i;
  } else if (i < r.size() && isWord(r[i], "ALL")) {
    ++i;
  }
  // Clause words are searched only at the top level and only after FROM. clauseEnd gives the
  // nearest clause start after a given one, so each clause ends where the next begins, whatever
  // their order.
  const size_t from = findWord(r, "FROM");
  if (from == r.size()) throw Error(923, "FROM keyword not found where expected");
  const size_t where = findWord(r, "WHERE", from);
  const size_t group = findWord(r, "GROUP", from);
  const size_t having = findWord(r, "HAVING", from);
  const size_t order = findWord(r, "ORDER", from);
  auto clauseEnd = [&](size_t start) {
    size_t e = r.size();
    for (size_t k : {where, group, having, order}) {
      if (k > start && k < e) e = k;
    }
    return e;
  };

  // FROM list.
  std::vector<FromSource> sources;
  std::vector<FromEntry> fromItems;
  std::vector<std::string> usingColumns;
  for (Range part : splitCommas(r.sub(from + 1, clauseEnd(from)))) {
    sources.push_back(parseFromSource(ctx, part));
    for (const FromEntry& e : sources.back().entries) fromItems.push_back(e);
    for (const JoinStep& step : sources.back().steps)
      usingColumns.insert(usingColumns.end(), step.usingColumns.begin(), step.usingColumns.end());
  }
  // Each JOIN adds an entry beyond its source. "FROM a JOIN b ON …, c" gives 3 entries from 2
  // sources, so the query uses ANSI joins.
  const bool ansiJoins = fromItems.size() > sources.size();
  Scope scope;
  scope.parent = parent;
  for (const FromEntry& f : fromItems) scope.items.push_back(f.item);

  // WHERE, with the (+) conditions moved into LEFT JOIN … ON.
  std::vector<std::vector<Range>> onConditions(fromItems.size());
  std::vector<Range> whereConditions;
  std::vector<std::string> rownumLimits;
  std::vector<std::string> rownumConditions;
  if (where < r.size()) {
    for (Range c : splitAnd(r.sub(where + 1, clauseEnd(where)))) {
      c = unwrapParentheses(c);
      // A ROWNUM comparison becomes a limit or a constant condition and leaves WHERE. Any other
      // use of ROWNUM is refused.
      if (readRownumComparison(ctx, c, rownumLimits, rownumConditions)) continue;
      if (mentionsRownum(*c.nodes, c.b, c.e)) throw Error(933, "SQL command not properly ended");
      if (ansiJoins && hasOuterMark(*c.nodes, c.b, c.e))
        throw Error(25156, "old style outer join (+) cannot be used with ANSI joins");
      if (hasNestedOuterMark(c)) {
        throw Error(1719, "outer join operator (+) not allowed in operand of OR or IN");
      }
      // Every (+) in one condition must mark columns of the same item. For "e.dept = d.id(+)" the
      // condition goes to d's ON list.
      int optional = -1;
      for (size_t k = 0; k < c.size(); ++k) {
        if (c[k].tok.kind != TokenKind::OuterMark) continue;
        const int owner = owningItem(fromItems, c, k);
        if (owner < 0) throw Error(904, "invalid identifier");
        if (optional >= 0 && optional != owner)
          throw Error(1468, "a predicate may reference only one outer-joined table");
        optional = owner;
      }
      if (optional >= 0) {
        onConditions[static_cast<size_t>(optional)].push_back(c);
      } else {
        whereConditions.push_back(c);
      }
    }
  }
  std::string fromSql;
  // With ANSI joins, (+) was refused above. The sources are joined by commas, and all WHERE
  // conditions stay in WHERE.
  if (ansiJoins) {
    for (const FromSource& source : sources)
      fromSql += (fromSql.empty() ? "" : ", ") + joinedSql(ctx, source, scope);
  }
  std::vector<size_t> optionalOrder;
  std::set<std::string> placed;
  // Without ANSI joins, the items with no (+) conditions are listed first by commas, in their FROM
  // order. Optional items are appended afterwards as LEFT JOINs.
  for (size_t k = 0; k < fromItems.size() && !ansiJoins; ++k) {
    if (onConditions[k].empty()) {
      fromSql += (fromSql.empty() ? "" : ", ") + itemSql(fromItems[k].item, fromItems[k].sql);
      placed.insert(fromItems[k].item.alias);
    } else {
      optionalOrder.push_back(k);
    }
  }
  // An optional table joined to another optional table comes after it.
  while (!optionalOrder.empty()) {
    // Picks the first optional item whose ON conditions name no other optional item still waiting.
    // For "FROM a, b, c WHERE a.x = b.x(+) AND b.y = c.y(+)", b is picked before c. When no item
    // is ready, the first one waiting is taken.
    size_t pick = 0;
    for (size_t p = 0; p < optionalOrder.size(); ++p) {
      const size_t k = optionalOrder[p];
      std::set<std::string> refs;
      for (Range c : onConditions[k]) collectQualifiers(*c.nodes, c.b, c.e, refs);
      bool ready = true;
      for (const std::string& q : refs) {
        if (q == fromItems[k].item.alias || placed.count(q)) continue;
        for (size_t o : optionalOrder) {
          if (o != k && fromItems[o].item.alias == q) ready = false;
        }
      }
      if (ready) {
        pick = p;
        break;
      }
    }
    const size_t k = optionalOrder[pick];
    optionalOrder.erase(optionalOrder.begin() + static_cast<long>(pick));
    std::string on;
    for (Range c : onConditions[k])
      on += (on.empty() ? "" : " AND ") + ("(" + translateExpr(ctx, c, scope) + ")");
    // If nothing has been placed yet, every item is optional, as in "FROM a WHERE a.x(+) = 1", and
    // there is no table to join to.
    if (fromSql.empty()) throw Error(1417, "a table may be outer joined to at most one other table");
    fromSql += " LEFT JOIN " + itemSql(fromItems[k].item, fromItems[k].sql) + " ON " + on;
    placed.insert(fromItems[k].item.alias);
  }

  // Select list.
  QueryResult result;
  NameSet names;
  std::string list;
  // Every column gets an explicit unique AS name. This keeps result.columns in step with the
  // generated SQL.
  auto addColumn = [&](const std::string& sqlExpr, const std::string& name, const std::string& type) {
    const std::string unique = names.unique(name);
    list += (list.empty() ? "" : ", ") + sqlExpr + " AS " + quoteIdent(unique);
    result.columns.push_back({unique, type});
  };
  for (Range itemRange : splitCommas(r.sub(i, from))) {
    const SelectItem item = parseSelectItem(itemRange);
    if (item.star) {
      // Columns joined by USING come once, first, without a qualifier.
      if (item.starQualifier.empty()) {
        for (const std::string& col : usingColumns) {
          ColumnRef ref = resolveColumn(scope, "", col);
          addColumn(quoteIdent(col), col, ref.column ? ref.column->declaredType : std::string());
        }
      }
      for (const FromEntry& f : fromItems) {
        if (!item.starQualifier.empty() && f.item.alias != item.starQualifier &&
            f.item.object != item.starQualifier) {
          continue;
        }
        // An item with unknown columns is emitted as alias.* or *. This marks the whole result's
        // columns unknown, and they are cleared below.
        if (!f.item.columns) {
          result.columnsKnown = false;
          list += (list.empty() ? "" : ", ") +
                  (f.item.alias.empty() ? std::string("*") : quoteIdent(f.item.alias) + ".*");
          continue;
        }
        for (const CatalogColumn& c : *f.item.columns) {
          if (item.starQualifier.empty() &&
              std::find(usingColumns.begin(), usingColumns.end(), c.name) != usingColumns.end())
            continue;
          const std::string ref =
              f.item.alias.empty() ? quoteIdent(c.name) : quoteIdent(f.item.alias) + "." + quoteIdent(c.name);
          addColumn(ref, c.name, c.declaredType);
        }
      }
      continue;
    }
    // The type is inferred from the untranslated expression in the same scope used to translate
    // it.
    const std::string name = item.alias.empty() ? unaliasedName(ctx, item.expr) : item.alias;
    addColumn(translateExpr(ctx, item.expr, scope), name, inferType(ctx, item.expr, scope));
  }
  if (!result.columnsKnown) result.columns.clear();

  std::string w;
  // When more than one condition is joined, each is parenthesised so that an OR in its translated
  // text stays inside it.
  const bool several = whereConditions.size() + rownumConditions.size() > 1;
  for (Range c : whereConditions) {
    const std::string cond = translateExpr(ctx, c, scope);
    w += (w.empty() ? "" : " AND ") + (several ? "(" + cond + ")" : cond);
  }
  for (const std::string& cond : rownumConditions) w += (w.empty() ? "" : " AND ") + ("(" + cond + ")");
  // ROWNUM limits the rows the FROM and WHERE give, before grouping and sorting.
  std::string limit;
  if (!rownumLimits.empty()) {
    for (const std::string& l : rownumLimits) limit += (limit.empty() ? "" : ", ") + l;
    // Several limits combine to the smallest. "ROWNUM <= 10 AND ROWNUM < 5" gives limits 10 and 4,
    // so the result is 4.
    if (rownumLimits.size() > 1) limit = ctx.smallest(limit);
    // A LIMIT at the end matches ROWNUM only when nothing regroups, deduplicates or reorders the
    // rows that FROM and WHERE give.
    const bool rowsAsTheyCome = distinct.empty() && group == r.size() && having == r.size() &&
                                order == r.size() && !hasAggregate(r.sub(i, from));
    if (!rowsAsTheyCome) {
      // Otherwise the limit is applied in a derived table over the FROM item, together with WHERE
      // and the ROWNUM conditions, before grouping and sorting. This is possible only with a
      // single item and no ANSI joins. The item's alias is kept so that references to it still
      // resolve.
      if (fromItems.size() != 1 || ansiJoins) throw Error(933, "SQL command not properly ended");
      const FromItem& only = fromItems[0].item;
      const std::string alias = only.alias.empty() ? std::string("suitedb_rownum") : only.alias;
      fromSql = "(SELECT * FROM " + itemSql(only, fromItems[0].sql) + (w.empty() ? "" : " WHERE " + w) +
                " LIMIT " + limit + ") AS " + quoteIdent(alias);
      w.clear();
      limit.clear();
    }
  }
  std::string sql = "SELECT " + distinct + list + " FROM " + fromSql;
  if (!w.empty()) sql += " WHERE " + w;
  if (group < r.size()) {
    if (group + 1 >= r.size() || !isWord(r[group + 1], "BY"))
      throw Error(933, "SQL command not properly ended");
    sql += " GROUP BY " + translateExpr(ctx, r.sub(group + 2, clauseEnd(group)), scope);
  }
  if (having < r.size()) sql += " HAVING " + translateExpr(ctx, r.sub(having + 1, clauseEnd(having)), scope);
  if (order < r.size()) {
    if (order + 1 >= r.size() || !isWord(r[order + 1], "BY"))
      throw Error(933, "SQL command not properly ended");
    // A compound query takes the last branch's ORDER BY to sort the whole result.
    if (orderByOut) {
      *orderByOut = r.sub(order + 2, r.size());
    } else {
      sql += " ORDER BY " + orderBy(ctx, r.sub(order + 2, r.size()), scope, nullptr);
    }
  }
  // The limited flag tells callers that the SQL ends in a LIMIT. They wrap it before appending
  // another LIMIT or a compound operator.
  if (!limit.empty()) {
    sql += " LIMIT " + limit;
    result.limited = true;
  }
  result.sql = std::move(sql);
  return result;
}

}  // namespace

namespace {

// WITH name [(columns)] AS (query), … query
QueryResult translateWith(Context& ctx, Range r, const Scope* parent) {
  // Each WITH entry is translated in order, so a later entry and the main query can use the
  // columns of earlier ones.
  std::string with;
  size_t i = 1;
  for (;;) {
    if (i >= r.size() || !isIdentNode(r[i])) throw Error(905, "missing keyword");
    // WITH FUNCTION and WITH PROCEDURE are refused.
    if (isWord(r[i], "FUNCTION") || isWord(r[i], "PROCEDURE"))
      throw Error(933, "SQL command not properly ended");
    const std::string name = identName(r[i++]);
    std::vector<std::string> names;
    if (i < r.size() && r[i].tok.kind == TokenKind::Group) {
      for (Range col : splitCommas(Range::of(r[i].children))) {
        if (col.size() != 1 || !isIdentNode(col[0])) throw Error(904, "invalid identifier");
        names.push_back(identName(col[0]));
      }
      ++i;
    }
    if (i + 1 >= r.size() || !isWord(r[i], "AS") || !isQueryGroup(r[i + 1]))
      throw Error(905, "missing keyword");
    // A query that names itself (recursive) sees the columns of its list.
    if (!names.empty()) {
      std::vector<CatalogColumn> cols;
      for (const std::string& n : names) cols.push_back({n, ""});
      ctx.withQueries[name] = cols;
    }
    QueryResult q = translateQuery(ctx, Range::of(r[i + 1].children), parent);
    std::vector<CatalogColumn> cols;
    for (size_t k = 0; k < q.columns.size(); ++k)
      cols.push_back({k < names.size() ? names[k] : q.columns[k].name, q.columns[k].declaredType});
    // Known columns are registered, with the explicit column names taking precedence over the
    // query's names. An unknown query with a name list keeps the names-only entry made above. An
    // unknown query without one is registered with unknown columns.
    if (q.columnsKnown) {
      ctx.withQueries[name] = cols;
    } else if (names.empty()) {
      ctx.withQueries[name] = std::nullopt;
    }
    std::string columnList;
    for (size_t k = 0; k < names.size(); ++k) columnList += (k ? ", " : "") + quoteIdent(names[k]);
    with += (with.empty() ? "" : ", ") + quoteIdent(name) + (names.empty() ? "" : "(" + columnList + ")") +
            " AS (" + q.sql + ")";
    i += 2;
    if (i < r.size() && r[i].tok.kind == TokenKind::Comma) {
      ++i;
      continue;
    }
    break;
  }
  QueryResult main = translateQuery(ctx, r.sub(i, r.size()), parent);
  // WITH RECURSIVE also accepts entries that do not refer to themselves, so one form serves every
  // WITH.
  main.sql = "WITH RECURSIVE " + with + " " + main.sql;
  return main;
}

// [OFFSET m {ROW|ROWS}] [FETCH {FIRST|NEXT} [n] {ROW|ROWS} ONLY] at the end of a query:
// the query without them, and the LIMIT … OFFSET … they make ("" when there are none).
std::pair<Range, std::string> rowLimiting(Context& ctx, Range r) {
  const size_t fetch = findWord(r, "FETCH");
  size_t offset = findWord(r, "OFFSET");
  const size_t offsetEnd = fetch < r.size() ? fetch : r.size();
  // OFFSET is the clause only if at least one node stands between it and a ROW or ROWS word that
  // ends the part before FETCH.
  const bool offsetClause =
      offset + 2 < offsetEnd && (isWord(r[offsetEnd - 1], "ROWS") || isWord(r[offsetEnd - 1], "ROW"));
  if (!offsetClause) offset = r.size();  // a column named OFFSET
  if (fetch == r.size() && offset == r.size()) return {r, ""};
  Scope none;
  // With OFFSET alone, the count means no limit: -1 for SQLite and ALL for the server.
  std::string count = ctx.onServer() ? "ALL" : "-1", skip;
  size_t end = r.size();
  if (fetch < r.size()) {
    const bool rows = r.size() >= fetch + 4 && isWord(r[r.size() - 1], "ONLY") &&
                      (isWord(r[r.size() - 2], "ROWS") || isWord(r[r.size() - 2], "ROW")) &&
                      (isWord(r[fetch + 1], "FIRST") || isWord(r[fetch + 1], "NEXT"));
    // The count lies between FIRST or NEXT and ROW(S) ONLY. An empty count, as in FETCH FIRST ROW
    // ONLY, means 1. A form that does not end in ONLY, such as WITH TIES, fails the shape test.
    const Range n = r.sub(fetch + 2, r.size() - 2);
    if (!rows || findWord(n, "PERCENT") < n.size())  // PERCENT, WITH TIES
      throw Error(933, "SQL command not properly ended");
    count = n.empty() ? "1" : ctx.largest("0, ora_trunc(" + translateExpr(ctx, n, none) + ")");
    end = fetch;
  }
  if (offset < end) {
    // The offset value lies between OFFSET and its ROW or ROWS word.
    skip = " OFFSET " +
           ctx.largest("0, ora_trunc(" + translateExpr(ctx, r.sub(offset + 1, end - 1), none) + ")");
    end = offset;
  }
  return {r.sub(0, end), " LIMIT " + count + skip};
}

}  // namespace

QueryResult translateQuery(Context& ctx, Range r, const Scope* parent) {
  // WITH is handled first, and the query after its entries comes back through this function.
  if (!r.empty() && isWord(r[0], "WITH")) return translateWith(ctx, r, parent);
  const auto [query, limit] = rowLimiting(ctx, r);
  if (!limit.empty()) {
    // The trailing row-limiting clause is stripped, and the rest is translated on its own. A
    // result that already ends in LIMIT is wrapped so that the two limits do not collide.
    QueryResult q = translateQuery(ctx, query, parent);
    q.sql = (q.limited ? "SELECT * FROM (" + q.sql + ")" : q.sql) + limit;
    q.limited = true;
    return q;
  }
  // Branches of a compound query.
  std::vector<Range> branches;
  std::vector<std::string> operators;
  size_t start = 0;
  // Branches are split at the top-level UNION [ALL], MINUS or EXCEPT, and INTERSECT. MINUS is
  // written as EXCEPT, and the ALL after UNION is skipped.
  for (size_t i = 0; i < r.size(); ++i) {
    std::string op;
    size_t skip = 1;
    if (isWord(r[i], "UNION")) {
      op = "UNION";
      if (i + 1 < r.size() && isWord(r[i + 1], "ALL")) {
        op = "UNION ALL";
        skip = 2;
      }
    } else if (isWord(r[i], "MINUS") || isWord(r[i], "EXCEPT")) {
      op = "EXCEPT";
    } else if (isWord(r[i], "INTERSECT")) {
      op = "INTERSECT";
    }
    if (op.empty()) continue;
    branches.push_back(r.sub(start, i));
    operators.push_back(op);
    start = i + skip;
    i += skip - 1;
  }
  branches.push_back(r.sub(start, r.size()));
  if (branches.size() == 1) return translateCore(ctx, r, parent, nullptr);

  QueryResult result;
  Range order;
  for (size_t k = 0; k < branches.size(); ++k) {
    const bool last = k + 1 == branches.size();
    // Only the last branch hands back its ORDER BY. Column names and whether they are known come
    // from the first branch. A declared type left empty there is filled from the later branches in
    // order.
    QueryResult b = translateCore(ctx, branches[k], parent, last ? &order : nullptr);
    if (b.limited) b.sql = "SELECT * FROM (" + b.sql + ")";
    if (k == 0) {
      result.columns = b.columns;
      result.columnsKnown = b.columnsKnown;
    } else {
      result.sql += " " + operators[k - 1] + " ";
      for (size_t c = 0; c < result.columns.size() && c < b.columns.size(); ++c) {
        if (result.columns[c].declaredType.empty())
          result.columns[c].declaredType = b.columns[c].declaredType;
      }
    }
    result.sql += b.sql;
  }
  if (!order.empty()) {
    // ORDER BY terms name result columns, so the scope holds no FROM items and has only the parent
    // scope.
    Scope none;
    none.parent = parent;
    result.sql += " ORDER BY " + orderBy(ctx, order, none, &result.columns);
  }
  return result;
}

}  // namespace suitedb::sql
