#pragma once
// A status bar: a strip of text panels along the bottom of a form.

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace zavro::ui {

class StatusBar : public Control {
 public:
  // The bar docks to the bottom of its parent with `panels` empty panels.
  StatusBar(Control* parent, std::string name, int panels, std::string className = "TStatusBar");

  int panelCount() const { return static_cast<int>(panels_.size()); }
  // The text of a panel (from 0); empty for a panel the bar does not have.
  std::string panelText(int panel) const;
  // Sets the text of a panel; a panel the bar does not have is a logic error.
  void setPanelText(int panel, std::string text);

  // "panel1", "panel2"...: the text of that panel.
  std::optional<std::string> propertyText(std::string_view property) const override;

 private:
  std::vector<std::string> panels_;
};

}  // namespace zavro::ui
