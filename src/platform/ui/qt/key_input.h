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

// Sends the keys of a widget to its control. Typed characters and the space bar
// stay with the widget (a grid's or a list's own editing and search). Navigation
// keys go to the model first and reach the widget only when the model left them
// alone; every other key goes to the model, which decides.
class KeyInput : public QObject {
 public:
  enum Policy {
    ModelKeys,    // as above
    WidgetEdits,  // Backspace and Delete also stay with the widget (it edits its value itself)
  };
  KeyInput(Renderer& renderer, Control& control, QWidget& widget, Policy policy = ModelKeys);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Renderer& renderer_;
  Control& control_;
  QWidget& widget_;
  Policy policy_;
};

// Presses a key in the control through the model's key pipeline (shortcuts, the
// form's key preview, the control's key-down, its default handling). True when the
// model consumed the key: a key-down handler set it to 0, or the model changed the
// control or moved the focus in answer to it. False also when the model refused
// the focus.
bool pressKeyInModel(Renderer& renderer, Control& control, ShortCut key);

// Makes sure the model's focus is on the control before a key is handled there.
// False when the model refused (an exit kept the focus elsewhere).
bool focusForInput(Renderer& renderer, Control& control);

}  // namespace zavro::ui::qt
