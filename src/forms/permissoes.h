#pragma once
// The user's restrictions as the database reports them (a Null flag reads as 0).

#include "platform/db/connection.h"

namespace zavro::forms {

struct Permissoes {
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
};

// Reads the three flags on `connection` with a query released on every path;
// a database error propagates.
Permissoes LePermissoes(db::Connection& connection);

}  // namespace zavro::forms
