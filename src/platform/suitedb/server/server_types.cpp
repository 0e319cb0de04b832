/*
 * Converts between the engine's `Value` and the server's text protocol. `toParam` turns a bound
 * value into text, an empty (NULL) parameter, or a blob's bytes. `fromField` reads a result field
 * back, choosing by column kind first and then by the server's type number. `oracleTypeOf` maps
 * the type names that format_type() writes to Oracle names, keeping any size modifier.
 */
#include "platform/suitedb/server/server_types.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace suitedb::server {
namespace {

// Server type numbers of the results read (pg_type.h).
constexpr unsigned kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701,
                   kNumeric = 1700;

std::string shortest(double v) {
  // `to_chars` without a precision writes the shortest text that reads back to the same double,
  // e.g. 0.1 gives "0.1" and 1e21 gives "1e+21". Such text fits easily in 32 chars.
  std::array<char, 32> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return std::string(buf.data(), res.ptr);
}

// An exact number: integral values (also "15.00" of a NUMBER(15,2)) as integers when they fit.
Value number(std::string_view text) {
  const size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  // A value is integral when it has no dot or only zeros after the dot. So "15.00" gives whole
  // "15" and returns 15, while "15.50" falls through to `strtod` and gives 15.5.
  const bool integral =
      dot == std::string_view::npos || text.find_first_not_of('0', dot + 1) == std::string_view::npos;
  if (integral) {
    int64_t i = 0;
    auto res = std::from_chars(whole.data(), whole.data() + whole.size(), i);
    // A whole part outside int64, such as "99999999999999999999", makes `from_chars` fail, and the
    // value is returned as a double instead.
    if (res.ec == std::errc() && res.ptr == whole.data() + whole.size()) return Value(i);
  }
  return Value(std::strtod(std::string(text).c_str(), nullptr));
}

}  // namespace

Param toParam(const Value& v) {
  // `Null` returns a default `Param`, which is also what an empty text returns.
  switch (v.type()) {
    case ValueType::Null:
      return {};
    case ValueType::Integer:
      return {std::to_string(v.asInteger())};
    case ValueType::Float:
      return {shortest(v.asFloat())};
    case ValueType::DateTime:
      // A date goes out as its day count, which `fromField` reads back with `strtod` for columns
      // of Date kind.
      return {shortest(v.asDateTime().days)};
    case ValueType::Text: {
      std::string t = v.asText();
      if (t.empty()) return {};
      return {std::move(t)};
    }
    case ValueType::Blob:
      return {v.asText(), true};  // a blob's text is its bytes
  }
  return {};
}

Value fromField(const char* text, int length, bool isNull, detail::ColumnKind kind, unsigned typeOid) {
  if (isNull) return Value();
  const std::string_view t(text, static_cast<size_t>(length));
  // The Date kind is checked before the server type, so a date column reads as a day count
  // whatever its server type.
  if (kind == detail::ColumnKind::Date) return Value(DateTime{std::strtod(std::string(t).c_str(), nullptr)});
  switch (typeOid) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kNumeric:
      return number(t);
    case kFloat4:
    case kFloat8:
      return Value(std::strtod(std::string(t).c_str(), nullptr));
    case kBool:
      // Only "t" reads as 1; any other text reads as 0.
      return Value(int64_t{t == "t" ? 1 : 0});
    case kBytea: {
      size_t n = 0;
      // `PQunescapeBytea` reads `text` up to its terminator and allocates the result, which must
      // be freed with `PQfreemem`. It returns null only when it fails.
      unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
      if (!bytes) throw Error(4030, "out of process memory");
      Blob b{std::string(reinterpret_cast<const char*>(bytes), n)};
      PQfreemem(bytes);
      return Value(std::move(b));
    }
    default:
      // An empty text reads as NULL, in line with `toParam` sending an empty text as NULL.
      if (t.empty()) return Value();
      return Value(std::string(t));
  }
}

std::string oracleTypeOf(const std::string& serverType) {
  struct Name {
    std::string_view server;
    std::string_view oracle;
  };
  static constexpr std::array<Name, 9> kNames = {{{"numeric", "NUMBER"},
                                                  {"character varying", "VARCHAR2"},
                                                  {"character", "CHAR"},
                                                  {"suitedb_date", "DATE"},
                                                  {"suitedb_float", "FLOAT"},
                                                  {"suitedb_clob", "CLOB"},
                                                  {"bytea", "BLOB"},
                                                  {"text", "VARCHAR2"},
                                                  {"bigint", "NUMBER"}}};
  // Only the part before "(" is matched, and the whole modifier is appended: "numeric(15,2)" gives
  // "NUMBER(15,2)". Matching is exact, so "character varying" never matches the "character" entry.
  const size_t open = serverType.find('(');
  const std::string base = serverType.substr(0, open);
  for (const Name& n : kNames) {
    if (n.server == base)
      return std::string(n.oracle) + (open == std::string::npos ? "" : serverType.substr(open));
  }
  // Unlisted names, e.g. "timestamp", give "".
  return "";
}

}  // namespace suitedb::server
