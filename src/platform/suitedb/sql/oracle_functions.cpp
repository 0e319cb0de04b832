// SQL functions with the original database's semantics, registered on each connection.
#include "platform/suitedb/sql/oracle_functions.h"

#include <sqlite3.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/suitedb/sql/formatting.h"
#include "platform/suitedb/sql/function_support.h"
#include "platform/suitedb/sql/like_pattern.h"

namespace suitedb::sql {

// ---- values ------------------------------------------------------------------

bool isNull(sqlite3_value* v) {
  return sqlite3_value_type(v) == SQLITE_NULL;
}
bool isNumeric(sqlite3_value* v) {
  const int t = sqlite3_value_type(v);
  return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

std::string rawText(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return p ? std::string(p, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string();
}

// A value as text, numbers printed as the original prints them.
std::string textOf(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
      return formatOracleNumber(sqlite3_value_double(v));
    case SQLITE_NULL:
      return "";
    default:
      return rawText(v);
  }
}

std::string_view textView(sqlite3_value* v, std::string& storage) {
  const int type = sqlite3_value_type(v);
  if (type != SQLITE_TEXT && type != SQLITE_BLOB) return storage = textOf(v);
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return p ? std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

void resultText(sqlite3_context* c, const std::string& s) {
  if (s.empty()) {
    sqlite3_result_null(c);  // the original has no empty text: it is NULL
  } else {
    sqlite3_result_text(c, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

void resultNumber(sqlite3_context* c, double v) {
  if (v == std::floor(v) && std::fabs(v) < 9.2e18) {
    sqlite3_result_int64(c, static_cast<sqlite3_int64>(v));
  } else {
    sqlite3_result_double(c, v);
  }
}

void oraError(sqlite3_context* c, int code, const char* text) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "ORA-%05d: %s", code, text);
  sqlite3_result_error(c, buf, -1);
}

// Number of a value; text must be a number (ORA-01722 otherwise).
std::optional<double> numberOf(sqlite3_context* c, sqlite3_value* v) {
  if (isNumeric(v)) return sqlite3_value_double(v);
  auto n = parseOracleNumber(rawText(v));
  if (!n) oraError(c, 1722, "invalid number");
  return n;
}

// ---- UTF-8 characters ----------------------------------------------------------

std::vector<std::string> chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = s.size() - i;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string joinChars(const std::vector<std::string>& v, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to && i < v.size(); ++i) s += v[i];
  return s;
}

namespace {

// ---- scalar functions ----------------------------------------------------------

void concatFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  std::string s;
  for (int i = 0; i < argc; ++i) s += textOf(argv[i]);
  resultText(c, s);
}

// DECODE matching: NULL matches NULL; against a number search value the expression is a number.
void eqFn(sqlite3_context* c, int, sqlite3_value** argv) {
  sqlite3_value* e = argv[0];
  sqlite3_value* s = argv[1];
  if (isNull(e) || isNull(s)) {
    sqlite3_result_int(c, isNull(e) && isNull(s));
    return;
  }
  if (isNumeric(s)) {
    const auto a = numberOf(c, e);
    if (!a) return;
    sqlite3_result_int(c, *a == sqlite3_value_double(s));
    return;
  }
  sqlite3_result_int(c, textOf(e) == rawText(s));
}

// DECODE against a text search value: both sides as text.
void eqTextFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_int(c, isNull(argv[0]) && isNull(argv[1]));
  sqlite3_result_int(c, textOf(argv[0]) == textOf(argv[1]));
}

// DECODE against a number search value: both sides as numbers (ORA-01722 on other text).
void eqNumberFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_int(c, isNull(argv[0]) && isNull(argv[1]));
  const auto a = numberOf(c, argv[0]);
  if (!a) return;
  const auto b = numberOf(c, argv[1]);
  if (!b) return;
  sqlite3_result_int(c, *a == *b);
}

void toCharFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  if (argc == 1 || isNull(argv[1])) return resultText(c, textOf(argv[0]));
  const std::string mask = rawText(argv[1]);
  std::optional<double> n;
  if (isNumeric(argv[0]))
    n = sqlite3_value_double(argv[0]);
  else
    n = parseOracleNumber(rawText(argv[0]));
  if (!n) return oraError(c, 1722, "invalid number");
  if (auto s = formatNumberMask(*n, mask)) return resultText(c, *s);
  resultText(c, formatDate(*n, mask));
}

void toNumberFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  if (isNumeric(argv[0])) return sqlite3_result_value(c, argv[0]);
  if (auto n = numberOf(c, argv[0])) resultNumber(c, *n);
}

void toDateFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  if (isNumeric(argv[0])) return sqlite3_result_value(c, argv[0]);
  const std::string mask = argc > 1 && !isNull(argv[1]) ? rawText(argv[1]) : "DD/MM/YYYY HH24:MI:SS";
  auto d = parseDate(rawText(argv[0]), mask);
  if (!d && argc == 1) d = parseDate(rawText(argv[0]), "DD/MM/YYYY");
  if (!d) return oraError(c, 1858, "a non-numeric character was found where a numeric was expected");
  sqlite3_result_double(c, *d);
}

void substrFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (isNull(argv[0]) || isNull(argv[1]) || (argc > 2 && isNull(argv[2]))) return sqlite3_result_null(c);
  const auto cs = chars(textOf(argv[0]));
  const auto n = static_cast<int64_t>(cs.size());
  int64_t pos = static_cast<int64_t>(std::trunc(sqlite3_value_double(argv[1])));
  if (pos == 0) pos = 1;
  if (pos < 0) pos = n + pos + 1;
  if (pos < 1 || pos > n) return sqlite3_result_null(c);
  int64_t len = n - pos + 1;
  if (argc > 2) len = std::min<int64_t>(len, static_cast<int64_t>(std::trunc(sqlite3_value_double(argv[2]))));
  if (len < 1) return sqlite3_result_null(c);
  resultText(c, joinChars(cs, static_cast<size_t>(pos - 1), static_cast<size_t>(pos - 1 + len)));
}

enum class Side { Both, Left, Right };

template <Side side>
void trimFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) return sqlite3_result_null(c);
  const auto cs = chars(textOf(argv[0]));
  const auto set = chars(argc > 1 ? textOf(argv[1]) : std::string(" "));
  auto inSet = [&](const std::string& ch) { return std::find(set.begin(), set.end(), ch) != set.end(); };
  size_t b = 0, e = cs.size();
  if (side != Side::Right)
    while (b < e && inSet(cs[b])) ++b;
  if (side != Side::Left)
    while (e > b && inSet(cs[e - 1])) --e;
  resultText(c, joinChars(cs, b, e));
}

void replaceFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  std::string s = textOf(argv[0]);
  const std::string from = textOf(argv[1]);
  const std::string to = argc > 2 ? textOf(argv[2]) : std::string();
  if (!from.empty()) {
    std::string out;
    size_t i = 0;
    for (size_t k; (k = s.find(from, i)) != std::string::npos; i = k + from.size())
      out += s.substr(i, k - i) + to;
    s = out + s.substr(i);
  }
  resultText(c, s);
}

bool isAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

// Upper or lower case by ICU's root rules (ß becomes SS); the text as it is when ICU fails.
template <bool upper>
std::string unicodeCase(std::string_view s) {
  UErrorCode err = U_ZERO_ERROR;
  int32_t len16 = 0;
  u_strFromUTF8(nullptr, 0, &len16, s.data(), static_cast<int32_t>(s.size()), &err);
  err = U_ZERO_ERROR;
  std::u16string src(static_cast<size_t>(len16), u'\0');
  u_strFromUTF8(src.data(), len16, nullptr, s.data(), static_cast<int32_t>(s.size()), &err);
  std::u16string dst(static_cast<size_t>(len16) * 2 + 4, u'\0');
  err = U_ZERO_ERROR;
  const int32_t n =
      upper ? u_strToUpper(dst.data(), static_cast<int32_t>(dst.size()), src.data(), len16, "", &err)
            : u_strToLower(dst.data(), static_cast<int32_t>(dst.size()), src.data(), len16, "", &err);
  if (U_FAILURE(err)) return std::string(s);
  std::string out(static_cast<size_t>(n) * 3 + 4, '\0');
  int32_t outLen = 0;
  err = U_ZERO_ERROR;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &outLen, dst.data(), n, &err);
  out.resize(static_cast<size_t>(outLen));
  return out;
}

// UPPER and LOWER: ASCII text is mapped byte by byte into a buffer kept between calls,
// other text by ICU.
template <bool upper>
void caseFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  std::string storage;
  const std::string_view s = textView(argv[0], storage);
  if (!isAscii(s)) return resultText(c, unicodeCase<upper>(s));
  thread_local std::string mapped;
  mapped.assign(s);
  for (char& ch : mapped) {
    if (upper && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (!upper && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  resultText(c, mapped);
}

void lengthFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  sqlite3_result_int64(c, static_cast<sqlite3_int64>(chars(textOf(argv[0])).size()));
}

void instrFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i) {
    if (isNull(argv[i])) return sqlite3_result_null(c);
  }
  const auto s = chars(textOf(argv[0]));
  const auto sub = chars(textOf(argv[1]));
  int64_t start = argc > 2 ? sqlite3_value_int64(argv[2]) : 1;
  int64_t occurrence = argc > 3 ? sqlite3_value_int64(argv[3]) : 1;
  if (start < 1 || occurrence < 1) return sqlite3_result_int(c, 0);  // backwards search is not used
  for (size_t i = static_cast<size_t>(start - 1); i + sub.size() <= s.size(); ++i) {
    if (std::equal(sub.begin(), sub.end(), s.begin() + static_cast<long>(i)) && --occurrence == 0) {
      return sqlite3_result_int64(c, static_cast<sqlite3_int64>(i + 1));
    }
  }
  sqlite3_result_int(c, 0);
}

template <bool left>
void padFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(c);
  auto s = chars(textOf(argv[0]));
  const int64_t n = sqlite3_value_int64(argv[1]);
  // A text in SQL holds at most kMaxTextLength characters.
  if (n > kMaxTextLength) return oraError(c, 1489, "result of string concatenation is too long");
  const auto fill = chars(argc > 2 ? textOf(argv[2]) : std::string(" "));
  if (n <= 0 || fill.empty()) return sqlite3_result_null(c);
  if (static_cast<int64_t>(s.size()) >= n) return resultText(c, joinChars(s, 0, static_cast<size_t>(n)));
  std::vector<std::string> padding;
  for (size_t k = 0; static_cast<int64_t>(s.size() + padding.size()) < n; ++k)
    padding.push_back(fill[k % fill.size()]);
  const std::string p = joinChars(padding, 0, padding.size());
  const std::string body = joinChars(s, 0, s.size());
  resultText(c, left ? p + body : body + p);
}

void castVarcharFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  const auto cs = chars(textOf(argv[0]));
  resultText(c,
             joinChars(cs, 0, static_cast<size_t>(std::max<sqlite3_int64>(0, sqlite3_value_int64(argv[1])))));
}

// The right operand of a division: itself, or ORA-01476 when it is zero.
void divisorFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  const std::optional<double> d = numberOf(c, argv[0]);
  if (!d) return;
  if (*d == 0) return oraError(c, 1476, "divisor is equal to zero");
  sqlite3_result_value(c, argv[0]);
}

void errorFn(sqlite3_context* c, int, sqlite3_value** argv) {
  const std::string text = textOf(argv[1]);
  oraError(c, sqlite3_value_int(argv[0]), text.c_str());
}

// The pattern of a LIKE call, like(pattern, value [, escape]) or its upper-case form: read
// once per statement and kept with it while pattern and escape stay the same. A newly
// read one is handed to SQLite when the call ends, as SQLite may free it at once.
class LikeUse {
 public:
  LikeUse(sqlite3_context* c, int argc, sqlite3_value** argv) : c_(c) {
    std::string patternStorage, escapeStorage;
    const std::string_view pattern = textView(argv[0], patternStorage);
    const std::string_view escape = argc > 2 ? textView(argv[2], escapeStorage) : std::string_view();
    compiled_ = static_cast<const LikePattern*>(sqlite3_get_auxdata(c, 0));
    if (!compiled_ || !compiled_->readFrom(pattern, escape)) {
      fresh_ = std::make_unique<LikePattern>(pattern, escape);
      compiled_ = fresh_.get();
    }
  }
  ~LikeUse() {
    if (fresh_)
      sqlite3_set_auxdata(c_, 0, fresh_.release(), [](void* p) { delete static_cast<LikePattern*>(p); });
  }
  LikeUse(const LikeUse&) = delete;
  LikeUse& operator=(const LikeUse&) = delete;

  const LikePattern* operator->() const { return compiled_; }

 private:
  sqlite3_context* c_;
  std::unique_ptr<LikePattern> fresh_;
  const LikePattern* compiled_ = nullptr;
};

bool anyNullArgument(int argc, sqlite3_value** argv) {
  return std::any_of(argv, argv + argc, isNull);
}

// LIKE as the original: case-sensitive, '%' and '_' on characters, optional escape.
void likeFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (anyNullArgument(argc, argv)) return sqlite3_result_null(c);
  std::string textStorage;
  const LikeUse pattern(c, argc, argv);
  sqlite3_result_int(c, pattern->matches(textView(argv[1], textStorage)) ? 1 : 0);
}

// UPPER(value) LIKE pattern [ESCAPE escape] in one call, as ora_upper_like(pattern, value
// [, escape]): ASCII text is compared as upper case byte by byte without being copied,
// other text is upper-cased by ICU first. UPPER of an empty text is NULL, and so is the match.
void upperLikeFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (anyNullArgument(argc, argv)) return sqlite3_result_null(c);
  std::string textStorage;
  const std::string_view text = textView(argv[1], textStorage);
  if (text.empty()) return sqlite3_result_null(c);
  const LikeUse pattern(c, argc, argv);
  const bool matched =
      isAscii(text) ? pattern->matchesUpper(text) : pattern->matches(unicodeCase<true>(text));
  sqlite3_result_int(c, matched ? 1 : 0);
}

// ---- WM_CONCAT ---------------------------------------------------------------

struct ConcatState {
  std::string* text;
};

void wmConcatStep(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return;
  auto* state = static_cast<ConcatState*>(sqlite3_aggregate_context(c, sizeof(ConcatState)));
  if (!state) return sqlite3_result_error_nomem(c);
  if (!state->text) {
    state->text = new std::string(textOf(argv[0]));
  } else {
    *state->text += "," + textOf(argv[0]);
  }
}

void wmConcatFinal(sqlite3_context* c) {
  auto* state = static_cast<ConcatState*>(sqlite3_aggregate_context(c, 0));
  if (!state || !state->text) return sqlite3_result_null(c);
  const std::unique_ptr<std::string> text(state->text);
  state->text = nullptr;
  resultText(c, *text);
}

struct Scalar {
  const char* name;
  int args;  // -1: any number
  void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

const Scalar kScalars[] = {
    {"ora_concat", -1, concatFn},
    {"ora_eq", 2, eqFn},
    {"ora_eq_text", 2, eqTextFn},
    {"ora_eq_number", 2, eqNumberFn},
    {"ora_to_char", 1, toCharFn},
    {"ora_to_char", 2, toCharFn},
    {"ora_to_number", 1, toNumberFn},
    {"ora_to_number", 2, toNumberFn},
    {"ora_num", 1, toNumberFn},
    {"ora_to_date", 1, toDateFn},
    {"ora_to_date", 2, toDateFn},
    {"ora_substr", 2, substrFn},
    {"ora_substr", 3, substrFn},
    {"ora_trim", 1, trimFn<Side::Both>},
    {"ora_ltrim", 1, trimFn<Side::Left>},
    {"ora_ltrim", 2, trimFn<Side::Left>},
    {"ora_rtrim", 1, trimFn<Side::Right>},
    {"ora_rtrim", 2, trimFn<Side::Right>},
    {"ora_replace", 2, replaceFn},
    {"ora_replace", 3, replaceFn},
    {"ora_upper", 1, caseFn<true>},
    {"ora_lower", 1, caseFn<false>},
    {"ora_length", 1, lengthFn},
    {"ora_instr", 2, instrFn},
    {"ora_instr", 3, instrFn},
    {"ora_instr", 4, instrFn},
    {"ora_lpad", 2, padFn<true>},
    {"ora_lpad", 3, padFn<true>},
    {"ora_rpad", 2, padFn<false>},
    {"ora_rpad", 3, padFn<false>},
    {"ora_cast_varchar", 2, castVarcharFn},
    {"ora_error", 2, errorFn},
    {"ora_divisor", 1, divisorFn},
    {"like", 2, likeFn},
    {"like", 3, likeFn},
    {"ora_upper_like", 2, upperLikeFn},
    {"ora_upper_like", 3, upperLikeFn},
};

}  // namespace

void registerScalars(sqlite3* db, std::span<const ScalarFunction> functions) {
  for (const ScalarFunction& f : functions) {
    sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.fn, nullptr,
                               nullptr, nullptr);
  }
}

void registerOracleFunctions(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  for (const Scalar& s : kScalars) {
    sqlite3_create_function_v2(db, s.name, s.args, flags, nullptr, s.fn, nullptr, nullptr, nullptr);
  }
  sqlite3_create_function_v2(db, "ora_wm_concat", 1, SQLITE_UTF8, nullptr, nullptr, wmConcatStep,
                             wmConcatFinal, nullptr);
  registerDateFunctions(db);
  registerTextFunctions(db);
}

}  // namespace suitedb::sql
