#include "platform/suitedb/sql/calendar_names.h"

#include <array>

#include "platform/suitedb/sql/lexer.h"

namespace suitedb::sql {
namespace {

constexpr std::array<std::string_view, 7> kDays = {
    "DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"DOM", "SEG", "TER", "QUA",
                                                               "QUI", "SEX", "SÁB"};
constexpr std::array<std::string_view, 12> kMonths = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                                                      "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                                      "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                                  "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

// The accented capitals of the names (Ç, Á) and their small letters, in UTF-8.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kAccented = {
    {{"\xC3\x87", "\xC3\xA7"}, {"\xC3\x81", "\xC3\xA1"}}};

std::string lowerName(std::string_view upper, bool capitaliseWords) {
  std::string out;
  bool wordStart = true;
  for (size_t i = 0; i < upper.size();) {
    bool done = false;
    for (const auto& [cap, small] : kAccented) {
      if (upper.substr(i, cap.size()) == cap) {
        out += wordStart && capitaliseWords ? cap : small;
        i += cap.size();
        wordStart = false;
        done = true;
      }
    }
    if (done) continue;
    const char c = upper[i++];
    const bool letter = c >= 'A' && c <= 'Z';
    out += letter && !(wordStart && capitaliseWords) ? static_cast<char>(c - 'A' + 'a') : c;
    wordStart = !letter;
  }
  return out;
}

// Upper case of text that may hold the accented letters of the names.
std::string upperName(std::string_view text) {
  std::string out = upperAscii(text);
  for (const auto& [cap, small] : kAccented) {
    for (size_t k; (k = out.find(small)) != std::string::npos;) out.replace(k, small.size(), cap);
  }
  return out;
}

}  // namespace

std::string_view dayName(int weekday) {
  return kDays[static_cast<size_t>(weekday - 1)];
}
std::string_view dayAbbreviation(int weekday) {
  return kDayAbbreviations[static_cast<size_t>(weekday - 1)];
}
std::string_view monthName(int month) {
  return kMonths[static_cast<size_t>(month - 1)];
}
std::string_view monthAbbreviation(int month) {
  return kMonthAbbreviations[static_cast<size_t>(month - 1)];
}

std::string inMaskCase(std::string_view upperName, std::string_view maskElement) {
  const bool firstUpper = !maskElement.empty() && maskElement[0] >= 'A' && maskElement[0] <= 'Z';
  const bool secondUpper = maskElement.size() > 1 && maskElement[1] >= 'A' && maskElement[1] <= 'Z';
  if (firstUpper && secondUpper) return std::string(upperName);
  return lowerName(upperName, firstUpper);
}

std::optional<int> weekdayOfName(std::string_view text) {
  const std::string up = upperName(text);
  for (size_t k = 0; k < kDayAbbreviations.size(); ++k) {
    if (up.rfind(kDayAbbreviations[k], 0) == 0) return static_cast<int>(k) + 1;
  }
  return std::nullopt;
}

std::optional<std::pair<int, size_t>> monthAt(std::string_view text) {
  const std::string up = upperName(text.substr(0, 16));
  for (size_t k = 0; k < kMonths.size(); ++k) {
    if (up.rfind(kMonths[k], 0) == 0) return std::make_pair(static_cast<int>(k) + 1, kMonths[k].size());
  }
  for (size_t k = 0; k < kMonthAbbreviations.size(); ++k) {
    if (up.rfind(kMonthAbbreviations[k], 0) == 0)
      return std::make_pair(static_cast<int>(k) + 1, kMonthAbbreviations[k].size());
  }
  return std::nullopt;
}

}  // namespace suitedb::sql
