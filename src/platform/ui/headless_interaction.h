#pragma once
// The interaction without a screen, for tests, scripts and the headless host:
// records every message box and answers questions from a queue; modal forms are
// run by handlers registered per form class; the folder chooser answers from a
// queue; the busy cursor is counted.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/interaction.h"

namespace zavro::ui {

struct ShownMessage {
  Message message;
  MessageAnswer answer;
};

class HeadlessInteraction : public Interaction {
 public:
  using ModalHandler = std::function<void(Form& form)>;

  // Queues the answer for the next box that asks a question. An OK-only box takes
  // no answer from the queue.
  void queueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
  std::size_t pendingAnswers() const { return answers_.size(); }
  void clearAnswers() { answers_.clear(); }

  // Every box shown so far, oldest first (error boxes of the dispatcher included).
  const std::vector<ShownMessage>& messages() const { return messages_; }
  void clearMessages() { messages_.clear(); }
  // Called for each box as it is shown (the script driver prints it).
  std::function<void(const ShownMessage&)> onMessage;

  // Handler that runs a modal form of this class; it drives the form and closes it.
  void setModalHandler(const std::string& formClass, ModalHandler handler);
  // Handler for classes without their own; without any, a modal run is an error.
  void setDefaultModalHandler(ModalHandler handler) { defaultModal_ = std::move(handler); }

  void queueFolder(std::optional<std::string> folder) { folders_.push_back(std::move(folder)); }
  const std::vector<FolderRequest>& folderRequests() const { return folderRequests_; }

  int busyDepth() const { return busyDepth_; }
  int busyCount() const { return busyCount_; }  // how many times the cursor was pushed

  MessageAnswer showMessage(const Message& message) override;
  void runModal(Form& form) override;
  std::optional<std::string> chooseFolder(const FolderRequest& request) override;
  void pushBusyCursor() override;
  void popBusyCursor() override;

 private:
  std::deque<MessageAnswer> answers_;
  std::vector<ShownMessage> messages_;
  std::map<std::string, ModalHandler> modalHandlers_;
  ModalHandler defaultModal_;
  std::deque<std::optional<std::string>> folders_;
  std::vector<FolderRequest> folderRequests_;
  int busyDepth_ = 0;
  int busyCount_ = 0;
};

}  // namespace zavro::ui
