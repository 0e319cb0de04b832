// The code-field mechanism: rows of a table become an edit, a lookup button and a
// description label bound to the parameters record.

#include <gtest/gtest.h>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"

namespace zavro::parametros {
namespace {

CodeFieldSpec transportadora(std::string refusal = {}) {
  CodeFieldSpec decl;
  decl.edit = "DBEditTransportadora";
  decl.button = "BtnTransportadora";
  decl.label = "LblTransportadora";
  decl.codeColumn = "SEQUENCIAL_TRANSPORTADORA";
  decl.descriptionColumn = "RAZAO_SOCIAL_TRANSPORTADORA";
  decl.lookupSql = "SELECT SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL FROM ZAVRO_VEN.TRANSPORTADORA";
  decl.table = "ZAVRO_VEN.TRANSPORTADORA";
  decl.valueColumn = "RAZAO_SOCIAL";
  decl.keyColumn = "SEQUENCIAL_TRANSPORTADORA";
  decl.refusal = std::move(refusal);
  if (!decl.refusal.empty()) decl.clears = {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA"};
  return decl;
}

class CodeFieldTest : public testing::ParametrosTest {
 protected:
  void SetUp() override {
    ParametrosTest::SetUp();
    connect();
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
    editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  }
  // Adds the row, then shows the record for change and runs `drive` in the modal run.
  void run(const CodeFieldSpec& decl, std::function<void(CodeField&)> drive) {
    editor->codeFields.add(*editor, editor->sheet("TabSheet2"), {decl});
    editor->codeFields.lookupDialog = [this](const CodeFieldSpec& s) {
      dialogSql.push_back(s.lookupSql);
      return dialogAnswer;
    };
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
      drive(*editor->codeFields.find(decl.edit));
      screen.queueAnswer(ui::MessageAnswer::No);
      form.close();
    });
    editor->AlteraRegistro(lista->MainTable);
  }
  db::Field& field(const char* name) { return lista->MainTable.fieldByName(name); }
  void unknownCode(const std::string& refusal);

  ui::FormPtr<TF_ParametrosVenda> lista;
  ui::FormPtr<TF_ParametrosVendaDetalhe> editor;
  std::vector<std::string> dialogSql;
  db::Variant dialogAnswer;
};

TEST_F(CodeFieldTest, RowBecomesBoundEditButtonAndNavyBoldLabel) {
  run(transportadora(), [&](CodeField& f) {
    EXPECT_EQ(f.edit->className(), "TDBEdit");
    EXPECT_EQ(f.edit->dataField(), "SEQUENCIAL_TRANSPORTADORA");
    EXPECT_EQ(f.label->dataField(), "RAZAO_SOCIAL_TRANSPORTADORA");
    EXPECT_TRUE(f.label->fontBold());
    EXPECT_EQ(f.label->color(), ui::Color::Navy);
    EXPECT_EQ(f.edit->parent(), &editor->sheet("TabSheet2"));
  });
}

TEST_F(CodeFieldTest, F3OpensTheDialogAndAChosenCodeIsResolved) {
  dialogAnswer = db::Variant(2);
  run(transportadora(), [&](CodeField& f) {
    editor->PageControl1.setActivePage(&editor->sheet("TabSheet2"));
    ASSERT_TRUE(f.edit->setFocus());
    ui::dispatchEvent([&] { editor->pressKey(ui::ShortCut{ui::vk::F3, 0}, f.edit); });
    EXPECT_EQ(dialogSql.size(), 1u);
    EXPECT_EQ(field("SEQUENCIAL_TRANSPORTADORA").asInteger(), 2);
    EXPECT_EQ(field("RAZAO_SOCIAL_TRANSPORTADORA").asString(), "TRANSPORTADORA SERRA AZUL LTDA");
  });
}

TEST_F(CodeFieldTest, CancelledDialogChangesNothing) {
  run(transportadora(), [&](CodeField& f) {
    const db::Variant before = field("SEQUENCIAL_TRANSPORTADORA").value();
    editor->PageControl1.setActivePage(&editor->sheet("TabSheet2"));
    ui::dispatchEvent([&] { f.button->userClick(); });
    EXPECT_EQ(dialogSql.size(), 1u);
    EXPECT_TRUE(db::sameValue(field("SEQUENCIAL_TRANSPORTADORA").value(), before));
  });
}

// An unknown code: the description goes empty; a field with a refusal message
// also shows it, clears its columns and aborts.
void CodeFieldTest::unknownCode(const std::string& refusal) {
  const bool refused = !refusal.empty();
  run(transportadora(refusal), [&](CodeField& f) {
    lista->MainTable.fieldByName("SEQUENCIAL_TRANSPORTADORA").setValue(db::Variant(999));
    const bool finished = ui::dispatchEvent([&] { editor->codeFields.resolve(f); });
    EXPECT_EQ(finished, !refused);
    EXPECT_TRUE(field("RAZAO_SOCIAL_TRANSPORTADORA").isNull());
    EXPECT_EQ(field("SEQUENCIAL_TRANSPORTADORA").isNull(), refused);
  });
  const auto texts = shownTexts();
  EXPECT_EQ(!texts.empty() && texts.front() == refusal, refused);
}

TEST_F(CodeFieldTest, UnknownCodeEmptiesTheDescription) { unknownCode(""); }

TEST_F(CodeFieldTest, UnknownCodeIsRefusedWhereTheFieldSaysSo) { unknownCode("Transportadora não cadastrada!"); }

TEST_F(CodeFieldTest, DisabledButtonDoesNotOpenTheDialog) {
  run(transportadora(), [&](CodeField& f) {
    f.button->setEnabled(false);
    f.button->click();
    EXPECT_TRUE(dialogSql.empty());
  });
}

}  // namespace
}  // namespace zavro::parametros
