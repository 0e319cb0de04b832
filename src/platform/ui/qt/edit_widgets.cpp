// Edits and memos. The model owns the text, the selection and every typing rule
// (key-press filters, upper case, maximum length, masks, password characters): each
// key goes through the model's key pipeline and the widget then shows the model's
// text and selection. Only caret movement stays with the widget, which reports the
// resulting selection back to the model.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <vector>

#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/interaction.h"
#include "platform/ui/qt/key_input.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {
namespace {

// Positions in the model (characters of its text) against positions in the widget
// (UTF-16 units of its text; a memo shows "\r\n" as one line break).
class PositionMap {
 public:
  PositionMap(const std::u32string& text, bool multiLine) {
    int qt = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      qtOf_.push_back(qt);
      bool crBeforeLf = multiLine && text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n';
      if (!crBeforeLf) qt += text[i] > 0xFFFF ? 2 : 1;
    }
    qtOf_.push_back(qt);
  }
  int toQt(int model) const { return qtOf_.at(static_cast<std::size_t>(std::clamp(model, 0, last()))); }
  int toModel(int qtPos) const {
    for (int i = 0; i <= last(); ++i)
      if (qtOf_[static_cast<std::size_t>(i)] >= qtPos) return i;
    return last();
  }

 private:
  int last() const { return static_cast<int>(qtOf_.size()) - 1; }
  std::vector<int> qtOf_;
};

QString shownText(const Edit& edit, bool multiLine) {
  QString text = qs(edit.displayText());
  if (multiLine) text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  return text;
}

// The two widget kinds behind one interface.
struct TextView {
  QLineEdit* line = nullptr;
  QPlainTextEdit* memo = nullptr;
  QWidget* widget() const { return line ? static_cast<QWidget*>(line) : memo; }
  QString text() const { return line ? line->text() : memo->toPlainText(); }
  void setText(const QString& t) const {
    if (line)
      line->setText(t);
    else
      memo->setPlainText(t);
  }
  // Anchor and caret in widget positions.
  std::pair<int, int> selection() const {
    if (line) {
      if (!line->hasSelectedText()) return {line->cursorPosition(), line->cursorPosition()};
      int start = line->selectionStart();
      int end = start + static_cast<int>(line->selectedText().size());
      return line->cursorPosition() == start ? std::pair{end, start} : std::pair{start, end};
    }
    QTextCursor c = memo->textCursor();
    return {c.anchor(), c.position()};
  }
  void select(int anchor, int caret) const {
    if (line) {
      if (anchor == caret)
        line->setCursorPosition(caret);
      else
        line->setSelection(anchor, caret - anchor);
      return;
    }
    QTextCursor c = memo->textCursor();
    c.setPosition(anchor);
    c.setPosition(caret, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
  }
  void setReadOnly(bool r) const {
    if (line)
      line->setReadOnly(r);
    else
      memo->setReadOnly(r);
  }
};

class EditInput : public QObject {
 public:
  EditInput(Renderer& r, Edit& edit, TextView view, bool multiLine)
      : QObject(view.widget()), r_(r), edit_(edit), view_(view), multiLine_(multiLine) {
    view.widget()->installEventFilter(this);
  }

  bool alive() const { return !r_.detached() && r_.widgetOf(edit_) == view_.widget(); }

  // Model to widget: text, read-only state and selection.
  void pull() {
    syncing_ = true;
    QString text = shownText(edit_, multiLine_);
    if (view_.text() != text) view_.setText(text);
    view_.setReadOnly(edit_.isReadOnlyNow());
    PositionMap map(toU32(edit_.displayText()), multiLine_);
    int start = map.toQt(edit_.selStart());
    int end = map.toQt(edit_.selStart() + edit_.selLength());
    view_.select(start, end);
    syncing_ = false;
  }

  // Widget to model: where the caret and the selection are now.
  void push() {
    if (syncing_ || !alive()) return;
    PositionMap map(toU32(edit_.displayText()), multiLine_);
    auto [anchor, caret] = view_.selection();
    int a = map.toModel(anchor);
    int c = map.toModel(caret);
    edit_.setSelection(std::min(a, c), std::abs(c - a));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != view_.widget() || !alive()) return false;
    if (event->type() == QEvent::InputMethod) return true;  // composition would bypass the model
    if (event->type() != QEvent::KeyPress) return false;
    auto& ke = static_cast<QKeyEvent&>(*event);
    std::optional<ShortCut> key = shortCutOf(ke);
    if (key && isNavigationKey(*key)) {
      // The model sees the key first; when it leaves it alone the widget moves the caret.
      if (!focusForInput(r_, edit_)) return true;
      push();
      if (!pressKeyInModel(r_, edit_, *key)) return false;
      return finish();
    }
    // A password never leaves its edit: copy and cut do nothing there.
    if (edit_.passwordChar() && (ke.matches(QKeySequence::Copy) || ke.matches(QKeySequence::Cut)))
      return true;
    if (ke.matches(QKeySequence::Copy) || ke.matches(QKeySequence::SelectAll)) return false;
    if (!focusForInput(r_, edit_)) return true;
    push();
    Edit* edit = &edit_;
    Form* form = edit_.form();
    if (ke.matches(QKeySequence::Paste) || ke.matches(QKeySequence::Cut)) {
      bool paste = ke.matches(QKeySequence::Paste);
      if (!paste) QApplication::clipboard()->setText(qs(edit_.selText()));
      std::string pasted = paste ? ss(QApplication::clipboard()->text()) : std::string();
      ShortCut sc{paste ? 'V' : 'X', ShiftCtrl};
      r_.run([=] {
        return dispatchEvent([=] {
          form->pressKey(sc, edit);
          edit->setSelText(pasted);
        });
      });
      return finish();
    }
    bool printable = !ke.text().isEmpty() && ke.text()[0].isPrint() &&
                     !(ke.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (key && (!printable || keyCharOf(*key) == firstChar(ke))) {
      // Keys with a code: shortcuts, key-down, then the character they make.
      ShortCut sc = *key;
      r_.run([=] { return user::pressKey(*edit, sc); });
    } else if (printable) {
      // A character without a key code of its own (accents, punctuation): key-press only.
      std::u32string typed = ke.text().toStdU32String();
      r_.run([=] {
        return dispatchEvent([=] {
          for (char32_t ch : typed) form->typeChar(ch, edit);
        });
      });
    } else {
      return false;
    }
    return finish();
  }

  bool finish() {
    if (alive()) pull();
    return true;
  }

 private:
  static char32_t firstChar(const QKeyEvent& ke) {
    std::u32string t = ke.text().toStdU32String();
    return t.empty() ? 0 : t[0];
  }

  Renderer& r_;
  Edit& edit_;
  TextView view_;
  bool multiLine_;
  bool syncing_ = false;
};

QWidget* bindEdit(Renderer& r, Edit& edit, TextView view, bool multiLine) {
  QWidget* w = view.widget();
  w->setFocusPolicy(Qt::ClickFocus);  // Tab is the model's
  w->setAcceptDrops(false);
  if (!edit.popupMenu()) w->setContextMenuPolicy(Qt::NoContextMenu);
  auto* input = new EditInput(r, edit, view, multiLine);
  Binding& b = r.bind(edit, w, w);
  b.sync = [input](Property p) {
    switch (p) {
      case Property::Text:
      case Property::Value:
      case Property::Mask:
      case Property::ReadOnly:
      case Property::Selection:
      case Property::Focus:
        input->pull();
        break;
      default:
        break;
    }
  };
  if (view.line) {
    QObject::connect(view.line, &QLineEdit::cursorPositionChanged, input, [input] { input->push(); });
    QObject::connect(view.line, &QLineEdit::selectionChanged, input, [input] { input->push(); });
  } else {
    QObject::connect(view.memo, &QPlainTextEdit::cursorPositionChanged, input, [input] { input->push(); });
    QObject::connect(view.memo, &QPlainTextEdit::selectionChanged, input, [input] { input->push(); });
  }
  return w;
}

}  // namespace

QWidget* makeEdit(Renderer& r, Control& c, QWidget* parent) {
  auto& edit = dynamic_cast<Edit&>(c);
  auto* line = new QLineEdit(parent);
  line->setDragEnabled(false);
  if (auto* value = dynamic_cast<ValueEdit*>(&edit)) {
    ValueKind kind = value->kind();
    if (kind == ValueKind::Spin || kind == ValueKind::Currency || kind == ValueKind::Number)
      line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (kind == ValueKind::Date) line->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    if (kind == ValueKind::Time) line->setPlaceholderText(QStringLiteral("hh:mm"));
  }
  if (edit.editMask()) {
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPointSizeF(line->font().pointSizeF());
    line->setFont(mono);
  }
  return bindEdit(r, edit, TextView{line, nullptr}, false);
}

QWidget* makeMemo(Renderer& r, Control& c, QWidget* parent) {
  auto& memo = dynamic_cast<Memo&>(c);
  auto* view = new QPlainTextEdit(parent);
  view->setTabChangesFocus(true);
  view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return bindEdit(r, memo, TextView{nullptr, view}, true);
}

}  // namespace zavro::ui::qt
