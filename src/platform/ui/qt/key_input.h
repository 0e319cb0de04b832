#pragma once
// Keys from Qt into the model's key pipeline: the model's shortcut of a Qt key
// event, and the filter that sends the keys of a focusable widget to its control
// (popup-menu shortcuts, key-down, key-press, Tab and Enter as the model rules).

#include <QObject>
#include <optional>

#include "platform/ui/keys.h"

class QKeyEvent;
class QWidget;

namespace zavro::ui {
class Control;
}

namespace zavro::ui::qt {

class Renderer;

// The model's key and modifiers for a Qt key event; nullopt for keys the model
// has no code for (a typed character arrives through its text instead).
std::optional<ShortCut> shortCutOf(const QKeyEvent& event);
// Keys that move inside a widget (arrows, Home, End, page keys) without Ctrl or Alt.
bool isNavigationKey(const ShortCut& key);

// Sends the keys of a widget to its control. Navigation keys and the space bar
// stay with the widget; everything else goes to the model, which decides.
class KeyInput : public QObject {
 public:
  KeyInput(Renderer& renderer, Control& control, QWidget& widget);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Renderer& renderer_;
  Control& control_;
  QWidget& widget_;
};

// Makes sure the model's focus is on the control before a key is handled there.
// False when the model refused (an exit kept the focus elsewhere).
bool focusForInput(Renderer& renderer, Control& control);

}  // namespace zavro::ui::qt
