#pragma once
// Oracle scripts (schema DDL, demo data): statements end with ';', PL/SQL blocks
// (BEGIN/DECLARE …) end with a line holding only '/'; a '/' line also ends a
// statement that has no ';'.

#include <string>
#include <string_view>
#include <vector>

#include "platform/suitedb/database.h"

namespace suitedb {

// The statements of a script, without their terminating ';' (blocks keep theirs).
std::vector<std::string> splitScript(std::string_view script);

// Runs every statement of the script on the session, in order; stops at the first
// error, which names the statement's position ("statement 12: ORA-00942: …").
void executeScript(Session& session, std::string_view script);

}  // namespace suitedb
