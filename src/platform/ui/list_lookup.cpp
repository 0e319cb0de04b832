#include "platform/ui/list_lookup.h"

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"

namespace zavro::ui {
namespace {

db::Dataset* openList(db::DataSource* list) {
  if (!list || !list->dataSet() || !list->dataSet()->active()) return nullptr;
  return list->dataSet();
}

std::string withoutAccelerators(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') out.push_back('&'), ++i;
      continue;
    }
    out.push_back(caption[i]);
  }
  return out;
}

// A list row's key matches as locate would match it: text compares as text.
bool sameKey(const db::Variant& rowKey, const db::Variant& key) {
  if (rowKey.isNull()) return false;
  if (rowKey.isText() || key.isText()) return rowKey.asText() == key.asText();
  return db::sameValue(rowKey, key);
}

}  // namespace

bool sameCaption(std::string_view caption, std::string_view wanted) {
  return caption == wanted || withoutAccelerators(caption) == withoutAccelerators(wanted);
}

// Captions are read by record number: the list's cursor stays where it is, and a row
// being edited in it is neither posted nor left.
std::vector<std::string> listCaptions(db::DataSource* list, const std::string& listField) {
  std::vector<std::string> out;
  db::Dataset* ds = openList(list);
  if (!ds || !ds->findField(listField)) return out;
  for (int r = 1; r <= ds->recordCount(); ++r) out.push_back(ds->displayTextAt(r, listField));
  return out;
}

std::string listCaptionOf(db::DataSource* list, const std::string& keyField, const std::string& listField,
                          const db::Variant& key) {
  db::Dataset* ds = openList(list);
  if (!ds || key.isNull() || !ds->findField(listField) || !ds->findField(keyField)) return {};
  for (int r = 1; r <= ds->recordCount(); ++r)
    if (sameKey(ds->valueAt(r, keyField), key)) return ds->displayTextAt(r, listField);
  return {};
}

std::optional<db::Variant> listKeyOf(db::DataSource* list, const std::string& keyField,
                                     const std::string& listField, const std::string& caption) {
  db::Dataset* ds = openList(list);
  if (!ds || !ds->findField(listField) || !ds->findField(keyField)) return std::nullopt;
  // Choosing an item moves the list to it (handlers of the choice read its row).
  for (int r = 1; r <= ds->recordCount(); ++r)
    if (sameCaption(ds->displayTextAt(r, listField), caption)) {
      ds->setRecNo(r);
      return ds->fieldByName(keyField).value();
    }
  return std::nullopt;
}

}  // namespace zavro::ui
