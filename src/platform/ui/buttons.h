#pragma once
// Buttons. Flat speed buttons never take the focus (so a click leaves the focused
// edit where it is); push buttons take it before they click.

#include "platform/ui/control.h"

namespace zavro::ui {

enum class ModalResult;

class SpeedButton : public Control {
 public:
  SpeedButton(Control* parent, std::string name, std::string className = "TSpeedButton")
      : Control(std::move(className), parent, std::move(name)) {}
  // A click from program code: runs the click handler whatever the button's state.
  void click() { runNotify(onClick); }
  void userClick() override;
  bool flat = true;
};

class Button : public Control {
 public:
  Button(Control* parent, std::string name, std::string className = "TButton")
      : Control(std::move(className), parent, std::move(name)) {}
  void click();
  void userClick() override;
  bool acceptsFocus() const override { return true; }
  // A result other than None closes the modal form when the button is clicked.
  ModalResult modalResult{};
};

}  // namespace zavro::ui
