#pragma once
// Edits: single-line edits (plain, bound, code fields, password, upper case, max
// length, masked), memos, and typed value editors (date, time, spin, currency,
// number). A bound edit writes its pending text into its field when it loses the
// focus, before its exit handler runs, and when the dataset posts.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/data_control.h"
#include "platform/ui/edit_mask.h"

namespace zavro::ui {

enum class CharCase { Normal, Upper, Lower };

class Edit : public Control, public DataControl {
 public:
  Edit(Control* parent, std::string name, std::string className = "TEdit");
  ~Edit() override;

  void setText(std::string text) override;

  // 0: no limit (counted in characters).
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n);
  // The character shown for each typed one (0: the text itself).
  char32_t passwordChar() const { return passwordChar_; }
  void setPasswordChar(char32_t ch);
  CharCase charCase() const { return charCase_; }
  void setCharCase(CharCase c);
  // "" removes the mask.
  void setEditMask(std::string_view mask);
  const EditMask* editMask() const { return mask_.get(); }
  // What the screen shows: the mask display, or the password characters.
  std::string displayText() const;

  // Selection, in characters.
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelection(int start, int length);
  void selectAll();
  std::string selText() const;
  // Replaces the selection as a paste would (case and length rules apply) and puts
  // the caret after it.
  void setSelText(std::string_view text);

  // Changed by the user since it was last loaded or written.
  bool modified() const { return modified_; }
  void setModified(bool m) { modified_ = m; }

  bool acceptsFocus() const override { return true; }
  std::string boundColumn() const override { return dataField(); }
  // A password's text reads as the screen shows it.
  std::optional<std::string> propertyText(std::string_view property) const override;
  bool isReadOnlyNow() const;

  // Writes the text into the bound field now if the user changed it.
  void commit();

 protected:
  void loadFromField() override;
  void writeToField() override;
  void doExit() override;
  void doEnter() override;
  void keyPressDefault(char32_t& key) override;
  void keyDownDefault(int& key, unsigned shift) override;
  // Inserts typed characters at the selection; false when nothing could change.
  bool insertTyped(std::u32string_view typed);
  // Text as the field holds it (edit text when focused, display text otherwise).
  virtual std::string fieldText() const;
  virtual void storeText(const std::string& text);
  void replaceText(std::string text, bool byUser);
  // Focused: the field's edit text is shown instead of its display text.
  bool showEditText_ = false;

 private:
  void deleteBack();
  void deleteForward();
  std::u32string applyCase(std::u32string text) const;
  void typeMasked(char32_t ch);
  int maxLength_ = 0;
  char32_t passwordChar_ = 0;
  CharCase charCase_ = CharCase::Normal;
  std::unique_ptr<EditMask> mask_;
  std::u32string maskDisplay_;
  int selStart_ = 0;
  int selLength_ = 0;
  std::size_t textChars_ = 0;  // characters of text(), kept so typing at the end need not count them
  bool modified_ = false;
  bool loading_ = false;
};

// Several lines; Enter inserts a line break unless wantReturns is off.
class Memo : public Edit {
 public:
  Memo(Control* parent, std::string name, std::string className = "TMemo")
      : Edit(parent, std::move(name), std::move(className)) {}
  // The text split at line breaks ("\r\n" or "\n").
  std::vector<std::string> lines() const;
  void setLines(const std::vector<std::string>& lines);
  bool wantReturns = true;

 protected:
  void keyPressDefault(char32_t& key) override;
};

enum class ValueKind { Date, Time, Spin, Currency, Number };

// Typed editors: the text is what the user types; the field receives it converted
// by the data layer. A display format shows numbers when the editor is not focused.
// A bound edit whose field carries an edit mask uses that mask.
class ValueEdit : public Edit {
 public:
  ValueEdit(Control* parent, std::string name, ValueKind kind, std::string className);
  ValueKind kind() const { return kind_; }
  const std::string& displayFormat() const { return displayFormat_; }
  void setDisplayFormat(std::string f) { displayFormat_ = std::move(f); }

  // Spin editors: a value typed outside the limits is brought to the nearer one when
  // the edit is left (limits apply when maxValue > minValue; both 0: none); Up and
  // Down step the value by `increment` within them.
  double minValue = 0, maxValue = 0;
  double increment = 1;
  // Setters that tell renderers; the fields may be set directly while building.
  void setMinValue(double v);
  void setMaxValue(double v);

 protected:
  // Time editors show "hh:nn" and store the time of day as a fraction of a day.
  std::string fieldText() const override;
  void storeText(const std::string& text) override;
  void doExit() override;
  void keyDownDefault(int& key, unsigned shift) override;

 private:
  ValueKind kind_;
  std::string displayFormat_;
};

}  // namespace zavro::ui
