// Edits: the hour mask "!90:00;1;_" and its empty state, typing rules (case, max
// length, password display), memo lines, and typed value editors with a display
// format.

#include "platform/ui/edits.h"

#include <string>
#include <vector>

#include "platform/db/format.h"
#include "platform/ui/edit_mask.h"
#include "platform/ui/form.h"
#include "platform/ui/user_input.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::MemData;
using testing::UiTest;

class EditForm : public Form {
 public:
  EditForm() : Form("TF_Edits", "F_Edits") {}
  Edit& hour = make<Edit>(this, "edtHora", "TMaskEdit");
  Edit& plain = make<Edit>(this, "Edit1");
  Memo& memo = make<Memo>(this, "Memo1");
  ValueEdit& value = make<ValueEdit>(this, "cxValor", ValueKind::Currency, "TcxDBCurrencyEdit");
};

struct MaskCase {
  const char* typed;
  const char* text;
  const char* display;
};

class HourMask : public UiTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(HourMask, TypingFillsTheInputPositions) {
  auto form = makeForm<EditForm>();
  form->hour.setEditMask("!90:00;1;_");
  form->show();
  user::typeText(form->hour, GetParam().typed);
  EXPECT_EQ(form->hour.text(), GetParam().text);
  EXPECT_EQ(form->hour.displayText(), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(Masks, HourMask,
                         ::testing::Values(MaskCase{"", "", "__:__"}, MaskCase{"0630", "06:30", "06:30"},
                                           MaskCase{"06:30", "06:30", "06:30"},
                                           MaskCase{"6", "6_:__", "6_:__"},
                                           MaskCase{"12a4", "12:4_", "12:4_"},
                                           MaskCase{"123456", "12:34", "12:34"}),
                         [](const auto& info) {
                           std::string n = std::string("typed_") + info.param.typed;
                           for (char& c : n)
                             if (c == ':') c = '_';
                           return n;
                         });

TEST_F(HourMask, TheExitHandlerCompletesBlanksAndCodeTextFillsTheMask) {
  auto form = makeForm<EditForm>();
  form->hour.setEditMask("!90:00;1;_");
  form->hour.onExit = [&](Component&) {
    std::string t = form->hour.text();
    for (char& c : t)
      if (c == '_') c = '0';
    form->hour.setText(t);
  };
  form->show();
  user::typeText(form->hour, "7");
  user::leave(*form);
  EXPECT_EQ(form->hour.text(), "70:00");
  form->hour.setText("");
  EXPECT_EQ(form->hour.text(), "");
  EXPECT_EQ(form->hour.displayText(), "__:__");
  form->hour.setText("0815");
  EXPECT_EQ(form->hour.text(), "08:15");
}

TEST(EditMasks, LiteralsAreLeftOutOfTheTextWhenTheMaskSaysSo) {
  EditMask mask("99/99/9999;0;_");
  EXPECT_EQ(mask.textOf(mask.displayOf("31/12/2026")), "31122026");
  EXPECT_EQ(toUtf8(mask.displayOf("31122026")), "31/12/2026");
  EditMask upper(">LL-000;1; ");
  EXPECT_EQ(upper.textOf(upper.displayOf("ab123")), "AB-123");
}

TEST_F(HourMask, BackspaceClearsThePreviousInputPosition) {
  auto form = makeForm<EditForm>();
  form->hour.setEditMask("!90:00;1;_");
  form->show();
  user::typeText(form->hour, "063");
  user::pressKey(form->hour, *parseShortCut("BkSp"));
  EXPECT_EQ(form->hour.text(), "06:__");
}

struct TypingCase {
  const char* name;
  CharCase charCase;
  int maxLength;
  const char* typed;
  const char* text;
};

class Typing : public UiTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, CaseAndLengthRulesApply) {
  auto form = makeForm<EditForm>();
  form->plain.setCharCase(GetParam().charCase);
  form->plain.setMaxLength(GetParam().maxLength);
  form->show();
  user::typeText(form->plain, GetParam().typed);
  EXPECT_EQ(form->plain.text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, Typing,
    ::testing::Values(TypingCase{"plain", CharCase::Normal, 0, "Rotina", "Rotina"},
                      TypingCase{"upper", CharCase::Upper, 0, "zavro_fin.pkg", "ZAVRO_FIN.PKG"},
                      TypingCase{"upper_accents", CharCase::Upper, 0, "ação", "AÇÃO"},
                      TypingCase{"max_length", CharCase::Normal, 6, "12345678", "123456"},
                      TypingCase{"max_length_accents", CharCase::Normal, 3, "ãéíóú", "ãéí"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Typing, PasswordCharacterHidesTheTextOnlyOnScreen) {
  auto form = makeForm<EditForm>();
  form->plain.setPasswordChar(U'*');
  form->plain.setText("segredo");
  EXPECT_EQ(form->plain.displayText(), "*******");
  EXPECT_EQ(form->plain.text(), "segredo");
  EXPECT_EQ(form->plain.propertyText("text"), "*******");  // what tools reading the screen see
}

TEST_F(Typing, ReadOnlyEditsIgnoreTyping) {
  auto form = makeForm<EditForm>();
  form->plain.setText("fixo");
  form->plain.setReadOnly(true);
  form->show();
  user::typeText(form->plain, "novo");
  EXPECT_EQ(form->plain.text(), "fixo");
}

TEST_F(Typing, SelectedTextIsReplacedAndTheCaretFollows) {
  auto form = makeForm<EditForm>();
  form->memo.setText("inicio <final> fim");
  form->memo.setSelection(7, 7);
  EXPECT_EQ(form->memo.selText(), "<final>");
  form->memo.setSelText("CAMPO");
  EXPECT_EQ(form->memo.text(), "inicio CAMPO fim");
  EXPECT_EQ(form->memo.selStart(), 12);
}

// Typing at the end extends the text without copying it; the caret, the change
// per key and typing after code changed the text stay as before.
TEST_F(Typing, TypingAtTheEndOrInsideKeepsTheCaretAndOneChangePerKey) {
  auto form = makeForm<EditForm>();
  int changes = 0;
  form->plain.onChange = [&](Component&) { ++changes; };
  form->show();
  user::typeText(form->plain, "ação");
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(form->plain.selStart(), 4);
  form->plain.setSelection(1, 0);
  form->plain.setSelText("X");
  EXPECT_EQ(form->plain.text(), "aXção");
  form->plain.setSelection(5, 0);
  form->plain.setSelText("!");
  EXPECT_EQ(form->plain.text(), "aXção!");
  form->plain.setText("código");
  form->plain.setSelection(6, 0);
  form->plain.setSelText("s");
  EXPECT_EQ(form->plain.text(), "códigos");
  EXPECT_EQ(form->plain.selStart(), 7);
}

TEST_F(Typing, MemoLinesSplitAtLineBreaks) {
  auto form = makeForm<EditForm>();
  form->show();
  user::typeText(form->memo, "um\ndois\r\ntrês");
  EXPECT_EQ(form->memo.lines(), (std::vector<std::string>{"um", "dois", "três"}));
  form->memo.setLines({"a", "b"});
  EXPECT_EQ(form->memo.text(), "a\r\nb");
}

TEST_F(Typing, ABoundValueEditShowsItsDisplayFormatUntilFocused) {
  MemData data({{"VALOR", db::FieldType::Float, 0}}, {{db::Variant(1234.5)}});
  auto form = makeForm<EditForm>();
  form->value.setDisplayFormat("R$###,###,##0.00");
  form->value.bind(&data.source, "VALOR");
  form->show();
  EXPECT_EQ(form->value.text(), "R$1.234,50");
  form->value.setFocus();
  EXPECT_EQ(form->value.text(), "1234,5");
  user::typeText(form->value, "10,25");
  user::leave(*form);
  EXPECT_DOUBLE_EQ(data.table.fieldByName("VALOR").asFloat(), 10.25);
  EXPECT_EQ(form->value.text(), "R$10,25");
}

TEST_F(Typing, ATimeEditShowsAndStoresTheTimeOfDayAsAFraction) {
  MemData data({{"HORA_INICIAL", db::FieldType::Float, 0}}, {{db::Variant(0.25)}});
  auto form = makeForm<EditForm>();
  ValueEdit& time = form->make<ValueEdit>(form.get(), "cxdbedtHoraInicial", ValueKind::Time, "TcxDBTimeEdit");
  time.bind(&data.source, "HORA_INICIAL");
  form->show();
  EXPECT_EQ(time.text(), "06:00");
  user::typeText(time, "18:30");
  user::leave(*form);
  EXPECT_DOUBLE_EQ(data.table.fieldByName("HORA_INICIAL").asFloat(), 18 / 24.0 + 30 / 1440.0);
  user::typeText(time, "25:00");
  user::leave(*form);
  EXPECT_TRUE(time.focused());  // an impossible hour keeps the focus
  ASSERT_EQ(headless.messages().size(), 1u);
  EXPECT_EQ(headless.messages()[0].message.icon, MessageIcon::Error);
}

TEST_F(Typing, ABoundEditTakesTheEditMaskOfItsField) {
  MemData data({{"DATA_INICIO", db::FieldType::Text, 10}}, {{db::Variant()}});
  data.table.fieldByName("DATA_INICIO").setEditMask("99/99/9999;1;_");
  auto form = makeForm<EditForm>();
  form->plain.bind(&data.source, "DATA_INICIO");
  ASSERT_NE(form->plain.editMask(), nullptr);
  form->show();
  user::typeText(form->plain, "31122026");
  user::leave(*form);
  EXPECT_EQ(data.table.fieldByName("DATA_INICIO").asString(), "31/12/2026");
}

TEST_F(Typing, TheMachineSeparatorsAreASetting) {
  MemData data({{"VALOR", db::FieldType::Float, 0}}, {{db::Variant(1234.5)}});
  db::FormatSettings saved = db::formatSettings();
  db::formatSettings().decimalSeparator = '.';
  db::formatSettings().thousandSeparator = ',';
  auto form = makeForm<EditForm>();
  form->value.setDisplayFormat("##,##0.00");
  form->value.bind(&data.source, "VALOR");
  std::string shown = form->value.text();
  db::formatSettings() = saved;
  EXPECT_EQ(shown, "1,234.50");
}

// A focused numeric edit shows the value as typed on this machine (the decimal
// separator of the format settings, "," here) and reads back what the user types.
struct DecimalCase {
  const char* name;
  db::FieldType type;
  db::Variant stored;  // as the row holds it (a driver may hand a decimal as text)
  const char* focused;
  const char* typed;
  double written;
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
  *os << c.name;
}

class DecimalSeparator : public UiTest, public ::testing::WithParamInterface<DecimalCase> {};

TEST_P(DecimalSeparator, AFocusedNumericEditShowsAndReadsTheMachineSeparator) {
  const DecimalCase& c = GetParam();
  for (bool valueEdit : {false, true}) {
    SCOPED_TRACE(valueEdit ? "value edit" : "plain data-aware edit");
    MemData data({{"PERCENTUAL_LIMITE_TROCA", c.type, 0}}, {{c.stored}});
    data.table.fieldByName("PERCENTUAL_LIMITE_TROCA").setDisplayFormat("##0.00");
    auto form = makeForm<EditForm>();
    Edit& edit = valueEdit ? static_cast<Edit&>(form->value) : form->plain;
    edit.bind(&data.source, "PERCENTUAL_LIMITE_TROCA");
    form->show();
    ASSERT_TRUE(user::focus(edit));
    EXPECT_EQ(edit.text(), c.focused);
    user::typeText(edit, c.typed);
    user::focus(form->hour);
    EXPECT_DOUBLE_EQ(data.table.fieldByName("PERCENTUAL_LIMITE_TROCA").asFloat(), c.written);
    data.table.cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DecimalSeparator,
    ::testing::Values(
        DecimalCase{"Float", db::FieldType::Float, db::Variant(2.5), "2,5", "2,5", 2.5},
        DecimalCase{"FloatTypedWithPoint", db::FieldType::Float, db::Variant(2.5), "2,5", "3.75", 3.75},
        DecimalCase{"NumberHeldAsText", db::FieldType::Number, db::Variant("2.5"), "2,5", "2,25", 2.25},
        DecimalCase{"NumberHeldAsFloat", db::FieldType::Number, db::Variant(0.125), "0,125", "1,5", 1.5},
        DecimalCase{"Integer", db::FieldType::Int32, db::Variant(12), "12", "13", 13}),
    [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

TEST_F(Typing, AnUnboundEditChangedByCodeRunsItsChangeHandler) {
  auto form = makeForm<EditForm>();
  int changes = 0;
  form->plain.onChange = [&](Component&) { ++changes; };
  form->plain.setText("a");
  form->plain.setText("a");
  form->plain.setText("");
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace zavro::ui
