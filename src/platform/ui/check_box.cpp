#include "platform/ui/check_box.h"

#include "platform/db/field.h"

namespace zavro::ui {

CheckBox::CheckBox(Control* parent, std::string name, std::string className)
    : Control(std::move(className), parent, std::move(name)) {}

void CheckBox::changeState(CheckState s) {
  if (s == state_) return;
  CheckState old = state_;
  state_ = s;
  changed(Property::Checked);
  try {
    runNotify(onClick);
  } catch (...) {
    // Vetoed: the box keeps its former state.
    state_ = old;
    changed(Property::Checked);
    throw;
  }
}

void CheckBox::setState(CheckState s) {
  CheckState old = state_;
  changeState(s);
  if (state_ != old && isDataBound() && !writing_ && dataEditing()) writeToField();
}

void CheckBox::userClick() {
  if (!effectivelyEnabled() || !showing() || readOnly()) return;
  if (!setFocus()) return;
  if (isDataBound() && !dataCanModify()) return;
  CheckState next;
  if (allowGrayed)
    next = state_ == CheckState::Unchecked ? CheckState::Checked
           : state_ == CheckState::Checked ? CheckState::Grayed
                                           : CheckState::Unchecked;
  else
    next = state_ == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked;
  changeState(next);
  writeToField();
}

void CheckBox::userSetChecked(bool wanted) {
  CheckState target = wanted ? CheckState::Checked : CheckState::Unchecked;
  for (int clicks = 0; clicks < 3 && state_ != target; ++clicks) {
    CheckState before = state_;
    userClick();
    if (state_ == before) break;  // refused or vetoed
  }
}

void CheckBox::writeToField() {
  if (!isDataBound() || !field() || state_ == CheckState::Grayed) return;
  writing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{writing_};
  if (!startEditing()) return;
  std::string wanted = checked() ? valueChecked : valueUnchecked;
  if (field()->asString() != wanted || field()->isNull()) field()->setAsString(wanted);
}

void CheckBox::loadFromField() {
  if (writing_ || !isDataBound()) return;
  db::Field* f = field();
  CheckState s = CheckState::Unchecked;
  if (f) {
    if (f->isNull())
      s = CheckState::Grayed;
    else if (f->asString() == valueChecked)
      s = CheckState::Checked;
    else if (f->asString() == valueUnchecked)
      s = CheckState::Unchecked;
    else
      s = CheckState::Grayed;
  }
  // The record's value loaded into the box runs the click handler like any change.
  changeState(s);
}

void CheckBox::setCaptionSide(CaptionSide side) {
  if (side == captionSide_) return;
  captionSide_ = side;
  changed(Property::Layout);
}

std::optional<std::string> CheckBox::propertyText(std::string_view property) const {
  if (property == "captionside") return std::string(captionSide_ == CaptionSide::Left ? "left" : "right");
  if (property == "checked")
    return std::string(state_ == CheckState::Checked     ? "true"
                       : state_ == CheckState::Unchecked ? "false"
                                                         : "grayed");
  return Control::propertyText(property);
}

}  // namespace zavro::ui
