#include "platform/ui/data_control.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/db/format.h"
#include "platform/ui/labels.h"

namespace zavro::ui {

std::string editTextOf(const db::Field& field) {
  db::Variant v = field.value();
  std::string text = v.asText();
  if (!v.isText() || !db::isNumericType(field.dataType()) || !db::textToFloat(text)) return text;
  for (char& c : text)
    if (c == '.' || c == ',') c = db::formatSettings().decimalSeparator;
  return text;
}

DataControl::DataControl() {
  link_.onDataChange = [this] { loadFromField(); };
  link_.onActiveChange = [this] { loadFromField(); };
  link_.onEditingChange = [this] { dataEditingChanged(); };
  link_.onUpdateData = [this] { writeToField(); };
}

void DataControl::bind(db::DataSource* source, std::string field) {
  link_.setFieldName(std::move(field));
  link_.setDataSource(source);
  loadFromField();
}

void DataControl::setDataSource(db::DataSource* source) {
  link_.setDataSource(source);
  loadFromField();
}

void DataControl::setDataField(std::string field) {
  link_.setFieldName(std::move(field));
  loadFromField();
}

bool DataControl::dataCanModify() const {
  db::Field* f = field();
  return f && link_.active() && !f->readOnly() && dataSource()->enabled();
}

bool DataControl::startEditing() {
  if (!isDataBound()) return true;
  if (!dataCanModify()) return false;
  if (!link_.editing()) link_.dataSet()->edit();
  return link_.editing();
}

void Label::loadFromField() {
  if (!isDataBound()) return;
  db::Field* f = field();
  setText(f ? f->displayText() : std::string());
}

}  // namespace zavro::ui
