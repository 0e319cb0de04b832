#pragma once
// Lists drawn from a dataset (lookup combos, drop-down columns, lookup rows):
// key to caption and caption to key. The list dataset's cursor moves to the row
// found, as a lookup list's cursor follows its key.

#include <optional>
#include <string>
#include <vector>

#include "platform/db/variant.h"

namespace zavro::db {
class DataSource;
}

namespace zavro::ui {

// Captions of every row (empty while the list is closed).
std::vector<std::string> listCaptions(db::DataSource* list, const std::string& listField);
// The caption of the row holding `key` ("" when none or closed).
std::string listCaptionOf(db::DataSource* list, const std::string& keyField, const std::string& listField,
                          const db::Variant& key);
// The key of the row whose caption is `caption`.
std::optional<db::Variant> listKeyOf(db::DataSource* list, const std::string& keyField,
                                     const std::string& listField, const std::string& caption);

// A caption compared as the user reads it: "&" accelerators are not part of it.
bool sameCaption(std::string_view caption, std::string_view wanted);

}  // namespace zavro::ui
