// Radio groups with stored values, combo boxes, lookup combo boxes over a list
// dataset, and the run-time tabs of a tab control.

#include "platform/ui/choices.h"

#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/pages.h"
#include "platform/ui/user_input.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::MemData;
using testing::UiTest;

class ChoiceForm : public Form {
 public:
  ChoiceForm() : Form("TF_Choices", "F_Choices") {}
  RadioGroup& emitter = make<RadioGroup>(this, "cxDBRadioGroup4", "TcxDBRadioGroup");
  ComboBox& operators = make<ComboBox>(this, "ComboBox2");
  LookupComboBox& company = make<LookupComboBox>(this, "DBLookupComboBox1");
  TabControl& tabs = make<TabControl>(this, "tabControlDataEntrega");
};

class Choices : public UiTest {
 protected:
  Choices() {
    form->emitter.setItems({"1 - Zavro", "2 - Sefaz"});
    form->emitter.setValues({"1", "2"});
    form->emitter.setColumns(2);
    form->emitter.bind(&record.source, "TIPO_EMISSOR");
    form->company.bind(&record.source, "CODIGO_EMPRESA");
    form->company.setList(&companies.source, "CODIGO_EMPRESA", "RAZAO_SOCIAL");
  }
  MemData record{{{"TIPO_EMISSOR", db::FieldType::Int32, 0}, {"CODIGO_EMPRESA", db::FieldType::Int32, 0}},
                 {{db::Variant(2), db::Variant(2)}}};
  MemData companies{
      {{"CODIGO_EMPRESA", db::FieldType::Int32, 0}, {"RAZAO_SOCIAL", db::FieldType::Text, 40}},
      {{db::Variant(1), db::Variant("(01) Matriz")}, {db::Variant(2), db::Variant("(02) Filial")}}};
  FormPtr<ChoiceForm> form = makeForm<ChoiceForm>();
};

TEST_F(Choices, ARadioGroupShowsTheStoredValuesItem) {
  EXPECT_EQ(form->emitter.itemIndex(), 1);
  EXPECT_EQ(form->emitter.value(), "2");
  record.table.edit();
  record.table.fieldByName("TIPO_EMISSOR").setAsInteger(7);  // no item stores 7
  EXPECT_EQ(form->emitter.itemIndex(), -1);
}

TEST_F(Choices, TheChoiceReachesTheFieldBeforeTheClickHandlerWhichMayCorrectIt) {
  // The emitter rule: answering No puts the value back and selects "2 - Sefaz" again.
  std::vector<std::string> seenInHandler;
  form->emitter.onClick = [&](Component&) {
    seenInHandler.push_back(record.table.fieldByName("TIPO_EMISSOR").asString());
    if (form->emitter.value() == "1" && messageBox("Deseja Continuar?", MessageIcon::Confirmation,
                                                   MessageButtons::YesNo) == MessageAnswer::No) {
      record.table.fieldByName("TIPO_EMISSOR").setAsInteger(2);
    }
  };
  form->show();
  headless.queueAnswer(MessageAnswer::No);
  user::choose(form->emitter, "1 - Zavro");
  EXPECT_EQ(seenInHandler, (std::vector<std::string>{"1"}));
  EXPECT_EQ(form->emitter.value(), "2");
  EXPECT_EQ(record.table.fieldByName("TIPO_EMISSOR").asInteger(), 2);
  headless.queueAnswer(MessageAnswer::Yes);
  user::choose(form->emitter, "1 - Zavro");
  EXPECT_EQ(record.table.fieldByName("TIPO_EMISSOR").asInteger(), 1);
}

TEST_F(Choices, CodeSelectingAnItemRunsTheClickHandlerButNotFromInsideIt) {
  int clicks = 0;
  form->emitter.onClick = [&](Component&) {
    ++clicks;
    form->emitter.setItemIndex(1);
  };
  form->emitter.setItemIndex(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form->emitter.itemIndex(), 1);
}

TEST_F(Choices, ALookupComboShowsTheListTextOfItsKeyAndKeepsTheKeyWithTheListClosed) {
  EXPECT_EQ(form->company.text(), "(02) Filial");
  companies.table.close();
  EXPECT_EQ(form->company.keyValue().asInteger(), 2);
  companies.table.open();
  int closeUps = 0;
  form->company.onCloseUp = [&](Component&) {
    ++closeUps;
    EXPECT_EQ(record.table.fieldByName("CODIGO_EMPRESA").asInteger(), 1);
  };
  form->show();
  user::choose(form->company, "(01) Matriz");
  EXPECT_EQ(closeUps, 1);
  EXPECT_EQ(form->company.text(), "(01) Matriz");
  EXPECT_EQ(form->company.listItems(), (std::vector<std::string>{"(01) Matriz", "(02) Filial"}));
  EXPECT_THROW(user::choose(form->company, "(03) Outra"), InteractionError);
}

TEST_F(Choices, ALookupComboTextFollowsItsListOpeningAndClosing) {
  companies.table.close();
  form->company.setList(&companies.source, "CODIGO_EMPRESA", "RAZAO_SOCIAL");
  EXPECT_EQ(form->company.text(), "");
  companies.table.open();  // as the editor opens its companies after the record
  EXPECT_EQ(form->company.text(), "(02) Filial");
  EXPECT_EQ(form->company.propertyText("text"), "(02) Filial");
  companies.table.close();
  EXPECT_EQ(form->company.text(), "");
  EXPECT_EQ(form->company.keyValue().asInteger(), 2);
}

TEST_F(Choices, ALookupComboReadsItsListWithoutMovingItOrPostingARowBeingEdited) {
  companies.table.first();
  companies.table.edit();
  companies.table.fieldByName("RAZAO_SOCIAL").setAsString("(01) Sede");
  EXPECT_EQ(form->company.text(), "(02) Filial");
  EXPECT_EQ(form->company.listItems(), (std::vector<std::string>{"(01) Sede", "(02) Filial"}));
  EXPECT_EQ(companies.table.state(), db::DatasetState::Edit);
  EXPECT_EQ(companies.table.recNo(), 1);
  companies.table.cancel();
  EXPECT_EQ(form->company.listItems(), (std::vector<std::string>{"(01) Matriz", "(02) Filial"}));
}

TEST_F(Choices, AComboBoxListsItsItemsAndReportsTheChoice) {
  form->operators.setItems({"Iniciado", "Finalizado", "Contendo", "="});
  form->operators.setItemIndex(2);
  EXPECT_EQ(form->operators.text(), "Contendo");
  int changes = 0;
  form->operators.onChange = [&](Component&) { ++changes; };
  form->show();
  user::choose(form->operators, "=");
  EXPECT_EQ(form->operators.text(), "=");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form->operators.propertyText("items"), "Iniciado|Finalizado|Contendo|=");
  form->operators.removeItem(0);
  EXPECT_EQ(form->operators.itemIndex(), 2);
}

TEST_F(Choices, RunTimeTabsAreInsertedClearedAndChosen) {
  form->tabs.addTab("Geral");
  form->tabs.insertTab(1, "Sul");
  form->tabs.insertTab(1, "Norte");
  EXPECT_EQ(form->tabs.tabs(), (std::vector<std::string>{"Geral", "Norte", "Sul"}));
  EXPECT_EQ(form->tabs.selectedCaption(), "Geral");
  int changes = 0;
  form->tabs.onChange = [&](Component&) { ++changes; };
  form->tabs.setTabIndex(2);  // by code: no change handler
  EXPECT_EQ(changes, 0);
  form->show();
  user::choose(form->tabs, "Norte");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form->tabs.tabIndex(), 1);
  form->tabs.clearTabs();
  EXPECT_EQ(form->tabs.tabIndex(), -1);
  EXPECT_EQ(form->tabs.tabCount(), 0);
}

}  // namespace
}  // namespace zavro::ui
