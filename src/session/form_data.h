#pragma once
// What a screen tells the tools that drive it from outside (the script driver of
// the host program) about its data: the record it edits and its queries by name.
// Screens with data implement it next to ui::Form.

#include <string_view>

namespace zavro::db {
class Dataset;
}

namespace zavro::session {

class FormData {
 public:
  virtual ~FormData() = default;
  // The record the form edits (its current row), or nullptr.
  virtual db::Dataset* editedRecord() = 0;
  // A query of the form by name, or nullptr.
  virtual db::Dataset* namedQuery(std::string_view name) = 0;
};

}  // namespace zavro::session
