#include "platform/suitedb/cli/result_printer.h"

#include <ostream>
#include <string>

namespace suitedb::cli {
namespace {

std::string escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

int64_t runAndPrint(Statement& statement, std::ostream& out) {
  const auto& columns = statement.columns();
  if (columns.empty()) {
    while (statement.step()) {
    }
    return statement.rowsAffected();
  }
  // The first row is fetched before the header is written, so that a statement failing at
  // its first step (privileges, a bad conversion) prints only its error.
  bool more = statement.step();
  for (size_t i = 0; i < columns.size(); ++i) out << (i ? "\t" : "") << escaped(columns[i].name);
  out << "\n";
  int64_t rows = 0;
  for (; more; more = statement.step()) {
    for (size_t i = 0; i < columns.size(); ++i) {
      Value v = statement.value(static_cast<int>(i));
      out << (i ? "\t" : "") << (v.isNull() ? std::string() : escaped(v.asText()));
    }
    out << "\n";
    ++rows;
  }
  return rows;
}

}  // namespace suitedb::cli
