#pragma once
// Runs a whole session from a text script, one command a line, against the active
// form (the top-most one showing). Commands: click, type, leave, focus, key, check,
// choose, row, cell, answer, expect-message, expect-no-message, expect,
// expect-form, expect-field, expect-sql, set-field, exec-sql, close, dump.
// "#" starts a comment; arguments are separated by blanks; a quoted argument uses
// double quotes, with "" for a double quote, \r for a carriage return and \n for a
// line feed.
//
// A command that opens a modal form runs the following commands inside that modal
// run until the form closes. Every message box is printed as "message ICON: TEXT".
// The driver stops at the first failed expectation or error and reports it.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/headless_interaction.h"

namespace zavro::db {
class Dataset;
}

namespace zavro::ui {

class Form;
class ScriptContext;

class ScriptSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The longest line a script may have.
inline constexpr std::size_t kMaxScriptLine = 64 * 1024;

// Splits one line into its arguments (the comment dropped). A NUL byte or a line
// longer than kMaxScriptLine is a ScriptSyntaxError.
std::vector<std::string> splitScriptLine(std::string_view line);

struct ScriptResult {
  bool ok = true;
  int line = 0;         // line of the failure (from 1); 0 when ok
  std::string message;  // what was expected and what was found, or the error
};

class ScriptDriver {
 public:
  // Installs itself as the interaction's default modal handler while running.
  ScriptDriver(HeadlessInteraction& interaction, std::ostream& out, ScriptContext* context = nullptr);
  ~ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;

  // Runs the script. Forms must already be showing (or `start` shows the first).
  ScriptResult run(std::string_view script, const std::function<void()>& start = {});

 private:
  struct Command;
  static const std::vector<Command>& commands();
  void runUntil(const std::function<bool()>& done);
  void execute(const std::vector<std::string>& args);
  Form& activeForm() const;
  db::Dataset& record(const std::vector<std::string>& args, std::size_t columnArg);
  [[noreturn]] void fail(const std::string& expected, const std::string& found) const;
  void printMessage(const ShownMessage& shown);
  HeadlessInteraction& interaction_;
  std::ostream& out_;
  ScriptContext* context_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::size_t checked_ = 0;  // messages already matched by expect-message
  int currentLine_ = 0;
  std::function<void(const ShownMessage&)> previousOnMessage_;
};

}  // namespace zavro::ui
