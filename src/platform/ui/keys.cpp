#include "platform/ui/keys.h"

#include <array>
#include <cctype>

namespace zavro::ui {
namespace {

struct KeyName {
  const char* name;
  int key;
};

// First name of a key is its canonical text.
constexpr std::array<KeyName, 30> kKeyNames{{
    {"Enter", vk::Return},  {"Return", vk::Return}, {"Esc", vk::Escape},     {"Escape", vk::Escape},
    {"Tab", vk::Tab},       {"Ins", vk::Insert},    {"Insert", vk::Insert},  {"Del", vk::Delete},
    {"Delete", vk::Delete}, {"BkSp", vk::Back},     {"Backspace", vk::Back}, {"Space", vk::Space},
    {"PgUp", vk::PageUp},   {"PgDn", vk::PageDown}, {"End", vk::End},        {"Home", vk::Home},
    {"Left", vk::Left},     {"Up", vk::Up},         {"Right", vk::Right},    {"Down", vk::Down},
    {"F1", vk::F1},         {"F2", vk::F2},         {"F3", vk::F3},          {"F4", vk::F4},
    {"F5", vk::F5},         {"F6", vk::F6},         {"F7", vk::F7},          {"F8", vk::F8},
    {"F9", vk::F9},         {"F10", vk::F10},
}};

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<int> keyOfName(std::string_view name) {
  for (const KeyName& k : kKeyNames)
    if (equalsNoCase(k.name, name)) return k.key;
  if (equalsNoCase(name, "F11")) return vk::F11;
  if (equalsNoCase(name, "F12")) return vk::F12;
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  return std::nullopt;
}

}  // namespace

std::optional<ShortCut> parseShortCut(std::string_view text) {
  ShortCut result;
  while (true) {
    std::size_t plus = text.find('+');
    if (plus == std::string_view::npos || plus + 1 == text.size()) break;
    std::string_view mod = text.substr(0, plus);
    if (equalsNoCase(mod, "Ctrl"))
      result.shift |= ShiftCtrl;
    else if (equalsNoCase(mod, "Alt"))
      result.shift |= ShiftAlt;
    else if (equalsNoCase(mod, "Shift"))
      result.shift |= ShiftShift;
    else
      return std::nullopt;
    text.remove_prefix(plus + 1);
  }
  std::optional<int> key = keyOfName(text);
  if (!key) return std::nullopt;
  result.key = *key;
  return result;
}

std::string shortCutText(ShortCut s) {
  if (s.empty()) return {};
  std::string text;
  if (s.shift & ShiftShift) text += "Shift+";
  if (s.shift & ShiftCtrl) text += "Ctrl+";
  if (s.shift & ShiftAlt) text += "Alt+";
  for (const KeyName& k : kKeyNames)
    if (k.key == s.key) return text + k.name;
  if (s.key == vk::F11) return text + "F11";
  if (s.key == vk::F12) return text + "F12";
  return text + static_cast<char>(s.key);
}

char32_t keyCharOf(ShortCut key) {
  if (key.shift & ShiftAlt) return 0;
  if (key.shift & ShiftCtrl) {
    // Copy, paste and cut reach the key-press stage as control characters.
    if (key.key == 'C') return 3;
    if (key.key == 'V') return 22;
    if (key.key == 'X') return 24;
    return 0;
  }
  switch (key.key) {
    case vk::Return:
      return U'\r';
    case vk::Escape:
      return 27;
    case vk::Back:
      return 8;
    case vk::Space:
      return U' ';
    default:
      break;
  }
  if (key.key >= '0' && key.key <= '9') return static_cast<char32_t>(key.key);
  if (key.key >= 'A' && key.key <= 'Z')
    return static_cast<char32_t>((key.shift & ShiftShift) ? key.key : key.key - 'A' + 'a');
  return 0;
}

}  // namespace zavro::ui
