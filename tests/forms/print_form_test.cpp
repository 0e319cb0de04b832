// The print form's click guard: a second click while the action runs is ignored,
// and an action that fails leaves the next click working.

#include "forms/print_form.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/edits.h"
#include "platform/ui/headless_interaction.h"
#include "platform/ui/interaction.h"

namespace zavro::forms::testing {
namespace {

class TF_Relatorio : public TF_Print_FormXE {
 public:
  TF_Relatorio() : TF_Print_FormXE("TF_Relatorio", "F_Relatorio"), Edit1(make<ui::Edit>(this, "Edit1")) {
    B_Visualiza.onClick = [this](ui::Component& sender) { Visualiza(sender); };
  }
  std::function<void(ui::Component&)> action;
  int runs = 0;
  ui::Edit& Edit1;

 private:
  void Visualiza(ui::Component& sender) {
    ++runs;
    if (action) action(sender);
  }
};

class PrintFormTest : public ::testing::Test {
 protected:
  PrintFormTest() : scope(ui) {}
  static bool click(ui::Control& c) {
    return ui::dispatchEvent([&] { c.userClick(); });
  }
  ui::HeadlessInteraction ui;
  ui::InteractionScope scope;
};

TEST_F(PrintFormTest, ADoubleClickOnVisualizaRunsTheActionOnce) {
  auto form = ui::makeForm<TF_Relatorio>();
  form->show();
  bool markWhileRunning = false;
  form->action = [&](ui::Component& sender) {
    EXPECT_EQ(&sender, &form->B_Visualiza);
    markWhileRunning = form->BotaoClicado;
    click(form->B_Visualiza);  // the second click of the double click arrives meanwhile
  };
  EXPECT_TRUE(click(form->B_Visualiza));
  EXPECT_EQ(form->runs, 1);
  EXPECT_TRUE(markWhileRunning);
  EXPECT_FALSE(form->BotaoClicado);
  EXPECT_TRUE(ui.messages().empty());
  form->hide();
}

TEST_F(PrintFormTest, AnErrorInTheActionClearsTheGuard) {
  auto form = ui::makeForm<TF_Relatorio>();
  form->show();
  form->action = [](ui::Component&) { throw std::runtime_error("relatório sem dados"); };
  EXPECT_FALSE(click(form->B_Visualiza));
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].message.text, "relatório sem dados");
  EXPECT_FALSE(form->BotaoClicado);

  form->action = nullptr;
  EXPECT_TRUE(click(form->B_Visualiza));
  EXPECT_EQ(form->runs, 2);
  form->hide();
}

TEST_F(PrintFormTest, PendingInputReachesItsFieldBeforeTheAction) {
  auto form = ui::makeForm<TF_Relatorio>();
  form->show();
  int exits = 0;
  form->Edit1.onExit = [&](ui::Component&) { ++exits; };
  ASSERT_TRUE(form->Edit1.setFocus());
  bool exitedFirst = false;
  form->action = [&](ui::Component&) { exitedFirst = exits == 1; };
  EXPECT_TRUE(click(form->B_Visualiza));
  EXPECT_TRUE(exitedFirst);
  form->hide();
}

TEST_F(PrintFormTest, ImprimeWithoutAnActionDoesNothingAndSairCloses) {
  auto form = ui::makeForm<TF_Relatorio>();
  form->show();
  EXPECT_TRUE(click(form->B_Imprime));
  EXPECT_EQ(form->runs, 0);
  EXPECT_FALSE(form->B_Exportar.visible());
  EXPECT_FALSE(form->B_Envia.visible());
  click(form->B_Sair);
  EXPECT_FALSE(form->isShowing());
}

}  // namespace
}  // namespace zavro::forms::testing
