// Expressions and conditions: names, binds, literals, functions, ||, DECODE,
// scalar subqueries and the text-to-number check of comparisons.
#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/translate_context.h"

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
    if (c.parts[0]->tok.kind == TokenKind::Word && (names[0] == "USER" || names[0] == "SYSDATE")) {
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
  static const std::map<std::string, std::string, std::less<>> m = {
      {"TO_CHAR", "ora_to_char"}, {"TO_NUMBER", "ora_to_number"},
      {"TO_DATE", "ora_to_date"}, {"TRUNC", "ora_trunc"},
      {"SUBSTR", "ora_substr"},   {"TRIM", "ora_trim"},
      {"LTRIM", "ora_ltrim"},     {"RTRIM", "ora_rtrim"},
      {"REPLACE", "ora_replace"}, {"UPPER", "ora_upper"},
      {"LOWER", "ora_lower"},     {"WM_CONCAT", "ora_wm_concat"},
      {"LENGTH", "ora_length"},   {"INSTR", "ora_instr"},
      {"LPAD", "ora_lpad"},       {"RPAD", "ora_rpad"},
      {"CONCAT", "ora_concat"},   {"NVL", "coalesce"},
      {"GREATEST", "max"},        {"LEAST", "min"}};
  return m;
}

class ExprWriter {
 public:
  ExprWriter(Context& ctx, const Scope& scope) : ctx_(ctx), scope_(scope) {}

  std::string expr(Range r) {
    // Segments between boundaries (commas, condition keywords, comparisons).
    struct Segment {
      Range r;
      const Node* boundaryAfter;
    };
    std::vector<Segment> segs;
    size_t start = 0;
    for (size_t i = 0; i <= r.size(); ++i) {
      if (i == r.size() || isBoundary(r[i])) {
        segs.push_back({r.sub(start, i), i < r.size() ? &r[i] : nullptr});
        start = i + 1;
      }
    }
    std::string out;
    const Node* prevBoundary = nullptr;
    for (size_t k = 0; k < segs.size(); ++k) {
      const Segment& s = segs[k];
      bool toNumber = false;
      if (prevBoundary && isComparison(*prevBoundary) && k > 0) toNumber = numericColumn(segs[k - 1].r);
      if (s.boundaryAfter && isComparison(*s.boundaryAfter) && k + 1 < segs.size()) {
        toNumber = toNumber || numericColumn(segs[k + 1].r);
      }
      if (!s.r.empty()) {
        if (!out.empty()) out += ' ';
        out += (toNumber && isTextOperand(s.r)) ? "ora_num(" + segment(s.r, prevBoundary) + ")"
                                                : segment(s.r, prevBoundary);
      }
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
      prevBoundary = s.boundaryAfter;
    }
    return out;
  }

 private:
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
    std::string out = "ora_concat(";
    size_t start = 0;
    cuts.push_back(r.size());
    for (size_t k = 0; k < cuts.size(); ++k) {
      out += (k ? ", " : "") + operand(r.sub(start, cuts[k]), nullptr);
      start = cuts[k] + 1;
    }
    return out + ")";
  }

  std::string operand(Range r, const Node* prevBoundary) {
    std::string out;
    // The operand after "/" goes through ora_divisor, which raises ORA-01476 for a
    // zero (SQLite would answer NULL). A CASE after "/" is left as it is.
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
          if (n.tok.kind == TokenKind::Word && isReservedWord(up)) {
            divisorNext = false;
            add(up);
            ++i;
            break;
          }
          const Chain c = readChain(r, i);
          add(chain(c));
          i = c.end;
          break;
        }
        case TokenKind::String:
          add(n.tok.text.empty() ? "NULL" : quoteString(n.tok.text));
          ++i;
          break;
        case TokenKind::Number:
          add(n.tok.text);
          ++i;
          break;
        case TokenKind::Bind:
          add(ctx_.bindRef(n.tok.text));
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
          add(n.tok.text == "!=" || n.tok.text == "^=" ? "<>" : n.tok.text == "/" ? "* 1.0 /" : n.tok.text,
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

  std::string group(const Node& g, const Node* prevBoundary) {
    if (!isQuery(g)) return "(" + expr(Range::of(g.children)) + ")";
    const QueryResult q = translateQuery(ctx_, Range::of(g.children), &scope_);
    const bool setContext = prevBoundary && prevBoundary->tok.kind == TokenKind::Word &&
                            (isWord(*prevBoundary, "IN") || isWord(*prevBoundary, "EXISTS") ||
                             isWord(*prevBoundary, "ANY") || isWord(*prevBoundary, "ALL"));
    if (setContext || singleRowAggregate(g.children) || q.columns.size() != 1) return "(" + q.sql + ")";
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
        const char* fn = isWord(*c.parts.back(), "NEXTVAL") ? "suitedb_nextval" : "suitedb_currval";
        return std::string(fn) + "(" + quoteString(seq) + ")";
      }
      case ChainKind::Routine: {
        const std::string name = joinNames(names, 0, names.size());
        ctx_.addRoutine(name);
        std::vector<std::string> a = args(c.args);
        a.insert(a.begin(), quoteString(name));
        return "suitedb_call(" + joinArgs(a) + ")";
      }
      case ChainKind::Pseudo:
        return names[0] == "USER" ? "suitedb_user()" : "suitedb_sysdate()";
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
    const auto& renamed = renamedFunctions();
    auto it = renamed.find(name);
    const std::string sqlName = it != renamed.end() ? it->second : name;
    return sqlName + "(" + joinArgs(args(&g)) + ")";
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
    if (type == "DATE") return value;
    return "CAST(" + value + " AS " + type + ")";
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

bool isArithmetic(const Node& n) {
  return n.tok.kind == TokenKind::Op &&
         (n.tok.text == "+" || n.tok.text == "-" || n.tok.text == "*" || n.tok.text == "/");
}

std::string functionType(Context& ctx, const std::string& name, const Node& g, const Scope& scope) {
  static constexpr std::array<std::string_view, 17> textFunctions = {
      "TO_CHAR", "SUBSTR", "UPPER",  "LOWER",   "TRIM", "LTRIM",   "RTRIM",     "REPLACE", "WM_CONCAT",
      "LPAD",    "RPAD",   "CONCAT", "INITCAP", "CHR",  "LISTAGG", "TRANSLATE", "SUBSTRB"};
  static constexpr std::array<std::string_view, 13> numberFunctions = {
      "COUNT",  "ROW_NUMBER", "RANK",  "DENSE_RANK", "SUM", "AVG", "TO_NUMBER",
      "LENGTH", "INSTR",      "ROUND", "ABS",        "MOD", "SIGN"};
  const auto args = splitCommas(Range::of(g.children));
  if (std::find(textFunctions.begin(), textFunctions.end(), name) != textFunctions.end()) return kText;
  if (std::find(numberFunctions.begin(), numberFunctions.end(), name) != numberFunctions.end())
    return kNumber;
  if (name == "TO_DATE" || name == "SYSDATE" || name == "ADD_MONTHS" || name == "LAST_DAY") return "DATE";
  if (args.empty()) return "";
  if (name == "NVL" || name == "NVL2" || name == "COALESCE" || name == "MAX" || name == "MIN" ||
      name == "TRUNC" || name == "GREATEST" || name == "LEAST") {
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
      case TokenKind::Group:
        if (isQuery(n)) {
          Context probe(ctx.catalog);
          const QueryResult q = translateQuery(probe, Range::of(n.children), &scope);
          return q.columns.size() == 1 ? q.columns[0].declaredType : "";
        }
        return inferType(ctx, Range::of(n.children), scope);
      default:
        break;
    }
  }
  if (isWord(r[0], "CASE")) {
    for (size_t i = 0; i < r.size(); ++i) {
      if (!isWord(r[i], "THEN")) continue;
      size_t j = i + 1;
      while (j < r.size() && !isWord(r[j], "WHEN") && !isWord(r[j], "ELSE") && !isWord(r[j], "END")) ++j;
      return inferType(ctx, r.sub(i + 1, j), scope);
    }
    return "";
  }
  if (r[0].tok.kind != TokenKind::Word && r[0].tok.kind != TokenKind::Quoted) {
    return hasTopLevel(r, isArithmetic) ? kNumber : "";
  }
  const Chain c = readChain(r, 0);
  std::string first;
  switch (classify(ctx, c)) {
    case ChainKind::Column: {
      auto [q, name] = columnParts(c);
      const ColumnRef ref = resolveColumn(scope, q, name);
      first = ref.column ? upperAscii(ref.column->declaredType) : "";
      break;
    }
    case ChainKind::Function:
      first = functionType(ctx, upperAscii(c.parts[0]->tok.text), *c.args, scope);
      break;
    case ChainKind::Pseudo:
      first = isWord(*c.parts[0], "USER") ? kText : "DATE";
      break;
    case ChainKind::Sequence:
      first = kNumber;
      break;
    case ChainKind::Routine:
      first = "";
      break;
  }
  if (c.end < r.size() && isWord(r[c.end], "OVER")) return first;
  if (c.end == r.size()) return first;
  if (hasTopLevel(r, isArithmetic)) return first == "DATE" ? "DATE" : kNumber;
  return first;
}

}  // namespace suitedb::sql
