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

}  // namespace

bool sameCaption(std::string_view caption, std::string_view wanted) {
  return caption == wanted || withoutAccelerators(caption) == withoutAccelerators(wanted);
}

std::vector<std::string> listCaptions(db::DataSource* list, const std::string& listField) {
  std::vector<std::string> out;
  db::Dataset* ds = openList(list);
  if (!ds) return out;
  db::Field* f = ds->findField(listField);
  if (!f) return out;
  int saved = ds->recNo();
  for (int r = 1; r <= ds->recordCount(); ++r) {
    ds->setRecNo(r);
    out.push_back(f->displayText());
  }
  if (saved > 0) ds->setRecNo(saved);
  return out;
}

std::string listCaptionOf(db::DataSource* list, const std::string& keyField, const std::string& listField,
                          const db::Variant& key) {
  db::Dataset* ds = openList(list);
  if (!ds || key.isNull()) return {};
  db::Field* f = ds->findField(listField);
  if (!f || !ds->locate(keyField, key)) return {};
  return f->displayText();
}

std::optional<db::Variant> listKeyOf(db::DataSource* list, const std::string& keyField,
                                     const std::string& listField, const std::string& caption) {
  db::Dataset* ds = openList(list);
  if (!ds) return std::nullopt;
  db::Field* f = ds->findField(listField);
  db::Field* k = ds->findField(keyField);
  if (!f || !k) return std::nullopt;
  for (int r = 1; r <= ds->recordCount(); ++r) {
    ds->setRecNo(r);
    if (sameCaption(f->displayText(), caption)) return k->value();
  }
  return std::nullopt;
}

}  // namespace zavro::ui
