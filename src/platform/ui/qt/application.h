#pragma once
// What the host does once around the Qt rendering: the application's look (style,
// font, palette) and the event loop of modeless forms.

class QApplication;

namespace zavro::ui::qt {

// A plain desktop look: the Fusion style with a light palette and DejaVu Sans.
void setupApplication(QApplication& app);

// Runs the event loop while any form shows (modeless forms); returns at once when
// none does. Modal forms run their own loop inside showModal.
void runWhileFormsShow();

}  // namespace zavro::ui::qt
