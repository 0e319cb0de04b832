#include "platform/ui/headless_interaction.h"

#include "platform/ui/form.h"

namespace zavro::ui {
namespace {

bool fits(MessageAnswer answer, MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return answer == MessageAnswer::Ok;
    case MessageButtons::YesNo:
      return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
      return answer != MessageAnswer::Ok;
  }
  return false;
}

}  // namespace

MessageAnswer HeadlessInteraction::showMessage(const Message& message) {
  if (message.buttons == MessageButtons::Ok) {
    messages_.push_back({message, MessageAnswer::Ok});
    if (onMessage) onMessage(messages_.back());
    return MessageAnswer::Ok;
  }
  if (answers_.empty()) {
    messages_.push_back({message, MessageAnswer::Cancel});
    if (onMessage) onMessage(messages_.back());
    throw InteractionError("no answer queued for the question \"" + message.text + "\"");
  }
  MessageAnswer answer = answers_.front();
  answers_.pop_front();
  messages_.push_back({message, answer});
  if (onMessage) onMessage(messages_.back());
  if (!fits(answer, message.buttons))
    throw InteractionError(std::string("the answer ") + answerName(answer) + " does not fit the question \"" +
                           message.text + "\"");
  return answer;
}

void HeadlessInteraction::setModalHandler(const std::string& formClass, ModalHandler handler) {
  modalHandlers_[formClass] = std::move(handler);
}

void HeadlessInteraction::runModal(Form& form) {
  auto it = modalHandlers_.find(form.className());
  const ModalHandler& handler = it != modalHandlers_.end() ? it->second : defaultModal_;
  if (!handler) throw InteractionError("no handler for the modal form " + form.className());
  handler(form);
  if (form.isShowing()) {
    // The handler left the form open: end the run as a cancel.
    if (form.modalResult() == ModalResult::None) form.setModalResult(ModalResult::Cancel);
    form.hide();
  }
}

std::optional<std::string> HeadlessInteraction::chooseFolder(const FolderRequest& request) {
  folderRequests_.push_back(request);
  if (folders_.empty())
    throw InteractionError("no folder queued for the folder chooser at \"" + request.startFolder + "\"");
  std::optional<std::string> chosen = std::move(folders_.front());
  folders_.pop_front();
  return chosen;
}

void HeadlessInteraction::pushBusyCursor() {
  ++busyDepth_;
  ++busyCount_;
}

void HeadlessInteraction::popBusyCursor() {
  if (busyDepth_ > 0) --busyDepth_;
}

}  // namespace zavro::ui
