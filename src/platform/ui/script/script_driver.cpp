/*
 * Interprets a line-based script against the headless UI. run splits the text into lines, hooks
 * the interaction's message callback and default modal handler, and then calls runUntil. runUntil
 * splits each line into arguments and passes them to execute, which dispatches to an entry of the
 * static command table. A command that opens a modal form re-enters runUntil through the modal
 * handler, so the following lines run inside that modal run, sharing next_ and currentLine_ with
 * the outer loop. Expectations consume the interaction's records of message boxes and folder
 * requests in order through checked_ and checkedFolders_. Every error becomes a ScriptFailure,
 * which unwinds to run and is reported there.
 */
#include "platform/ui/script/script_driver.h"

#include <sstream>

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/menus.h"
#include "platform/ui/script/script_context.h"
#include "platform/ui/user_input.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::ui {
namespace {

// A failed expectation or a command that could not run: ends the whole script,
// through any modal runs in between.
class ScriptFailure : public InteractionError {
 public:
  // Deriving from InteractionError is what lets the single catch in run turn this, along with any
  // other interaction error, into a failed ScriptResult.
  explicit ScriptFailure(std::string message) : InteractionError(message) {}
};

// Texts printed on one line, written as a script writes them.
std::string printable(std::string_view text) {
  std::string out;
  // Only CR and LF are rewritten, as the two characters \r and \n. A box text "a" LF "b" therefore
  // prints as a\nb on one output line; every other byte passes through unchanged.
  for (char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out.push_back(c);
  }
  return out;
}

// This only adds the surrounding quotes; embedded double quotes are left as they are. It is used
// to show texts in failure messages and in dump.
std::string quoted(std::string_view text) {
  return "\"" + printable(text) + "\"";
}

}  // namespace

using Args = std::vector<std::string>;

// minArgs and maxArgs count the arguments after the command name. run receives the whole split
// line, so a[0] is the command name and a[1] is the first argument.
struct ScriptDriver::Command {
  const char* name;
  std::size_t minArgs;
  std::size_t maxArgs;
  const char* usage;
  void (*run)(ScriptDriver& driver, const Args& args);
};

// context may be null; the commands that need a record or a session then fail with ScriptFailure
// instead of running.
ScriptDriver::ScriptDriver(HeadlessInteraction& interaction, std::ostream& out, ScriptContext* context)
    : interaction_(interaction), out_(out), context_(context) {}

ScriptDriver::~ScriptDriver() = default;

namespace {

// A message box as a script writes it: "message ICON: TEXT", with its title and
// buttons when the expectation names them.
std::string describe(const Message& m, bool withTitle = false, bool withButtons = false) {
  // The title and buttons are appended only when asked for. Because the expected and found boxes
  // are described with the same flags, an expectation that names neither matches a box whatever
  // its title and buttons are.
  std::string text = std::string("message ") + iconName(m.icon) + ": " + printable(m.text);
  if (withTitle) text += " title " + quoted(m.caption);
  if (withButtons) text += std::string(" buttons ") + buttonsName(m.buttons);
  return text;
}

}  // namespace

// Called through onMessage for each box as it is shown. It prints the short form, without title or
// buttons.
void ScriptDriver::printMessage(const ShownMessage& shown) {
  out_ << describe(shown.message) << "\n";
}

// Always throws, which is why callers can go straight on to index the records after a failed size
// check.
void ScriptDriver::fail(const std::string& expected, const std::string& found) const {
  throw ScriptFailure("expected " + expected + ", found " + found);
}

// The active form is looked up again by each command, so once a form closes, the next command acts
// on whichever form is then on top.
Form& ScriptDriver::activeForm() const {
  Form* form = Form::activeForm();
  if (!form) throw ScriptFailure("no form is showing");
  return *form;
}

// columnArg is 2 when the command named a query in args[1], and 1 when it uses the edited record.
// For example, "expect-field ORDERS TOTAL "5"" has four arguments and reads query ORDERS, while
// "expect-field TOTAL "5"" reads the form's edited record. A closed dataset is refused before any
// field is read.
db::Dataset& ScriptDriver::record(const Args& args, std::size_t columnArg) {
  if (!context_) throw ScriptFailure("no record access in this run (no script context)");
  Form& form = activeForm();
  db::Dataset* ds = columnArg == 2 ? context_->namedQuery(form, args[1]) : context_->editedRecord(form);
  if (!ds) {
    throw ScriptFailure(columnArg == 2 ? "no query " + args[1] + " on " + form.className()
                                       : "no record edited by " + form.className());
  }
  if (!ds->active()) throw ScriptFailure("the dataset of " + form.className() + " is closed");
  return *ds;
}

namespace {

Control& controlNamed(Form& form, const std::string& name) {
  // The form answers to its own name before its children are searched.
  if (sameName(form.name(), name)) return form;
  auto* c = form.find<Control>(name);
  if (!c) throw ScriptFailure("no control " + name + " on " + form.className());
  return *c;
}

db::Field& fieldNamed(db::Dataset& ds, const std::string& column) {
  db::Field* f = ds.findField(column);
  if (!f)
    throw ScriptFailure("no column " + column + " in " + (ds.name().empty() ? "the record" : ds.name()));
  return *f;
}

std::string flag(bool b) {
  return b ? "true" : "false";
}

// A row number as scripts count them (from 1).
int rowNumber(const std::string& text) {
  // stoi throws on text that is not a number or is out of int range; used is then set to 0.
  // Requiring used to equal the text's size rejects trailing characters, so "12" gives 12 but "3x"
  // fails. A value such as "0" or "-1" passes here and is left to range checks.
  std::size_t used = 0;
  int n = 0;
  try {
    n = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size()) throw ScriptFailure("a row is a number, not " + text);
  return n;
}

GridBase& gridNamed(Form& form, const std::string& name) {
  Control& c = controlNamed(form, name);
  auto* grid = dynamic_cast<GridBase*>(&c);
  if (!grid) throw ScriptFailure(name + " (" + c.className() + ") is not a grid of rows and columns");
  return *grid;
}

void checkRow(const GridBase& grid, const std::string& row) {
  const int n = rowNumber(row);
  // Valid rows are 1 to rowCount, so a grid that shows no rows refuses every row.
  if (n < 1 || n > grid.rowCount())
    throw ScriptFailure(grid.name() + " has no row " + row + " (it shows " + std::to_string(grid.rowCount()) +
                        ")");
}

// Why a user could not click on the control now ("" when they can).
std::string controlRefusal(const Control& c) {
  // A disabled control is reported as disabled even when it is also not showing, because that test
  // comes first.
  if (!c.effectivelyEnabled()) return "it is disabled";
  if (!c.showing()) return "it is not showing";
  return {};
}

// Why a user could not click the component now ("" when they can).
std::string clickRefusal(const Component& c) {
  // Rows and columns report their own reason about their button. A menu item is tested for hidden
  // before disabled. Among controls, read-only refuses only check boxes. Any component of another
  // kind cannot be clicked.
  if (auto* row = dynamic_cast<const VGridRow*>(&c)) return row->buttonUnavailable();
  if (auto* column = dynamic_cast<const GridColumn*>(&c)) return column->buttonUnavailable();
  if (auto* item = dynamic_cast<const MenuItem*>(&c)) {
    if (!item->visible()) return "it is hidden";
    return item->enabled() ? "" : "it is disabled";
  }
  auto* control = dynamic_cast<const Control*>(&c);
  if (!control) return "it cannot be clicked";
  if (std::string refusal = controlRefusal(*control); !refusal.empty()) return refusal;
  if (dynamic_cast<const CheckBox*>(control) && control->readOnly()) return "it is read-only";
  return {};
}

// Properties of the components that are not controls: menu items, grid columns
// and vertical-grid rows.
std::optional<std::string> partProperty(const Component& c, std::string_view property) {
  // An unknown property gives nullopt, which expect reports as "has no property". Grid columns
  // answer every property themselves. For a vertical-grid row, readonly is also true whenever the
  // row is not editing.
  if (auto* item = dynamic_cast<const MenuItem*>(&c)) {
    if (property == "caption" || property == "text") return item->caption();
    if (property == "enabled") return flag(item->enabled());
    if (property == "visible") return flag(item->visible());
  } else if (auto* column = dynamic_cast<const GridColumn*>(&c)) {
    return column->propertyText(property);
  } else if (auto* row = dynamic_cast<const VGridRow*>(&c)) {
    if (property == "caption") return row->caption();
    if (property == "text") return row->displayText();
    if (property == "visible") return flag(row->visible());
    if (property == "readonly") return flag(row->readOnly() || !row->editing());
    if (property == "enabled") return flag(row->buttonEnabled());
    if (property == "focused") return flag(row->grid().focusedRow() == row);
    if (property == "button") return row->buttonCaption();
    if (property == "contentstyle") return row->contentStyleName();
    if (property == "headerstyle") return row->headerStyleName();
  }
  return std::nullopt;
}

// A control's property as the user reads it: a password edit shows its mask only,
// so no secret reaches the script's output.
const Edit* passwordEdit(const Control& c) {
  auto* edit = dynamic_cast<const Edit*>(&c);
  // A nonzero passwordChar marks a masking edit.
  return edit && edit->passwordChar() ? edit : nullptr;
}

std::optional<std::string> controlProperty(const Control& c, std::string_view property) {
  const Edit* password = passwordEdit(c);
  // Only text and caption are replaced by the masked display text; every other property goes
  // through propertyText unchanged.
  if (password && (property == "text" || property == "caption")) return password->displayText();
  return c.propertyText(property);
}

std::string dumpLine(const Control& c) {
  // A property the control does not have prints as an empty value rather than failing the dump.
  auto prop = [&](const char* p) { return controlProperty(c, p).value_or(""); };
  std::ostringstream line;
  line << c.name() << " " << c.className() << " " << quoted(prop("text")) << " enabled=" << prop("enabled")
       << " visible=" << prop("visible");
  // The column part is written only for controls bound to a column.
  if (!c.boundColumn().empty()) line << " column=" << c.boundColumn();
  return line.str();
}

}  // namespace

// The table is a function-local static, built once on the first call. execute scans it in order
// and runs the first entry whose name matches.
const std::vector<ScriptDriver::Command>& ScriptDriver::commands() {
  // The first value of a statement on the run's session.
  static constexpr auto valueOf = [](ScriptDriver& d, const std::string& statement) {
    // A null context is refused here, before the session is asked for anything.
    if (!d.context_) throw ScriptFailure("no session in this run (no script context)");
    try {
      return d.context_->queryText(statement);
    } catch (const std::exception& e) {
      // run catches only InteractionError, so a plain exception from the session is rewrapped
      // here; otherwise it would leave run without a report.
      throw ScriptFailure(std::string("the statement failed: ") + e.what());
    }
  };
  static const std::vector<Command> table{
      {"click", 1, 2, "click NAME [ROW]",
       [](ScriptDriver& d, const Args& a) {
         Form& form = d.activeForm();
         // Any component is searched, not only controls, so menu items, grid columns and
         // vertical-grid rows can be clicked.
         Component* c = sameName(form.name(), a[1]) ? &form : form.findComponent(a[1]);
         if (!c) throw ScriptFailure("no component " + a[1] + " on " + form.className());
         auto* column = dynamic_cast<GridColumn*>(c);
         if (a.size() == 3) {
           if (!column)
             throw ScriptFailure("only a grid column's button is clicked in a row; " + a[1] +
                                 " is not a grid column");
           // The row is validated before the refusal check, so a bad row number is reported even
           // when the button is unavailable.
           checkRow(column->grid(), a[2]);
         }
         const std::string refusal = clickRefusal(*c);
         if (!refusal.empty()) throw ScriptFailure("cannot click " + a[1] + ": " + refusal);
         if (a.size() == 3) {
           // The button acts on its own row: that row becomes the current one first.
           GridBase& grid = column->grid();
           const int row = rowNumber(a[2]) - 1;
           // Both a refused selection and a grid that ends on a different row fail the click, and
           // the message gives the 1-based row the grid stayed on. "click DEL 3" asks for index 2;
           // if the grid stays on index 0, the message says it stayed on row 1.
           if (!user::selectRow(grid, row) || grid.currentRow() != row)
             throw ScriptFailure("cannot click " + a[1] + " in row " + a[2] + ": " + grid.name() +
                                 " stayed on row " + std::to_string(grid.currentRow() + 1));
         }
         user::click(*c);
       }},
      {"title-click", 2, 2, "title-click GRID \"COLUMN\"",
       [](ScriptDriver& d, const Args& a) {
         Control& c = controlNamed(d.activeForm(), a[1]);
         // Only DbGrid has clickable titles; other grid kinds are refused by name and class.
         auto* grid = dynamic_cast<DbGrid*>(&c);
         if (!grid) throw ScriptFailure(a[1] + " (" + c.className() + ") has no clickable column titles");
         const std::string refusal = controlRefusal(*grid);
         if (!refusal.empty()) throw ScriptFailure("cannot click a title of " + a[1] + ": " + refusal);
         user::titleClick(*grid, a[2]);
       }},
      {"type", 2, 2, "type NAME \"TEXT\"",
       [](ScriptDriver& d, const Args& a) { user::typeText(controlNamed(d.activeForm(), a[1]), a[2]); }},
      {"leave", 0, 0, "leave", [](ScriptDriver& d, const Args&) { user::leave(d.activeForm()); }},
      {"focus", 1, 1, "focus NAME",
       [](ScriptDriver& d, const Args& a) { user::focus(controlNamed(d.activeForm(), a[1])); }},
      {"key", 2, 2, "key NAME KEY",
       [](ScriptDriver& d, const Args& a) {
         Control& c = controlNamed(d.activeForm(), a[1]);
         std::optional<ShortCut> key = parseShortCut(a[2]);
         if (!key) throw ScriptFailure("unknown key " + a[2]);
         user::pressKey(c, *key);
       }},
      {"check", 2, 2, "check NAME on|off",
       [](ScriptDriver& d, const Args& a) {
         // Only the exact words on and off are accepted.
         if (a[2] != "on" && a[2] != "off") throw ScriptFailure("check takes on or off, not " + a[2]);
         user::setChecked(controlNamed(d.activeForm(), a[1]), a[2] == "on");
       }},
      {"choose", 2, 2, "choose NAME \"ITEM\"",
       [](ScriptDriver& d, const Args& a) { user::choose(controlNamed(d.activeForm(), a[1]), a[2]); }},
      {"row", 2, 2, "row NAME N",
       [](ScriptDriver& d, const Args& a) {
         // The script's 1-based row becomes the 0-based index that selectRow takes.
         user::selectRow(controlNamed(d.activeForm(), a[1]), rowNumber(a[2]) - 1);
       }},
      {"cell", 3, 3, "cell NAME COLUMN \"TEXT\"",
       [](ScriptDriver& d, const Args& a) { user::setCell(controlNamed(d.activeForm(), a[1]), a[2], a[3]); }},
      {"answer", 1, 1, "answer yes|no|cancel|ok",
       [](ScriptDriver& d, const Args& a) {
         std::optional<MessageAnswer> answer = parseAnswer(a[1]);
         if (!answer) throw ScriptFailure("unknown answer " + a[1]);
         // The answer is queued for a question not yet asked; it is consumed when the next
         // question is shown.
         d.interaction_.queueAnswer(*answer);
       }},
      {"answer-folder", 1, 1, "answer-folder \"FOLDER\"|cancel",
       [](ScriptDriver& d, const Args& a) {
         if (a[1].empty()) throw ScriptFailure("answer-folder takes a folder or cancel, not an empty text");
         // The word cancel queues nullopt, which stands for a cancelled chooser; any other
         // non-empty text is queued as the chosen folder.
         d.interaction_.queueFolder(a[1] == "cancel" ? std::nullopt : std::optional<std::string>(a[1]));
       }},
      {"expect-message", 2, 6,
       "expect-message ICON \"TEXT\" [title \"TITLE\"] [buttons ok|yes-no|yes-no-cancel]",
       [](ScriptDriver& d, const Args& a) {
         std::optional<MessageIcon> icon = parseIcon(a[1]);
         if (!icon) throw ScriptFailure("unknown icon " + a[1]);
         // The caption and Ok buttons set here are only defaults. They take part in the comparison
         // only when the script names title or buttons.
         Message wanted{a[2], *icon, MessageButtons::Ok, {}};
         bool withTitle = false, withButtons = false;
         // Options come in name-value pairs from index 3 onward. With "expect-message ICON "Hi"
         // title "T" buttons yes-no", a has size 7 and i takes the values 3 and 5. An option name
         // without a value fails, and so does a repeated one.
         for (std::size_t i = 3; i < a.size(); i += 2) {
           if (i + 1 >= a.size()) throw ScriptFailure(a[i] + " needs a value");
           if (a[i] == "title" && !withTitle) {
             wanted.caption = a[i + 1];
             withTitle = true;
           } else if (a[i] == "buttons" && !withButtons) {
             std::optional<MessageButtons> buttons = parseButtons(a[i + 1]);
             if (!buttons) throw ScriptFailure("unknown buttons " + a[i + 1]);
             wanted.buttons = *buttons;
             withButtons = true;
           } else {
             throw ScriptFailure("expect-message takes title and buttons once each, not " + a[i]);
           }
         }
         std::string expected = describe(wanted, withTitle, withButtons);
         const auto& shown = d.interaction_.messages();
         // checked_ is the index of the next box not yet matched; once every shown box has been
         // matched, the expectation finds "no message".
         if (d.checked_ >= shown.size()) d.fail(expected, "no message");
         std::string found = describe(shown[d.checked_].message, withTitle, withButtons);
         if (found != expected) d.fail(expected, found);
         // Advanced only on a match, so the next expect-message looks at the following box.
         ++d.checked_;
       }},
      {"expect-no-message", 0, 0, "expect-no-message",
       [](ScriptDriver& d, const Args&) {
         const auto& shown = d.interaction_.messages();
         // Does not advance checked_; it only requires that no shown box is still unmatched.
         if (d.checked_ < shown.size()) d.fail("no message", describe(shown[d.checked_].message));
       }},
      {"expect-folder-request", 1, 2, "expect-folder-request \"START\" [create|no-create]",
       [](ScriptDriver& d, const Args& a) {
         if (a.size() == 3 && a[2] != "create" && a[2] != "no-create")
           throw ScriptFailure("expect-folder-request takes create or no-create, not " + a[2]);
         // The found request is described with the same optional create part as the expectation,
         // so allowCreate is compared only when the script named create or no-create.
         auto describeRequest = [&a](const FolderRequest& r) {
           return "folder chooser at " + quoted(r.startFolder) +
                  (a.size() == 3 ? (r.allowCreate ? " create" : " no-create") : "");
         };
         std::string expected = "folder chooser at " + quoted(a[1]) + (a.size() == 3 ? " " + a[2] : "");
         const auto& requests = d.interaction_.folderRequests();
         if (d.checkedFolders_ >= requests.size()) d.fail(expected, "no folder chooser");
         std::string found = describeRequest(requests[d.checkedFolders_]);
         if (found != expected) d.fail(expected, found);
         ++d.checkedFolders_;
       }},
      {"expect", 3, 3, "expect NAME PROPERTY \"VALUE\"",
       [](ScriptDriver& d, const Args& a) {
         Form& form = d.activeForm();
         std::optional<std::string> value;
         Component* part = form.findComponent(a[1]);
         // Menu items, grid columns and vertical-grid rows use partProperty. A name not found as a
         // component still goes to controlNamed, which matches the form's own name or reports the
         // missing control.
         if (part && !dynamic_cast<Control*>(part)) {
           value = partProperty(*part, a[2]);
         } else {
           value = controlProperty(controlNamed(form, a[1]), a[2]);
         }
         if (!value) throw ScriptFailure(a[1] + " has no property " + a[2]);
         // The comparison is on the raw texts; quoting is only for the failure message.
         if (*value != a[3]) d.fail(a[1] + " " + a[2] + " " + quoted(a[3]), quoted(*value));
       }},
      {"expect-cell", 4, 4, "expect-cell GRID ROW \"COLUMN\" \"TEXT\"",
       [](ScriptDriver& d, const Args& a) {
         GridBase& grid = gridNamed(d.activeForm(), a[1]);
         checkRow(grid, a[2]);
         // checkRow has already confined the row, so the 0-based index is within the grid.
         std::optional<std::string> text = grid.shownCellText(rowNumber(a[2]) - 1, a[3]);
         if (!text) throw ScriptFailure(a[1] + " shows no column " + quoted(a[3]));
         if (*text != a[4])
           d.fail(a[1] + " row " + a[2] + " " + quoted(a[3]) + " " + quoted(a[4]), quoted(*text));
       }},
      {"expect-form", 1, 1, "expect-form CLASS|none",
       [](ScriptDriver& d, const Args& a) {
         Form* form = Form::activeForm();
         if (!form && a[1] == "none") return;
         // With no form showing, found is "no form"; the same holds when a class was expected, so
         // it fails.
         std::string found = form ? form->className() : "no form";
         if (found != a[1]) d.fail(a[1] == "none" ? "no form" : "form " + a[1], found);
       }},
      {"expect-field", 2, 3, "expect-field [QUERY] COLUMN \"VALUE\"",
       [](ScriptDriver& d, const Args& a) {
         // Four arguments means args[1] names a query. The column then sits at col and the
         // expected value at col + 1.
         std::size_t col = a.size() == 4 ? 2 : 1;
         db::Field& f = fieldNamed(d.record(a, col), a[col]);
         // Null reads as empty text, so "" matches both a Null field and an empty one.
         std::string found = f.isNull() ? std::string() : f.asString();
         if (found != a[col + 1]) d.fail(a[col] + " " + quoted(a[col + 1]), quoted(found));
       }},
      {"expect-sql", 2, 2, "expect-sql \"STATEMENT\" \"VALUE\"",
       [](ScriptDriver& d, const Args& a) {
         const std::string found = valueOf(d, a[1]);
         if (found != a[2]) d.fail(quoted(a[2]), quoted(found));
       }},
      {"set-field", 2, 3, "set-field [QUERY] COLUMN \"VALUE\"",
       [](ScriptDriver& d, const Args& a) {
         std::size_t col = a.size() == 4 ? 2 : 1;
         db::Dataset& ds = d.record(a, col);
         db::Field& f = fieldNamed(ds, a[col]);
         try {
           // The dataset is put into edit state only if it is not already editing.
           if (!ds.isEditing()) ds.edit();
           // An empty value clears the field to Null instead of storing an empty string.
           if (a[col + 1].empty())
             f.clear();
           else
             f.setAsString(a[col + 1]);
         } catch (const std::exception& e) {
           // Field and dataset errors become ScriptFailure so that run reports them.
           throw ScriptFailure("set-field " + a[col] + " failed: " + e.what());
         }
       }},
      {"type-sql", 2, 2, "type-sql NAME \"STATEMENT\"",
       [](ScriptDriver& d, const Args& a) {
         // The statement's value is typed exactly as the type command would type a literal text.
         user::typeText(controlNamed(d.activeForm(), a[1]), valueOf(d, a[2]));
       }},
      {"exec-sql", 1, 1, "exec-sql \"STATEMENT\"",
       [](ScriptDriver& d, const Args& a) {
         // Same treatment as valueOf: a missing context is refused, and session errors are
         // rewrapped.
         if (!d.context_) throw ScriptFailure("no session in this run (no script context)");
         try {
           d.context_->execute(a[1]);
         } catch (const std::exception& e) {
           throw ScriptFailure(std::string("the statement failed: ") + e.what());
         }
       }},
      {"close", 0, 0, "close", [](ScriptDriver& d, const Args&) { user::close(d.activeForm()); }},
      {"dump", 0, 0, "dump",
       [](ScriptDriver& d, const Args&) {
         Form& form = d.activeForm();
         d.out_ << "form " << form.name() << " " << form.className() << " " << quoted(form.caption()) << "\n";
         // Controls are listed, indented, in the order components() gives; components that are not
         // controls are skipped.
         for (Component* c : form.components())
           if (auto* control = dynamic_cast<Control*>(c)) d.out_ << "  " << dumpLine(*control) << "\n";
       }},
  };
  return table;
}

void ScriptDriver::execute(const Args& args) {
  for (const Command& c : commands()) {
    if (args[0] != c.name) continue;
    std::size_t n = args.size() - 1;
    // The arguments after the name must fall within the entry's range; otherwise the failure shows
    // its usage text.
    if (n < c.minArgs || n > c.maxArgs) throw ScriptFailure(std::string("usage: ") + c.usage);
    c.run(*this, args);
    return;
  }
  throw ScriptFailure("unknown command " + args[0]);
}

// done is tested before each line, so a modal run returns as soon as its form stops showing and
// leaves the remaining lines to the outer loop. next_ is shared, so lines consumed inside a modal
// run are not run again.
void ScriptDriver::runUntil(const std::function<bool()>& done) {
  while (!done() && next_ < lines_.size()) {
    // currentLine_ is set before splitting, so a syntax error is reported at its own line.
    currentLine_ = static_cast<int>(++next_);
    Args args;
    try {
      args = splitScriptLine(lines_[next_ - 1]);
    } catch (const ScriptSyntaxError& e) {
      // ScriptSyntaxError is not an InteractionError, so it is rewrapped to reach the catch in
      // run.
      throw ScriptFailure(e.what());
    }
    // Blank lines and lines holding only a comment split to nothing and are skipped.
    if (!args.empty()) execute(args);
  }
}

namespace {

// A script line as a terminal can show it: control bytes (a NUL, an escape) as \xNN.
std::string printableLine(std::string_view line) {
  // A trailing CR from CRLF text is dropped. Other control bytes except tab, and DEL, are written
  // as \xNN, so a NUL prints as \x00.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string out;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
      static const char* digits = "0123456789ABCDEF";
      out += "\\x";
      // The high nibble picks the first hex digit and the low nibble the second.
      out += digits[byte >> 4];
      out += digits[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

ScriptResult ScriptDriver::run(std::string_view script, const std::function<void()>& start) {
  lines_.clear();
  std::size_t begin = 0;
  // Using <= yields a final empty line after a trailing newline, and one empty line for an empty
  // script. "a\nb\n" gives "a", "b" and "". Lines keep any CR.
  while (begin <= script.size()) {
    std::size_t end = script.find('\n', begin);
    if (end == std::string_view::npos) end = script.size();
    lines_.emplace_back(script.substr(begin, end - begin));
    begin = end + 1;
  }
  next_ = 0;
  currentLine_ = 0;
  // By default expectations start after the boxes already recorded, so boxes shown before the run
  // are skipped. Folder requests always start after the existing ones.
  checked_ = firstMessage_.value_or(interaction_.messages().size());
  checkedFolders_ = interaction_.folderRequests().size();

  // The previous callback is saved so Restore's destructor can put it back even when an exception
  // leaves the block.
  previousOnMessage_ = interaction_.onMessage;
  interaction_.onMessage = [this](const ShownMessage& shown) { printMessage(shown); };
  // A modal form runs the following lines until it closes.
  interaction_.setDefaultModalHandler(
      [this](Form& form) { runUntil([&form] { return !form.isShowing(); }); });
  struct Restore {
    ScriptDriver& d;
    ~Restore() {
      d.interaction_.onMessage = d.previousOnMessage_;
      // The modal handler is reset to nullptr, not to whatever was installed before the run.
      d.interaction_.setDefaultModalHandler(nullptr);
    }
  } restore{*this};

  ScriptResult result;
  try {
    if (start && !dispatchEvent(start)) throw ScriptFailure("the start of the session failed");
    runUntil([] { return false; });
  } catch (const InteractionError& e) {
    result.ok = false;
    // currentLine_ is the line that was running when the error was thrown; it is 0 if start
    // failed.
    result.line = currentLine_;
    result.message = e.what();
  }
  if (result.ok) {
    out_ << "script succeeded\n";
  } else {
    // A line number out of range, such as 0 after a failed start, prints no line text.
    const std::string text = result.line > 0 && result.line <= static_cast<int>(lines_.size())
                                 ? printableLine(lines_[static_cast<std::size_t>(result.line - 1)])
                                 : std::string();
    out_ << "script failed at line " << result.line << ": " << text << "\n  " << result.message << "\n";
  }
  return result;
}

}  // namespace zavro::ui
