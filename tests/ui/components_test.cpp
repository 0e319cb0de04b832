// Components kept in creation order with their exact class names (the read-only
// mode of the detail form walks them), found by name, and form handlers that can
// be removed and put back as values.

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/menus.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::UiTest;

class DetailLike : public Form {
 public:
  DetailLike() : Form("TF_Detail", "F_Detail") {}
  Panel& toolbarPanel = make<Panel>(this, "Panel_ToolBar");
  Toolbar& toolbar = make<Toolbar>(&toolbarPanel, "ToolBar1");
  SpeedButton& novo = make<SpeedButton>(&toolbar, "B_Novo");
  SpeedButton& grava = make<SpeedButton>(&toolbar, "B_Grava");
  ToolSeparator& separator = make<ToolSeparator>(&toolbar, "Template_Separator2");
  SpeedButton& sair = make<SpeedButton>(&toolbar, "B_Sair");
  PopupMenu& menu = make<PopupMenu>("Detail_PopupMenu");
  MenuItem& novo1 = make<MenuItem>(menu, "Novo1", "&Novo", *parseShortCut("Ins"));
  MenuItem& n1 = make<MenuItem>(menu, "N1", "-");
  Edit& edit = make<Edit>(this, "DBEdit4", "TDBEdit");
  DbGrid& grid = make<DbGrid>(this, "DBGrid3");
  DataGrid& tableView = make<DataGrid>(this, "cxGrid1");
  SpeedButton& derived = make<SpeedButton>(this, "SpeedButton1", "TSpeedButtonDerived");
};

TEST(Components, AreKeptInCreationOrderWithTheirClassNames) {
  auto form = makeForm<DetailLike>();
  std::vector<std::pair<std::string, std::string>> seen;
  for (Component* c : form->components()) seen.emplace_back(c->name(), c->className());
  std::vector<std::pair<std::string, std::string>> expected{{"Panel_ToolBar", "TPanel"},
                                                            {"ToolBar1", "TToolBar"},
                                                            {"B_Novo", "TSpeedButton"},
                                                            {"B_Grava", "TSpeedButton"},
                                                            {"Template_Separator2", "TToolButton"},
                                                            {"B_Sair", "TSpeedButton"},
                                                            {"Detail_PopupMenu", "TPopupMenu"},
                                                            {"Novo1", "TMenuItem"},
                                                            {"N1", "TMenuItem"},
                                                            {"DBEdit4", "TDBEdit"},
                                                            {"DBGrid3", "TDBGrid"},
                                                            {"cxGrid1", "TcxGrid"},
                                                            {"SpeedButton1", "TSpeedButtonDerived"}};
  EXPECT_EQ(seen, expected);
}

TEST(Components, ReadOnlySweepByExactClassNameRestoresEveryState) {
  // The detail form's saved-controls table, as the forms layer builds it.
  auto form = makeForm<DetailLike>();
  form->grava.setEnabled(false);
  struct Saved {
    Component* c;
    std::string cls;
    bool state;
  };
  std::vector<Saved> saved;
  for (Component* c : form->components()) {
    if (c->className() == "TSpeedButton" && c->name() != "B_Sair") {
      auto* b = static_cast<SpeedButton*>(c);
      saved.push_back({c, c->className(), b->enabled()});
      b->setEnabled(false);
    } else if (c->className() == "TMenuItem" && c->name() != "Sair1") {
      auto* m = static_cast<MenuItem*>(c);
      saved.push_back({c, c->className(), m->enabled()});
      m->setEnabled(false);
    } else if (c->className() == "TDBGrid") {
      auto* g = static_cast<DbGrid*>(c);
      saved.push_back({c, c->className(), g->readOnly()});
      g->setReadOnly(true);
    }
  }
  ASSERT_EQ(saved.size(), 5u);  // B_Novo, B_Grava, Novo1, N1, DBGrid3; not the derived class
  EXPECT_TRUE(form->derived.enabled());
  EXPECT_TRUE(form->sair.enabled());
  EXPECT_FALSE(form->n1.enabled());
  EXPECT_TRUE(form->grid.readOnly());
  for (const Saved& s : saved) {
    if (s.cls == "TSpeedButton") static_cast<SpeedButton*>(s.c)->setEnabled(s.state);
    if (s.cls == "TMenuItem") static_cast<MenuItem*>(s.c)->setEnabled(s.state);
    if (s.cls == "TDBGrid") static_cast<DbGrid*>(s.c)->setReadOnly(s.state);
  }
  EXPECT_TRUE(form->novo.enabled());
  EXPECT_FALSE(form->grava.enabled());
  EXPECT_FALSE(form->grid.readOnly());
}

TEST(Components, AreFoundByNameWithoutRegardToCaseAndByType) {
  auto form = makeForm<DetailLike>();
  EXPECT_EQ(form->find<SpeedButton>("b_grava"), &form->grava);
  EXPECT_EQ(form->find<Edit>("B_Grava"), nullptr);
  EXPECT_EQ(form->findComponent("nothing"), nullptr);
  EXPECT_THROW(form->get<Edit>("nothing"), std::out_of_range);
  EXPECT_EQ(form->novo.form(), form.get());
  EXPECT_EQ(form->novo.owner(), form.get());
}

TEST(Components, AReleasedComponentLeavesItsParentAndTheList) {
  auto form = makeForm<DetailLike>();
  form->release(form->grava);
  EXPECT_EQ(form->findComponent("B_Grava"), nullptr);
  EXPECT_EQ(form->toolbar.controls().size(), 3u);
}

TEST(Components, ToolbarMovesAButtonToTheLeftEnd) {
  auto form = makeForm<DetailLike>();
  form->toolbar.moveToFront(form->sair);
  std::vector<std::string> order;
  for (Control* c : form->toolbar.controls()) order.push_back(c->name());
  EXPECT_EQ(order, (std::vector<std::string>{"B_Sair", "B_Novo", "B_Grava", "Template_Separator2"}));
}

class FormEvents : public UiTest {};

TEST_F(FormEvents, TheShowHandlerCanBeRemovedAndPutBackAsAValue) {
  std::vector<std::string> log;
  auto form = makeForm<DetailLike>();
  form->onShow = [&](Component&) { log.push_back("show"); };
  NotifyEvent saved = std::move(form->onShow);
  form->onShow = nullptr;
  form->show();
  form->hide();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(form->onShow);
  form->onShow = saved;
  form->show();
  EXPECT_EQ(log, (std::vector<std::string>{"show"}));
}

TEST_F(FormEvents, CreateShowActivateCloseAndDestroyRunInOrder) {
  std::vector<std::string> log;
  {
    struct Logged : DetailLike {
      explicit Logged(std::vector<std::string>& log) {
        onCreate = [&log](Component&) { log.push_back("create"); };
        onShow = [&log](Component&) { log.push_back("show"); };
        onActivate = [&log](Component&) { log.push_back("activate"); };
        onCloseQuery = [&log](Component&, bool&) { log.push_back("closequery"); };
        onClose = [&log](Component&, CloseAction&) { log.push_back("close"); };
        onDestroy = [&log](Component&) { log.push_back("destroy"); };
      }
    };
    auto form = makeForm<Logged>(log);
    form->show();
    EXPECT_TRUE(form->close());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "activate", "closequery", "close", "destroy"}));
}

}  // namespace
}  // namespace zavro::ui
