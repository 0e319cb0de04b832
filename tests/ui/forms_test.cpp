// Modal runs and the close protocol, the event dispatcher (silent Abort, error
// box for other errors), the busy cursor and the headless interaction's queues.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/abort.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/user_input.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::UiTest;

class Dialog : public Form {
 public:
  // The class name "TF_Dialog" is the key that `headless.setModalHandler` looks up. Giving B_OK
  // the result Ok lets one click end a modal run with that result.
  Dialog() : Form("TF_Dialog", "F_Dialog") { ok.modalResult = ModalResult::Ok; }
  Edit& edit = make<Edit>(this, "Edit1");
  Button& ok = make<Button>(this, "B_OK");
};

class ModalRuns : public UiTest {};

// The click handler records `isShowing()` while it runs. Seeing true there and false afterwards
// shows that the button's result closes the form only once its onClick has returned.
TEST_F(ModalRuns, AButtonWithAResultClosesTheFormAfterItsClickHandler) {
  auto dialog = makeForm<Dialog>();
  bool showingDuringClick = false;
  dialog->ok.onClick = [&](Component&) { showingDuringClick = dialog->isShowing(); };
  // The handler stands in for the user during `showModal()`. It is called with the form whose
  // class name matches, and the run ends when it returns.
  headless.setModalHandler("TF_Dialog", [](Form& f) { user::click(f.get<Button>("B_OK")); });
  EXPECT_EQ(dialog->showModal(), ModalResult::Ok);
  EXPECT_TRUE(showingDuringClick);
  EXPECT_FALSE(dialog->isShowing());
  EXPECT_FALSE(dialog->isModal());
}

// One close attempt: what onCloseQuery answers, what onClose sets as the action, and whether the
// close box is expected to close the form. `name` becomes the test-name suffix.
struct CloseCase {
  const char* name;
  bool allowCloseQuery;
  CloseAction action;
  bool closes;
};

class CloseProtocol : public UiTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseProtocol, CloseQueryAndCloseActionDecide) {
  const CloseCase& c = GetParam();
  auto dialog = makeForm<Dialog>();
  dialog->onCloseQuery = [&](Component&, bool& canClose) { canClose = c.allowCloseQuery; };
  dialog->onClose = [&](Component&, CloseAction& action) { action = c.action; };
  // Both flags start true. `closedByButton` is only checked when the close is refused, and only
  // that path assigns it.
  bool closedByBox = true, closedByButton = true;
  headless.setModalHandler("TF_Dialog", [&](Form& f) {
    // The close counts only if `user::close` reports success and the form has actually stopped
    // showing.
    closedByBox = user::close(f) && !f.isShowing();
    // This branch runs only when the close was refused. It checks that a button with a result is
    // refused the same way, then removes both handlers so the plain `close()` can end the run.
    if (f.isShowing()) {
      user::click(f.get<Button>("B_OK"));
      closedByButton = !f.isShowing();
      f.onCloseQuery = nullptr;  // let the run end
      f.onClose = nullptr;
      f.close();
    }
  });
  ModalResult result = dialog->showModal();
  EXPECT_EQ(closedByBox, c.closes);
  if (c.closes) {
    // In the refused case the run ends through the plain `f.close()`, not the refused B_OK click,
    // so Cancel is expected there as well.
    EXPECT_EQ(result, ModalResult::Cancel);  // the close box returns no result
  } else {
    EXPECT_FALSE(closedByButton);  // a refused close also keeps a button's result from closing
    EXPECT_EQ(result, ModalResult::Cancel);
  }
}

// Closing needs both a permitting query and an action other than None. Hide and Free close; a
// refusing query or None keeps the form open.
INSTANTIATE_TEST_SUITE_P(Forms, CloseProtocol,
                         ::testing::Values(CloseCase{"hide", true, CloseAction::Hide, true},
                                           CloseCase{"free", true, CloseAction::Free, true},
                                           CloseCase{"query_refuses", false, CloseAction::Hide, false},
                                           CloseCase{"action_none", true, CloseAction::None, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModalRuns, TheFormBelowIsActivatedAgainWhenTheModalFormCloses) {
  auto owner = makeForm<Dialog>();
  int activations = 0;
  // `show()` activates the owner once, giving 1. The second activation, giving 2, must come from
  // the modal dialog closing.
  owner->onActivate = [&](Component&) { ++activations; };
  owner->show();
  EXPECT_EQ(activations, 1);
  auto dialog = makeForm<Dialog>();
  headless.setModalHandler("TF_Dialog", [&](Form& f) {
    EXPECT_EQ(Form::activeForm(), &f);
    f.close();
  });
  dialog->showModal();
  EXPECT_EQ(Form::activeForm(), owner.get());
  EXPECT_EQ(activations, 2);
}

TEST_F(ModalRuns, AnErrorInTheShowHandlerEndsTheRunAndPropagates) {
  auto dialog = makeForm<Dialog>();
  // The throw comes from onShow, before the modal handler would run. The form must be left neither
  // showing nor modal.
  dialog->onShow = [](Component&) { throw std::runtime_error("falhou"); };
  headless.setModalHandler("TF_Dialog", [](Form&) { FAIL() << "the run must not start"; });
  EXPECT_THROW(dialog->showModal(), std::runtime_error);
  EXPECT_FALSE(dialog->isShowing());
  EXPECT_FALSE(dialog->isModal());
}

// No handler is registered for TF_Dialog here, so `showModal` raises InteractionError and leaves
// the form hidden.
TEST_F(ModalRuns, AModalFormWithoutHandlerIsAnInteractionError) {
  auto dialog = makeForm<Dialog>();
  EXPECT_THROW(dialog->showModal(), InteractionError);
  EXPECT_FALSE(dialog->isShowing());
}

TEST_F(ModalRuns, AHandlerThatLeavesTheFormOpenEndsTheRunAsCancel) {
  auto dialog = makeForm<Dialog>();
  headless.setModalHandler("TF_Dialog", [](Form&) {});
  EXPECT_EQ(dialog->showModal(), ModalResult::Cancel);
  EXPECT_FALSE(dialog->isShowing());
}

class Dispatch : public UiTest {};

// `dispatchEvent` returns false for both db::Abort and other errors, but only the other errors
// produce an Error box with an Ok button showing the exception text. A normal return gives true.
// InteractionError is not caught and reaches the caller.
TEST_F(Dispatch, AbortIsSilentOtherErrorsAreShownInTheErrorBox) {
  EXPECT_FALSE(dispatchEvent([] { throw db::Abort(); }));
  EXPECT_TRUE(headless.messages().empty());
  EXPECT_FALSE(dispatchEvent([] { throw std::runtime_error("ORA-00001: unique constraint violated"); }));
  ASSERT_EQ(headless.messages().size(), 1u);
  EXPECT_EQ(headless.messages()[0].message.text, "ORA-00001: unique constraint violated");
  EXPECT_EQ(headless.messages()[0].message.icon, MessageIcon::Error);
  EXPECT_EQ(headless.messages()[0].message.buttons, MessageButtons::Ok);
  EXPECT_TRUE(dispatchEvent([] {}));
  EXPECT_THROW(dispatchEvent([] { throw InteractionError("script"); }), InteractionError);
}

TEST_F(Dispatch, TheBusyCursorIsRestoredOnEveryPath) {
  // Both cursors are released while the exception unwinds the lambda. Depth 0 shows nothing stayed
  // busy, and a count of 2 shows each BusyCursor raised the cursor once.
  dispatchEvent([] {
    BusyCursor busy;
    BusyCursor nested;
    throw std::runtime_error("x");
  });
  EXPECT_EQ(headless.busyDepth(), 0);
  EXPECT_EQ(headless.busyCount(), 2);
}

TEST_F(Dispatch, QuestionsTakeQueuedAnswersAndOkBoxesTakeNone) {
  // The queued No is not used by the Ok-only warning box, which answers Ok itself and leaves one
  // answer pending for the Yes/No/Cancel question.
  headless.queueAnswer(MessageAnswer::No);
  EXPECT_EQ(messageBox("aviso", MessageIcon::Warning), MessageAnswer::Ok);
  EXPECT_EQ(headless.pendingAnswers(), 1u);
  EXPECT_EQ(messageBox("Dados alterados. Deseja gravar o registro?", MessageIcon::Confirmation,
                       MessageButtons::YesNoCancel),
            MessageAnswer::No);
  headless.queueAnswer(MessageAnswer::Cancel);
  EXPECT_THROW(messageBox("Deseja excluir registro?", MessageIcon::Confirmation, MessageButtons::YesNo),
               InteractionError);  // Cancel does not fit a Yes/No question
  EXPECT_THROW(messageBox("sem resposta?", MessageIcon::Confirmation, MessageButtons::YesNo),
               InteractionError);
  // All four boxes are recorded, including the two that threw. Entry 1 is the question that took
  // the queued No.
  ASSERT_EQ(headless.messages().size(), 4u);
  EXPECT_EQ(headless.messages()[1].answer, MessageAnswer::No);
}

TEST_F(Dispatch, TheFolderChooserAnswersFromItsQueueAndRecordsTheRequest) {
  // Queued answers are consumed in order: first the folder, then nullopt, which reads as a
  // cancelled chooser. A third request finds the queue empty and throws.
  headless.queueFolder(std::string("/dados/exportacao"));
  headless.queueFolder(std::nullopt);
  EXPECT_EQ(interaction().chooseFolder({"/inicio", true}), std::optional<std::string>("/dados/exportacao"));
  EXPECT_EQ(interaction().chooseFolder({"/inicio", true}), std::nullopt);
  ASSERT_EQ(headless.folderRequests().size(), 2u);
  EXPECT_EQ(headless.folderRequests()[0].startFolder, "/inicio");
  EXPECT_TRUE(headless.folderRequests()[0].allowCreate);
  EXPECT_THROW(interaction().chooseFolder({"/x", false}), InteractionError);
}

TEST_F(Dispatch, ChangeHooksSeeEveryChangeOfState) {
  auto dialog = makeForm<Dialog>();
  std::vector<std::string> seen;
  // The hook reports each property change as "name property". It is removed before `setVisible`,
  // so that change must not appear.
  int id = dialog->edit.addChangeHook(
      [&](Control& c, Property p) { seen.push_back(c.name() + " " + propertyName(p)); });
  dialog->show();
  dialog->edit.setText("abc");
  dialog->edit.setEnabled(false);
  dialog->edit.setColor(Color::ButtonFace);
  dialog->edit.removeChangeHook(id);
  dialog->edit.setVisible(false);
  // The first two entries come from `show()`, which reports focus and selection for Edit1 before
  // the explicit setters run.
  EXPECT_EQ(seen, (std::vector<std::string>{"Edit1 focus", "Edit1 selection", "Edit1 text", "Edit1 enabled",
                                            "Edit1 color"}));
}

}  // namespace
}  // namespace zavro::ui
