#include "platform/ui/buttons.h"

#include <algorithm>

#include "platform/ui/containers.h"
#include "platform/ui/form.h"

namespace zavro::ui {

void SpeedButton::userClick() {
  // Never takes the focus: the focused control keeps it and its pending input.
  if (!effectivelyEnabled() || !showing()) return;
  click();
}

void Button::click() {
  if (modalResult != ModalResult::None)
    if (Form* f = form()) f->setModalResult(modalResult);
  runNotify(onClick);
}

void Button::userClick() {
  if (!effectivelyEnabled() || !showing()) return;
  if (!setFocus()) return;
  click();
}

void Toolbar::moveToFront(Control& button) {
  if (button.parent() != this) return;
  // Reparenting puts the button last; move the others behind it.
  std::vector<Control*> others;
  for (Control* c : controls())
    if (c != &button) others.push_back(c);
  for (Control* c : others) {
    c->setParent(nullptr);
    c->setParent(this);
  }
}

}  // namespace zavro::ui
