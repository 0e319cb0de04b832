#pragma once
// Forms: a top-level control with a caption, key preview, an active control, the
// show / modal / close protocol and the form events. Every screen derives from
// Form, builds its controls in its constructor and is made with makeForm, which
// runs the create event after construction and the destroy event before release.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/keys.h"

namespace zavro::ui {

enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No, Close };

class Form : public Control {
 public:
  Form(std::string className, std::string name);
  ~Form() override;

  // Runs the create event; makeForm calls it once the whole screen is built.
  void afterConstruction();
  // Runs the destroy event; makeForm's deleter calls it before the form goes.
  void beforeDestruction();

  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool p) { keyPreview_ = p; }

  // The control with the focus; before the form shows, the one that gets it first.
  Control* activeControl() const { return active_; }
  // Before showing: remembers the control that gets the focus on show. While
  // showing: moves the focus there (as Control::setFocus), or away from every
  // control with nullptr, which runs the exit of the focused control.
  void setActiveControl(Control* control);
  // Takes the focus away from the form's controls: the focused control writes its
  // pending input and runs its exit handling. Errors and Abort propagate, and the
  // focus then stays.
  void defocus();

  // Showing on screen (true from the start of the show event).
  bool isShowing() const { return showing_; }
  bool isModal() const { return modal_; }
  // Shows the form without waiting (show event, focus, activate).
  void show();
  // Shows the form and runs it modally until it closes; returns its modal result.
  ModalResult showModal();
  // Closes as the window's close box would: close-query, then the close event with
  // its action (Hide by default; None keeps the form open). A modal form that
  // closes without a result returns Cancel. True when the form closed.
  bool close();
  // Hides without the close protocol.
  void hide();
  // Free chosen as close action: the owner should release the form.
  bool releaseRequested() const { return releaseRequested_; }

  ModalResult modalResult() const { return modalResult_; }
  // Setting a result other than None on a modal form closes it once the current
  // event has finished (processPendingClose).
  void setModalResult(ModalResult r);
  // Runs a close requested by setModalResult. True when the form closed.
  bool processPendingClose();

  // The next control in tab order that can take the focus, after `from` (or the
  // first one), wrapping; nullptr when there is none.
  Control* findNextControl(Control* from, bool forward = true) const;
  // Moves the focus to the next (or previous) control in tab order, as Tab does.
  void selectNext(bool forward = true);

  // Enter as the framework forms handle it: a classic data grid moves its selected
  // column right (wrapping, which posts the row being edited) and keeps the key; a memo keeps the key when
  // `memoKeepsEnter`; anything else consumes the key and moves to the next control.
  void enterMovesFocus(char32_t& key, bool memoKeepsEnter);

  // A key pressed while `target` (or the active control) has the focus: popup-menu
  // shortcuts (the control's and its parents', then the form's), key-down (form
  // preview, then control), key-press (form preview, then control), then the
  // control's default handling (Tab moves the focus).
  void pressKey(ShortCut key, Control* target = nullptr);
  // A typed character through the key-press stage (form preview, then control).
  void typeChar(char32_t ch, Control* target = nullptr);

  NotifyEvent onCreate;
  NotifyEvent onShow;
  NotifyEvent onHide;
  NotifyEvent onActivate;
  NotifyEvent onDeactivate;
  CloseEvent onClose;
  CloseQueryEvent onCloseQuery;
  NotifyEvent onDestroy;

  // Runs when the form becomes the active form again (after a modal form over it closed).
  void activate();

  bool acceptsFocus() const override { return false; }
  bool canFocus() const override { return false; }
  std::optional<std::string> propertyText(std::string_view property) const override;

  // Runs the show (or hide) handler of every tab sheet on the form whose showing
  // state changed since the last call; pages call it after selecting a page.
  void updateSheetShows();

  // Forms showing now, bottom to top; the last is the active form.
  static std::vector<Form*> showingForms();
  static Form* activeForm();

 private:
  friend class Control;
  bool moveFocus(Control* target);
  void switchFocus(Control* target);
  void forgetControl(Control* control);
  void setShowing(bool showing);
  void collectTabOrder(const Control& container, std::vector<Control*>& out) const;

  bool keyPreview_ = false;
  Control* active_ = nullptr;
  bool showing_ = false;
  bool modal_ = false;
  bool pendingClose_ = false;
  bool releaseRequested_ = false;
  bool destroyed_ = false;
  ModalResult modalResult_ = ModalResult::None;
  // Focus change in progress: a focus request made inside an exit handler is kept
  // here and wins over the pending target.
  bool inExit_ = false;
  Control* exitRedirect_ = nullptr;
  bool exitRedirected_ = false;
};

struct FormDeleter {
  void operator()(Form* form) const;
};
template <class T>
using FormPtr = std::unique_ptr<T, FormDeleter>;

// Builds a form and runs its create event; releasing the pointer runs the destroy
// event first.
template <class T, class... Args>
FormPtr<T> makeForm(Args&&... args) {
  FormPtr<T> form(new T(std::forward<Args>(args)...));
  form->afterConstruction();
  return form;
}

}  // namespace zavro::ui
