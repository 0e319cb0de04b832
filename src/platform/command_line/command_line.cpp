/*
 * Connects the programs' CLI11 apps to shared conventions. prepare installs the --version flag and
 * the text printed for a refused line. parse runs CLI11 and turns its answered or refused
 * exceptions into exit statuses after printing. wipeOptionValues blanks secret option values in
 * argv once they have been read.
 */
#include "platform/command_line/command_line.h"

#include <algorithm>
#include <ostream>

namespace zavro::command_line {
namespace {

// Volatile writes: the compiler may not drop them as dead stores.
void wipe(char* text) {
  // Every character up to the terminator becomes 'x', so the argument keeps its length and only
  // its contents change.
  for (volatile char* p = text; *p; ++p) *p = 'x';
}

// "suitedb user add": the program and the commands the refused line selected.
std::string commandPath(const CLI::App& program) {
  // Follows the first selected subcommand at each level, so a line that chose "user" then "add"
  // gives "suitedb user add"; a program with no subcommand selected gives just its name.
  std::string path = program.get_name();
  for (const CLI::App* app = &program; !app->get_subcommands().empty();) {
    app = app->get_subcommands().front();
    path += " " + app->get_name();
  }
  return path;
}

}  // namespace

const char* version() {
  return ZAVRO_VERSION;
}

void prepare(CLI::App& program) {
  program.set_version_flag("--version", program.get_name() + " " + version(), "print the version and exit");
  program.failure_message([](const CLI::App* app, const CLI::Error& e) {
    const std::string path = commandPath(*app);
    return path + ": " + e.what() + "\nRun " + path + " --help for the options.\n";
  });
}

std::optional<int> parse(CLI::App& program, const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them from the back
  try {
    program.parse(reversed);
  } catch (const CLI::Success& answered) {
    program.exit(answered, out, err);
    return 0;
  } catch (const CLI::ParseError& refused) {
    program.exit(refused, out, err);
    return kRefused;
  }
  // No exception: the line named something to do, and the caller carries on.
  return std::nullopt;
}

void wipeOptionValues(int argc, char** argv, std::initializer_list<std::string_view> options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    for (std::string_view option : options) {
      // In the "--option value" form the value is the next argument, and ++i skips it so it is not
      // tested as an option itself. A trailing option with no value is left alone. In the
      // "--option=value" form only the text after '=' is wiped, so "--password=P" becomes
      // "--password=x".
      if (argument == option && i + 1 < argc)
        wipe(argv[++i]);
      else if (argument.size() > option.size() && argument.starts_with(option) &&
               argument[option.size()] == '=')
        wipe(argv[i] + option.size() + 1);
      else
        continue;
      // An argument is handled by the first option that matches it; `continue` only moves on to
      // the next option name.
      break;
    }
  }
}

}  // namespace zavro::command_line
