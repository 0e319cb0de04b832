#pragma once
// Whether the current record of a dataset differs from what is stored: a changed
// large object, an edited field whose text differs from its stored text, or a
// non-Null field of a row being inserted. A missing, closed or empty dataset, and
// one in browse state, give false.

#include "platform/db/dataset.h"

namespace zavro::forms {

bool RegistroAlterado(const db::Dataset* dataset);

}  // namespace zavro::forms
