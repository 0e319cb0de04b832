#pragma once
// Keys and shortcuts: virtual-key codes, shortcut texts ("Ctrl+S", "Alt+Enter",
// "F3", "Ins") and the character a key press produces.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/events.h"

namespace zavro::ui {

namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32;
constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117;
constexpr int F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
}  // namespace vk

struct ShortCut {
  int key = 0;
  unsigned shift = ShiftNone;
  bool empty() const { return key == 0; }
  friend bool operator==(const ShortCut&, const ShortCut&) = default;
};

// "Ctrl+S", "Alt+Enter", "Ctrl+Del", "Shift+Tab", "F9", "Ins", "Insert", "Esc",
// "Enter", "A". Names compare without regard to case; nullopt when unknown.
std::optional<ShortCut> parseShortCut(std::string_view text);

// The canonical text of a shortcut ("Ctrl+Enter"); empty for no shortcut.
std::string shortCutText(ShortCut shortCut);

// The character a key produces in the key-press stage, or 0 when it produces none
// (function keys, keys with Ctrl or Alt other than Ctrl+C/V/X).
char32_t keyCharOf(ShortCut key);

}  // namespace zavro::ui
