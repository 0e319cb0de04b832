#pragma once
// Event handler types. Handlers are plain values: a screen may read one, detach
// it, bind another and put the first back later.

#include <functional>

namespace zavro::ui {

class Component;

using NotifyEvent = std::function<void(Component& sender)>;

// Modifier keys held with a key.
enum Shift : unsigned { ShiftNone = 0, ShiftShift = 1, ShiftCtrl = 2, ShiftAlt = 4 };

// Key-down: a virtual-key code (see keys.h); a handler sets it to 0 to consume it.
using KeyEvent = std::function<void(Component& sender, int& key, unsigned shift)>;

// Key-press: the character typed; a handler sets it to 0 to discard it.
using KeyPressEvent = std::function<void(Component& sender, char32_t& key)>;

enum class CloseAction { None, Hide, Free, Minimize };
using CloseEvent = std::function<void(Component& sender, CloseAction& action)>;
using CloseQueryEvent = std::function<void(Component& sender, bool& canClose)>;

}  // namespace zavro::ui
