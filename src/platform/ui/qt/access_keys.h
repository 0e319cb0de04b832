#pragma once
// Access keys of labels: a caption label gives its field a buddy, so Alt and the
// underlined letter focus the field and screen readers name the field after the
// label. A caption that marks a letter with "&" keeps it; the others get the first
// letter of their caption that no other access key of the same page (or of the
// pages and the window around it) has taken.

#include <QChar>
#include <QString>
#include <map>
#include <set>
#include <string>

class QLabel;
class QWidget;

namespace zavro::ui {
class Control;
}

namespace zavro::ui::qt {

// The letter a caption marks with "&" (lower case), or a null QChar.
QChar markedLetter(const std::string& caption);
// The caption as a label shows it: `letter` marked at its first occurrence (any
// case), the caption's own marks removed; the plain caption for a null letter.
QString captionWithAccessKey(const std::string& caption, QChar letter);

// Widget property of a label: the access key (QChar) its caption shows.
constexpr const char* kAccessKey = "zavroAccessKey";

// The access keys of one window, page by page.
class AccessKeys {
 public:
  // Makes `field` the buddy of the label of `caption`, with an access key of the
  // label's page, and names the field after the label.
  void attach(const Control& caption, QLabel& label, QWidget& field);

 private:
  std::set<QChar>& lettersOf(const Control* scope);
  std::map<const Control*, std::set<QChar>> letters_;
};

}  // namespace zavro::ui::qt
