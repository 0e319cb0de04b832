#include "platform/ui/interaction.h"

#include "platform/db/abort.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_interaction.h"

namespace zavro::ui {
namespace {

Interaction*& current() {
  static Interaction* installed = nullptr;
  return installed;
}

// Closes modal forms whose result an event set, as the modal loop does after
// each message.
void closePendingModalForms() {
  for (Form* form : Form::showingForms()) {
    try {
      form->processPendingClose();
    } catch (const db::Abort&) {
    } catch (const InteractionError&) {
      throw;
    } catch (const std::exception& e) {
      interaction().showError(e.what());
    }
  }
}

}  // namespace

const char* iconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return "error";
    case MessageIcon::Warning:
      return "warning";
    case MessageIcon::Information:
      return "information";
    case MessageIcon::Confirmation:
      return "confirmation";
    case MessageIcon::None:
      break;
  }
  return "none";
}

const char* answerName(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok:
      return "ok";
    case MessageAnswer::Yes:
      return "yes";
    case MessageAnswer::No:
      return "no";
    case MessageAnswer::Cancel:
      break;
  }
  return "cancel";
}

const char* buttonsName(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return "yes-no";
    case MessageButtons::YesNoCancel:
      return "yes-no-cancel";
    case MessageButtons::Ok:
      break;
  }
  return "ok";
}

std::optional<MessageButtons> parseButtons(std::string_view name) {
  for (MessageButtons b : {MessageButtons::Ok, MessageButtons::YesNo, MessageButtons::YesNoCancel})
    if (name == buttonsName(b)) return b;
  return std::nullopt;
}

std::optional<MessageIcon> parseIcon(std::string_view name) {
  for (MessageIcon i : {MessageIcon::Error, MessageIcon::Warning, MessageIcon::Information,
                        MessageIcon::Confirmation, MessageIcon::None})
    if (name == iconName(i)) return i;
  return std::nullopt;
}

std::optional<MessageAnswer> parseAnswer(std::string_view name) {
  for (MessageAnswer a : {MessageAnswer::Ok, MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel})
    if (name == answerName(a)) return a;
  return std::nullopt;
}

void Interaction::showError(const std::string& text) {
  showMessage(Message{text, MessageIcon::Error, MessageButtons::Ok, {}});
}

Interaction& interaction() {
  static HeadlessInteraction fallback;
  return current() ? *current() : fallback;
}

InteractionScope::InteractionScope(Interaction& installed) : previous_(current()) {
  current() = &installed;
}

InteractionScope::~InteractionScope() {
  current() = previous_;
}

MessageAnswer messageBox(std::string text, MessageIcon icon, MessageButtons buttons, std::string caption) {
  return interaction().showMessage(Message{std::move(text), icon, buttons, std::move(caption)});
}

BusyCursor::BusyCursor() {
  interaction().pushBusyCursor();
}

BusyCursor::~BusyCursor() {
  interaction().popBusyCursor();
}

bool dispatchEvent(const std::function<void()>& action) {
  bool completed = false;
  try {
    action();
    completed = true;
  } catch (const db::Abort&) {
  } catch (const InteractionError&) {
    throw;
  } catch (const std::exception& e) {
    interaction().showError(e.what());
  }
  closePendingModalForms();
  return completed;
}

}  // namespace zavro::ui
