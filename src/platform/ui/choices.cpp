#include "platform/ui/choices.h"

#include <stdexcept>

#include "platform/db/field.h"
#include "platform/ui/interaction.h"
#include "platform/ui/list_lookup.h"

namespace zavro::ui {
namespace {

int indexOfCaption(const std::vector<std::string>& items, std::string_view caption) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (sameCaption(items[i], caption)) return static_cast<int>(i);
  return -1;
}

[[noreturn]] void noSuchItem(const Control& c, std::string_view caption) {
  throw InteractionError(c.name() + " has no item \"" + std::string(caption) + "\"");
}

struct WritingScope {
  bool& flag;
  explicit WritingScope(bool& f) : flag(f) { flag = true; }
  ~WritingScope() { flag = false; }
};

}  // namespace

// ---- radio group

RadioGroup::RadioGroup(Control* parent, std::string name, std::string className)
    : Control(std::move(className), parent, std::move(name)) {}

void RadioGroup::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  changed(Property::Items);
}

void RadioGroup::setColumns(int n) {
  columns_ = n < 1 ? 1 : n;
  changed(Property::Layout);
}

std::string RadioGroup::value() const {
  if (itemIndex_ < 0) return {};
  auto i = static_cast<std::size_t>(itemIndex_);
  if (i < values_.size()) return values_[i];
  return i < items_.size() ? items_[i] : std::string();
}

void RadioGroup::select(int index, bool runClick) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  changed(Property::ItemIndex);
  if (runClick) runClickOnce();
}

void RadioGroup::runClickOnce() {
  if (inClick_) return;
  inClick_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inClick_};
  runNotify(onClick);
}

void RadioGroup::setItemIndex(int index) {
  int old = itemIndex_;
  onlyShown_ = false;
  select(index, false);
  if (itemIndex_ == old) return;
  if (!writing_ && isDataBound() && dataEditing()) writeToField();
  runClickOnce();
}

void RadioGroup::userChoose(std::string_view caption) {
  int index = indexOfCaption(items_, caption);
  if (index < 0) noSuchItem(*this, caption);
  if (!effectivelyEnabled() || !showing() || readOnly()) return;
  if (!setFocus()) return;
  const bool shownOnly = isDataBound() && field() && field()->isNull();
  if (index == itemIndex_ && !shownOnly) return;
  if (isDataBound() && !startEditing()) return;
  // The value reaches the field first, so the click handler may correct it.
  onlyShown_ = false;
  select(index, false);
  writeToField();
  runClickOnce();
}

void RadioGroup::writeToField() {
  if (!isDataBound() || !field() || itemIndex_ < 0 || onlyShown_) return;
  WritingScope writing(writing_);
  if (!startEditing()) return;
  field()->setAsString(value());
}

void RadioGroup::loadFromField() {
  if (writing_ || !isDataBound()) return;
  db::Field* f = field();
  int index = f && f->isNull() ? shownWhenNull : -1;
  onlyShown_ = index >= 0;
  if (f && !f->isNull()) {
    std::string v = f->asString();
    const std::vector<std::string>& stored = values_.empty() ? items_ : values_;
    for (std::size_t i = 0; i < stored.size(); ++i)
      if (stored[i] == v) index = static_cast<int>(i);
  }
  select(index, false);
}

std::optional<std::string> RadioGroup::propertyText(std::string_view property) const {
  if (property == "item")
    return itemIndex_ >= 0 ? items_[static_cast<std::size_t>(itemIndex_)] : std::string();
  if (property == "value") return value();
  return Control::propertyText(property);
}

// ---- radio button

void RadioButton::setChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  changed(Property::Checked);
  if (c && parent())
    for (Control* sibling : parent()->controls())
      if (auto* other = dynamic_cast<RadioButton*>(sibling); other && other != this) other->setChecked(false);
  if (c) runNotify(onClick);
}

void RadioButton::userClick() {
  if (!effectivelyEnabled() || !showing()) return;
  if (!setFocus()) return;
  setChecked(true);
}

void RadioButton::userSetChecked(bool checked) {
  if (checked) userClick();
}

std::optional<std::string> RadioButton::propertyText(std::string_view property) const {
  if (property == "checked") return std::string(checked_ ? "true" : "false");
  return Control::propertyText(property);
}

// ---- combo box

void ComboBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (itemIndex_ >= static_cast<int>(items_.size())) setItemIndex(-1);
  changed(Property::Items);
}

void ComboBox::addItem(std::string item) {
  items_.push_back(std::move(item));
  changed(Property::Items);
}

void ComboBox::removeItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  items_.erase(items_.begin() + index);
  if (itemIndex_ == index)
    setItemIndex(-1);
  else if (itemIndex_ > index)
    --itemIndex_;
  changed(Property::Items);
}

void ComboBox::clearItems() {
  items_.clear();
  setItemIndex(-1);
  changed(Property::Items);
}

void ComboBox::setItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  itemIndex_ = index;
  Control::setText(index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string());
  changed(Property::ItemIndex);
}

void ComboBox::userChoose(std::string_view caption) {
  int index = indexOfCaption(items_, caption);
  if (index < 0) noSuchItem(*this, caption);
  if (!effectivelyEnabled() || !showing() || readOnly()) return;
  if (!setFocus()) return;
  if (index != itemIndex_) {
    setItemIndex(index);
    runNotify(onChange);
  }
  runNotify(onCloseUp);
}

std::optional<std::string> ComboBox::propertyText(std::string_view property) const {
  if (property == "item") return text();
  if (property == "items") {
    std::string joined;
    for (const std::string& item : items_) joined += (joined.empty() ? "" : "|") + item;
    return joined;
  }
  return Control::propertyText(property);
}

// ---- lookup combo box

// The list dataset: its rows change what the key reads as.
struct LookupComboBox::ListLink : db::DataLink {
  explicit ListLink(LookupComboBox& c) : combo(c) {}
  LookupComboBox& combo;
  void activeChanged() override { combo.listChanged(); }
  void dataSetChanged() override { combo.listChanged(); }
};

LookupComboBox::LookupComboBox(Control* parent, std::string name, std::string className)
    : Control(std::move(className), parent, std::move(name)), listLink_(std::make_unique<ListLink>(*this)) {}

LookupComboBox::~LookupComboBox() = default;

db::DataSource* LookupComboBox::listSource() const {
  return listLink_->dataSource();
}

void LookupComboBox::listChanged() {
  showKey();
  changed(Property::Items);
}

void LookupComboBox::setList(db::DataSource* source, std::string keyField, std::string listField) {
  listLink_->setDataSource(source);
  keyField_ = std::move(keyField);
  listField_ = std::move(listField);
  showKey();
  changed(Property::Items);
}

std::string LookupComboBox::listText() const {
  return listCaptionOf(listSource(), keyField_, listField_, keyValue_);
}

std::vector<std::string> LookupComboBox::listItems() const {
  return listCaptions(listSource(), listField_);
}

void LookupComboBox::showKey() {
  Control::setText(listText());
  changed(Property::Value);
}

void LookupComboBox::setKeyValue(const db::Variant& key) {
  keyValue_ = key;
  showKey();
  if (!isDataBound() || !field() || writing_) return;
  WritingScope writing(writing_);
  if (startEditing()) field()->setValue(key);
}

void LookupComboBox::userChoose(std::string_view caption) {
  std::optional<db::Variant> key = listKeyOf(listSource(), keyField_, listField_, std::string(caption));
  if (!key) noSuchItem(*this, caption);
  if (!effectivelyEnabled() || !showing() || readOnly()) return;
  if (!setFocus()) return;
  if (isDataBound() && !dataCanModify()) return;
  setKeyValue(*key);
  runNotify(onCloseUp);
}

void LookupComboBox::loadFromField() {
  if (writing_ || !isDataBound()) return;
  db::Field* f = field();
  keyValue_ = f ? f->value() : db::Variant();
  showKey();
}

std::optional<std::string> LookupComboBox::propertyText(std::string_view property) const {
  if (property == "item") return text();
  if (property == "value") return keyValue_.asText();
  return Control::propertyText(property);
}

}  // namespace zavro::ui
