#pragma once
// Pictures of forms without a display: renders a form (showing or not) into a PNG
// file under any platform plugin, the offscreen one included.

#include <QSize>
#include <string>

class QImage;

namespace zavro::ui {
class Form;
}

namespace zavro::ui::qt {

// The form as its window shows it now (its own window size when `size` is empty).
QImage renderForm(Form& form, QSize size = {});

// Writes the picture of the form to a PNG file. False, with the reason in
// `error` when given, when the file cannot be written.
bool renderToPng(Form& form, const std::string& path, std::string* error = nullptr, QSize size = {});

}  // namespace zavro::ui::qt
