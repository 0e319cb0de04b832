/*
 * Implements the edit controls: plain and masked single-line edits, memos and typed value editors.
 * Typing, deleting, program-set text and field loads all end in replaceText. replaceText
 * normalises masked text, keeps the cached character count, marks user changes and runs onChange
 * only on a real change. The selection counts characters of the mask display when a mask is set,
 * otherwise of the text. Bound edits load from the field on enter and exit and write back in
 * commit, and the loading_ and writing_ flags keep each direction from triggering the other.
 */
#include "platform/ui/edits.h"

#include <algorithm>
#include <cmath>

#include "platform/db/field.h"
#include "platform/db/format.h"
#include "platform/ui/keys.h"
#include "platform/ui/spin_limits.h"

namespace zavro::ui {
namespace {

// Changes only ASCII letters and the one listed range, whose two cases lie 32 apart; every other
// code point comes back unchanged. lowerChar mirrors it.
char32_t upperChar(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}
char32_t lowerChar(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

// Sets a flag for a scope, restored on every path.
struct FlagScope {
  bool& flag;
  bool saved;
  // The old value is restored rather than cleared, so nested scopes and exceptions leave the flag
  // as the outer code had it.
  explicit FlagScope(bool& f) : flag(f), saved(f) { flag = true; }
  ~FlagScope() { flag = saved; }
};

}  // namespace

Edit::Edit(Control* parent, std::string name, std::string className)
    : Control(std::move(className), parent, std::move(name)) {}

Edit::~Edit() = default;

std::u32string Edit::applyCase(std::u32string text) const {
  if (charCase_ == CharCase::Upper) std::transform(text.begin(), text.end(), text.begin(), upperChar);
  if (charCase_ == CharCase::Lower) std::transform(text.begin(), text.end(), text.begin(), lowerChar);
  return text;
}

// With a mask the text is spread over the display and read back, so the stored text is the mask's
// form of it. A text that fills no input position becomes "". The onChange comparison below uses
// this normalised text, while a user edit that changes nothing still sets modified_.
void Edit::replaceText(std::string text, bool byUser) {
  if (mask_) {
    maskDisplay_ = mask_->displayOf(text);
    text = mask_->textOf(maskDisplay_);
  }
  bool differs = text != this->text();
  textChars_ = toU32(text).size();
  Control::setText(std::move(text));
  if (byUser) modified_ = true;
  if (differs) runNotify(onChange);
}

void Edit::setText(std::string text) {
  // Case rules apply to program-set text too. The caret is clamped to the new length, so selStart_
  // 5 with the new text "ab" becomes 2, and the selection collapses.
  replaceText(toUtf8(applyCase(toU32(text))), false);
  int length = static_cast<int>(mask_ ? maskDisplay_.size() : toU32(this->text()).size());
  selStart_ = std::min(selStart_, length);
  selLength_ = 0;
  // Program code changing a bound edit's text: written like typed input.
  if (!loading_ && isDataBound() && dataEditing()) modified_ = true;
}

void Edit::setMaxLength(int n) {
  maxLength_ = std::max(0, n);
  changed(Property::Mask);
}

void Edit::setPasswordChar(char32_t ch) {
  passwordChar_ = ch;
  changed(Property::Mask);
}

void Edit::setCharCase(CharCase c) {
  charCase_ = c;
  changed(Property::Mask);
}

void Edit::setEditMask(std::string_view mask) {
  // The text is read before the display is reset, and replaceText then rebuilds the display from
  // it under the new mask, so typed text is carried over to the new mask's input positions.
  mask_ = mask.empty() ? nullptr : std::make_unique<EditMask>(mask);
  std::string current = text();
  if (mask_) maskDisplay_ = mask_->emptyDisplay();
  replaceText(current, false);
  changed(Property::Mask);
}

std::optional<std::string> Edit::propertyText(std::string_view property) const {
  if (passwordChar_ && property == "text") return displayText();
  return Control::propertyText(property);
}

std::string Edit::displayText() const {
  if (mask_) return toUtf8(maskDisplay_);
  if (passwordChar_) return toUtf8(std::u32string(toU32(text()).size(), passwordChar_));
  return text();
}

void Edit::setSelection(int start, int length) {
  int size = static_cast<int>(mask_ ? maskDisplay_.size() : toU32(text()).size());
  // Both ends are clamped: with 4 characters, setSelection(6, 3) gives start 4 and length 0.
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
  changed(Property::Selection);
}

void Edit::selectAll() {
  setSelection(0, static_cast<int>(mask_ ? maskDisplay_.size() : toU32(text()).size()));
}

std::string Edit::selText() const {
  std::u32string all = mask_ ? maskDisplay_ : toU32(text());
  return toUtf8(all.substr(static_cast<std::size_t>(std::min<int>(selStart_, static_cast<int>(all.size()))),
                           static_cast<std::size_t>(selLength_)));
}

void Edit::setSelText(std::string_view text) {
  insertTyped(toU32(text));
}

bool Edit::isReadOnlyNow() const {
  return readOnly() || (isDataBound() && !dataCanModify());
}

bool Edit::insertTyped(std::u32string_view typedView) {
  // Each character goes through the mask on its own; the result is true even when the mask
  // rejected them all.
  if (mask_) {
    for (char32_t ch : typedView) typeMasked(ch);
    return true;
  }
  std::u32string typed = applyCase(std::u32string(typedView));
  // This is the fast path, taken with the caret at the end, no selection and room under maxLength.
  // It appends rather than going through replaceText, so it updates textChars_, the caret,
  // modified_ and onChange itself.
  if (selLength_ == 0 && static_cast<std::size_t>(selStart_) == textChars_ &&
      (maxLength_ == 0 || textChars_ + typed.size() <= static_cast<std::size_t>(maxLength_))) {
    // Typing at the end: the text is extended, never copied, so typing stays linear.
    if (typed.empty()) return false;
    appendText(toUtf8(typed));
    textChars_ += typed.size();
    selStart_ += static_cast<int>(typed.size());
    modified_ = true;
    runNotify(onChange);
    return true;
  }
  std::u32string current = toU32(text());
  std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(selStart_), current.size());
  std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(selLength_), current.size() - start);
  // The room is what maxLength leaves once the selection is removed. With maxLength 5, "abcd" and
  // one character selected, 3 are kept, so typing "xyz" inserts "xy". A text already at the limit
  // leaves no room and nothing changes. Without a limit an empty insert still runs, so
  // setSelText("") deletes the selection.
  if (maxLength_ > 0) {
    std::size_t kept = current.size() - length;
    std::size_t room = kept >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - kept;
    if (typed.size() > room) typed.resize(room);
    if (typed.empty()) return false;
  }
  std::u32string next = current.substr(0, start) + typed + current.substr(start + length);
  replaceText(toUtf8(next), true);
  selStart_ = static_cast<int>(start + typed.size());
  selLength_ = 0;
  return true;
}

void Edit::typeMasked(char32_t ch) {
  // Selected input positions are blanked first and literals are kept, so typing over a selection
  // clears it even when the typed character is rejected.
  std::u32string display = maskDisplay_;
  if (selLength_ > 0) {
    for (int p = selStart_; p < selStart_ + selLength_ && p < static_cast<int>(display.size()); ++p)
      if (!mask_->isLiteral(static_cast<std::size_t>(p)))
        display[static_cast<std::size_t>(p)] = mask_->blank();
  }
  // The character goes to the first input position at or after the caret, skipping literals. A
  // rejected character leaves the caret where it was.
  std::size_t pos = mask_->nextInput(static_cast<std::size_t>(selStart_));
  if (pos < mask_->length() && mask_->accepts(pos, ch)) {
    display[pos] = mask_->convert(pos, ch);
    selStart_ = static_cast<int>(pos + 1);
  }
  selLength_ = 0;
  replaceText(mask_->textOf(display), true);
}

void Edit::deleteBack() {
  if (selLength_ > 0) {
    deleteForward();
    return;
  }
  if (mask_) {
    // Backspace skips literals to the left. In "12:3_" with the caret at 3, position 2 is the
    // colon, so position 1 is blanked and the caret moves to 1. Positions are blanked, never
    // removed, so later characters keep their places.
    int p = selStart_ - 1;
    while (p >= 0 && mask_->isLiteral(static_cast<std::size_t>(p))) --p;
    if (p < 0) return;
    std::u32string display = maskDisplay_;
    display[static_cast<std::size_t>(p)] = mask_->blank();
    selStart_ = p;
    replaceText(mask_->textOf(display), true);
    return;
  }
  if (selStart_ == 0) return;
  std::u32string current = toU32(text());
  std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(selStart_), current.size());
  if (at == 0) return;
  current.erase(at - 1, 1);
  selStart_ = static_cast<int>(at - 1);
  replaceText(toUtf8(current), true);
}

void Edit::deleteForward() {
  if (mask_) {
    std::u32string display = maskDisplay_;
    // Without a selection one position at the caret is blanked; if it is a literal, the text stays
    // as it is. The caret does not move.
    int end = selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1;
    for (int p = selStart_; p < end && p < static_cast<int>(display.size()); ++p)
      if (!mask_->isLiteral(static_cast<std::size_t>(p)))
        display[static_cast<std::size_t>(p)] = mask_->blank();
    selLength_ = 0;
    replaceText(mask_->textOf(display), true);
    return;
  }
  std::u32string current = toU32(text());
  std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(selStart_), current.size());
  std::size_t length = selLength_ > 0 ? static_cast<std::size_t>(selLength_) : 1;
  if (start >= current.size()) return;
  current.erase(start, length);
  selLength_ = 0;
  replaceText(toUtf8(current), true);
}

void Edit::keyPressDefault(char32_t& key) {
  // Character 8 is backspace. When startEditing returns false, the key changes nothing.
  if (key == 8) {
    if (!isReadOnlyNow() && startEditing()) deleteBack();
    return;
  }
  if (key < 32) return;  // Enter, Esc and control characters insert nothing
  if (isReadOnlyNow() || !startEditing()) return;
  insertTyped(std::u32string(1, key));
}

void Edit::keyDownDefault(int& key, unsigned shift) {
  if (shift != ShiftNone) return;
  // Delete is consumed even on a read-only edit, which ends the form's key handling. Home and End
  // below only move the caret and are not consumed.
  if (key == vk::Delete) {
    if (!isReadOnlyNow() && startEditing()) deleteForward();
    key = 0;
  } else if (key == vk::Home) {
    setSelection(0, 0);
  } else if (key == vk::End) {
    setSelection(static_cast<int>(mask_ ? maskDisplay_.size() : toU32(text()).size()), 0);
  }
}

std::string Edit::fieldText() const {
  db::Field* f = field();
  if (!f) return {};
  return showEditText_ ? editTextOf(*f) : f->displayText();
}

void Edit::storeText(const std::string& text) {
  field()->setAsString(text);
}

void Edit::loadFromField() {
  if (writing_ || !isDataBound()) return;
  // loading_ stays set for the whole load, so a setText made meanwhile, for instance by an
  // onChange handler run from replaceText, does not mark the edit modified. modified_ is cleared
  // only after the load.
  FlagScope loading(loading_);
  if (db::Field* f = field(); f && !f->editMask().empty() && (!mask_ || mask_->source() != f->editMask()))
    setEditMask(f->editMask());
  replaceText(fieldText(), false);
  modified_ = false;
}

void Edit::commit() {
  if (!modified_ || !isDataBound() || !field()) return;
  FlagScope writing(writing_);
  // When editing cannot start, the pending change is dropped rather than kept for a later commit.
  // If storeText throws, modified_ stays set and writing_ is still restored.
  if (!startEditing()) {
    modified_ = false;
    return;
  }
  storeText(text());
  modified_ = false;
}

void Edit::writeToField() {
  commit();
}

void Edit::doEnter() {
  // This is set before the load, so a focused edit shows the field's edit text. An edit holding
  // unsaved changes keeps them instead of reloading.
  showEditText_ = true;
  if (isDataBound() && !modified_) loadFromField();
  Control::doEnter();
  if (focused()) selectAll();
}

void Edit::doExit() {
  commit();  // the field holds the text before the exit handler reads it
  Control::doExit();
  // Cleared after the exit handler, and an unmodified edit then reloads the display text. An
  // exception from commit or the handler skips both, leaving the edit in its focused state.
  showEditText_ = false;
  if (isDataBound() && !modified_) loadFromField();
}

std::vector<std::string> Memo::lines() const {
  std::vector<std::string> out;
  const std::string& t = text();
  // Empty text has no lines, and a break at the very end adds no empty line: "a\r\nb\r\n" gives
  // {"a", "b"}, and "a\n\nb" gives {"a", "", "b"}.
  if (t.empty()) return out;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = t.find('\n', start);
    std::string line = t.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
    if (start == t.size()) break;
  }
  return out;
}

void Memo::setLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\r\n" : "") + lines[i];
  setText(joined);
}

void Memo::keyPressDefault(char32_t& key) {
  if (key == U'\r') {
    // Enter inserts both characters through insertTyped, so they count as two against maxLength.
    // With wantReturns off the key is dropped, as the base edit drops any character below 32.
    if (wantReturns && !isReadOnlyNow() && startEditing()) insertTyped(U"\r\n");
    return;
  }
  Edit::keyPressDefault(key);
}

ValueEdit::ValueEdit(Control* parent, std::string name, ValueKind kind, std::string className)
    : Edit(parent, std::move(name), std::move(className)), kind_(kind) {}

std::string ValueEdit::fieldText() const {
  db::Field* f = field();
  if (!f) return {};
  bool numeric = kind_ == ValueKind::Currency || kind_ == ValueKind::Number || kind_ == ValueKind::Spin;
  if (!showEditText_ && numeric && !displayFormat_.empty() && !f->isNull())
    return db::formatFloat(displayFormat_, f->asFloat());
  if (kind_ == ValueKind::Time) {
    if (f->isNull()) return {};
    // Only the time of day is shown: 45000.75 days keeps 0.75, shown as "18:00". A null field
    // shows "".
    double days = f->dataType() == db::FieldType::DateTime ? f->asDateTime().days : f->asFloat();
    return db::formatDateTime("hh:nn", db::DateTime{days - std::floor(days)});
  }
  return Edit::fieldText();
}

void ValueEdit::setMinValue(double v) {
  minValue = v;
  changed(Property::Mask);
}

void ValueEdit::setMaxValue(double v) {
  maxValue = v;
  changed(Property::Mask);
}

void ValueEdit::doExit() {
  if (kind_ == ValueKind::Spin) {
    // Clamping comes before Edit::doExit so that commit stores the limited value. Passing byUser
    // as true sets modified_, without which commit would write nothing.
    std::string limited = clampSpinText(text(), minValue, maxValue);
    if (limited != text()) replaceText(limited, true);
  }
  Edit::doExit();
}

void ValueEdit::keyDownDefault(int& key, unsigned shift) {
  if (kind_ != ValueKind::Spin || shift != ShiftNone || (key != vk::Up && key != vk::Down)) {
    Edit::keyDownDefault(key, shift);
    return;
  }
  // Up and Down are consumed even on a read-only edit. Text that does not parse counts as 0, so Up
  // on an empty edit gives 1 with the default increment. With limits 0 and 10, Up on "10" stays at
  // 10.
  double step = key == vk::Up ? increment : -increment;
  key = 0;
  if (isReadOnlyNow() || !startEditing()) return;
  double value = db::textToFloat(text()).value_or(0) + step;
  if (maxValue > minValue) value = std::clamp(value, minValue, maxValue);
  replaceText(db::floatToText(value), true);
}

void ValueEdit::storeText(const std::string& text) {
  if (kind_ == ValueKind::Spin) {
    Edit::storeText(clampSpinText(text, minValue, maxValue));
    return;
  }
  if (kind_ != ValueKind::Time) {
    Edit::storeText(text);
    return;
  }
  db::Field& f = *field();
  std::string trimmed;
  // Spaces and the mask blank "_" are dropped, so the empty display "__:__" becomes ":" and clears
  // the field.
  for (char c : text)
    if (c != ' ' && c != '_') trimmed.push_back(c);
  if (trimmed.empty() || trimmed == ":") {
    f.clear();
    return;
  }
  std::size_t colon = trimmed.find(':');
  int hours = 0, minutes = 0;
  // stoi reads the leading number of each part, so "07:30" gives 7 and 30. A missing number, as in
  // "12:", throws, and this is reported as a ConversionError with the original text.
  try {
    hours = std::stoi(trimmed.substr(0, colon));
    minutes = colon == std::string::npos ? 0 : std::stoi(trimmed.substr(colon + 1));
  } catch (const std::exception&) {
    throw db::ConversionError("'" + text + "' is not a valid time");
  }
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
    throw db::ConversionError("'" + text + "' is not a valid time");
  // For example, 7:30 gives 7/24 + 30/1440 = 0.3125 of a day.
  double fraction = hours / 24.0 + minutes / 1440.0;
  if (f.dataType() == db::FieldType::DateTime) {
    double day = f.isNull() ? 0.0 : std::floor(f.asDateTime().days);  // the date part stays
    f.setAsDateTime(db::DateTime{day + fraction});
  } else {
    f.setAsFloat(fraction);
  }
}

}  // namespace zavro::ui
