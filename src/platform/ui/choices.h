#pragma once
// Choices from a list: radio groups (items with stored values, in columns), loose
// radio buttons, plain combo boxes, and lookup combo boxes whose list comes from a
// dataset (key field and list field).

#include <memory>
#include <string>
#include <vector>

#include "platform/db/variant.h"
#include "platform/ui/control.h"
#include "platform/ui/data_control.h"

namespace zavro::ui {

class RadioGroup : public Control, public DataControl {
 public:
  RadioGroup(Control* parent, std::string name, std::string className = "TRadioGroup");

  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);
  // Stored value of each item; when empty, an item stores its caption.
  const std::vector<std::string>& values() const { return values_; }
  void setValues(std::vector<std::string> values) { values_ = std::move(values); }
  int columns() const { return columns_; }
  void setColumns(int n);
  // The item shown while the bound field is Null (-1: none). Nothing is written
  // until the user chooses, the shown item included.
  int shownWhenNull = -1;

  int itemIndex() const { return itemIndex_; }
  // Program code selecting an item: runs the click handler (not again from inside it).
  void setItemIndex(int index);
  // The selected item's stored value ("" when none is selected).
  std::string value() const;

  // User choice: focus, select, write the field, click handler.
  void userChoose(std::string_view caption) override;
  bool acceptsFocus() const override { return true; }
  std::optional<std::string> propertyText(std::string_view property) const override;
  std::string boundColumn() const override { return dataField(); }

 protected:
  void loadFromField() override;
  void writeToField() override;

 private:
  void select(int index, bool runClick);
  // The click handler, not again from inside itself.
  void runClickOnce();
  std::vector<std::string> items_;
  std::vector<std::string> values_;
  int columns_ = 1;
  bool onlyShown_ = false;  // the item is shownWhenNull's, not a value of the field
  int itemIndex_ = -1;
  bool inClick_ = false;
};

// A loose radio button: checking one unchecks its sibling radio buttons.
class RadioButton : public Control {
 public:
  RadioButton(Control* parent, std::string name, std::string className = "TRadioButton")
      : Control(std::move(className), parent, std::move(name)) {}
  bool checked() const { return checked_; }
  void setChecked(bool c);
  void userClick() override;
  void userSetChecked(bool checked) override;
  bool acceptsFocus() const override { return true; }
  std::optional<std::string> propertyText(std::string_view property) const override;

 private:
  bool checked_ = false;
};

// A fixed list; the text is the selected item's caption.
class ComboBox : public Control {
 public:
  ComboBox(Control* parent, std::string name, std::string className = "TComboBox")
      : Control(std::move(className), parent, std::move(name)) {}
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);
  void addItem(std::string item);
  void removeItem(int index);
  void clearItems();
  int itemIndex() const { return itemIndex_; }
  // Selects an item (its caption becomes the text) without running events.
  void setItemIndex(int index);

  NotifyEvent onCloseUp;
  // User choice: focus, select, change, close-up.
  void userChoose(std::string_view caption) override;
  bool acceptsFocus() const override { return true; }
  std::optional<std::string> propertyText(std::string_view property) const override;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

// Bound to a key column; lists the rows of a list source (key field, list field).
// The key value is held by the control itself, so it can be read with the list
// closed or before the record is written.
class LookupComboBox : public Control, public DataControl {
 public:
  LookupComboBox(Control* parent, std::string name, std::string className = "TDBLookupComboBox");
  ~LookupComboBox() override;

  db::DataSource* listSource() const;
  const std::string& keyField() const { return keyField_; }
  const std::string& listField() const { return listField_; }
  void setList(db::DataSource* source, std::string keyField, std::string listField);

  const db::Variant& keyValue() const { return keyValue_; }
  // Program code setting the key: writes the bound field (editing the record when
  // needed) and shows the list text; no close-up.
  void setKeyValue(const db::Variant& key);
  // The list text of the key (from the list dataset when it is open; shown again
  // whenever the list dataset opens, closes or is refreshed).
  std::string listText() const;
  // The list captions of the list dataset's rows (empty while it is closed).
  std::vector<std::string> listItems() const;

  NotifyEvent onCloseUp;
  // User choice by list caption: focus, set the key, close-up handler.
  void userChoose(std::string_view caption) override;
  bool acceptsFocus() const override { return true; }
  std::optional<std::string> propertyText(std::string_view property) const override;
  std::string boundColumn() const override { return dataField(); }

 protected:
  void loadFromField() override;

 private:
  struct ListLink;
  void showKey();
  void listChanged();
  std::unique_ptr<ListLink> listLink_;
  std::string keyField_;
  std::string listField_;
  db::Variant keyValue_;
};

}  // namespace zavro::ui
