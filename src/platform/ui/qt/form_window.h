#pragma once
// The window of one form: a dialog holding the widgets of every control of the
// form, laid out from the declared structure, following the model's changes and
// feeding the user's input back into the model.

#include <QSize>
#include <memory>

class QDialog;
class QWidget;

namespace zavro::ui {
class Control;
class Form;
}  // namespace zavro::ui

namespace zavro::ui::qt {

class Renderer;
class FormDialog;

class FormWindow {
 public:
  enum class Mode { Interactive, DrawOnly };
  explicit FormWindow(Form& form, Mode mode = Mode::Interactive);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  Form& form() const { return form_; }
  QDialog& dialog() const;
  // The widget of a control, and the one that takes its keyboard focus.
  QWidget* widgetOf(const Control& control) const;
  QWidget* focusWidgetOf(const Control& control) const;

  // A size that shows the whole form: its layout's wish, at least the form's
  // declared client size, at most the screen.
  QSize preferredSize() const;
  // Shows the window (modal over the application when the form runs modally) and
  // gives the keyboard focus to the model's active control.
  void show();
  // Stops following the model and hides (keeping where an interactive window
  // was); the window may then be deleted later.
  void retire();
  void syncFocus();

 private:
  Form& form_;
  std::unique_ptr<FormDialog> dialog_;
  std::unique_ptr<Renderer> renderer_;
  bool remembers_ = false;  // the window's place is kept when it closes
};

}  // namespace zavro::ui::qt
