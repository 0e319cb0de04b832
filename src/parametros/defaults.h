#pragma once
// The defaults of a new parameters record (MainTableAfterInsert): the table of
// assignments and the routine that applies it to the row being inserted.

#include <span>
#include <string_view>

#include "platform/db/dataset.h"

namespace zavro::parametros {

struct NewRecordDefault {
  enum class Kind { Number, Text, Empty };
  std::string_view column;
  Kind kind;
  double number;
  std::string_view text;
};
using Kind = NewRecordDefault::Kind;

std::span<const NewRecordDefault> newRecordDefaults();

// Assigns every default to the current row of `dataset` (inserting).
void applyNewRecordDefaults(db::Dataset& dataset);

}  // namespace zavro::parametros
