#pragma once
// The windowed interaction: message boxes as real dialogs, each showing form in a
// window of its own, modal runs in a local event loop until the form closes, the
// folder chooser, the busy cursor and the error box of the event dispatcher.
//
// Install it with an InteractionScope after the QApplication exists:
//   QApplication app(argc, argv);
//   zavro::ui::qt::setupApplication(app);
//   zavro::ui::qt::QtInteraction windows;
//   zavro::ui::InteractionScope scope(windows);
//   form->showModal();                      // or form->show(); runEventLoop();

#include <QMessageBox>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/interaction.h"

class QObject;

namespace zavro::ui::qt {

class FormWindow;

class QtInteraction : public Interaction {
 public:
  QtInteraction();
  ~QtInteraction() override;

  MessageAnswer showMessage(const Message& message) override;
  void runModal(Form& form) override;
  void formShown(Form& form) override;
  void formHidden(Form& form) override;
  std::optional<std::string> chooseFolder(const FolderRequest& request) override;
  void pushBusyCursor() override;
  void popBusyCursor() override;
  void processMessages() override;
  void showError(const std::string& text) override;

  // The window of a showing form (nullptr when it has none).
  FormWindow* windowOf(const Form& form) const;

  // Called with each message box just before it runs (tests answer it from here).
  std::function<void(QMessageBox& box)> onMessageBox;

 private:
  void retireLater(std::unique_ptr<FormWindow> window);

  std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
  std::vector<std::unique_ptr<FormWindow>> retired_;
  std::unique_ptr<QObject> context_;
  int busy_ = 0;
};

// The box a message shows: its icon, its buttons and its exact text.
// Answers map back from the standard buttons.
QMessageBox::Icon boxIcon(MessageIcon icon);
QMessageBox::StandardButtons boxButtons(MessageButtons buttons);
MessageAnswer answerOf(QMessageBox::StandardButton button, MessageButtons buttons);

}  // namespace zavro::ui::qt
