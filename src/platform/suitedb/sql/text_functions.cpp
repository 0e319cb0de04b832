// TRANSLATE, INITCAP, the REGEXP_ functions (ICU regular expressions) and the LISTAGG
// aggregate, with the original's semantics.
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/suitedb/sql/function_support.h"

namespace suitedb::sql {
namespace {

// TRANSLATE(text, from, to): each character of `from` becomes the one at the same place in
// `to`, or is removed when `to` is shorter.
void translateFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0]) || isNull(argv[1]) || isNull(argv[2])) return sqlite3_result_null(c);
  const auto from = chars(textOf(argv[1]));
  const auto to = chars(textOf(argv[2]));
  std::string out;
  for (const std::string& ch : chars(textOf(argv[0]))) {
    const auto it = std::find(from.begin(), from.end(), ch);
    if (it == from.end()) {
      out += ch;
    } else if (const size_t k = static_cast<size_t>(it - from.begin()); k < to.size()) {
      out += to[k];
    }
  }
  resultText(c, out);
}

icu::UnicodeString unicodeOf(sqlite3_value* v) {
  return icu::UnicodeString::fromUTF8(textOf(v));
}

void resultUnicode(sqlite3_context* c, const icu::UnicodeString& u) {
  std::string out;
  u.toUTF8String(out);
  resultText(c, out);
}

// INITCAP: the first letter of each word capital, the others small; words are runs of letters and digits.
void initcapFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  const icu::UnicodeString in = unicodeOf(argv[0]);
  icu::UnicodeString out;
  bool wordStart = true;
  for (int32_t i = 0; i < in.length(); i = in.moveIndex32(i, 1)) {
    const UChar32 ch = in.char32At(i);
    const bool alnum = u_isalnum(ch);
    out.append(alnum && wordStart ? u_toupper(ch) : u_tolower(ch));
    wordStart = !alnum;
  }
  resultUnicode(c, out);
}

// ---- regular expressions ---------------------------------------------------------

// Match parameters: i (ignore case), c (respect case), n (. matches a line end), m (^ and $
// at every line), x (blanks in the pattern ignored). The last of i and c wins.
std::optional<uint32_t> regexFlags(sqlite3_context* c, sqlite3_value* v) {
  uint32_t flags = 0;
  if (!v || isNull(v)) return flags;
  for (char ch : textOf(v)) {
    switch (ch) {
      case 'i':
        flags |= UREGEX_CASE_INSENSITIVE;
        break;
      case 'c':
        flags &= ~static_cast<uint32_t>(UREGEX_CASE_INSENSITIVE);
        break;
      case 'n':
        flags |= UREGEX_DOTALL;
        break;
      case 'm':
        flags |= UREGEX_MULTILINE;
        break;
      case 'x':
        flags |= UREGEX_COMMENTS;
        break;
      default:
        oraError(c, 1760, "illegal argument for function");
        return std::nullopt;
    }
  }
  return flags;
}

struct CompiledPattern {
  uint32_t flags = 0;
  std::unique_ptr<icu::RegexPattern> pattern;
};

// The pattern of argument `index`, compiled once per statement while the pattern and flags
// stay the same: a newly compiled one is handed to SQLite when the call ends, as SQLite may
// free it at once.
class PatternUse {
 public:
  PatternUse(sqlite3_context* c, sqlite3_value** argv, int index, sqlite3_value* flagsArg)
      : c_(c), index_(index) {
    const auto flags = regexFlags(c, flagsArg);
    if (!flags) return;
    auto* cached = static_cast<CompiledPattern*>(sqlite3_get_auxdata(c, index));
    if (cached && cached->flags == *flags) {
      pattern_ = cached->pattern.get();
      return;
    }
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    fresh_ = std::make_unique<CompiledPattern>();
    fresh_->flags = *flags;
    fresh_->pattern.reset(icu::RegexPattern::compile(unicodeOf(argv[index]), *flags, parseError, status));
    if (U_FAILURE(status)) {
      fresh_.reset();
      if (status == U_REGEX_MISMATCHED_PAREN)
        oraError(c, 12725, "unmatched parentheses in regular expression");
      else if (status == U_REGEX_MISSING_CLOSE_BRACKET)
        oraError(c, 12726, "unmatched bracket in regular expression");
      else
        oraError(c, 12722, "regular expression internal error");
      return;
    }
    pattern_ = fresh_->pattern.get();
  }
  ~PatternUse() {
    if (fresh_)
      sqlite3_set_auxdata(c_, index_, fresh_.release(),
                          [](void* p) { delete static_cast<CompiledPattern*>(p); });
  }
  PatternUse(const PatternUse&) = delete;
  PatternUse& operator=(const PatternUse&) = delete;

  // A matcher on the text, or null after an error has been reported.
  std::unique_ptr<icu::RegexMatcher> matcher(const icu::UnicodeString& text) const {
    if (!pattern_) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(pattern_->matcher(text, status));
    if (U_FAILURE(status)) {
      oraError(c_, 12722, "regular expression internal error");
      return nullptr;
    }
    return m;
  }

 private:
  sqlite3_context* c_;
  int index_;
  std::unique_ptr<CompiledPattern> fresh_;
  icu::RegexPattern* pattern_ = nullptr;
};

// An optional whole-number argument (position, occurrence, subexpression) at least `min`.
std::optional<int64_t> countArg(sqlite3_context* c, int argc, sqlite3_value** argv, int index,
                                int64_t fallback, int64_t min) {
  if (index >= argc) return fallback;
  const auto v = numberOf(c, argv[index]);
  if (!v) return std::nullopt;
  const auto n = static_cast<int64_t>(*v);
  if (n < min) {
    oraError(c, 1428, ("argument '" + std::to_string(n) + "' is out of range").c_str());
    return std::nullopt;
  }
  return n;
}

// UTF-16 index of a 1-based character position.
int32_t indexOfPosition(const icu::UnicodeString& s, int64_t position) {
  const int32_t steps = static_cast<int32_t>(std::min<int64_t>(position - 1, s.length()));
  return s.moveIndex32(0, steps);
}

// Calls f(start, end) for each match from index `from` on while f returns true; an empty
// match moves one place on.
template <typename F>
void eachMatch(icu::RegexMatcher& m, const icu::UnicodeString& text, int32_t from, F f) {
  UErrorCode status = U_ZERO_ERROR;
  while (from <= text.length() && m.find(from, status) && U_SUCCESS(status)) {
    const int32_t start = m.start(status), end = m.end(status);
    if (!f(start, end)) return;
    from = end > start ? end : end + 1;
  }
}

bool anyNull(int argc, sqlite3_value** argv, int upTo) {
  for (int i = 0; i < std::min(argc, upTo); ++i) {
    if (isNull(argv[i])) return true;
  }
  return false;
}

// REGEXP_LIKE(text, pattern [, match])
void regexpLikeFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv, 2)) return sqlite3_result_null(c);
  const PatternUse pattern(c, argv, 1, argc > 2 ? argv[2] : nullptr);
  const icu::UnicodeString text = unicodeOf(argv[0]);
  const auto m = pattern.matcher(text);
  if (!m) return;
  UErrorCode status = U_ZERO_ERROR;
  sqlite3_result_int(c, m->find(status) && U_SUCCESS(status) ? 1 : 0);
}

// The replacement text of one match: \1 … \9 are the groups, other backslashes escape.
icu::UnicodeString expand(const icu::UnicodeString& replacement, icu::RegexMatcher& m, UErrorCode& status) {
  icu::UnicodeString out;
  for (int32_t i = 0; i < replacement.length(); ++i) {
    const char16_t ch = replacement[i];
    if (ch == u'\\' && i + 1 < replacement.length()) {
      const char16_t next = replacement[i + 1];
      if (next >= u'1' && next <= u'9') {
        const int group = next - u'0';
        if (group <= m.groupCount()) out.append(m.group(group, status));
      } else {
        out.append(next);
      }
      ++i;
      continue;
    }
    out.append(ch);
  }
  return out;
}

// REGEXP_REPLACE(text, pattern [, replacement [, position [, occurrence [, match]]]]);
// occurrence 0 (the default) replaces every match.
void regexpReplaceFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (isNull(argv[0])) return sqlite3_result_null(c);
  if (isNull(argv[1])) return sqlite3_result_value(c, argv[0]);
  const auto position = countArg(c, argc, argv, 3, 1, 1);
  if (!position) return;
  const auto occurrence = countArg(c, argc, argv, 4, 0, 0);
  if (!occurrence) return;
  const PatternUse pattern(c, argv, 1, argc > 5 ? argv[5] : nullptr);
  const icu::UnicodeString text = unicodeOf(argv[0]);
  const icu::UnicodeString replacement =
      argc > 2 && !isNull(argv[2]) ? unicodeOf(argv[2]) : icu::UnicodeString();
  const auto m = pattern.matcher(text);
  if (!m) return;
  UErrorCode status = U_ZERO_ERROR;
  int32_t copied = indexOfPosition(text, *position);
  icu::UnicodeString out(text, 0, copied);
  int64_t found = 0;
  eachMatch(*m, text, copied, [&](int32_t start, int32_t end) {
    if (*occurrence != 0 && ++found != *occurrence) return true;
    out.append(text, copied, start - copied);
    out.append(expand(replacement, *m, status));
    copied = end;
    return *occurrence == 0;
  });
  out.append(text, copied, text.length() - copied);
  resultUnicode(c, out);
}

// REGEXP_SUBSTR(text, pattern [, position [, occurrence [, match [, subexpression]]]])
void regexpSubstrFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv, 2)) return sqlite3_result_null(c);
  const auto position = countArg(c, argc, argv, 2, 1, 1);
  if (!position) return;
  const auto occurrence = countArg(c, argc, argv, 3, 1, 1);
  if (!occurrence) return;
  const auto group = countArg(c, argc, argv, 5, 0, 0);
  if (!group) return;
  const PatternUse pattern(c, argv, 1, argc > 4 ? argv[4] : nullptr);
  const icu::UnicodeString text = unicodeOf(argv[0]);
  const auto m = pattern.matcher(text);
  if (!m) return;
  UErrorCode status = U_ZERO_ERROR;
  if (*group > m->groupCount()) return oraError(c, 1428, "argument is out of range");
  int64_t found = 0;
  bool matched = false;
  eachMatch(*m, text, indexOfPosition(text, *position), [&](int32_t, int32_t) {
    if (++found != *occurrence) return true;
    resultUnicode(c, m->group(static_cast<int32_t>(*group), status));
    matched = true;
    return false;
  });
  if (!matched) sqlite3_result_null(c);
}

// ---- LISTAGG ---------------------------------------------------------------------

// ora_listagg(value, delimiter, key1, descending1, key2, descending2, …): the values of the
// group, NULLs left out, in the order of the WITHIN GROUP keys (NULL keys last ascending,
// first descending), joined by the delimiter. More than 4000 bytes is ORA-01489.
struct ListaggRow {
  std::string value;
  std::vector<sqlite3_value*> keys;
};

struct ListaggState {
  std::vector<ListaggRow>* rows;
  std::string* delimiter;
  std::vector<bool>* descending;
};

void listaggStep(sqlite3_context* c, int argc, sqlite3_value** argv) {
  auto* state = static_cast<ListaggState*>(sqlite3_aggregate_context(c, sizeof(ListaggState)));
  if (!state) return sqlite3_result_error_nomem(c);
  if (!state->rows) {
    state->rows = new std::vector<ListaggRow>();
    state->delimiter = new std::string(argc > 1 ? textOf(argv[1]) : std::string());
    state->descending = new std::vector<bool>();
    for (int i = 3; i < argc; i += 2) state->descending->push_back(sqlite3_value_int(argv[i]) != 0);
  }
  if (isNull(argv[0])) return;
  ListaggRow row{textOf(argv[0]), {}};
  for (int i = 2; i < argc; i += 2) row.keys.push_back(sqlite3_value_dup(argv[i]));
  state->rows->push_back(std::move(row));
}

// Order of two sort keys of one column: numbers numerically, text by bytes, NULL above all.
int compareKeys(sqlite3_value* a, sqlite3_value* b) {
  if (isNull(a) || isNull(b)) return isNull(a) == isNull(b) ? 0 : isNull(a) ? 1 : -1;
  if (isNumeric(a) && isNumeric(b)) {
    const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  if (isNumeric(a) != isNumeric(b)) return isNumeric(a) ? -1 : 1;
  return textOf(a).compare(textOf(b));
}

void listaggFinal(sqlite3_context* c) {
  auto* state = static_cast<ListaggState*>(sqlite3_aggregate_context(c, 0));
  if (!state || !state->rows) return sqlite3_result_null(c);
  const std::unique_ptr<std::vector<ListaggRow>> rows(state->rows);
  const std::unique_ptr<std::string> delimiter(state->delimiter);
  const std::unique_ptr<std::vector<bool>> descending(state->descending);
  state->rows = nullptr;
  std::stable_sort(rows->begin(), rows->end(), [&](const ListaggRow& x, const ListaggRow& y) {
    for (size_t k = 0; k < x.keys.size(); ++k) {
      const int order = compareKeys(x.keys[k], y.keys[k]);
      if (order != 0) return (*descending)[k] ? order > 0 : order < 0;
    }
    return false;
  });
  std::string out;
  for (size_t i = 0; i < rows->size(); ++i) out += (i ? *delimiter : std::string()) + (*rows)[i].value;
  for (ListaggRow& row : *rows)
    for (sqlite3_value* key : row.keys) sqlite3_value_free(key);
  if (out.size() > 4000) return oraError(c, 1489, "result of string concatenation is too long");
  resultText(c, out);
}

constexpr ScalarFunction kTextFunctions[] = {
    {"ora_translate", 3, translateFn},          {"ora_initcap", 1, initcapFn},
    {"ora_regexp_like", 2, regexpLikeFn},       {"ora_regexp_like", 3, regexpLikeFn},
    {"ora_regexp_replace", 2, regexpReplaceFn}, {"ora_regexp_replace", 3, regexpReplaceFn},
    {"ora_regexp_replace", 4, regexpReplaceFn}, {"ora_regexp_replace", 5, regexpReplaceFn},
    {"ora_regexp_replace", 6, regexpReplaceFn}, {"ora_regexp_substr", 2, regexpSubstrFn},
    {"ora_regexp_substr", 3, regexpSubstrFn},   {"ora_regexp_substr", 4, regexpSubstrFn},
    {"ora_regexp_substr", 5, regexpSubstrFn},   {"ora_regexp_substr", 6, regexpSubstrFn},
};

}  // namespace

void registerTextFunctions(sqlite3* db) {
  registerScalars(db, kTextFunctions);
  sqlite3_create_function_v2(db, "ora_listagg", -1, SQLITE_UTF8, nullptr, nullptr, listaggStep, listaggFinal,
                             nullptr);
}

}  // namespace suitedb::sql
