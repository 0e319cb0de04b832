#include "platform/ui/status_bar.h"

#include <algorithm>
#include <stdexcept>

namespace zavro::ui {

StatusBar::StatusBar(Control* parent, std::string name, int panels, std::string className)
    : Control(std::move(className), parent, std::move(name)),
      panels_(static_cast<std::size_t>(std::max(panels, 0))) {
  setAlign(Align::Bottom);
}

std::string StatusBar::panelText(int panel) const {
  return panel >= 0 && panel < panelCount() ? panels_[static_cast<std::size_t>(panel)] : std::string();
}

void StatusBar::setPanelText(int panel, std::string text) {
  if (panel < 0 || panel >= panelCount())
    throw std::logic_error(name() + " has no panel " + std::to_string(panel));
  std::string& slot = panels_[static_cast<std::size_t>(panel)];
  if (slot == text) return;
  slot = std::move(text);
  changed(Property::Text);
}

std::optional<std::string> StatusBar::propertyText(std::string_view property) const {
  constexpr std::string_view prefix = "panel";
  if (property.substr(0, prefix.size()) == prefix && property.size() > prefix.size()) {
    const std::string number(property.substr(prefix.size()));
    if (number.find_first_not_of("0123456789") == std::string::npos && number.size() < 4) {
      const int panel = std::stoi(number) - 1;
      if (panel >= 0 && panel < panelCount()) return panelText(panel);
    }
  }
  return Control::propertyText(property);
}

}  // namespace zavro::ui
