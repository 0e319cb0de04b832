#include <string>

#include "platform/ui/script/script_driver.h"

namespace zavro::ui {

std::vector<std::string> splitScriptLine(std::string_view line) {
  // A script is text: a NUL byte (a binary file, a truncated write) is an error of its line.
  if (line.find('\0') != std::string_view::npos) throw ScriptSyntaxError("the line holds a NUL byte");
  if (line.size() > kMaxScriptLine)
    throw ScriptSyntaxError("the line is longer than " + std::to_string(kMaxScriptLine) + " bytes");
  std::vector<std::string> args;
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (true) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string arg;
    if (line[i] != '"') {
      while (i < line.size() && !blank(line[i])) arg.push_back(line[i++]);
      args.push_back(std::move(arg));
      continue;
    }
    ++i;  // opening quote
    bool closed = false;
    while (i < line.size()) {
      char c = line[i];
      if (c == '"') {
        if (i + 1 < line.size() && line[i + 1] == '"') {
          arg.push_back('"');
          i += 2;
          continue;
        }
        ++i;
        closed = true;
        break;
      }
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == 'r' || line[i + 1] == 'n')) {
        arg.push_back(line[i + 1] == 'r' ? '\r' : '\n');
        i += 2;
        continue;
      }
      arg.push_back(c);
      ++i;
    }
    if (!closed) throw ScriptSyntaxError("unterminated quoted argument");
    if (i < line.size() && !blank(line[i])) throw ScriptSyntaxError("a blank must follow a quoted argument");
    args.push_back(std::move(arg));
  }
  return args;
}

}  // namespace zavro::ui
