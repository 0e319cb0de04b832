#pragma once
// Scripts of Oracle-dialect statements, as the DDL files and the interactive command line
// hold them: SQL statements end with ";", PL/SQL blocks (BEGIN …, DECLARE …) end with a
// line holding only "/".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/suitedb/database.h"

namespace suitedb::schema {

// A statement of a script and the line it starts on (1-based), for error messages.
struct ScriptStatement {
  std::string text;  // without the terminating ";" or "/"
  int line = 1;
};

// Splits a script into statements. Quotes, double-quoted identifiers and comments are
// respected; text after the last terminator that holds more than blanks and comments is
// returned as a last statement.
std::vector<ScriptStatement> splitScript(std::string_view script);

// Incremental form of splitScript for input read line by line: feed lines, take the
// statements that are complete.
class ScriptReader {
 public:
  void addLine(std::string_view line);
  // Complete statements read so far, removed from the reader.
  std::vector<ScriptStatement> takeStatements();
  // The unterminated rest (end of input), as a statement; empty when there is none.
  std::vector<ScriptStatement> finish();

 private:
  std::string pending_;
  int pendingLine_ = 1;  // line of pending_'s first character
  int nextLine_ = 1;
  std::vector<ScriptStatement> done_;
};

// Runs `work` in one explicit transaction of the session: committed when it ends
// well, rolled back (and the error rethrown) otherwise.
void inOneTransaction(Session& session, const std::function<void()>& work);

// Runs every statement of a script in the session, in order. An error is rethrown as a
// suitedb::Error naming the script and line, keeping the original code.
void runScript(Session& session, std::string_view scriptName, std::string_view script);

}  // namespace suitedb::schema
