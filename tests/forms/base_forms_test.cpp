// The root form's frame and Enter key, the single form's close commands, and the
// list form's buttons following MainTable.

#include <gtest/gtest.h>

#include <type_traits>

#include "forms/global_form.h"
#include "forms/print_form.h"
#include "forms_fixture.h"
#include "platform/ui/interaction.h"
#include "test_forms.h"

namespace zavro::forms::testing {
namespace {

// A root form with two edits, a memo and a classic grid over three fields.
template <class Base>
class EnterForm : public Base {
 public:
  explicit EnterForm(db::DataSource& source)
      : Base(),
        Edit1(this->template make<ui::Edit>(this, "Edit1")),
        Edit2(this->template make<ui::Edit>(this, "Edit2")),
        Memo1(this->template make<ui::Memo>(this, "Memo1")),
        DBGrid1(this->template make<ui::DbGrid>(this, "DBGrid1")) {
    DBGrid1.setDataSource(&source);
  }
  ~EnterForm() override { this->releaseComponents(); }
  ui::Edit& Edit1;
  ui::Edit& Edit2;
  ui::Memo& Memo1;
  ui::DbGrid& DBGrid1;
};

class BaseFormsTest : public FormsTest {
 protected:
  // Enter pressed in `control` of `form`: where the focus goes, the grid column and
  // whether a line break reached the memo.
  template <class FormT>
  void pressEnterIn(FormT& form, ui::Control& control) {
    ASSERT_TRUE(control.setFocus());
    form.pressKey(ui::ShortCut{ui::vk::Return});
  }
};

TEST_F(BaseFormsTest, RootFormHasTheFrameAndCaption) {
  auto form = ui::makeForm<TCF_Global_FormXE>();
  EXPECT_EQ(form->caption(), "<Inserir um Título>");
  EXPECT_TRUE(form->keyPreview());
  for (const char* name : {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Template_Separator1",
                           "Panel_Separator_1", "Bevel_Panel"})
    EXPECT_NE(form->findComponent(name), nullptr) << name;
  EXPECT_EQ(form->get<ui::Panel>("Panel_ToolBar").height(), 37);
}

template <class T>
class EnterKey : public BaseFormsTest {};
using EnterForms = ::testing::Types<TCF_Global_FormXE, TCF_DetailGridXE, TF_Print_FormXE>;
TYPED_TEST_SUITE(EnterKey, EnterForms);

TYPED_TEST(EnterKey, MovesToTheNextControlAndWrapsGridColumns) {
  db::Query items(&this->connection);
  items.setSql("SELECT CODIGO, DESCRICAO, GRUPO FROM ZAVRO_VEN.ITEM");
  db::DataSource source(&items);
  items.open();
  auto form = ui::makeForm<EnterForm<TypeParam>>(source);
  form->show();

  this->pressEnterIn(*form, form->Edit1);
  EXPECT_TRUE(form->Edit2.focused());

  ASSERT_TRUE(form->DBGrid1.setFocus());
  form->DBGrid1.setSelectedIndex(1);
  form->pressKey(ui::ShortCut{ui::vk::Return});
  EXPECT_EQ(form->DBGrid1.selectedIndex(), 2);
  form->pressKey(ui::ShortCut{ui::vk::Return});
  EXPECT_EQ(form->DBGrid1.selectedIndex(), 0);  // wrapped to the first column
  EXPECT_TRUE(form->DBGrid1.focused());

  // The root form treats a memo like any control; the detail and print forms let
  // Enter break the line.
  this->pressEnterIn(*form, form->Memo1);
  const bool memoKeepsEnter = !std::is_same_v<TypeParam, TCF_Global_FormXE>;
  EXPECT_EQ(form->Memo1.focused(), memoKeepsEnter);
  EXPECT_EQ(form->Memo1.text().empty(), !memoKeepsEnter);
  form->hide();
}

TEST_F(BaseFormsTest, SingleFormHidesFilterItemsAndClosesFromButtonAndShortcut) {
  for (const char* how : {"button", "shortcut"}) {
    auto form = ui::makeForm<TCF_Single_FormXE>();
    EXPECT_EQ(form->caption(), "<coloque um título aqui>");
    EXPECT_FALSE(form->get<ui::MenuItem>("Localizar").visible());
    EXPECT_FALSE(form->get<ui::MenuItem>("LimparFiltro").visible());
    EXPECT_EQ(form->B_Sair.hint(), "Fechar a janela");
    form->show();
    if (std::string(how) == "button")
      form->B_Sair.userClick();
    else
      form->pressKey(*ui::parseShortCut("Ctrl+F4"));
    EXPECT_FALSE(form->isShowing()) << how;
  }
}

class ListFormTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    list = ui::makeForm<TF_ItemLista>(connection);
  }
  void TearDown() override { list.reset(); }

  // Enabled state of Altera, Exclui, Imprime and their menu items, in that order.
  std::vector<bool> recordCommands() const {
    return {list->btnAltera.enabled(),
            list->btnExclui.enabled(),
            list->btnImprime.enabled(),
            list->get<ui::MenuItem>("Altera1").enabled(),
            list->get<ui::MenuItem>("Exclui1").enabled(),
            list->get<ui::MenuItem>("Imprime1").enabled()};
  }
  ui::FormPtr<TF_ItemLista> list;
};

TEST_F(ListFormTest, ButtonsFollowWhetherMainTableHasARecord) {
  const std::vector<bool> on(6, true), off(6, false);
  list->MainTable.setSql(
      "SELECT CODIGO, DESCRICAO, GRUPO FROM ZAVRO_VEN.ITEM WHERE GRUPO = 9 ORDER BY CODIGO");
  list->MainTable.open();
  EXPECT_EQ(recordCommands(), off);
  EXPECT_TRUE(list->btnNovo.enabled());
  EXPECT_TRUE(list->get<ui::MenuItem>("Novo1").enabled());

  list->MainTable.append();
  list->MainTable.fieldByName("CODIGO").setAsInteger(90);
  list->MainTable.fieldByName("GRUPO").setAsInteger(9);
  list->MainTable.post();
  EXPECT_EQ(recordCommands(), on);

  list->MainTable.deleteRecord();
  EXPECT_EQ(recordCommands(), off);
}

TEST_F(ListFormTest, AHiddenButtonKeepsItsState) {
  list->btnImprime.setVisible(false);
  list->MainTable.setSql("SELECT CODIGO FROM ZAVRO_VEN.ITEM WHERE 1 = 0");
  list->MainTable.open();
  EXPECT_TRUE(list->btnImprime.enabled());
  EXPECT_TRUE(list->get<ui::MenuItem>("Imprime1").enabled());  // mirrors the button
  EXPECT_FALSE(list->btnAltera.enabled());
}

TEST_F(ListFormTest, HasTheCommandsCaptionsHintsAndShortcuts) {
  struct Expected {
    const char* name;
    const char* caption;
    const char* hint;
    bool visible;
  };
  for (const Expected& e : {Expected{"btnNovo", "&Novo", "Cria um novo registro", true},
                            Expected{"btnAltera", "&Altera", "Altera o registro corrente", true},
                            Expected{"btnExclui", "&Exclui", "Exclui o registro corrente", true},
                            Expected{"btnLocaliza", "&Localiza", "Localiza um registro", true},
                            Expected{"btnPesquisa", "&Pesquisa", "Localiza um registro", false},
                            Expected{"btnFiltro", "&Filtro", "Filtra os dados", true},
                            Expected{"btnImprime", "&Imprime", "Imprime relatório de conferência", true},
                            Expected{"btnSair", "&Sair", "Fechar a janela", true}}) {
    auto& button = list->get<ui::SpeedButton>(e.name);
    EXPECT_EQ(button.caption(), e.caption) << e.name;
    EXPECT_EQ(button.hint(), e.hint) << e.name;
    EXPECT_EQ(button.visible(), e.visible) << e.name;
  }
  EXPECT_EQ(ui::shortCutText(list->get<ui::MenuItem>("Altera1").shortCut()), "Alt+Enter");
  EXPECT_FALSE(list->get<ui::MenuItem>("Localizar").visible());
  EXPECT_FALSE(list->cxButton1.visible());

  list->show();
  list->btnSair.userClick();
  EXPECT_FALSE(list->isShowing());
}

}  // namespace
}  // namespace zavro::forms::testing
