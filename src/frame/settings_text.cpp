#include "frame/settings_text.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <cstring>

namespace zavro::frame {

namespace {

// Code points of the bytes 0x80-0x9F; 0xA0-0xFF are Latin-1 already.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  auto unicode = [](std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
  };
  return unicode(a).caseCompare(unicode(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::string windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (unsigned char b : text) {
    const char32_t c = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : b;
    appendUtf8(out, c);
  }
  return out;
}

SettingsText::SettingsText(std::string utf8) : text_(std::move(utf8)), lines_(splitLines(text_)) {}

SettingsText SettingsText::fromHost(const char* text) {
  return SettingsText(windows1252ToUtf8(text ? std::string_view(text) : std::string_view()));
}

SettingsText::SettingsText(SettingsText&& other) noexcept : text_(other.text_), lines_(splitLines(text_)) {
  explicit_bzero(other.text_.data(), other.text_.size());
  other.text_.clear();
  other.lines_.clear();
}

SettingsText::~SettingsText() {
  if (!text_.empty()) explicit_bzero(text_.data(), text_.size());
}

std::string SettingsText::value(std::string_view name) const {
  for (std::string_view line : lines_) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (sameNameIgnoringCase(line.substr(0, eq), name)) return std::string(line.substr(eq + 1));
  }
  return {};
}

}  // namespace zavro::frame
