// Expressions and conditions: names, binds, literals, functions, ||, DECODE,
// scalar subqueries and the text-to-number check of comparisons.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/single_row.h"
#include "platform/suitedb/sql/translate_context.h"
#include "platform/suitedb/sql/type_rules.h"

namespace suitedb::sql {
namespace {

bool isBoundaryWord(const std::string& up) {
  static constexpr std::array<std::string_view, 24> words = {
      "AND",   "OR",     "NOT",       "IS",  "LIKE",  "BETWEEN",  "IN",  "ESCAPE",
      "WHEN",  "THEN",   "ELSE",      "END", "CASE",  "AS",       "ASC", "DESC",
      "NULLS", "EXISTS", "PARTITION", "BY",  "ORDER", "DISTINCT", "ALL", "ANY"};
  return std::find(words.begin(), words.end(), up) != words.end();
}

bool isComparison(const Node& n) {
  if (n.tok.kind != TokenKind::Op) return false;
  const std::string& t = n.tok.text;
  return t == "=" || t == "<>" || t == "!=" || t == "^=" || t == "<" || t == ">" || t == "<=" || t == ">=";
}

bool isBoundary(const Node& n) {
  if (n.tok.kind == TokenKind::Comma) return true;
  if (n.tok.kind == TokenKind::Word && isBoundaryWord(upperAscii(n.tok.text))) return true;
  return isComparison(n);
}

bool isConcat(const Node& n) {
  return n.tok.kind == TokenKind::Op && n.tok.text == "||";
}

bool isArithmetic(const Node& n) {
  return n.tok.kind == TokenKind::Op &&
         (n.tok.text == "+" || n.tok.text == "-" || n.tok.text == "*" || n.tok.text == "/");
}

bool isQuery(const Node& n) {
  return n.tok.kind == TokenKind::Group && !n.children.empty() &&
         (isWord(n.children.front(), "SELECT") || isWord(n.children.front(), "WITH"));
}

// A dotted name a.b.c starting at i, with an optional argument group after it.
struct Chain {
  std::vector<const Node*> parts;
  const Node* args = nullptr;
  size_t end = 0;  // index after the chain (and its arguments)
};

Chain readChain(Range r, size_t i) {
  Chain c;
  c.parts.push_back(&r[i]);
  size_t j = i + 1;
  while (j + 1 < r.size() && r[j].tok.kind == TokenKind::Dot &&
         (r[j + 1].tok.kind == TokenKind::Word || r[j + 1].tok.kind == TokenKind::Quoted)) {
    c.parts.push_back(&r[j + 1]);
    j += 2;
  }
  if (j < r.size() && r[j].tok.kind == TokenKind::Group) {
    c.args = &r[j];
    ++j;
  }
  c.end = j;
  return c;
}

std::vector<std::string> partNames(const Chain& c) {
  std::vector<std::string> v;
  for (const Node* p : c.parts) v.push_back(identName(*p));
  return v;
}

std::string joinNames(const std::vector<std::string>& v, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) s += (i > from ? "." : "") + v[i];
  return s;
}

bool isSequenceOp(const Node& n) {
  return n.tok.kind == TokenKind::Word && (isWord(n, "NEXTVAL") || isWord(n, "CURRVAL"));
}

// How a chain reads: a routine call, a sequence, a column or a function.
enum class ChainKind { Column, Routine, Sequence, Function, Pseudo };

ChainKind classify(Context& ctx, const Chain& c) {
  const auto names = partNames(c);
  if (names.size() >= 2 && isSequenceOp(*c.parts.back())) return ChainKind::Sequence;
  if (names.size() == 1) {
    if (c.args) return ChainKind::Function;
    if (c.parts[0]->tok.kind == TokenKind::Word &&
        (names[0] == "USER" || names[0] == "SYSDATE" || names[0] == "ROWNUM")) {
      return ChainKind::Pseudo;
    }
    return ChainKind::Column;
  }
  if (c.args) return ChainKind::Routine;
  if (isSchemaName(names[0]) &&
      (names.size() == 2 || ctx.catalog.isRoutine(joinNames(names, 0, names.size())))) {
    return ChainKind::Routine;
  }
  return ChainKind::Column;
}

// Qualifier and column name of a column chain (a schema part is dropped: the
// table is aliased by its bare name).
std::pair<std::string, std::string> columnParts(const Chain& c) {
  const auto names = partNames(c);
  if (names.size() == 1) return {"", names[0]};
  return {names[names.size() - 2], names.back()};
}

std::string columnSql(const Chain& c) {
  auto [q, name] = columnParts(c);
  return q.empty() ? quoteIdent(name) : quoteIdent(q) + "." + quoteIdent(name);
}

const std::map<std::string, std::string, std::less<>>& renamedFunctions() {
  static const std::map<std::string, std::string, std::less<>> m = {{"TO_CHAR", "ora_to_char"},
                                                                    {"TO_NUMBER", "ora_to_number"},
                                                                    {"TO_DATE", "ora_to_date"},
                                                                    {"TRUNC", "ora_trunc"},
                                                                    {"SUBSTR", "ora_substr"},
                                                                    {"TRIM", "ora_trim"},
                                                                    {"LTRIM", "ora_ltrim"},
                                                                    {"RTRIM", "ora_rtrim"},
                                                                    {"REPLACE", "ora_replace"},
                                                                    {"UPPER", "ora_upper"},
                                                                    {"LOWER", "ora_lower"},
                                                                    {"WM_CONCAT", "ora_wm_concat"},
                                                                    {"LENGTH", "ora_length"},
                                                                    {"INSTR", "ora_instr"},
                                                                    {"LPAD", "ora_lpad"},
                                                                    {"RPAD", "ora_rpad"},
                                                                    {"CONCAT", "ora_concat"},
                                                                    {"NVL", "coalesce"},
                                                                    {"GREATEST", "max"},
                                                                    {"LEAST", "min"},
                                                                    {"ROUND", "ora_round"},
                                                                    {"ADD_MONTHS", "ora_add_months"},
                                                                    {"LAST_DAY", "ora_last_day"},
                                                                    {"MONTHS_BETWEEN", "ora_months_between"},
                                                                    {"NEXT_DAY", "ora_next_day"},
                                                                    {"TRANSLATE", "ora_translate"},
                                                                    {"INITCAP", "ora_initcap"},
                                                                    {"REGEXP_LIKE", "ora_regexp_like"},
                                                                    {"REGEXP_REPLACE", "ora_regexp_replace"},
                                                                    {"REGEXP_SUBSTR", "ora_regexp_substr"},
                                                                    {"MOD", "ora_mod"}};
  return m;
}

// Functions SQLite runs with the original's semantics, passed through by name. TYPEOF is
// the engine's own, kept to show how a value is stored.
bool isSameInBothDialects(const std::string& name) {
  static constexpr std::array<std::string_view, 22> names = {
      "ABS",   "CEIL", "FLOOR",       "SIGN",       "POWER", "EXP",        "COALESCE", "NULLIF",
      "COUNT", "SUM",  "AVG",         "MAX",        "MIN",   "ROW_NUMBER", "RANK",     "DENSE_RANK",
      "LAG",   "LEAD", "FIRST_VALUE", "LAST_VALUE", "NTILE", "TYPEOF"};
  return std::find(names.begin(), names.end(), name) != names.end();
}

class ExprWriter {
 public:
  ExprWriter(Context& ctx, const Scope& scope) : ctx_(ctx), scope_(scope) {}

  std::string expr(Range r) {
    // Segments between boundaries (commas, condition keywords, comparisons).
    std::vector<Segment> segs;
    size_t start = 0;
    for (size_t i = 0; i <= r.size(); ++i) {
      if (i < r.size() && isCaseDivisor(r, i)) {
        i = caseEnd(r, i) - 1;  // one operand, written whole by operand()
        continue;
      }
      if (i == r.size() || isBoundary(r[i])) {
        segs.push_back({r.sub(start, i), i < r.size() ? &r[i] : nullptr});
        start = i + 1;
      }
    }
    std::string out;
    Position at;
    for (size_t k = 0; k < segs.size(); ++k) {
      // UPPER(x) LIKE p is one call up to its pattern (or escape), whose boundary follows.
      const std::optional<FusedCondition> fused = upperLike(segs, k);
      if (fused) {
        if (!out.empty()) out += ' ';
        out += fused->sql;
        k = fused->lastSegment;
      } else {
        writeOperand(segs, k, at, out);
      }
      const Segment& s = segs[k];
      if (s.boundaryAfter) {
        const Node& b = *s.boundaryAfter;
        if (b.tok.kind == TokenKind::Comma) {
          out += ",";
        } else {
          if (!out.empty()) out += ' ';
          out += b.tok.kind == TokenKind::Word                ? upperAscii(b.tok.text)
                 : (b.tok.text == "!=" || b.tok.text == "^=") ? std::string("<>")
                                                              : b.tok.text;
        }
      }
      at.prevBoundary = s.boundaryAfter;
    }
    return out;
  }

 private:
  struct Segment {
    Range r;
    const Node* boundaryAfter;
  };
  // Where the writing of an expression's segments stands.
  struct Position {
    const Node* prevBoundary = nullptr;
    std::optional<Range> betweenSubject;  // x of "x BETWEEN a AND b" while a and b are written
    int betweenBounds = 0;
  };
  struct FusedCondition {
    std::string sql;
    size_t lastSegment;
  };

  // Writes segment k as an operand: text compared with a number or a date is converted.
  void writeOperand(const std::vector<Segment>& segs, size_t k, Position& at, std::string& out) {
    const Segment& s = segs[k];
    const Node* prevBoundary = at.prevBoundary;
    // The operands this one is compared with.
    std::vector<Range> partners;
    if (prevBoundary && isComparison(*prevBoundary) && k > 0) partners.push_back(segs[k - 1].r);
    if (s.boundaryAfter && isComparison(*s.boundaryAfter) && k + 1 < segs.size())
      partners.push_back(segs[k + 1].r);
    if (at.betweenBounds > 0 && at.betweenSubject) {
      partners.push_back(*at.betweenSubject);
      --at.betweenBounds;
    }
    if (s.boundaryAfter && isWord(*s.boundaryAfter, "BETWEEN")) {
      at.betweenSubject = s.r;
      at.betweenBounds = 2;
    }
    bool toNumber = false;
    bool toDate = false;
    for (Range p : partners) toNumber = toNumber || numericColumn(p);
    if (isTextOperand(s.r)) {
      // Text against a date is read as a date, in the session's date format.
      for (Range p : partners) toDate = toDate || isDateType(inferType(ctx_, p, scope_));
    }
    if (!s.r.empty()) {
      if (!out.empty()) out += ' ';
      const std::string sql = segment(s.r, prevBoundary);
      // PostgreSQL reads a text compared with a number as a number itself (and refuses one
      // that is none); a bind then takes the type of what it is compared with.
      out += !isTextOperand(s.r)            ? sql
             : toDate                       ? "ora_to_date(" + sql + ")"
             : toNumber && !ctx_.onServer() ? "ora_num(" + sql + ")"
                                            : sql;
    }
  }

  static bool isSingleCall(Range r, std::string_view function) {
    return r.size() == 2 && isWord(r[0], function) && r[1].tok.kind == TokenKind::Group;
  }

  // "UPPER(x) [NOT] LIKE p [ESCAPE e]" starting at segment k, as ora_upper_like(p, x [, e]),
  // which compares in upper case without making the upper-case copy of x.
  std::optional<FusedCondition> upperLike(const std::vector<Segment>& segs, size_t k) {
    const Segment& subject = segs[k];
    // The server runs UPPER(x) LIKE p as written.
    if (ctx_.onServer()) return std::nullopt;
    if (!isSingleCall(subject.r, "UPPER") || !subject.boundaryAfter) return std::nullopt;
    size_t pattern = k + 1;
    const bool negated = isWord(*subject.boundaryAfter, "NOT");
    if (negated) {
      if (pattern >= segs.size() || !segs[pattern].r.empty() || !segs[pattern].boundaryAfter)
        return std::nullopt;
      ++pattern;
    }
    const Node& like = negated ? *segs[k + 1].boundaryAfter : *subject.boundaryAfter;
    if (!isWord(like, "LIKE") || pattern >= segs.size() || segs[pattern].r.empty()) return std::nullopt;
    if (splitCommas(Range::of(subject.r[1].children)).size() != 1) return std::nullopt;
    const std::vector<std::string> argument = args(&subject.r[1]);
    std::string sql = std::string(negated ? "NOT " : "") + "ora_upper_like(" +
                      segment(segs[pattern].r, &like) + ", " + argument[0];
    size_t last = pattern;
    const Node* escape = segs[pattern].boundaryAfter;
    if (escape && isWord(*escape, "ESCAPE") && pattern + 1 < segs.size() && !segs[pattern + 1].r.empty()) {
      last = pattern + 1;
      sql += ", " + segment(segs[last].r, escape);
    }
    return FusedCondition{sql + ")", last};
  }

  // A bind or a text literal, which Oracle converts to a number against a number.
  static bool isTextOperand(Range r) {
    return r.size() == 1 && (r[0].tok.kind == TokenKind::Bind ||
                             (r[0].tok.kind == TokenKind::String && !r[0].tok.text.empty()));
  }

  bool numericColumn(Range r) {
    if (r.empty() || (r[0].tok.kind != TokenKind::Word && r[0].tok.kind != TokenKind::Quoted)) return false;
    const Chain c = readChain(r, 0);
    if (c.end != r.size() || classify(ctx_, c) != ChainKind::Column) return false;
    auto [q, name] = columnParts(c);
    const ColumnRef ref = resolveColumn(scope_, q, name);
    if (!ref.column) return false;
    const std::string t = upperAscii(ref.column->declaredType);
    return t.rfind("NUMBER", 0) == 0 || t.rfind("INTEGER", 0) == 0 || t.rfind("FLOAT", 0) == 0;
  }

  std::string segment(Range r, const Node* prevBoundary) {
    std::vector<size_t> cuts;
    for (size_t i = 0; i < r.size(); ++i) {
      if (isConcat(r[i])) cuts.push_back(i);
    }
    if (cuts.empty()) return operand(r, prevBoundary);
    // PostgreSQL's concat() already skips nulls as || does on the original; its empty result is null.
    std::string out = ctx_.onServer() ? "NULLIF(concat(" : "ora_concat(";
    size_t start = 0;
    cuts.push_back(r.size());
    for (size_t k = 0; k < cuts.size(); ++k) {
      // A date joins the text in the session's date format.
      const Range piece = r.sub(start, cuts[k]);
      const std::string sql = operand(piece, nullptr);
      out += (k ? ", " : "") +
             (isDateType(inferType(ctx_, piece, scope_)) ? "ora_to_char_date(" + sql + ")" : sql);
      start = cuts[k] + 1;
    }
    return out + (ctx_.onServer() ? "), '')" : ")");
  }

  std::string operand(Range r, const Node* prevBoundary) {
    std::string out;
    // The operand after "/" goes through ora_divisor, which raises ORA-01476 for a
    // zero (SQLite would answer NULL); a CASE divisor is checked as a whole.
    bool divisorNext = false;
    auto add = [&out, &divisorNext](const std::string& s, bool value = true) {
      if (!out.empty() && s != "," && out.back() != '(') out += ' ';
      out += divisorNext && value ? "ora_divisor(" + s + ")" : s;
      if (value) divisorNext = false;
    };
    for (size_t i = 0; i < r.size();) {
      const Node& n = r[i];
      switch (n.tok.kind) {
        case TokenKind::Word:
        case TokenKind::Quoted: {
          const std::string up = upperAscii(n.tok.text);
          if (n.tok.kind == TokenKind::Word && up == "OVER" && i + 1 < r.size() &&
              r[i + 1].tok.kind == TokenKind::Group) {
            add("OVER (" + expr(Range::of(r[i + 1].children)) + ")");
            i += 2;
            break;
          }
          if (n.tok.kind == TokenKind::Word && up == "CASE" && divisorNext) {
            const size_t end = caseEnd(r, i);
            add(expr(r.sub(i, end)));
            i = end;
            break;
          }
          if (n.tok.kind == TokenKind::Word && isReservedWord(up)) {
            divisorNext = false;
            add(up);
            ++i;
            break;
          }
          if (n.tok.kind == TokenKind::Word && (up == "DATE" || up == "TIMESTAMP") && i + 1 < r.size() &&
              r[i + 1].tok.kind == TokenKind::String) {
            add(dateLiteral(up, r[i + 1].tok.text));
            i += 2;
            break;
          }
          const Chain c = readChain(r, i);
          if (c.parts.size() == 1 && c.args && isWord(*c.parts[0], "LISTAGG")) {
            i = listagg(r, c, add);
            break;
          }
          add(chain(c));
          i = c.end;
          break;
        }
        case TokenKind::String:
          add(n.tok.text.empty() ? "NULL" : asNumberInArithmetic(r, i, quoteString(n.tok.text)));
          ++i;
          break;
        case TokenKind::Number:
          add(n.tok.text);
          ++i;
          break;
        case TokenKind::Bind:
          add(asNumberInArithmetic(r, i, ctx_.bindRef(n.tok.text)));
          ++i;
          break;
        case TokenKind::OuterMark:  // the join itself is written by the query translator
          ++i;
          break;
        case TokenKind::Group:
          add(group(n, prevBoundary));
          ++i;
          break;
        case TokenKind::Op:
          // The original divides numbers exactly; SQLite divides integers as integers.
          add(n.tok.text == "!=" || n.tok.text == "^=" ? "<>"
              : n.tok.text == "/"                      ? "* 1.0 /"
                                                       : n.tok.text,
              false);
          if (n.tok.text == "/") divisorNext = true;
          ++i;
          break;
        case TokenKind::Dot:
        case TokenKind::Comma:
        case TokenKind::Semicolon:
          throw Error(936, "missing expression");
      }
    }
    return out;
  }

  static bool isCaseDivisor(Range r, size_t i) {
    return i > 0 && isWord(r[i], "CASE") && r[i - 1].tok.kind == TokenKind::Op && r[i - 1].tok.text == "/";
  }

  // The position after the END that closes the CASE at `i` (nested CASEs counted).
  static size_t caseEnd(Range r, size_t i) {
    int depth = 0;
    for (size_t k = i; k < r.size(); ++k) {
      if (r[k].tok.kind != TokenKind::Word) continue;
      const std::string up = upperAscii(r[k].tok.text);
      if (up == "CASE")
        ++depth;
      else if (up == "END" && --depth == 0)
        return k + 1;
    }
    throw Error(905, "missing keyword");
  }

  // Text in arithmetic is read as a number, as the original does (ORA-01722 when it is none);
  // SQLite would read the digits it starts with.
  static std::string asNumberInArithmetic(Range r, size_t i, const std::string& sql) {
    const bool before = i > 0 && isArithmetic(r[i - 1]);
    const bool after = i + 1 < r.size() && isArithmetic(r[i + 1]);
    return before || after ? "ora_num(" + sql + ")" : sql;
  }

  std::string group(const Node& g, const Node* prevBoundary) {
    if (!isQuery(g)) return "(" + expr(Range::of(g.children)) + ")";
    const QueryResult q = translateQuery(ctx_, Range::of(g.children), &scope_);
    const bool setContext = prevBoundary && prevBoundary->tok.kind == TokenKind::Word &&
                            (isWord(*prevBoundary, "IN") || isWord(*prevBoundary, "EXISTS") ||
                             isWord(*prevBoundary, "ANY") || isWord(*prevBoundary, "ALL"));
    // PostgreSQL refuses a second row of a scalar subquery itself.
    if (setContext || ctx_.onServer() || singleRowAggregate(g.children) || q.columns.size() != 1 ||
        atMostOneRowByKey(ctx_, g.children, &scope_))
      return "(" + q.sql + ")";
    // A scalar subquery must not return more than one row (SQLite would take the first).
    const std::string col = quoteIdent(q.columns[0].name);
    return "(SELECT CASE WHEN COUNT(*) > 1 THEN ora_error(1427, 'single-row subquery returns more than one "
           "row') "
           "ELSE MAX(" +
           col + ") END FROM (" + q.sql + " LIMIT 2))";
  }

  // SELECT COUNT(…)/MAX(…)/… FROM … without GROUP BY: one row by construction.
  static bool singleRowAggregate(const Nodes& q) {
    size_t from = 0;
    for (size_t i = 0; i < q.size(); ++i) {
      if (isWord(q[i], "GROUP") || isWord(q[i], "UNION")) return false;
      if (isWord(q[i], "FROM") && !from) from = i;
    }
    if (from < 3 || from > 4) return false;
    static constexpr std::array<std::string_view, 5> aggregates = {"COUNT", "MAX", "MIN", "SUM", "AVG"};
    const std::string f = upperAscii(q[1].tok.text);
    return q[1].tok.kind == TokenKind::Word && q[2].tok.kind == TokenKind::Group &&
           std::find(aggregates.begin(), aggregates.end(), f) != aggregates.end();
  }

  std::vector<std::string> args(const Node* g) {
    std::vector<std::string> v;
    if (!g) return v;
    for (Range a : splitCommas(Range::of(g->children))) v.push_back(expr(a));
    return v;
  }

  static std::string joinArgs(const std::vector<std::string>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + v[i];
    return s;
  }

  std::string chain(const Chain& c) {
    const auto names = partNames(c);
    switch (classify(ctx_, c)) {
      case ChainKind::Sequence: {
        const std::string seq = joinNames(names, 0, names.size() - 1);
        ctx_.addSequence(seq);
        const bool next = isWord(*c.parts.back(), "NEXTVAL");
        if (ctx_.onServer())
          return std::string(next ? "nextval(" : "currval(") + quoteString(quoteIdent(seq)) + ")";
        return std::string(next ? "suitedb_nextval" : "suitedb_currval") + "(" + quoteString(seq) + ")";
      }
      case ChainKind::Routine: {
        const std::string name = joinNames(names, 0, names.size());
        ctx_.addRoutine(name);
        std::vector<std::string> a = args(c.args);
        a.insert(a.begin(), quoteString(name));
        return "suitedb_call(" + joinArgs(a) + ")";
      }
      case ChainKind::Pseudo:
        // ROWNUM numbers the rows as they come, before any ORDER BY of the same query; the
        // query translator turns its comparisons in WHERE into limits.
        if (names[0] == "USER" && ctx_.onServer()) return "CAST(SESSION_USER AS VARCHAR)";
        return names[0] == "USER"      ? "suitedb_user()"
               : names[0] == "SYSDATE" ? "suitedb_sysdate()"
                                       : "row_number() OVER ()";
      case ChainKind::Function:
        return function(names[0], *c.args);
      case ChainKind::Column:
        break;
    }
    return columnSql(c);
  }

  std::string function(const std::string& name, const Node& g) {
    if (name == "DECODE") return decode(g);
    if (name == "NVL2") {
      const auto a = args(&g);
      if (a.size() != 3) throw Error(909, "invalid number of arguments");
      return "(CASE WHEN (" + a[0] + ") IS NOT NULL THEN " + a[1] + " ELSE " + a[2] + " END)";
    }
    if (name == "CAST") return cast(g);
    if (name == "TO_CHAR") return toChar(g);
    if (name == "EXTRACT") return extract(g);
    const auto& renamed = renamedFunctions();
    auto it = renamed.find(name);
    if (it == renamed.end() && !isSameInBothDialects(name))
      throw Error(904, quoteIdent(name) + ": invalid identifier");  // also the storage engine's own functions
    // GREATEST and LEAST are SQLite's many-argument max and min; PostgreSQL has them by name.
    const bool serverNative = ctx_.onServer() && (name == "GREATEST" || name == "LEAST");
    const std::string sqlName = it != renamed.end() && !serverNative ? it->second : name;
    return sqlName + "(" + joinArgs(args(&g)) + ")";
  }

  // DATE 'YYYY-MM-DD' and TIMESTAMP 'YYYY-MM-DD HH24:MI:SS'.
  static std::string dateLiteral(const std::string& kind, const std::string& text) {
    const char* mask = kind == "DATE" ? "YYYY-MM-DD" : "YYYY-MM-DD HH24:MI:SS";
    return "ora_to_date(" + quoteString(text) + ", '" + mask + "')";
  }

  // LISTAGG(value [, delimiter]) WITHIN GROUP (ORDER BY key [ASC|DESC], …): the keys travel
  // to the aggregate, which orders the values itself. Returns the index after the clause.
  template <typename Add>
  size_t listagg(Range r, const Chain& c, Add& add) {
    size_t i = c.end;
    if (i + 2 >= r.size() || !isWord(r[i], "WITHIN") || !isWord(r[i + 1], "GROUP") ||
        r[i + 2].tok.kind != TokenKind::Group)
      throw Error(2000, "missing WITHIN keyword");
    const Range order = Range::of(r[i + 2].children);
    if (order.size() < 3 || !isWord(order[0], "ORDER") || !isWord(order[1], "BY"))
      throw Error(924, "missing BY keyword");
    if (i + 3 < r.size() && isWord(r[i + 3], "OVER"))
      throw Error(30483, "window functions are not allowed here");
    std::vector<std::string> a = args(c.args);
    if (a.empty() || a.size() > 2) throw Error(909, "invalid number of arguments");
    if (a.size() == 1) a.push_back("NULL");
    for (Range key : splitCommas(order.sub(2, order.size()))) {
      bool descending = false;
      if (!key.empty() && (isWord(key[key.size() - 1], "ASC") || isWord(key[key.size() - 1], "DESC"))) {
        descending = isWord(key[key.size() - 1], "DESC");
        key = key.sub(0, key.size() - 1);
      }
      if (key.empty()) throw Error(936, "missing expression");
      a.push_back(expr(key));
      a.push_back(descending ? "1" : "0");
    }
    add("ora_listagg(" + joinArgs(a) + ")");
    return i + 3;
  }

  // EXTRACT(field FROM date): HOUR, MINUTE and SECOND exist only in time stamps.
  std::string extract(const Node& g) {
    const Range r = Range::of(g.children);
    if (r.size() < 3 || r[0].tok.kind != TokenKind::Word || !isWord(r[1], "FROM"))
      throw Error(907, "missing right parenthesis");
    const std::string field = upperAscii(r[0].tok.text);
    static constexpr std::array<std::string_view, 6> fields = {"YEAR", "MONTH",  "DAY",
                                                               "HOUR", "MINUTE", "SECOND"};
    if (std::find(fields.begin(), fields.end(), field) == fields.end())
      throw Error(907, "missing right parenthesis");
    const Range source = r.sub(2, r.size());
    const std::string type = upperAscii(inferType(ctx_, source, scope_));
    if ((field == "HOUR" || field == "MINUTE" || field == "SECOND") && type.rfind("TIMESTAMP", 0) != 0)
      throw Error(30076, "invalid extract field for extract source");
    return "ora_extract('" + field + "', " + expr(source) + ")";
  }

  // TO_CHAR of a date formats it with date masks: 'D' is the weekday, not a decimal point.
  std::string toChar(const Node& g) {
    const std::vector<Range> ranges = splitCommas(Range::of(g.children));
    const bool date = !ranges.empty() && isDateType(inferType(ctx_, ranges[0], scope_));
    return std::string(date ? "ora_to_char_date(" : "ora_to_char(") + joinArgs(args(&g)) + ")";
  }

  // DECODE(e, s1, r1, …, [default]): NULL matches NULL; only the chosen result is evaluated.
  // The original compares in the type of the first search value and answers in the type of
  // the first result; both are known here when they are literals.
  std::string decode(const Node& g) {
    const std::vector<Range> ranges = splitCommas(Range::of(g.children));
    const auto a = args(&g);
    if (a.size() < 3) throw Error(938, "not enough arguments for function");
    const TokenKind searchKind = literalKind(ranges[1]);
    const std::string eq = searchKind == TokenKind::String   ? "ora_eq_text"
                           : searchKind == TokenKind::Number ? "ora_eq_number"
                                                             : "ora_eq";
    const TokenKind resultKind = literalKind(ranges[2]);
    auto result = [&](size_t k) {
      const TokenKind kind = literalKind(ranges[k]);
      if (k == 2 || kind == resultKind || isWord(ranges[k][0], "NULL")) return a[k];
      if (resultKind == TokenKind::String) return "ora_to_char(" + a[k] + ")";
      if (resultKind == TokenKind::Number) return "ora_to_number(" + a[k] + ")";
      return a[k];
    };
    std::string out = "(CASE";
    size_t i = 1;
    for (; i + 1 < a.size(); i += 2)
      out += " WHEN " + eq + "(" + a[0] + ", " + a[i] + ") THEN " + result(i + 1);
    if (i < a.size()) out += " ELSE " + result(i);
    return out + " END)";
  }

  // String or Number for a lone literal (a signed number counts); Group otherwise.
  static TokenKind literalKind(Range r) {
    if (r.size() == 2 && r[0].tok.kind == TokenKind::Op && r[0].tok.text == "-") r = r.sub(1, 2);
    if (r.size() == 1 && r[0].tok.kind == TokenKind::String && !r[0].tok.text.empty())
      return TokenKind::String;
    if (r.size() == 1 && r[0].tok.kind == TokenKind::Number) return TokenKind::Number;
    return TokenKind::Group;
  }

  std::string cast(const Node& g) {
    const Range r = Range::of(g.children);
    size_t as = r.size();
    for (size_t i = 0; i < r.size(); ++i) {
      if (isWord(r[i], "AS")) as = i;
    }
    if (as == 0 || as + 1 >= r.size()) throw Error(936, "missing expression");
    const std::string value = expr(r.sub(0, as));
    const std::string type = upperAscii(r[as + 1].tok.text);
    const Node* size = as + 2 < r.size() && r[as + 2].tok.kind == TokenKind::Group ? &r[as + 2] : nullptr;
    if ((type == "VARCHAR2" || type == "VARCHAR" || type == "CHAR" || type == "NVARCHAR2") && size &&
        !size->children.empty()) {
      if (size->children.front().tok.kind != TokenKind::Number)
        throw Error(910, "specified length too long for its datatype");
      return "ora_cast_varchar(" + value + ", " + size->children.front().tok.text + ")";
    }
    if (type == "NUMBER" || type == "INTEGER" || type == "FLOAT") return "ora_to_number(" + value + ")";
    if (type == "DATE" || type == "TIMESTAMP") return value;
    if (type == "VARCHAR2" || type == "VARCHAR" || type == "CHAR" || type == "NVARCHAR2")
      return "ora_to_char(" + value + ")";
    throw Error(902, "invalid datatype");
  }

  Context& ctx_;
  const Scope& scope_;
};

}  // namespace

std::string translateExpr(Context& ctx, Range r, const Scope& scope) {
  return ExprWriter(ctx, scope).expr(r);
}

// ---- type inference ---------------------------------------------------------

namespace {

const std::string kText = "VARCHAR2";
const std::string kNumber = "NUMBER";

bool hasTopLevel(Range r, bool (*pred)(const Node&)) {
  for (size_t i = 0; i < r.size(); ++i) {
    if (pred(r[i])) return true;
  }
  return false;
}

bool isAdditive(const Node& n) {
  return n.tok.kind == TokenKind::Op && (n.tok.text == "+" || n.tok.text == "-");
}

// A node after which + and - are signs, not operators.
bool isOperator(const Node& n) {
  return n.tok.kind == TokenKind::Op || n.tok.kind == TokenKind::Comma;
}

std::string pseudoColumnType(const std::string& word) {
  const std::string up = upperAscii(word);
  return up == "USER" ? kText : up == "SYSDATE" ? "DATE" : kNumber;
}

std::string functionType(Context& ctx, const std::string& name, const Node& g, const Scope& scope) {
  static const std::map<std::string_view, std::string_view> fixedTypes = {{"TO_CHAR", "VARCHAR2"},
                                                                          {"SUBSTR", "VARCHAR2"},
                                                                          {"UPPER", "VARCHAR2"},
                                                                          {"LOWER", "VARCHAR2"},
                                                                          {"TRIM", "VARCHAR2"},
                                                                          {"LTRIM", "VARCHAR2"},
                                                                          {"RTRIM", "VARCHAR2"},
                                                                          {"REPLACE", "VARCHAR2"},
                                                                          {"WM_CONCAT", "VARCHAR2"},
                                                                          {"LPAD", "VARCHAR2"},
                                                                          {"RPAD", "VARCHAR2"},
                                                                          {"CONCAT", "VARCHAR2"},
                                                                          {"INITCAP", "VARCHAR2"},
                                                                          {"CHR", "VARCHAR2"},
                                                                          {"LISTAGG", "VARCHAR2"},
                                                                          {"TRANSLATE", "VARCHAR2"},
                                                                          {"SUBSTRB", "VARCHAR2"},
                                                                          {"REGEXP_REPLACE", "VARCHAR2"},
                                                                          {"REGEXP_SUBSTR", "VARCHAR2"},
                                                                          {"COUNT", "NUMBER"},
                                                                          {"ROW_NUMBER", "NUMBER"},
                                                                          {"RANK", "NUMBER"},
                                                                          {"DENSE_RANK", "NUMBER"},
                                                                          {"SUM", "NUMBER"},
                                                                          {"AVG", "NUMBER"},
                                                                          {"TO_NUMBER", "NUMBER"},
                                                                          {"LENGTH", "NUMBER"},
                                                                          {"INSTR", "NUMBER"},
                                                                          {"ABS", "NUMBER"},
                                                                          {"MOD", "NUMBER"},
                                                                          {"SIGN", "NUMBER"},
                                                                          {"MONTHS_BETWEEN", "NUMBER"},
                                                                          {"EXTRACT", "NUMBER"},
                                                                          {"TO_DATE", "DATE"},
                                                                          {"ADD_MONTHS", "DATE"},
                                                                          {"LAST_DAY", "DATE"},
                                                                          {"NEXT_DAY", "DATE"}};
  if (auto it = fixedTypes.find(name); it != fixedTypes.end()) return std::string(it->second);
  const auto args = splitCommas(Range::of(g.children));
  if (args.empty()) return "";
  if (name == "TRUNC" || name == "ROUND") {
    return isDateType(inferType(ctx, args[0], scope)) ? "DATE" : kNumber;
  }
  if (name == "NVL" || name == "NVL2" || name == "COALESCE" || name == "MAX" || name == "MIN" ||
      name == "GREATEST" || name == "LEAST") {
    return inferType(ctx, name == "NVL2" && args.size() > 1 ? args[1] : args[0], scope);
  }
  if (name == "DECODE" && args.size() >= 3) return inferType(ctx, args[2], scope);
  if (name == "CAST") {
    const Range r = Range::of(g.children);
    for (size_t i = 0; i + 1 < r.size(); ++i) {
      if (!isWord(r[i], "AS")) continue;
      std::string t = upperAscii(r[i + 1].tok.text);
      if (i + 2 < r.size() && r[i + 2].tok.kind == TokenKind::Group) {
        t += "(";
        for (const Node& c : r[i + 2].children) t += c.tok.text;
        t += ")";
      }
      return t;
    }
  }
  return "";
}

}  // namespace

std::string inferType(Context& ctx, Range r, const Scope& scope) {
  if (r.empty()) return "";
  if (hasTopLevel(r, isConcat)) return kText;
  if (r.size() == 1) {
    const Node& n = r[0];
    switch (n.tok.kind) {
      case TokenKind::Number:
        return kNumber;
      case TokenKind::String:
        return kText;
      case TokenKind::Bind:
        ctx.bindTypesUsed = true;
        return ctx.catalog.bindType(n.tok.text);
      case TokenKind::Group:
        if (isQuery(n)) {
          Context probe(ctx.catalog);
          probe.withQueries = ctx.withQueries;
          const QueryResult q = translateQuery(probe, Range::of(n.children), &scope);
          ctx.bindTypesUsed = ctx.bindTypesUsed || probe.bindTypesUsed;
          return q.columns.size() == 1 ? q.columns[0].declaredType : "";
        }
        return inferType(ctx, Range::of(n.children), scope);
      default:
        break;
    }
  }
  if (r.size() == 2 && (isWord(r[0], "DATE") || isWord(r[0], "TIMESTAMP")) &&
      r[1].tok.kind == TokenKind::String)
    return upperAscii(r[0].tok.text);
  if (isWord(r[0], "CASE")) {
    for (size_t i = 0; i < r.size(); ++i) {
      if (!isWord(r[i], "THEN")) continue;
      size_t j = i + 1;
      while (j < r.size() && !isWord(r[j], "WHEN") && !isWord(r[j], "ELSE") && !isWord(r[j], "END")) ++j;
      return inferType(ctx, r.sub(i + 1, j), scope);
    }
    return "";
  }
  // Terms of + and -, typed by the date arithmetic rules.
  std::vector<size_t> cuts;
  for (size_t i = 1; i < r.size(); ++i) {
    if (isAdditive(r[i]) && !isOperator(r[i - 1])) cuts.push_back(i);
  }
  if (!cuts.empty()) {
    std::string type = inferType(ctx, r.sub(0, cuts[0]), scope);
    cuts.push_back(r.size());
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      const std::string right = inferType(ctx, r.sub(cuts[k] + 1, cuts[k + 1]), scope);
      type = additiveType(type, r[cuts[k]].tok.text == "+", right);
    }
    return type;
  }
  if (hasTopLevel(r, isArithmetic)) return kNumber;  // *, / and unary signs
  if (r[0].tok.kind != TokenKind::Word && r[0].tok.kind != TokenKind::Quoted) return "";
  const Chain c = readChain(r, 0);
  switch (classify(ctx, c)) {
    case ChainKind::Column: {
      auto [q, name] = columnParts(c);
      const ColumnRef ref = resolveColumn(scope, q, name);
      return ref.column ? upperAscii(ref.column->declaredType) : "";
    }
    case ChainKind::Function:
      return functionType(ctx, upperAscii(c.parts[0]->tok.text), *c.args, scope);
    case ChainKind::Pseudo:
      return pseudoColumnType(c.parts[0]->tok.text);
    case ChainKind::Sequence:
      return kNumber;
    case ChainKind::Routine:
      return "";
  }
  return "";
}

}  // namespace suitedb::sql
