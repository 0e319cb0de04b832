/*
 * Creates the controls of the shared toolbar frame on a form, each through make with a parent and
 * a name. buildToolbarStrip stacks the white panel, a 5-pixel top panel and the toolbar at the
 * top, puts a bevel at the bottom, and returns pointers to these parts. addToolButton and
 * addToolSeparator then fill strip.toolbar. buildPopupMenu turns a table of item specs into a
 * menu.
 */
#include "forms/toolbar_strip.h"

#include <stdexcept>

#include "platform/ui/keys.h"

namespace zavro::forms {

ToolbarStrip buildToolbarStrip(ui::Form& form, const std::string& toolbarName, bool withTemplateSeparator) {
  ToolbarStrip strip;
  strip.panel = &form.make<ui::Panel>(&form, "Panel_ToolBar");
  strip.panel->setAlign(ui::Align::Top);
  strip.panel->setSize(0, 37);
  strip.panel->setColor(ui::Color::White);

  // The top panel and the toolbar are both children of the outer panel and both top-aligned, so
  // the 5-pixel panel sits above the toolbar.
  strip.topPanel = &form.make<ui::Panel>(strip.panel, "Panel_TopToolBar");
  strip.topPanel->setAlign(ui::Align::Top);
  strip.topPanel->setSize(0, 5);
  strip.topPanel->setColor(ui::Color::White);

  strip.toolbar = &form.make<ui::Toolbar>(strip.panel, toolbarName);
  strip.toolbar->setAlign(ui::Align::Top);
  strip.toolbar->setColor(ui::Color::White);
  if (withTemplateSeparator) {
    form.make<ui::ToolSeparator>(strip.toolbar, "Template_Separator1");
    auto& onePixel = form.make<ui::Panel>(strip.toolbar, "Panel_Separator_1");
    onePixel.setSize(1, 26);
  }

  strip.bevel = &form.make<ui::Bevel>(strip.panel, "Bevel_Panel");
  strip.bevel->setAlign(ui::Align::Bottom);
  return strip;
}

ui::SpeedButton& addToolButton(ui::Form& form, ui::Toolbar& toolbar, const ToolButtonSpec& decl) {
  auto& button = form.make<ui::SpeedButton>(&toolbar, decl.name);
  button.setCaption(decl.caption);
  button.setHint(decl.hint);
  // Every button gets the same fixed 65 by 26 size, whatever its caption.
  button.setSize(65, 26);
  button.setFontBold(true);
  return button;
}

ui::ToolSeparator& addToolSeparator(ui::Form& form, ui::Toolbar& toolbar, const char* name) {
  return form.make<ui::ToolSeparator>(&toolbar, name);
}

ui::PopupMenu& buildPopupMenu(ui::Form& form, const char* name, std::initializer_list<MenuItemSpec> items) {
  auto& menu = form.make<ui::PopupMenu>(name);
  for (const MenuItemSpec& item : items) {
    ui::ShortCut key;
    // An empty shortcut string leaves key default-constructed, meaning no shortcut. A text that
    // parseShortCut rejects throws logic_error naming it, so a bad table fails when the menu is
    // built.
    if (*item.shortCut) {
      auto parsed = ui::parseShortCut(item.shortCut);
      if (!parsed) throw std::logic_error(std::string("unknown shortcut ") + item.shortCut);
      key = *parsed;
    }
    form.make<ui::MenuItem>(menu, item.name, item.caption, key);
  }
  return menu;
}

}  // namespace zavro::forms
