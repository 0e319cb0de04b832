/*
 * Keeps a query's SQL as a vector of lines with a lazily joined text; every mutator ends in
 * changed(), which drops the cached join before running onChange, so code inside the callback
 * already reads the new text.
 */
#include "platform/db/sql_lines.h"

#include <stdexcept>

namespace zavro::db {

const std::string& SqlLines::text() const {
  // The cache starts valid because an empty line list joins to the empty string it holds.
  if (!textValid_) {
    text_.clear();
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (i) text_ += '\n';
      text_ += lines_[i];
    }
    textValid_ = true;
  }
  return text_;
}

void SqlLines::setText(std::string_view text) {
  lines_.clear();
  if (!text.empty()) {
    size_t start = 0;
    while (true) {
      const size_t nl = text.find('\n', start);
      std::string line(
          text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
      // A trailing carriage return is dropped so CRLF text splits like LF text; a final line break
      // yields a last empty line, so "a", break, "b", break gives three lines and joins back to
      // the same text.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
      if (nl == std::string_view::npos) break;
      start = nl + 1;
    }
  }
  changed();
}

void SqlLines::clear() {
  lines_.clear();
  changed();
}

void SqlLines::add(std::string line) {
  lines_.push_back(std::move(line));
  changed();
}

void SqlLines::insert(int index, std::string line) {
  // index may equal count(), which appends.
  if (index < 0 || index > count()) throw std::out_of_range("SQL line index out of range");
  lines_.insert(lines_.begin() + index, std::move(line));
  changed();
}

void SqlLines::remove(int index) {
  if (index < 0 || index >= count()) throw std::out_of_range("SQL line index out of range");
  lines_.erase(lines_.begin() + index);
  changed();
}

void SqlLines::removeRange(int from, int to) {
  // from equal to to removes nothing but still reports a change.
  if (from < 0 || to > count() || from > to) throw std::out_of_range("SQL line range out of range");
  lines_.erase(lines_.begin() + from, lines_.begin() + to);
  changed();
}

int SqlLines::lastIndexContaining(std::string_view text) const {
  for (int i = count() - 1; i >= 0; --i)
    if (lines_[i].find(text) != std::string::npos) return i;
  return -1;
}

void SqlLines::changed() {
  textValid_ = false;
  if (onChange) onChange();
}

}  // namespace zavro::db
