#pragma once
// The PL/SQL subset the suite sends: an anonymous BEGIN … END; block of procedure
// calls, SQL statements, cursor FOR loops over a SELECT, COMMIT, ROLLBACK and NULL.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/suitedb/value.h"

namespace suitedb::plsql {

struct Argument {
  enum Kind { Bind, Literal, Expression };
  Kind kind = Literal;
  std::string bindName;    // Bind
  Value literal;           // Literal
  std::string expression;  // Expression: SQL expression text, record fields already made binds
};

struct Step;
using StepList = std::vector<Step>;

struct Step {
  enum Kind { Null, Commit, Rollback, Call, Sql, ForLoop };
  Kind kind = Null;
  int line = 1;
  int column = 1;
  std::string name;            // Call: qualified name, upper-case
  std::vector<Argument> args;  // Call
  std::string sql;             // Sql: the statement; ForLoop: the cursor's SELECT
  std::string record;          // ForLoop: the record name, upper-case
  StepList body;               // ForLoop
};

struct Block {
  StepList body;
  std::vector<std::string> bindNames;  // distinct, upper-case, in order of first appearance
};

// Parses a block; ORA-06550 with a PLS-00103 text for anything outside the subset.
std::shared_ptr<const Block> parseBlock(std::string_view text);

// The bind that stands for `record.column` inside a loop body.
std::string recordBindName(const std::string& record, const std::string& column);

}  // namespace suitedb::plsql
