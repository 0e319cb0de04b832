// Headless presentation under a script: the script driver runs the screens; every
// message box is printed. The script starts when the modal list form shows, or at
// RUN: for a screen shown without modality, or after a modal screen that did not
// show (the script then finds no form and the boxes shown instead).

#include <iostream>

#include "frame/host_presentation.h"
#include "frame/script_context.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_interaction.h"
#include "platform/ui/script/script_driver.h"

namespace zavro::frame {

namespace {

class ScriptPresentation : public HostPresentation {
 public:
  explicit ScriptPresentation(ZavroHostSession& s)
      : HostPresentation(s), script_(s.script ? std::string(s.script, s.scriptLength) : std::string()) {
    screen_.onMessage = [](const ui::ShownMessage& shown) {
      std::cout << "message " << ui::iconName(shown.message.icon) << ": " << shown.message.text << std::endl;
    };
    // The modal list form is where the script starts.
    screen_.setModalHandler("TF_ParametrosVenda", [this](ui::Form& form) { runScript(&form); });
  }

  bool run() override {
    if (session_.scriptResult == -1) runScript(nullptr);
    return session_.scriptResult == 0;
  }

 private:
  void runScript(ui::Form* modalForm) {
    if (session_.scriptResult == -1) {
      ui::ScriptDriver driver(screen_, std::cout, &context_);
      // Every box of the session can be expected, those shown before the script
      // started included (the clock warning shown instead of the screen).
      driver.expectMessagesFrom(0);
      const ui::ScriptResult result = driver.run(script_);
      session_.scriptResult = result.ok ? 0 : 1;
      if (!result.ok)
        fail("the script failed at line " + std::to_string(result.line) + ": " + result.message);
    }
    // A modal run ends only when its form no longer shows.
    if (modalForm && modalForm->isShowing() && !modalForm->close()) modalForm->hide();
  }

  std::string script_;
  ui::HeadlessInteraction screen_;
  ui::InteractionScope scope_{screen_};
  SessionScriptContext context_;
};

}  // namespace

std::unique_ptr<HostPresentation> makeScriptPresentation(ZavroHostSession& session) {
  return std::make_unique<ScriptPresentation>(session);
}

}  // namespace zavro::frame
