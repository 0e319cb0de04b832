#pragma once
// The frame every framework form shares: a white toolbar strip across the top
// (Panel_ToolBar, Panel_TopToolBar, the toolbar, Bevel_Panel), flat toolbar speed
// buttons with a bold navy caption and a hint, and popup menus declared as tables.

#include <initializer_list>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

namespace zavro::forms {

// The strip's parts. `toolbar` is where a form puts its buttons.
struct ToolbarStrip {
  ui::Panel* panel = nullptr;      // Panel_ToolBar
  ui::Panel* topPanel = nullptr;   // Panel_TopToolBar
  ui::Toolbar* toolbar = nullptr;  // ToolBar1 (ToolBar2 on the lookup dialog)
  ui::Bevel* bevel = nullptr;      // Bevel_Panel
};

// Builds the strip on `form`. `withTemplateSeparator` adds the separator
// Template_Separator1 and the one-pixel panel Panel_Separator_1 of the root form.
ToolbarStrip buildToolbarStrip(ui::Form& form, const std::string& toolbarName, bool withTemplateSeparator);

struct ToolButtonSpec {
  const char* name;
  const char* caption;
  const char* hint;
};

// A flat toolbar speed button, 65 x 26 pixels, bold navy caption.
ui::SpeedButton& addToolButton(ui::Form& form, ui::Toolbar& toolbar, const ToolButtonSpec& decl);
ui::ToolSeparator& addToolSeparator(ui::Form& form, ui::Toolbar& toolbar, const char* name);

struct MenuItemSpec {
  const char* name;
  const char* caption;   // "-" for a separator
  const char* shortCut;  // "" for none
};

// A popup menu owned by `form`, with its items in table order.
ui::PopupMenu& buildPopupMenu(ui::Form& form, const char* name, std::initializer_list<MenuItemSpec> items);

}  // namespace zavro::forms
