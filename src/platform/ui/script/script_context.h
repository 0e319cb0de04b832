#pragma once
// What the script driver needs of the program around the screens: the record a
// form edits, its named queries, and statements run on the database session. The
// host provides it; tests provide a stand-in.

#include <string>
#include <string_view>

namespace zavro::db {
class Dataset;
}

namespace zavro::ui {

class Form;

class ScriptContext {
 public:
  virtual ~ScriptContext() = default;
  // The record the form edits (its current row), or nullptr.
  virtual db::Dataset* editedRecord(Form& form) = 0;
  // A query of the form by name, or nullptr.
  virtual db::Dataset* namedQuery(Form& form, std::string_view name) = 0;
  // The first column of the first row of a statement, as text ("" for Null or no row).
  virtual std::string queryText(std::string_view statement) = 0;
  // Runs a statement or PL/SQL block.
  virtual void execute(std::string_view statement) = 0;
};

}  // namespace zavro::ui
