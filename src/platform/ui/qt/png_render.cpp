#include "platform/ui/qt/png_render.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>

#include "platform/ui/form.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/renderer.h"

namespace zavro::ui::qt {

QImage renderForm(Form& form, QSize size) {
  // A window of its own that never reaches the screen nor takes the focus, so a
  // live window of the same form is left alone.
  FormWindow window(form, FormWindow::Mode::DrawOnly);
  QDialog& dialog = window.dialog();
  dialog.resize(size.isEmpty() ? window.preferredSize() : size);
  dialog.show();
  QCoreApplication::processEvents();
  QImage image = dialog.grab().toImage();
  dialog.hide();
  return image;
}

bool renderToPng(Form& form, const std::string& path, std::string* error, QSize size) {
  QImage image = renderForm(form, size);
  QImageWriter writer(qs(path), "png");
  if (image.isNull() || !writer.write(image)) {
    if (error) *error = image.isNull() ? "the form could not be drawn" : ss(writer.errorString());
    return false;
  }
  return true;
}

}  // namespace zavro::ui::qt
