#pragma once
// Everything that needs a person: message boxes, modal runs of forms, the folder
// chooser, the busy cursor, and the box that shows an error which reached the
// event dispatcher. The headless implementation answers from queues; the windowed
// one shows real dialogs.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace zavro::ui {

class Form;

enum class MessageIcon { Error, Warning, Information, Confirmation, None };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

const char* iconName(MessageIcon icon);           // "error", "warning", "information", "confirmation", "none"
const char* answerName(MessageAnswer answer);     // "ok", "yes", "no", "cancel"
const char* buttonsName(MessageButtons buttons);  // "ok", "yes-no", "yes-no-cancel"
std::optional<MessageIcon> parseIcon(std::string_view name);
std::optional<MessageButtons> parseButtons(std::string_view name);
std::optional<MessageAnswer> parseAnswer(std::string_view name);

struct Message {
  std::string text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  std::string caption;  // window title; empty for the application's own
};

struct FolderRequest {
  std::string startFolder;
  bool allowCreate = false;  // a folder name that does not exist yet may be given
};

// A failure of the interaction itself (a scripted question without an answer, a
// modal form without a handler): never shown to the user, always propagated.
class InteractionError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Interaction {
 public:
  virtual ~Interaction() = default;

  // Shows a modal message box and returns the button chosen.
  virtual MessageAnswer showMessage(const Message& message) = 0;
  // Runs a form that showModal has just shown; returns when it no longer shows.
  virtual void runModal(Form& form) = 0;
  // A form started or stopped showing (modeless or modal).
  virtual void formShown(Form& /*form*/) {}
  virtual void formHidden(Form& /*form*/) {}
  // The chosen folder, or nullopt when the user cancels. A missing folder the
  // user confirms is created by the chooser.
  virtual std::optional<std::string> chooseFolder(const FolderRequest& request) = 0;
  // The busy (hourglass) cursor; calls nest.
  virtual void pushBusyCursor() = 0;
  virtual void popBusyCursor() = 0;
  // Lets pending screen updates run; nothing to do without a screen.
  virtual void processMessages() {}
  // An error that reached the event dispatcher: an error box with its text.
  virtual void showError(const std::string& text);
};

// The interaction in force (a headless one until a host installs another).
Interaction& interaction();

// Installs an interaction for its lifetime and restores the previous one after.
class InteractionScope {
 public:
  explicit InteractionScope(Interaction& installed);
  ~InteractionScope();
  InteractionScope(const InteractionScope&) = delete;
  InteractionScope& operator=(const InteractionScope&) = delete;

 private:
  Interaction* previous_;
};

// Message boxes as the screens ask for them.
MessageAnswer messageBox(std::string text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                         std::string caption = {});

// The hourglass for a scope, restored on every path.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Runs what a user's action triggers, as the event dispatcher does: Abort ends it
// silently, an InteractionError propagates, any other error is shown in the error
// box. Afterwards a modal form whose result was set closes. True when the action
// ran to its end.
bool dispatchEvent(const std::function<void()>& action);

}  // namespace zavro::ui
