#include "session/decimal_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zavro::session {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text, char decimalSeparator) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;

  std::string normal;
  normal.reserve(text.size());
  for (char c : text) {
    const bool allowed = (c >= '0' && c <= '9') || c == '-' || c == 'e' || c == 'E' || c == decimalSeparator;
    if (!allowed) return std::nullopt;
    normal += c == decimalSeparator ? '.' : c;
  }
  double value = 0;
  const char* end = normal.data() + normal.size();
  auto [ptr, ec] = std::from_chars(normal.data(), end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

double companyFromParameter(std::string_view text, char decimalSeparator) {
  return parseDecimal(text, decimalSeparator).value_or(0.0);
}

}  // namespace zavro::session
