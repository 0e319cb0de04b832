#pragma once
// The SQL text of a query held as lines, edited line by line (marker lines such as
// "/* Clausula WHERE */" let callers replace a condition or an order).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zavro::db {

class SqlLines {
 public:
  int count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int i) const { return lines_.at(i); }
  const std::vector<std::string>& lines() const { return lines_; }

  // The whole text, lines joined with "\n" (joined once per change).
  const std::string& text() const;
  // Replaces every line; the text is split at line breaks.
  void setText(std::string_view text);
  void clear();
  void add(std::string line);
  void insert(int index, std::string line);
  void remove(int index);
  // Removes lines [from, to) .
  void removeRange(int from, int to);
  // Index of the last line containing the text, or -1.
  int lastIndexContaining(std::string_view text) const;

  // Called after every change (the query closes and re-reads its parameters).
  std::function<void()> onChange;

 private:
  void changed();
  std::vector<std::string> lines_;
  mutable std::string text_;
  mutable bool textValid_ = true;
};

}  // namespace zavro::db
