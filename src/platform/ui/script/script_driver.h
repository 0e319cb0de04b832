#pragma once
// Runs a whole session from a text script, one command a line, against the active
// form (the top-most one showing). "#" starts a comment; arguments are separated by
// blanks; a quoted argument uses double quotes, with "" for a double quote, \r for a
// carriage return and \n for a line feed. Names are component names; a COLUMN is a
// grid column's name, caption or field; rows count from 1.
//
//   click NAME [ROW]          a button, check box, radio button, menu item, the
//                             button of a vertical-grid row, or of a grid column
//                             (in ROW, made the current row first, else in the
//                             current row); a click the user could not make
//                             (disabled, hidden, read-only, no button) fails
//   title-click GRID COLUMN   the title of a classic grid's column
//   type NAME "TEXT"          focus, then type the whole text
//   leave | focus NAME | key NAME KEY | check NAME on|off | choose NAME "ITEM"
//   row GRID N | cell GRID COLUMN "TEXT" | close
//   answer yes|no|cancel|ok   the answer to the next question
//   answer-folder "FOLDER"|cancel
//                             the folder chooser's next answer ("./cancel" for a
//                             folder named cancel)
//   expect-message ICON "TEXT" [title "TITLE"] [buttons ok|yes-no|yes-no-cancel]
//                             the next box not yet expected; title "" is a box
//                             with the application's own title
//   expect-no-message         every box shown has been expected
//   expect-folder-request "START" [create|no-create]
//                             the next request to the folder chooser: its start
//                             folder, and whether a new folder may be given
//   expect NAME PROPERTY "VALUE"
//   expect-cell GRID ROW COLUMN "TEXT"
//                             the text the user reads in a cell of any grid
//   expect-form CLASS|none    the active form's class, or no form showing
//   expect-field [QUERY] COLUMN "VALUE" | set-field [QUERY] COLUMN "VALUE"
//   expect-sql "STATEMENT" "VALUE" | exec-sql "STATEMENT" | dump
//   type-sql NAME "STATEMENT" types the statement's value (a date of the server's
//                             clock, say), as type does
//
// A command that opens a modal form runs the following commands inside that modal
// run until the form closes. Every message box is printed as "message ICON: TEXT".
// The driver stops at the first failed expectation or error and reports it.

#include <functional>
#include <optional>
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
  // expect-message starts at this box of the interaction's record (from 0), so that
  // boxes shown before the run can be expected; by default at the first box the run
  // shows.
  void expectMessagesFrom(std::size_t index) { firstMessage_ = index; }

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
  std::optional<std::size_t> firstMessage_;
  std::size_t checked_ = 0;         // messages already matched by expect-message
  std::size_t checkedFolders_ = 0;  // folder chooser requests matched by expect-folder-request
  int currentLine_ = 0;
  std::function<void(const ShownMessage&)> previousOnMessage_;
};

}  // namespace zavro::ui
