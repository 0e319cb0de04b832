// Smoke tests of the Qt rendering on the offscreen platform: every control kind
// gets its widget showing the model's state, typed keys and clicks go through the
// model (a refused exit keeps the focus), model changes reach the widgets.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "platform/ui/user_input.h"
#include "qt_fixture.h"

namespace zavro::ui::qt::testing {
namespace {

// Pairs a control name, looked up with form->get<Control>, with a check on the widget made for it.
struct KindCase {
  const char* control;
  std::function<bool(QWidget*)> isExpectedWidget;
};

// The predicate uses qobject_cast, so a subclass passes as well. For example, a QLabel passes
// is<QFrame>(), and is<QWidget>() accepts any widget at all.
template <class W>
std::function<bool(QWidget*)> is() {
  return [](QWidget* w) { return qobject_cast<W*>(w) != nullptr; };
}

TEST_F(QtTest, EveryControlKindGetsAWidgetOfItsKind) {
  showForm();
  const KindCase cases[] = {
      {"Panel_ToolBar", is<QFrame>()},
      {"ToolBar1", is<QFrame>()},
      {"B_Novo", is<QToolButton>()},
      {"Template_Separator1", is<QFrame>()},
      {"PageControl1", is<QTabWidget>()},
      {"Label1", is<QLabel>()},
      {"DBEdit1", is<QLineEdit>()},
      {"edtHora", is<QLineEdit>()},
      {"cxValor", is<QLineEdit>()},
      {"dbsDias", is<QSpinBox>()},
      {"DBLookupComboBox1", is<QComboBox>()},
      {"SpeedButton1", is<QToolButton>()},
      {"DBText1", is<QLabel>()},
      {"DBCheckBox1", is<QCheckBox>()},
      {"rdModeloImpressao", is<QGroupBox>()},
      {"GroupBox1", is<QGroupBox>()},
      {"ComboBox2", is<QComboBox>()},
      {"RadioMaiuscula", is<QRadioButton>()},
      {"mmDados", is<QPlainTextEdit>()},
      {"Bevel1", is<QFrame>()},
      {"btnConfirmar", is<QPushButton>()},
      {"DBGrid1", is<QTableView>()},
      {"gridAnaliseCredito", is<QTableView>()},
      {"tabControlDataEntrega", is<QWidget>()},
      {"DBVerticalGrid_Faturamento", is<QTreeWidget>()},
  };
  // SCOPED_TRACE names the control in any failure. A control with no widget stops the test at the
  // ASSERT before the predicate is called on null.
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget* w = window().widgetOf(form->get<Control>(c.control));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(c.isExpectedWidget(w));
  }
}

TEST_F(QtTest, WidgetsShowTheRecordAndTheModelState) {
  showForm();
  EXPECT_EQ(window().dialog().windowTitle(), QString::fromUtf8("Parâmetros de Venda - Demonstração"));
  EXPECT_EQ(widget<QLineEdit>(form->nome)->text(), QStringLiteral("Empresa Modelo"));
  EXPECT_EQ(widget<QCheckBox>(form->ativo)->checkState(), Qt::Checked);
  // The radio buttons are found as children of the group box. Exactly two are expected, and index
  // 0 is the one the record selects.
  auto radios = widget<QGroupBox>(form->modo)->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 2);
  EXPECT_TRUE(radios[0]->isChecked());
  EXPECT_EQ(widget<QComboBox>(form->empresa)->currentText(), QStringLiteral("Comercial Norte Ltda"));
  EXPECT_EQ(widget<QComboBox>(form->operador)->currentText(), QStringLiteral("Iniciado"));
  EXPECT_TRUE(widget<QRadioButton>(form->maiusculas)->isChecked());
  EXPECT_EQ(widget<QPlainTextEdit>(form->observacao)->toPlainText(), QStringLiteral("Primeira linha"));

  auto* tabs = widget<QTabWidget>(form->pages);
  // Index 2 is the third of the three pages; the same index is checked again when a page is chosen
  // by code below.
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(2), QStringLiteral("Faturamento"));

  // Row 1 and column 1 are the second record and second column. The row count equals the number of
  // records in the grid's data.
  QAbstractItemModel* classic = widget<QTableView>(form->classic)->model();
  EXPECT_EQ(classic->rowCount(), 2);
  EXPECT_EQ(classic->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Razão Social"));
  EXPECT_EQ(classic->index(1, 1).data().toString(), QString::fromUtf8("Distribuidora Sul S.A."));
  QAbstractItemModel* users = widget<QTableView>(form->users)->model();
  EXPECT_EQ(users->rowCount(), 3);
  // Column 1 of the users grid carries its value as a check state, not as text: row 0 is Checked
  // and row 1 is Unchecked.
  EXPECT_EQ(users->index(0, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(users->index(1, 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

  // The vertical grid becomes a tree with one top-level category and three rows under it. Column 1
  // of the first row holds a check state.
  auto* tree = widget<QTreeWidget>(form->vgrid);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), QString::fromUtf8("Parâmetros Faturamento"));
  ASSERT_EQ(tree->topLevelItem(0)->childCount(), 3);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->checkState(1), Qt::Unchecked);
}

// Each check runs right after its change with no processEvents in between, so model changes must
// reach the widgets at once. The cases run in table order and share state.
TEST_F(QtTest, ModelChangesReachTheWidgets) {
  showForm();
  struct Change {
    const char* what;
    std::function<void()> change;
    std::function<bool()> shown;
  };
  const Change changes[] = {
      // The label keeps its access key (o) in the new caption.
      {"caption", [&] { form->labelNome.setCaption("Razão"); },
       [&] { return widget<QLabel>(form->labelNome)->text() == QString::fromUtf8("Razã&o"); }},
      {"disabled", [&] { form->grava.setEnabled(false); },
       [&] { return !widget<QToolButton>(form->grava)->isEnabled(); }},
      {"hidden", [&] { form->pesquisa.setVisible(false); },
       [&] { return widget<QToolButton>(form->pesquisa)->isHidden(); }},
      {"field written by code",
       [&] {
         // The record is put in edit state here only. The later ATIVO and MODO cases write fields
         // without calling edit(), so they depend on this case running first.
         data.record.edit();
         data.record.fieldByName("NOME").setAsString("Outro Nome");
       },
       [&] { return widget<QLineEdit>(form->nome)->text() == QStringLiteral("Outro Nome"); }},
      {"check box from the record", [&] { data.record.fieldByName("ATIVO").setAsString("0"); },
       [&] { return widget<QCheckBox>(form->ativo)->checkState() == Qt::Unchecked; }},
      {"grayed for another value", [&] { data.record.fieldByName("ATIVO").setAsString("4"); },
       [&] { return widget<QCheckBox>(form->ativo)->checkState() == Qt::PartiallyChecked; }},
      {"radio from the record", [&] { data.record.fieldByName("MODO").setAsString("B"); },
       [&] { return widget<QGroupBox>(form->modo)->findChildren<QRadioButton*>()[1]->isChecked(); }},
      {"page chosen by code", [&] { form->pages.setActivePage(&form->sheetFaturamento); },
       [&] { return widget<QTabWidget>(form->pages)->currentIndex() == 2; }},
      {"tab hidden", [&] { form->sheetGrades.setTabVisible(false); },
       [&] { return !widget<QTabWidget>(form->pages)->isTabVisible(1); }},
      {"run-time tab", [&] { form->tabs.addTab("Quarta"); },
       [&] { return window().widgetOf(form->tabs)->findChild<QTabBar*>()->count() == 3; }},
      {"read-only edit", [&] { form->codigo.setReadOnly(true); },
       [&] { return widget<QLineEdit>(form->codigo)->isReadOnly(); }},
  };
  // The trace names each case, so a failed check points at its row of the table.
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_TRUE(c.shown());
  }
}

// The label is made after the window exists. Its widget appears only once the window is rebuilt on
// the next event-loop turn, and the rebuild must not move the focus away from codigo.
TEST_F(QtTest, ControlsMadeAtRunTimeGetWidgetsAndTheFocusStays) {
  showForm();
  ASSERT_TRUE(user::focus(form->codigo));
  auto& made = form->make<Label>(&form->sheetGeral, "lblNovo");
  made.setCaption("Feito agora");
  QCoreApplication::processEvents();  // the window is rebuilt on the next turn
  auto* label = widget<QLabel>(made);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("Feito agora"));
  // The comparison uses focusWidgetOf, the widget that takes the focus for codigo, rather than its
  // outer widget.
  EXPECT_EQ(window().dialog().focusWidget(), window().focusWidgetOf(form->codigo));
  // Releasing the made control triggers another rebuild, after which the remaining widgets must
  // still be shown.
  form->release(made);
  QCoreApplication::processEvents();
  EXPECT_EQ(window().widgetOf(form->nome)->isVisible(), true);
}

TEST_F(QtTest, TypingIntoAnEditAndLeavingItWritesTheField) {
  showForm();
  QLineEdit* nome = widget<QLineEdit>(form->nome);
  // typeKeys sends Shift with upper-case letters and the character as the event text.
  press(nome, Qt::Key_A, Qt::ControlModifier);  // select the whole text
  typeKeys(nome, QStringLiteral("Novo nome"));
  // The model's rules apply to what is typed (this edit is upper case), and the
  // field is not written before the edit is left.
  EXPECT_EQ(nome->text(), QStringLiteral("NOVO NOME"));
  EXPECT_EQ(data.record.fieldByName("NOME").asString(), "Empresa Modelo");
  // Tab leaves the edit. The field is written only at that point, and focus moves to hora in both
  // the model and the window.
  press(nome, Qt::Key_Tab);
  EXPECT_EQ(data.record.fieldByName("NOME").asString(), "NOVO NOME");
  EXPECT_EQ(form->activeControl(), &form->hora);
  EXPECT_EQ(window().dialog().focusWidget(), window().focusWidgetOf(form->hora));
}

TEST_F(QtTest, TheMaskedHourEditShowsTheModelsMask) {
  showForm();
  QLineEdit* hora = widget<QLineEdit>(form->hora);
  // Only digits are typed. The model's mask supplies the colon, so "0715" shows as "07:15", and
  // leaving the edit writes that same text to the field.
  typeKeys(hora, QStringLiteral("0715"));
  EXPECT_EQ(hora->text(), QStringLiteral("07:15"));
  press(hora, Qt::Key_Tab);
  EXPECT_EQ(data.record.fieldByName("HORA").asString(), "07:15");
}

TEST_F(QtTest, ARefusedExitKeepsTheFocus) {
  std::vector<QString> boxes;
  // The hook records each box's text and clicks Ok so the modal box does not block the test.
  windows.onMessageBox = [&](QMessageBox& box) {
    boxes.push_back(box.text());
    QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
  };
  // The exit handler shows a box and then throws db::Abort when the text is "99". That refusal
  // must keep codigo active in the model and keep the widget focus on it.
  form->codigo.onExit = [this](Component&) {
    if (form->codigo.text() == "99") {
      messageBox("Código inválido.", MessageIcon::Error);
      throw db::Abort();
    }
  };
  showForm();
  QLineEdit* codigo = widget<QLineEdit>(form->codigo);
  typeKeys(codigo, QStringLiteral("99"));
  press(codigo, Qt::Key_Tab);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], QString::fromUtf8("Código inválido."));
  EXPECT_EQ(form->activeControl(), &form->codigo);
  EXPECT_EQ(window().dialog().focusWidget(), codigo);

  // The user clicks into another edit: the model refuses again and the widget
  // focus comes back.
  window().dialog().activateWindow();
  // The window is activated and events processed first, so the mouse-reason focus change on nome
  // reaches the model as an attempt to leave codigo.
  QCoreApplication::processEvents();
  widget<QLineEdit>(form->nome)->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  // A second box shows that the exit check ran again for the click. The focus goes back to codigo.
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(form->activeControl(), &form->codigo);
  EXPECT_EQ(window().dialog().focusWidget(), codigo);

  // Two backspaces remove "99", and "12" passes the check. Tab then leaves with no new box, and
  // the active control moves on.
  press(codigo, Qt::Key_Backspace);
  press(codigo, Qt::Key_Backspace);
  typeKeys(codigo, QStringLiteral("12"));
  press(codigo, Qt::Key_Tab);
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_NE(form->activeControl(), &form->codigo);
}

TEST_F(QtTest, ACheckBoxShowsItsCaptionOnTheSideTheModelSays) {
  showForm();
  // The caption side maps to the layout direction: Left gives RightToLeft, so the box sits after
  // its caption. Right gives back LeftToRight.
  EXPECT_EQ(widget<QCheckBox>(form->ativo)->layoutDirection(), Qt::LeftToRight);
  form->ativo.setCaptionSide(CaptionSide::Left);
  EXPECT_EQ(widget<QCheckBox>(form->ativo)->layoutDirection(), Qt::RightToLeft);
  form->ativo.setCaptionSide(CaptionSide::Right);
  EXPECT_EQ(widget<QCheckBox>(form->ativo)->layoutDirection(), Qt::LeftToRight);
}

TEST_F(QtTest, ACheckBoxMarkedBesideThePreviousOneSharesItsRowAndAFieldAfterThemDoesNot) {
  // The controls are made before showForm, so they are part of the first build of the window.
  auto& primeiro = form->make<CheckBox>(&form->sheetGeral, "chkPrimeiro");
  auto& segundo = form->make<CheckBox>(&form->sheetGeral, "chkSegundo");
  auto& edit = form->make<Edit>(&form->sheetGeral, "edtDepois");
  segundo.setBesidePrevious(true);
  showForm();
  // Each widget's origin is mapped into the form widget's coordinates, so y values from different
  // parents can be compared.
  auto top = [&](const Control& c) {
    return widget<QWidget>(c)->mapTo(widget<QWidget>(*form), QPoint()).y();
  };
  EXPECT_EQ(top(segundo), top(primeiro));
  EXPECT_GT(top(edit), top(primeiro));
}

TEST_F(QtTest, ClicksAndChoicesGoThroughTheModel) {
  showForm();
  // A check-box click writes the field at once, with no exit needed as there is for edits. The
  // click also makes ativo the active control.
  widget<QCheckBox>(form->ativo)->click();
  EXPECT_EQ(data.record.fieldByName("ATIVO").asString(), "0");
  EXPECT_EQ(form->activeControl(), &form->ativo);

  // A click handler that aborts vetoes the change: the box shows the old state.
  form->ativo.onClick = [](Component&) { throw db::Abort(); };
  // The aborting handler leaves both the box and the field at the state from the first click.
  widget<QCheckBox>(form->ativo)->click();
  EXPECT_EQ(widget<QCheckBox>(form->ativo)->checkState(), Qt::Unchecked);
  EXPECT_EQ(data.record.fieldByName("ATIVO").asString(), "0");

  widget<QGroupBox>(form->modo)->findChildren<QRadioButton*>()[1]->click();
  EXPECT_EQ(data.record.fieldByName("MODO").asString(), "B");

  auto* operador = widget<QComboBox>(form->operador);
  // The activated signal stands in for a user's choice of item 2, which must reach the model's
  // itemIndex.
  emit operador->activated(2);
  EXPECT_EQ(form->operador.itemIndex(), 2);

  int clicks = 0;
  form->novo.onClick = [&](Component&) { ++clicks; };
  widget<QToolButton>(form->novo)->click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form->activeControl(), &form->operador);  // a speed button takes no focus

  // Changing the tab widget's page sets the model's active page. setData on row 1 of the users
  // grid is then posted by checkBrowseMode. Record number 2 is read back, so row 1 matches RecNo
  // 2.
  widget<QTabWidget>(form->pages)->setCurrentIndex(1);
  EXPECT_EQ(form->pages.activePage(), &form->sheetGrades);
  QAbstractItemModel* users = widget<QTableView>(form->users)->model();
  EXPECT_TRUE(users->setData(users->index(1, 1), Qt::Checked, Qt::CheckStateRole));
  data.userSource.dataSet()->checkBrowseMode();
  data.users.setRecNo(2);
  EXPECT_EQ(data.users.fieldByName("SOLICITAR").asString(), "1");
}

TEST_F(QtTest, TheVerticalGridTakesValuesThroughTheModel) {
  showForm();
  // The Faturamento page is made active before the vertical grid on it is used.
  form->pages.setActivePage(&form->sheetFaturamento);
  auto* tree = widget<QTreeWidget>(form->vgrid);
  QTreeWidgetItem* toggle = tree->topLevelItem(0)->child(0);
  // Checking the first row writes "1" to PERMITE. Text set on the third row is converted to the
  // integer DIAS and makes diasRow the focused row.
  toggle->setCheckState(1, Qt::Checked);
  EXPECT_EQ(data.record.fieldByName("PERMITE").asString(), "1");
  QTreeWidgetItem* dias = tree->topLevelItem(0)->child(2);
  dias->setText(1, QStringLiteral("7"));
  EXPECT_EQ(data.record.fieldByName("DIAS").asInteger(), 7);
  EXPECT_EQ(form->vgrid.focusedRow(), &form->diasRow);
}

// One message-box case: the model's icon and buttons going in, the button to click, the expected
// answer, the Qt icon shown and the button count.
struct BoxCase {
  MessageIcon icon;
  MessageButtons buttons;
  QMessageBox::StandardButton clicked;
  MessageAnswer answer;
  QMessageBox::Icon shownIcon;
  int buttonCount;
};

TEST_F(QtTest, MessageBoxesAreRealDialogsWithTheExactText) {
  // For example, Confirmation with YesNoCancel and a click on Cancel must return Cancel, show the
  // Question icon and have 3 buttons.
  const BoxCase cases[] = {
      {MessageIcon::Error, MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok, QMessageBox::Critical, 1},
      {MessageIcon::Confirmation, MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes,
       QMessageBox::Question, 2},
      {MessageIcon::Warning, MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No, QMessageBox::Warning,
       2},
      {MessageIcon::Confirmation, MessageButtons::YesNoCancel, QMessageBox::Cancel, MessageAnswer::Cancel,
       QMessageBox::Question, 3},
      {MessageIcon::Information, MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok,
       QMessageBox::Information, 1},
      {MessageIcon::None, MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok, QMessageBox::NoIcon, 1},
  };
  // The text holds a \r and quotes, and the shown text must equal it unchanged.
  const std::string text = "Dados alterados. Deseja gravar o registro?\rLinha \"dois\"";
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(iconName(c.icon));
    QString shownText;
    QMessageBox::Icon shownIcon{};
    qsizetype buttons = 0;
    windows.onMessageBox = [&](QMessageBox& box) {
      shownText = box.text();
      shownIcon = box.icon();
      buttons = box.buttons().size();
      // The timer captures c by reference. This holds because the click runs while messageBox,
      // inside this loop pass, is still blocking.
      QTimer::singleShot(0, &box, [&box, &c] { box.button(c.clicked)->click(); });
    };
    EXPECT_EQ(messageBox(text, c.icon, c.buttons, "Atenção"), c.answer);
    EXPECT_EQ(shownText, QString::fromStdString(text));
    EXPECT_EQ(shownIcon, c.shownIcon);
    EXPECT_EQ(buttons, c.buttonCount);
  }
}

// A small form with two buttons whose modalResult ends showModal with that result. The members are
// made before the constructor body runs, so the body can set their captions.
class SmallDialog : public Form {
 public:
  SmallDialog() : Form("TF_Small", "F_Small") {
    setCaption("Confirmação");
    ok.setCaption("&OK");
    ok.modalResult = ModalResult::Ok;
    cancel.setCaption("&Cancela");
    cancel.modalResult = ModalResult::Cancel;
  }
  Label& label = make<Label>(this, "Label1");
  Edit& edit = make<Edit>(this, "Edit1");
  Button& ok = make<Button>(this, "B_OK");
  Button& cancel = make<Button>(this, "B_Cancela");
};

TEST_F(QtTest, AModalFormRunsInAModalWindowUntilItCloses) {
  showForm();
  auto dialog = makeForm<SmallDialog>();
  bool wasModalWindow = false;
  // showModal blocks in its own loop, so this queued timer runs inside it. It checks that the
  // window is modal and visible, types into the edit and clicks OK.
  QTimer::singleShot(0, [&] {
    FormWindow* w = windows.windowOf(*dialog);
    ASSERT_NE(w, nullptr);
    wasModalWindow = w->dialog().isModal() && w->dialog().isVisible();
    typeKeys(w->focusWidgetOf(dialog->edit), QStringLiteral("abc"));
    qobject_cast<QPushButton*>(w->widgetOf(dialog->ok))->click();
  });
  // After showModal returns Ok, the typed text is in the model edit. The dialog's window is gone,
  // and the main form's window still exists.
  EXPECT_EQ(dialog->showModal(), ModalResult::Ok);
  EXPECT_TRUE(wasModalWindow);
  EXPECT_EQ(dialog->edit.text(), "abc");
  EXPECT_EQ(windows.windowOf(*dialog), nullptr);
  EXPECT_NE(windows.windowOf(*form), nullptr);
}

TEST_F(QtTest, TheCloseBoxGoesThroughTheCloseProtocol) {
  showForm();
  bool allow = false;
  // The window's close box goes through onCloseQuery. With canClose false, the form and its window
  // stay. With true, the form closes and its window is removed.
  form->onCloseQuery = [&](Component&, bool& canClose) { canClose = allow; };
  window().dialog().close();
  EXPECT_TRUE(form->isShowing());
  EXPECT_TRUE(window().dialog().isVisible());
  allow = true;
  window().dialog().close();
  EXPECT_FALSE(form->isShowing());
  EXPECT_EQ(windows.windowOf(*form), nullptr);
}

}  // namespace
}  // namespace zavro::ui::qt::testing
