/*
 * Turns Qt key presses into the model's ShortCut codes and drives them through user::pressKey.
 * pressKeyInModel judges whether the model consumed a key in three ways: a change hook on the
 * control, temporary ConsumeWatch wrappers put in the form's and the control's onKeyDown slots by
 * HandlerWatch, and a focus move away from the control. KeyInput's event filter chooses per key
 * between the widget and the model. The model's focus must be on the control before any key is
 * pressed there.
 */
#include "platform/ui/qt/key_input.h"

#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <memory>

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/interaction.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {
namespace {

struct KeyPair {
  int qtKey;
  int vkKey;
};

// shortCutOf searches this table in order. Return and Enter both become vk::Return, and Backtab
// becomes Tab, with Shift added by shortCutOf.
constexpr std::array<KeyPair, 17> kKeys{{
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Backspace, vk::Back},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
}};

// Notes whether key-down handlers consume a key. The model's pipeline does not
// report it, so the form's and the control's key-down handlers are wrapped for the
// one key and put back afterwards (unless a handler replaced itself meanwhile).
struct ConsumeWatch {
  KeyEvent inner;
  std::shared_ptr<bool> consumed;
  void operator()(Component& sender, int& key, unsigned shift) const {
    inner(sender, key, shift);
    // A handler consumes the key by setting it to 0.
    if (key == 0) *consumed = true;
  }
};

class HandlerWatch {
 public:
  HandlerWatch(KeyEvent& slot, std::shared_ptr<bool> consumed) : slot_(slot) {
    // An empty slot is left untouched, so active_ stays false and restore() does nothing.
    if (!slot_) return;
    saved_ = slot_;
    slot_ = ConsumeWatch{saved_, std::move(consumed)};
    active_ = true;
  }
  ~HandlerWatch() { restore(); }
  HandlerWatch(const HandlerWatch&) = delete;
  HandlerWatch& operator=(const HandlerWatch&) = delete;
  void restore() {
    // The target check only tests that some ConsumeWatch is still installed; any other handler
    // found there is kept.
    if (active_ && slot_.target<ConsumeWatch>()) slot_ = saved_;
    active_ = false;
  }
  // The owner of the handler is gone: nothing to put back.
  void abandon() { active_ = false; }

 private:
  KeyEvent& slot_;
  KeyEvent saved_;
  bool active_ = false;
};

}  // namespace

bool pressKeyInModel(Renderer& renderer, Control& control, ShortCut key) {
  if (!focusForInput(renderer, control)) return false;
  Form* form = control.form();
  if (!form) return false;
  auto consumed = std::make_shared<bool>(false);
  auto gone = std::make_shared<bool>(false);
  // Any change reported for the control counts as consumption; Destroyed also marks the control as
  // gone.
  int hook = control.addChangeHook([consumed, gone](Control&, Property what) {
    if (what == Property::Destroyed) *gone = true;
    *consumed = true;
  });
  HandlerWatch preview(form->onKeyDown, consumed);
  HandlerWatch own(control.onKeyDown, consumed);
  Control* c = &control;
  renderer.run([c, key] { return user::pressKey(*c, key); });
  // Once the control is destroyed its onKeyDown slot no longer exists, so nothing is written back
  // to it and the key counts as consumed.
  if (*gone) {
    own.abandon();
    return true;
  }
  own.restore();
  control.removeChangeHook(hook);
  // A focus move to another control also counts as consumption.
  return *consumed || form->activeControl() != &control;
}

std::optional<ShortCut> shortCutOf(const QKeyEvent& event) {
  int key = event.key();
  unsigned shift = ShiftNone;
  Qt::KeyboardModifiers mods = event.modifiers();
  // Backtab always carries Shift, even when Qt reports no Shift modifier.
  if (mods & Qt::ShiftModifier || key == Qt::Key_Backtab) shift |= ShiftShift;
  if (mods & Qt::ControlModifier) shift |= ShiftCtrl;
  if (mods & Qt::AltModifier) shift |= ShiftAlt;
  for (const KeyPair& k : kKeys)
    if (k.qtKey == key) return ShortCut{k.vkKey, shift};
  // Function keys map by offset: Qt::Key_F5 gives vk::F1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return ShortCut{vk::F1 + (key - Qt::Key_F1), shift};
  // Letters and digits pass their Qt key code unchanged as the model's key code.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return ShortCut{key, shift};
  return std::nullopt;
}

bool isNavigationKey(const ShortCut& key) {
  // Ctrl or Alt makes any key a non-navigation key.
  if (key.shift & (ShiftCtrl | ShiftAlt)) return false;
  switch (key.key) {
    case vk::Left:
    case vk::Right:
    case vk::Up:
    case vk::Down:
    case vk::Home:
    case vk::End:
    case vk::PageUp:
    case vk::PageDown:
      return true;
    default:
      return false;
  }
}

bool focusForInput(Renderer& renderer, Control& control) {
  if (control.focused()) return true;
  renderer.run([&control] { return user::focus(control); });
  return control.focused();
}

KeyInput::KeyInput(Renderer& renderer, Control& control, QWidget& widget, Policy policy)
    : QObject(&widget), renderer_(renderer), control_(control), widget_(widget), policy_(policy) {
  widget.installEventFilter(this);
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &widget_ || event->type() != QEvent::KeyPress) return false;
  // After detaching, or when the control has no widget, every key goes to the widget.
  if (renderer_.detached() || renderer_.widgetOf(control_) == nullptr) return false;
  auto& ke = static_cast<QKeyEvent&>(*event);
  std::optional<ShortCut> key = shortCutOf(ke);
  // Unmapped keys and a bare space bar stay with the widget.
  if (!key || (key->key == vk::Space && key->shift == ShiftNone)) return false;
  // Characters typed into a grid or a list start the widget's own editing or search.
  bool plainChar = !(key->shift & (ShiftCtrl | ShiftAlt)) && !ke.text().isEmpty() && ke.text()[0].isPrint();
  if (plainChar) return false;
  bool editingKey = (key->key == vk::Back || key->key == vk::Delete) && key->shift == ShiftNone;
  if (policy_ == WidgetEdits && editingKey) return false;
  // A refused focus swallows the key so that neither side handles it.
  if (!focusForInput(renderer_, control_)) return true;
  bool consumed = pressKeyInModel(renderer_, control_, *key);
  // A navigation key the model left alone does what it does in the widget.
  return !isNavigationKey(*key) || consumed || renderer_.widgetOf(control_) == nullptr;
}

}  // namespace zavro::ui::qt
