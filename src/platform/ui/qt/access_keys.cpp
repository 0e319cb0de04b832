/*
 * Assigns access-key letters to caption labels, keeping one set of taken letters per scope: the
 * innermost tab sheet holding a control, or else its form. A sheet's set starts as a copy of the
 * set of its enclosing scope. The form's set starts with the letters marked by the non-label
 * captions within it. Sets are cached and grow as labels attach, so attach order decides who gets
 * a contested letter. Letters an outer scope takes later do not reach inner sets copied earlier.
 */
#include "platform/ui/qt/access_keys.h"

#include <QLabel>
#include <QWidget>
#include <functional>

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "platform/ui/qt/renderer.h"

namespace zavro::ui::qt {
namespace {

// The page a control sits on (its innermost tab sheet), else its form.
const Control* scopeOf(const Control& c) {
  for (const Control* p = c.parent(); p; p = p->parent())
    if (dynamic_cast<const TabSheet*>(p)) return p;
  return c.form();
}

}  // namespace

QChar markedLetter(const std::string& caption) {
  QString text = qs(caption);
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    // A doubled ampersand is a literal one and is skipped, so "&&Save &as" gives 'a'.
    if (text[i + 1] != u'&') return text[i + 1].toLower();
    ++i;
  }
  return {};
}

QString captionWithAccessKey(const std::string& caption, QChar letter) {
  QString plain = plainCaption(caption);
  if (letter.isNull()) return plain;
  QString out;
  bool marked = false;
  for (QChar ch : plain) {
    if (ch == u'&') out += u'&';  // shown as itself
    if (!marked && ch.toLower() == letter) {
      out += u'&';
      marked = true;
    }
    out += ch;
  }
  return out;
}

std::set<QChar>& AccessKeys::lettersOf(const Control* scope) {
  auto found = letters_.find(scope);
  if (found != letters_.end()) return found->second;
  std::set<QChar> taken;
  // For a sheet, scopeOf of the sheet itself yields the enclosing sheet or the form. A form has no
  // parent, so it falls to the reserve branch.
  if (const Control* outer = scope && scope->parent() ? scopeOf(*scope) : nullptr; outer && outer != scope) {
    taken = lettersOf(outer);
  } else if (scope) {
    // The window's own access keys (buttons, menu items) are taken everywhere.
    std::function<void(const Control&)> reserve = [&](const Control& c) {
      if (!dynamic_cast<const Label*>(&c))
        if (QChar letter = markedLetter(c.caption()); !letter.isNull()) taken.insert(letter);
      for (const Control* child : c.controls()) reserve(*child);
    };
    reserve(*scope);
  }
  return letters_.emplace(scope, std::move(taken)).first->second;
}

void AccessKeys::attach(const Control& caption, QLabel& label, QWidget& field) {
  std::set<QChar>& taken = lettersOf(scopeOf(caption));
  QChar letter = markedLetter(caption.caption());
  if (letter.isNull()) {
    for (QChar ch : plainCaption(caption.caption())) {
      // Letters are compared in lower case; for "Name" with 'n' taken, the label gets 'a'.
      if (ch.isLetterOrNumber() && !taken.count(ch.toLower())) {
        letter = ch.toLower();
        break;
      }
    }
  }
  // Recording the letter keeps later labels in the same scope, and in pages copied from it
  // afterwards, from reusing it.
  if (!letter.isNull()) taken.insert(letter);
  label.setProperty(kAccessKey, letter);
  label.setText(captionWithAccessKey(caption.caption(), letter));
  label.setBuddy(&field);
  field.setAccessibleName(plainCaption(caption.caption()).trimmed());
}

}  // namespace zavro::ui::qt
