#include "platform/ui/user_input.h"

#include "platform/ui/edit_mask.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "platform/ui/menus.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::ui::user {

bool focus(Control& control) {
  bool ran = dispatchEvent([&] { control.setFocus(); });
  return ran && control.focused();
}

bool typeText(Control& control, std::string_view text) {
  return dispatchEvent([&] {
    Form* form = control.form();
    if (!form || !control.setFocus()) return;
    if (auto* edit = dynamic_cast<Edit*>(&control)) {
      edit->selectAll();
      if (text.empty()) form->typeChar(8, &control);
    }
    std::u32string chars = toU32(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
      char32_t ch = chars[i];
      // A line break typed is one Enter, whether written "\r\n", "\r" or "\n".
      if (ch == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
      if (ch == U'\n') ch = U'\r';
      if (!control.focused()) return;  // a handler moved the focus away
      form->typeChar(ch, &control);
    }
  });
}

bool leave(Form& form) {
  return dispatchEvent([&] { form.selectNext(true); });
}

bool click(Component& component) {
  return dispatchEvent([&] {
    if (auto* item = dynamic_cast<MenuItem*>(&component))
      item->click();
    else if (auto* row = dynamic_cast<VGridRow*>(&component))
      row->userButtonClick();  // a vertical-grid row: its edit button
    else if (auto* control = dynamic_cast<Control*>(&component))
      control->userClick();
  });
}

bool doubleClick(Control& control) {
  return dispatchEvent([&] { control.userDoubleClick(); });
}

bool pressKey(Control& control, ShortCut key) {
  return dispatchEvent([&] {
    Form* form = control.form();
    if (!form) return;
    if (control.acceptsFocus() && !control.focused() && !control.setFocus()) return;
    form->pressKey(key, dynamic_cast<Form*>(&control) ? nullptr : &control);
  });
}

bool setChecked(Control& control, bool checked) {
  return dispatchEvent([&] { control.userSetChecked(checked); });
}

bool choose(Control& control, std::string_view caption) {
  return dispatchEvent([&] { control.userChoose(caption); });
}

bool selectRow(Control& grid, int row) {
  return dispatchEvent([&] { grid.userSelectRow(row); });
}

bool setCell(Control& grid, std::string_view column, std::string_view text) {
  return dispatchEvent([&] { grid.userSetCell(column, text); });
}

bool selectColumn(Control& grid, std::string_view column) {
  return dispatchEvent([&] {
    auto* g = dynamic_cast<GridBase*>(&grid);
    if (!g) throw InteractionError(grid.name() + " (" + grid.className() + ") has no columns");
    g->userSelectColumn(column);
  });
}

bool close(Form& form) {
  return dispatchEvent([&] { form.close(); });
}

}  // namespace zavro::ui::user
