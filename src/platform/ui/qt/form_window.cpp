#include "platform/ui/qt/form_window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/interaction.h"
#include "platform/ui/qt/key_input.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/qt/window_memory.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {

// The top-level widget of a form. The close box and keys that reach the window
// itself go to the model; the window never closes on its own.
class FormDialog : public QDialog {
 public:
  // Set once the renderer exists; the window owns both.
  Renderer* renderer_ = nullptr;

  explicit FormDialog(Form& form) : form_(form) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(false);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (!renderer_ || renderer_->detached() || !form_.isShowing()) return;
    Form* form = &form_;
    renderer_->run([form] { return user::close(*form); });
  }
  void reject() override {}
  void keyPressEvent(QKeyEvent* event) override {
    std::optional<ShortCut> key = shortCutOf(*event);
    if (!key || !renderer_ || renderer_->detached() || !form_.isShowing()) return;
    Form* form = &form_;
    ShortCut pressed = *key;
    renderer_->run([form, pressed] { return dispatchEvent([form, pressed] { form->pressKey(pressed); }); });
  }

 private:
  Form& form_;
};

FormWindow::FormWindow(Form& form, Mode mode) : form_(form) {
  dialog_ = std::make_unique<FormDialog>(form);
  renderer_ = std::make_unique<Renderer>(form, *dialog_);
  dialog_->renderer_ = renderer_.get();
  renderer_->setDrawOnly(mode == Mode::DrawOnly);
  renderer_->build();
  if (mode == Mode::DrawOnly) dialog_->setAttribute(Qt::WA_DontShowOnScreen);
  dialog_->resize(preferredSize());
  // A window the user sees comes back where the user left it.
  remembers_ = mode == Mode::Interactive && windowPlacesKept();
  if (remembers_) restoreWindow(*dialog_, form.className());
}

FormWindow::~FormWindow() {
  // Widgets going away may still signal: stop following the model first.
  renderer_->detach();
  dialog_->renderer_ = nullptr;
  dialog_.reset();
  renderer_.reset();
}

QDialog& FormWindow::dialog() const {
  return *dialog_;
}

QWidget* FormWindow::widgetOf(const Control& control) const {
  return renderer_->widgetOf(control);
}

QWidget* FormWindow::focusWidgetOf(const Control& control) const {
  return renderer_->focusWidgetOf(control);
}

QSize FormWindow::preferredSize() const {
  QSize hint = dialog_->sizeHint().expandedTo(dialog_->minimumSizeHint());
  // Declared sizes are for a smaller font than ours.
  QSize declared(form_.width() * 6 / 5, form_.height() * 6 / 5);
  QSize size = hint.expandedTo(declared).expandedTo(QSize(320, 160));
  if (QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  return size;
}

void FormWindow::show() {
  dialog_->setWindowModality(form_.isModal() ? Qt::ApplicationModal : Qt::NonModal);
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
  renderer_->syncFocus();
}

void FormWindow::retire() {
  if (remembers_ && dialog_->isVisible()) rememberWindow(*dialog_, form_.className());
  renderer_->detach();
  dialog_->hide();
}

void FormWindow::syncFocus() {
  renderer_->syncFocus();
}

}  // namespace zavro::ui::qt
