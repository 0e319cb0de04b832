/*
 * Scans the fields of the current record and returns true at the first sign of a change, using the
 * dataset state to choose which test applies to each field.
 */
#include "forms/registro_alterado.h"

namespace zavro::forms {

bool RegistroAlterado(const db::Dataset* dataset) {
  if (!dataset || !dataset->active() || (dataset->isEmpty() && dataset->state() != db::DatasetState::Insert))
    return false;
  const db::DatasetState state = dataset->state();
  for (int i = 0; i < dataset->fieldCount(); ++i) {
    const db::Field& field = dataset->field(i);
    if (field.isLargeObject() && field.modified()) return true;
    // In Edit, values are compared as text, so a field rewritten to the same text counts as
    // unchanged.
    if (state == db::DatasetState::Edit && field.newValue().asText() != field.oldValue().asText()) return true;
    if (state == db::DatasetState::Insert && !field.isNull()) return true;
  }
  return false;
}

}  // namespace zavro::forms
