#include "platform/ui/edit_mask.h"

namespace zavro::ui {
namespace {

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool isLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0xC0;
}
char32_t upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}
char32_t lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

}  // namespace

std::u32string toU32(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string toUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) out += toUtf8(c);
  return out;
}

EditMask::EditMask(std::string_view mask) : source_(mask) {
  std::u32string m = toU32(mask);
  // Trailing fields: ";1;_" (save literals, blank character).
  std::size_t firstSemi = m.find(U';');
  std::u32string body = m.substr(0, firstSemi);
  if (firstSemi != std::u32string::npos) {
    std::u32string rest = m.substr(firstSemi + 1);
    std::size_t second = rest.find(U';');
    std::u32string save = rest.substr(0, second);
    saveLiterals_ = save != U"0";
    if (second != std::u32string::npos && second + 1 < rest.size()) blank_ = rest[second + 1];
  }
  int caseMode = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    char32_t c = body[i];
    switch (c) {
      case U'!':
        continue;
      case U'>':
        caseMode = 1;
        continue;
      case U'<':
        if (i + 1 < body.size() && body[i + 1] == U'>') {
          caseMode = 0;
          ++i;
        } else {
          caseMode = -1;
        }
        continue;
      case U'\\':
        if (i + 1 < body.size()) slots_.push_back({true, body[++i], 0});
        continue;
      case U'0':
      case U'9':
      case U'#':
      case U'L':
      case U'l':
      case U'A':
      case U'a':
      case U'C':
      case U'c':
        slots_.push_back({false, c, caseMode});
        continue;
      default:
        slots_.push_back({true, c, 0});
    }
  }
}

bool EditMask::accepts(std::size_t pos, char32_t ch) const {
  if (pos >= slots_.size() || slots_[pos].literal) return false;
  switch (slots_[pos].ch) {
    case U'0':
    case U'9':
      return isDigit(ch);
    case U'#':
      return isDigit(ch) || ch == U'+' || ch == U'-';
    case U'L':
    case U'l':
      return isLetter(ch);
    case U'A':
    case U'a':
      return isLetter(ch) || isDigit(ch);
    default:
      return ch >= 32;
  }
}

char32_t EditMask::convert(std::size_t pos, char32_t ch) const {
  int mode = slots_.at(pos).caseMode;
  return mode > 0 ? upper(ch) : mode < 0 ? lower(ch) : ch;
}

std::u32string EditMask::emptyDisplay() const {
  std::u32string out;
  for (const Slot& s : slots_) out.push_back(s.literal ? s.ch : blank_);
  return out;
}

std::u32string EditMask::displayOf(std::string_view text) const {
  std::u32string display = emptyDisplay();
  std::u32string t = toU32(text);
  std::size_t k = 0;
  for (std::size_t pos = 0; pos < slots_.size() && k < t.size(); ++pos) {
    if (slots_[pos].literal) {
      if (t[k] == slots_[pos].ch) ++k;
      continue;
    }
    char32_t c = t[k++];
    if (c == blank_ || c == U' ') continue;
    if (accepts(pos, c)) display[pos] = convert(pos, c);
  }
  return display;
}

std::string EditMask::textOf(const std::u32string& display) const {
  bool any = false;
  std::u32string out;
  for (std::size_t pos = 0; pos < slots_.size() && pos < display.size(); ++pos) {
    if (slots_[pos].literal) {
      if (saveLiterals_) out.push_back(slots_[pos].ch);
      continue;
    }
    if (display[pos] != blank_) any = true;
    out.push_back(display[pos]);
  }
  return any ? toUtf8(out) : std::string();
}

std::size_t EditMask::nextInput(std::size_t pos) const {
  while (pos < slots_.size() && slots_[pos].literal) ++pos;
  return pos;
}

}  // namespace zavro::ui
