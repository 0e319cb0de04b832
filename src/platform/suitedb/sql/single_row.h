#pragma once
// Whether a scalar subquery returns at most one row by construction: one table,
// and conditions joined by AND that fix every column of one of its unique keys to
// a value from outside it (a literal, a bind, a column of an enclosing query). Such a
// subquery needs no check for a second row.

#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::sql {

bool atMostOneRowByKey(Context& ctx, const Nodes& query, const Scope* outer);

}  // namespace suitedb::sql
