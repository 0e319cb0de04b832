#pragma once
// The size and position of each form's window, kept between runs in the user's
// settings and keyed by the form's class. ZAVRO_SETTINGS_FILE names another
// settings file (tests use one in their own folder); under the offscreen platform
// without it nothing is read or written.

#include <string>

class QWidget;

namespace zavro::ui::qt {

// Whether windows' places are kept at all.
bool windowPlacesKept();

// Puts a window where it was when a form of that class last closed; false when
// nothing was kept for it.
bool restoreWindow(QWidget& window, const std::string& formClass);
// Keeps where the window is now.
void rememberWindow(const QWidget& window, const std::string& formClass);

}  // namespace zavro::ui::qt
