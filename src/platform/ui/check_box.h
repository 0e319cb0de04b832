#pragma once
// Check boxes, plain and bound. A bound box is checked when the field holds the
// checked value, unchecked for the unchecked value, and in the third (grayed)
// state for Null or any other value. The click handler runs on every change of
// state: a user click, a change by program code, and a value loaded from the
// record. A handler that aborts vetoes the change: the box keeps its former state
// and the field is not written.

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/data_control.h"

namespace zavro::ui {

enum class CheckState { Unchecked, Checked, Grayed };
// Which side of the box its caption is on.
enum class CaptionSide { Right, Left };

class CheckBox : public Control, public DataControl {
 public:
  CheckBox(Control* parent, std::string name, std::string className = "TCheckBox");

  CheckState state() const { return state_; }
  bool checked() const { return state_ == CheckState::Checked; }
  // Program code setting the state: runs the click handler when it changes (veto
  // restores the old state and the Abort propagates). Does not write the field.
  void setState(CheckState s);
  void setChecked(bool c) { setState(c ? CheckState::Checked : CheckState::Unchecked); }

  // Stored values of a bound box ("1"/"0" unless set; compared as text).
  std::string valueChecked = "1";
  std::string valueUnchecked = "0";
  bool allowGrayed = false;

  CaptionSide captionSide() const { return captionSide_; }
  void setCaptionSide(CaptionSide side);

  // User click: focus first, toggle, click handler (veto), then write the field.
  void userClick() override;
  void userSetChecked(bool checked) override;
  bool acceptsFocus() const override { return true; }
  std::optional<std::string> propertyText(std::string_view property) const override;
  std::string boundColumn() const override { return dataField(); }

 protected:
  void loadFromField() override;
  void writeToField() override;

 private:
  // Changes the state and runs the click handler; restores and rethrows on veto.
  void changeState(CheckState s);
  CheckState state_ = CheckState::Unchecked;
  CaptionSide captionSide_ = CaptionSide::Right;
};

}  // namespace zavro::ui
