#pragma once
// The user's actions as the renderer and the script driver feed them into the
// model. Each runs through the event dispatcher: Abort ends it silently and any
// other error is shown in the error box; then a modal form whose result was set
// closes. Each returns true when the action ran to its end.

#include <string_view>

#include "platform/ui/keys.h"

namespace zavro::ui {

class Component;
class Control;
class Form;

namespace user {

// Focuses the control as a user would (the control losing the focus runs its exit).
bool focus(Control& control);
// Focuses the control, then replaces its whole text by typing each character
// through the key pipeline (key-press filters, case, length and mask apply).
bool typeText(Control& control, std::string_view text);
// Moves to the next control in tab order (the exit of the focused control runs).
bool leave(Form& form);
// Clicks a button, speed button, check box, radio button or menu item; the button
// of a vertical-grid row, or of a grid column in the current row.
bool click(Component& component);
bool doubleClick(Control& control);
// Presses a key with the focus in the control (focusing it first when it can).
bool pressKey(Control& control, ShortCut key);
bool setChecked(Control& control, bool checked);
bool choose(Control& control, std::string_view caption);
// Makes row `row` (from 0) the current row of a grid.
bool selectRow(Control& grid, int row);
bool setCell(Control& grid, std::string_view column, std::string_view text);
// Makes a column (name, caption or field) the current column of a grid, as a click
// on one of its cells would; the text typed into the cell being left is written.
bool selectColumn(Control& grid, std::string_view column);
// Clicks the title of a classic grid's column (title or field).
bool titleClick(Control& grid, std::string_view column);
// Closes the form as its window's close box would.
bool close(Form& form);

}  // namespace user
}  // namespace zavro::ui
