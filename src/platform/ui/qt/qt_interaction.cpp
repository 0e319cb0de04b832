/*
 * Carries out the model's requests to the user on Qt: message boxes built from a Message with
 * Portuguese button texts, a nested event loop for modal forms, one FormWindow per showing form,
 * the folder chooser and a counted busy cursor. Windows live in windows_, keyed by their form.
 * formShown replaces any earlier window of the form and formHidden takes the window out; both hand
 * the old window to retireLater, which parks it in retired_ until a zero-delay timer owned by
 * context_ clears that list on the next turn of the event loop.
 */
#include "platform/ui/qt/qt_interaction.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/form.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/renderer.h"

namespace zavro::ui::qt {
namespace {

// Pairs a standard button with the caption showMessage puts on it; the & marks the button's access
// key.
struct ButtonText {
  QMessageBox::StandardButton button;
  const char* text;
};

// The application speaks Portuguese; so do the buttons of its boxes.
constexpr ButtonText kButtonTexts[] = {{QMessageBox::Ok, "OK"},
                                       {QMessageBox::Yes, "&Sim"},
                                       {QMessageBox::No, "&Não"},
                                       {QMessageBox::Cancel, "Cancelar"}};

// An empty caption falls back to the application's display name, so a box never shows an empty
// title.
QString titleOf(const Message& message) {
  if (!message.caption.empty()) return qs(message.caption);
  return QGuiApplication::applicationDisplayName();
}

}  // namespace

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Confirmation:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// Yes, No and Ok map directly; any other button, NoButton included, goes to the second switch.
// Example: closing a YesNo box gives No, a YesNoCancel box gives Cancel and an Ok box gives Ok.
MessageAnswer answerOf(QMessageBox::StandardButton button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    default:
      break;
  }
  // The close box or Esc: Cancel where there is one, otherwise the safe answer.
  switch (buttons) {
    case MessageButtons::YesNoCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    case MessageButtons::Ok:
      break;
  }
  return MessageAnswer::Ok;
}

// context_ is the receiver of every retireLater timer, so a pending clear of retired_ is dropped
// once this object is destroyed.
QtInteraction::QtInteraction() : context_(std::make_unique<QObject>()) {}

QtInteraction::~QtInteraction() {
  while (busy_ > 0) popBusyCursor();
  // Each window is retired before the map is cleared; retired_ is cleared here because its pending
  // timer will not run once context_ is gone.
  for (auto& [form, window] : windows_) window->retire();
  windows_.clear();
  retired_.clear();
}

MessageAnswer QtInteraction::showMessage(const Message& message) {
  QMessageBox box(boxIcon(message.icon), titleOf(message), qs(message.text), boxButtons(message.buttons),
                  QApplication::activeWindow());
  // The message text is shown literally and is never read as rich text.
  box.setTextFormat(Qt::PlainText);
  for (const ButtonText& b : kButtonTexts)
    if (QAbstractButton* button = box.button(b.button)) button->setText(QString::fromUtf8(b.text));
  // With only OK, Esc counts as clicking OK.
  if (message.buttons == MessageButtons::Ok) box.setEscapeButton(QMessageBox::Ok);
  if (onMessageBox) onMessageBox(box);
  box.exec();
  // No clicked button becomes NoButton, which answerOf turns into the fallback answer of the
  // button set.
  auto* clicked = box.clickedButton();
  return answerOf(clicked ? box.standardButton(clicked) : QMessageBox::NoButton, message.buttons);
}

void QtInteraction::runModal(Form& form) {
  // A form that is not showing would never quit the loop, so there is nothing to wait for.
  if (!form.isShowing()) return;
  QEventLoop loop;
  int hook = form.addChangeHook([&loop, &form](Control&, Property what) {
    if (what == Property::Showing && !form.isShowing()) loop.quit();
  });
  // The guard removes the hook on every way out of the function, including an exception from exec.
  struct Unhook {
    Form& form;
    int hook;
    ~Unhook() { form.removeChangeHook(hook); }
  } unhook{form, hook};
  loop.exec(QEventLoop::DialogExec);
}

void QtInteraction::formShown(Form& form) {
  // operator[] creates an empty slot for a form seen for the first time; an existing window is
  // retired, so showing again always builds a fresh window.
  auto& slot = windows_[&form];
  if (slot) retireLater(std::move(slot));
  slot = std::make_unique<FormWindow>(form);
  slot->show();
}

void QtInteraction::formHidden(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  std::unique_ptr<FormWindow> window = std::move(it->second);
  // The window leaves the map before it is retired, so windowOf no longer finds it while it winds
  // down.
  windows_.erase(it);
  window->retire();
  retireLater(std::move(window));
  // The form below gets the keyboard focus back.
  if (Form* top = Form::activeForm())
    if (FormWindow* below = windowOf(*top)) {
      below->dialog().activateWindow();
      below->syncFocus();
    }
}

void QtInteraction::retireLater(std::unique_ptr<FormWindow> window) {
  // The window may be in the middle of one of its own events: delete it afterwards.
  retired_.push_back(std::move(window));
  // Every call schedules its own clear; clearing an already empty list does nothing.
  QTimer::singleShot(0, context_.get(), [this] { retired_.clear(); });
}

FormWindow* QtInteraction::windowOf(const Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

std::optional<std::string> QtInteraction::chooseFolder(const FolderRequest& request) {
  QFileDialog::Options options = QFileDialog::ShowDirsOnly;
  // Without permission to create, the dialog is opened read-only.
  if (!request.allowCreate) options |= QFileDialog::ReadOnly;
  QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString(),
                                                     qs(request.startFolder), options);
  // An empty result means the user cancelled.
  if (folder.isEmpty()) return std::nullopt;
  return ss(folder);
}

void QtInteraction::pushBusyCursor() {
  // busy_ counts pushes so that pops never exceed them and Qt's override cursor stack stays
  // balanced; the destructor pops whatever is left.
  ++busy_;
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtInteraction::popBusyCursor() {
  if (busy_ == 0) return;
  --busy_;
  QApplication::restoreOverrideCursor();
}

void QtInteraction::processMessages() {
  QCoreApplication::processEvents();
}

void QtInteraction::showError(const std::string& text) {
  // An error box with only OK; its answer is not needed.
  showMessage(Message{text, MessageIcon::Error, MessageButtons::Ok, {}});
}

}  // namespace zavro::ui::qt
