// Date, time and spin edits render as date, time and spin boxes that show the
// record in the model's formats, keep to the model's limits, and write through
// the model edit (the field is written when the edit is left).

#include <QDateEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <cmath>
#include <functional>

#include "platform/db/format.h"
#include "platform/ui/user_input.h"
#include "qt_fixture.h"

namespace zavro::ui::qt::testing {
namespace {

TEST_F(EditorsTest, ValueEditsShowTheRecordInDateTimeAndSpinBoxes) {
  showForm();
  auto* entrega = widget<QDateEdit>(form->entrega);
  ASSERT_NE(entrega, nullptr);
  EXPECT_EQ(entrega->date(), QDate(2026, 3, 15));
  EXPECT_EQ(entrega->text(), QStringLiteral("15/03/2026"));
  auto* corte = widget<QTimeEdit>(form->corte);
  ASSERT_NE(corte, nullptr);
  EXPECT_EQ(corte->text(), QStringLiteral("07:30"));
  auto* dias = widget<QSpinBox>(form->dias);
  ASSERT_NE(dias, nullptr);
  EXPECT_EQ(dias->value(), 5);
  EXPECT_EQ(dias->minimum(), 1);
  EXPECT_EQ(dias->maximum(), 30);

  // Limits changed by code reach the box; a Null date shows a blank box.
  form->dias.setMaxValue(10);
  EXPECT_EQ(dias->maximum(), 10);
  data.record.edit();
  data.record.fieldByName("ENTREGA").clear();
  EXPECT_EQ(entrega->text().trimmed(), QString());
}

struct ValueCase {
  const char* what;
  const char* edit;
  std::function<void(QWidget*)> change;
  const char* field;
  std::function<bool(const db::Field&)> written;
};

TEST_F(EditorsTest, AValueChosenInTheBoxIsWrittenWhenTheEditIsLeft) {
  const ValueCase cases[] = {
      {"date", "cxDataEntrega", [](QWidget* w) { qobject_cast<QDateEdit*>(w)->setDate(QDate(2026, 5, 20)); },
       "ENTREGA", [](const db::Field& f) { return f.asString() == "20/05/2026"; }},
      {"time", "cxHoraCorte", [](QWidget* w) { qobject_cast<QTimeEdit*>(w)->setTime(QTime(18, 45)); },
       "CORTE",
       [](const db::Field& f) {
         return std::lround((f.asDateTime().days - std::floor(f.asDateTime().days)) * 1440) == 18 * 60 + 45;
       }},
      {"spin", "cxDias", [](QWidget* w) { qobject_cast<QSpinBox*>(w)->setValue(12); }, "DIAS",
       [](const db::Field& f) { return f.asInteger() == 12; }},
  };
  showForm();
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto& edit = form->get<ValueEdit>(c.edit);
    QWidget* box = window().focusWidgetOf(edit);
    ASSERT_TRUE(user::focus(edit));
    c.change(box);
    // The model edit holds the text in its own format; the field waits for the exit.
    EXPECT_FALSE(c.written(data.record.fieldByName(c.field)));
    press(box, Qt::Key_Tab);
    EXPECT_NE(form->activeControl(), &edit);
    EXPECT_TRUE(c.written(data.record.fieldByName(c.field))) << data.record.fieldByName(c.field).asString();
  }
}

TEST_F(EditorsTest, UpAndDownInASpinBoxStepThroughTheModelWithinItsLimits) {
  showForm();
  auto* dias = widget<QSpinBox>(form->dias);
  ASSERT_TRUE(user::focus(form->dias));
  press(dias, Qt::Key_Up);
  EXPECT_EQ(form->dias.text(), "6");
  EXPECT_EQ(dias->value(), 6);
  form->dias.setText("30");
  press(dias, Qt::Key_Up);
  EXPECT_EQ(form->dias.text(), "30");
  EXPECT_EQ(dias->value(), 30);
}

}  // namespace
}  // namespace zavro::ui::qt::testing
