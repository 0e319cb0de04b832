#include "platform/ui/script/script_driver.h"

#include <sstream>

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/check_box.h"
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
  explicit ScriptFailure(std::string message) : InteractionError(message) {}
};

// Texts printed on one line, written as a script writes them.
std::string printable(std::string_view text) {
  std::string out;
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

std::string quoted(std::string_view text) {
  return "\"" + printable(text) + "\"";
}

}  // namespace

using Args = std::vector<std::string>;

struct ScriptDriver::Command {
  const char* name;
  std::size_t minArgs;
  std::size_t maxArgs;
  const char* usage;
  void (*run)(ScriptDriver& driver, const Args& args);
};

ScriptDriver::ScriptDriver(HeadlessInteraction& interaction, std::ostream& out, ScriptContext* context)
    : interaction_(interaction), out_(out), context_(context) {}

ScriptDriver::~ScriptDriver() = default;

void ScriptDriver::printMessage(const ShownMessage& shown) {
  out_ << "message " << iconName(shown.message.icon) << ": " << printable(shown.message.text) << "\n";
}

void ScriptDriver::fail(const std::string& expected, const std::string& found) const {
  throw ScriptFailure("expected " + expected + ", found " + found);
}

Form& ScriptDriver::activeForm() const {
  Form* form = Form::activeForm();
  if (!form) throw ScriptFailure("no form is showing");
  return *form;
}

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

// Properties of the components that are not controls: menu items, grid columns
// and vertical-grid rows.
std::optional<std::string> partProperty(const Component& c, std::string_view property) {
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
  }
  return std::nullopt;
}

std::string dumpLine(const Control& c) {
  auto prop = [&](const char* p) { return c.propertyText(p).value_or(""); };
  std::ostringstream line;
  line << c.name() << " " << c.className() << " " << quoted(c.text()) << " enabled=" << prop("enabled")
       << " visible=" << prop("visible");
  if (!c.boundColumn().empty()) line << " column=" << c.boundColumn();
  return line.str();
}

}  // namespace

const std::vector<ScriptDriver::Command>& ScriptDriver::commands() {
  static const std::vector<Command> table{
      {"click", 1, 1, "click NAME",
       [](ScriptDriver& d, const Args& a) {
         Form& form = d.activeForm();
         Component* c = sameName(form.name(), a[1]) ? &form : form.findComponent(a[1]);
         if (!c) throw ScriptFailure("no component " + a[1] + " on " + form.className());
         user::click(*c);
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
         if (a[2] != "on" && a[2] != "off") throw ScriptFailure("check takes on or off, not " + a[2]);
         user::setChecked(controlNamed(d.activeForm(), a[1]), a[2] == "on");
       }},
      {"choose", 2, 2, "choose NAME \"ITEM\"",
       [](ScriptDriver& d, const Args& a) { user::choose(controlNamed(d.activeForm(), a[1]), a[2]); }},
      {"row", 2, 2, "row NAME N",
       [](ScriptDriver& d, const Args& a) {
         int n = 0;
         try {
           n = std::stoi(a[2]);
         } catch (const std::exception&) {
           throw ScriptFailure("row takes a number, not " + a[2]);
         }
         user::selectRow(controlNamed(d.activeForm(), a[1]), n - 1);
       }},
      {"cell", 3, 3, "cell NAME COLUMN \"TEXT\"",
       [](ScriptDriver& d, const Args& a) { user::setCell(controlNamed(d.activeForm(), a[1]), a[2], a[3]); }},
      {"answer", 1, 1, "answer yes|no|cancel|ok",
       [](ScriptDriver& d, const Args& a) {
         std::optional<MessageAnswer> answer = parseAnswer(a[1]);
         if (!answer) throw ScriptFailure("unknown answer " + a[1]);
         d.interaction_.queueAnswer(*answer);
       }},
      {"expect-message", 2, 2, "expect-message ICON \"TEXT\"",
       [](ScriptDriver& d, const Args& a) {
         if (!parseIcon(a[1])) throw ScriptFailure("unknown icon " + a[1]);
         std::string expected = "message " + a[1] + ": " + printable(a[2]);
         const auto& shown = d.interaction_.messages();
         if (d.checked_ >= shown.size()) d.fail(expected, "no message");
         const Message& m = shown[d.checked_].message;
         std::string found = std::string("message ") + iconName(m.icon) + ": " + printable(m.text);
         if (found != expected) d.fail(expected, found);
         ++d.checked_;
       }},
      {"expect-no-message", 0, 0, "expect-no-message",
       [](ScriptDriver& d, const Args&) {
         const auto& shown = d.interaction_.messages();
         if (d.checked_ < shown.size()) {
           const Message& m = shown[d.checked_].message;
           d.fail("no message", std::string("message ") + iconName(m.icon) + ": " + printable(m.text));
         }
       }},
      {"expect", 3, 3, "expect NAME PROPERTY \"VALUE\"",
       [](ScriptDriver& d, const Args& a) {
         Form& form = d.activeForm();
         std::optional<std::string> value;
         Component* part = form.findComponent(a[1]);
         if (part && !dynamic_cast<Control*>(part)) {
           value = partProperty(*part, a[2]);
         } else {
           value = controlNamed(form, a[1]).propertyText(a[2]);
         }
         if (!value) throw ScriptFailure(a[1] + " has no property " + a[2]);
         if (*value != a[3]) d.fail(a[1] + " " + a[2] + " " + quoted(a[3]), quoted(*value));
       }},
      {"expect-form", 1, 1, "expect-form CLASS",
       [](ScriptDriver& d, const Args& a) {
         Form* form = Form::activeForm();
         std::string found = form ? form->className() : "no form";
         if (found != a[1]) d.fail("form " + a[1], found);
       }},
      {"expect-field", 2, 3, "expect-field [QUERY] COLUMN \"VALUE\"",
       [](ScriptDriver& d, const Args& a) {
         std::size_t col = a.size() == 4 ? 2 : 1;
         db::Field& f = fieldNamed(d.record(a, col), a[col]);
         std::string found = f.isNull() ? std::string() : f.asString();
         if (found != a[col + 1]) d.fail(a[col] + " " + quoted(a[col + 1]), quoted(found));
       }},
      {"expect-sql", 2, 2, "expect-sql \"STATEMENT\" \"VALUE\"",
       [](ScriptDriver& d, const Args& a) {
         if (!d.context_) throw ScriptFailure("no session in this run (no script context)");
         std::string found;
         try {
           found = d.context_->queryText(a[1]);
         } catch (const std::exception& e) {
           throw ScriptFailure(std::string("the statement failed: ") + e.what());
         }
         if (found != a[2]) d.fail(quoted(a[2]), quoted(found));
       }},
      {"set-field", 2, 3, "set-field [QUERY] COLUMN \"VALUE\"",
       [](ScriptDriver& d, const Args& a) {
         std::size_t col = a.size() == 4 ? 2 : 1;
         db::Dataset& ds = d.record(a, col);
         db::Field& f = fieldNamed(ds, a[col]);
         try {
           if (!ds.isEditing()) ds.edit();
           if (a[col + 1].empty())
             f.clear();
           else
             f.setAsString(a[col + 1]);
         } catch (const std::exception& e) {
           throw ScriptFailure("set-field " + a[col] + " failed: " + e.what());
         }
       }},
      {"exec-sql", 1, 1, "exec-sql \"STATEMENT\"",
       [](ScriptDriver& d, const Args& a) {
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
    if (n < c.minArgs || n > c.maxArgs) throw ScriptFailure(std::string("usage: ") + c.usage);
    c.run(*this, args);
    return;
  }
  throw ScriptFailure("unknown command " + args[0]);
}

void ScriptDriver::runUntil(const std::function<bool()>& done) {
  while (!done() && next_ < lines_.size()) {
    currentLine_ = static_cast<int>(++next_);
    Args args;
    try {
      args = splitScriptLine(lines_[next_ - 1]);
    } catch (const ScriptSyntaxError& e) {
      throw ScriptFailure(e.what());
    }
    if (!args.empty()) execute(args);
  }
}

ScriptResult ScriptDriver::run(std::string_view script, const std::function<void()>& start) {
  lines_.clear();
  std::size_t begin = 0;
  while (begin <= script.size()) {
    std::size_t end = script.find('\n', begin);
    if (end == std::string_view::npos) end = script.size();
    lines_.emplace_back(script.substr(begin, end - begin));
    begin = end + 1;
  }
  next_ = 0;
  currentLine_ = 0;
  checked_ = interaction_.messages().size();

  previousOnMessage_ = interaction_.onMessage;
  interaction_.onMessage = [this](const ShownMessage& shown) { printMessage(shown); };
  // A modal form runs the following lines until it closes.
  interaction_.setDefaultModalHandler(
      [this](Form& form) { runUntil([&form] { return !form.isShowing(); }); });
  struct Restore {
    ScriptDriver& d;
    ~Restore() {
      d.interaction_.onMessage = d.previousOnMessage_;
      d.interaction_.setDefaultModalHandler(nullptr);
    }
  } restore{*this};

  ScriptResult result;
  try {
    if (start && !dispatchEvent(start)) throw ScriptFailure("the start of the session failed");
    runUntil([] { return false; });
  } catch (const InteractionError& e) {
    result.ok = false;
    result.line = currentLine_;
    result.message = e.what();
  }
  if (result.ok) {
    out_ << "script succeeded\n";
  } else {
    std::string text = result.line > 0 && result.line <= static_cast<int>(lines_.size())
                           ? lines_[static_cast<std::size_t>(result.line - 1)]
                           : std::string();
    out_ << "script failed at line " << result.line << ": " << text << "\n  " << result.message << "\n";
  }
  return result;
}

}  // namespace zavro::ui
