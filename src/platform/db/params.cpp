/*
 * Finds the bind names in SQL text and keeps a query's parameter list in step with them.
 * scanParameterNames walks the text once, skips literals, quoted names and comments, and collects
 * each ":name" once, ignoring case; parameterNamesOf caches that result per thread. Params keeps
 * the parameters in statement order and finds them by name without regard to case. Each Param
 * converts its value to its declared type when it is bound.
 */
#include "platform/db/params.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "platform/db/errors.h"

namespace zavro::db {

namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

// Bytes 0x80 and above count as name characters, so a non-ASCII letter does not end a name.
bool isNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '$' || c == '#' || u >= 0x80;
}

// Index just past the literal, quoted name or comment starting at i, or i when none starts there.
size_t skipNonCode(std::string_view sql, size_t i) {
  const char c = sql[i];
  if (c == '\'' || c == '"') {
    size_t j = i + 1;
    while (j < sql.size()) {
      if (sql[j] == c) {
        // Two single quotes inside a literal are an escaped quote, not its end: 'it''s' is one
        // literal. Double-quoted names have no such escape.
        if (c == '\'' && j + 1 < sql.size() && sql[j + 1] == '\'') {
          j += 2;
          continue;
        }
        return j + 1;
      }
      ++j;
    }
    // An unclosed literal or quoted name runs to the end of the text.
    return sql.size();
  }
  if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
    const size_t nl = sql.find('\n', i);
    return nl == std::string_view::npos ? sql.size() : nl + 1;
  }
  if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
    const size_t end = sql.find("*/", i + 2);
    return end == std::string_view::npos ? sql.size() : end + 2;
  }
  return i;
}

}  // namespace

std::vector<std::string> scanParameterNames(std::string_view sql) {
  std::vector<std::string> names;
  size_t i = 0;
  while (i < sql.size()) {
    if (const size_t skipped = skipNonCode(sql, i); skipped != i) {
      i = skipped;
      continue;
    }
    // ":=" is passed over because '=' is not a name character; in "x::type" the previous-character
    // test passes over the second ':'.
    if (sql[i] == ':' && i + 1 < sql.size() && isNameChar(sql[i + 1]) && (i == 0 || sql[i - 1] != ':')) {
      size_t j = i + 1;
      while (j < sql.size() && isNameChar(sql[j])) ++j;
      std::string name(sql.substr(i + 1, j - i - 1));
      // A linear search keeps the first spelling, so ":Id ... :ID" yields the single name "Id".
      const bool known = std::any_of(names.begin(), names.end(),
                                     [&](const std::string& n) { return equalsNoCase(n, name); });
      if (!known) names.push_back(std::move(name));
      i = j;
      continue;
    }
    ++i;
  }
  return names;
}

const std::vector<std::string>& parameterNamesOf(const std::string& sql) {
  constexpr size_t kMaxTexts = 1024;  // forgets everything beyond, rather than grow without bound
  thread_local std::unordered_map<std::string, std::vector<std::string>> known;
  if (auto it = known.find(sql); it != known.end()) return it->second;
  // At 1024 texts the cache is emptied completely, which also ends every reference handed out
  // before.
  if (known.size() >= kMaxTexts) known.clear();
  return known.emplace(sql, scanParameterNames(sql)).first->second;
}

void Param::setAsFloat(double v) {
  type_ = ParamType::Float;
  value_ = v;
}

void Param::setAsString(const std::string& v) {
  type_ = ParamType::Text;
  value_ = v;
}

void Param::setAsDateTime(DateTime v) {
  type_ = ParamType::DateTime;
  value_ = v;
}

void Param::setAsInteger(int64_t v) {
  type_ = ParamType::Integer;
  value_ = v;
}

void Param::setValue(const Variant& v) {
  type_ = ParamType::Variant;
  value_ = v;
}

// Null stays null whatever the declared type; Unknown and Variant bind the value as it is stored.
Variant Param::boundValue() const {
  if (value_.isNull()) return value_;
  switch (type_) {
    case ParamType::Float:
      return value_.asFloat();
    case ParamType::Text:
      return value_.asText();
    case ParamType::DateTime:
      return value_.asDateTime();
    case ParamType::Integer:
      return value_.asInteger();
    case ParamType::Unknown:
    case ParamType::Variant:
      break;
  }
  return value_;
}

Param* Params::findParam(std::string_view name) const {
  for (const auto& p : items_)
    if (equalsNoCase(p->name(), name)) return p.get();
  return nullptr;
}

Param& Params::paramByName(std::string_view name) const {
  if (Param* p = findParam(name)) return *p;
  throw DatasetError("Parameter '" + std::string(name) + "' not found");
}

// Each surviving Param is moved into the new list and leaves a null slot in items_; the p && test
// skips that slot, so a repeated name gets a fresh Param.
void Params::syncNames(const std::vector<std::string>& names) {
  std::vector<std::unique_ptr<Param>> next;
  next.reserve(names.size());
  for (const auto& name : names) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const std::unique_ptr<Param>& p) {
      return p && equalsNoCase(p->name(), name);
    });
    next.push_back(it != items_.end() ? std::move(*it) : std::make_unique<Param>(name));
  }
  items_ = std::move(next);
}

}  // namespace zavro::db
