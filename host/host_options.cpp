/*
 * Turns the host's argument list into either HostOptions or an exit status. parseOptions declares
 * every option on a CLI::App, and returns early with whatever status command_line::parse gives. It
 * then derives modality, presentation and task from the raw values, and finally runs check for the
 * rules that span options. Any task (--check, --export, --import) forces the Script presentation,
 * so it runs headless. Every refusal is written to err and returns command_line::kRefused.
 */
#include "host/host_options.h"

#include <ostream>
#include <stdexcept>

#include "platform/command_line/command_line.h"

namespace zavro::host {
namespace {

// Attached as the help footer by program.footer below; it is only printed text.
constexpr const char* kRolePasswordNote =
    "The role password comes from ZAVRO_ROLE_PASSWORD, else from the file named by ZAVRO_ROLE_PASSWORD_FILE, "
    "else from $XDG_CONFIG_HOME/zavro/role-password (~/.config/zavro/role-password); the file must be "
    "readable only by its owner.";

// What CLI11 cannot check alone; throws std::invalid_argument with the reason.
void check(const HostOptions& o) {
  // Exactly one connection source is allowed: equal emptiness means both or neither were given.
  // For example, "--settings a --database b" and an empty line are both refused here.
  if (o.settingsFile.empty() == o.database.empty())
    throw std::invalid_argument("give either --settings FILE or --database FILE with --user");
  // Checked only when --company was given; a DEFAULT COMPANY read from the settings is checked
  // later, by companyOf in main.
  if (o.company && !isCompanyCode(*o.company))
    throw std::invalid_argument("--company takes a company code (a whole number from 1), not \"" +
                                *o.company + "\"");
  // The first check already ensures that a non-empty database means no settings file, so only the
  // missing user is left to test.
  if (!o.database.empty() && o.user.empty()) throw std::invalid_argument("--database needs --user");
}

}  // namespace

// Accepts one to nine ASCII digits with a positive value. "0" and "000" fail the final test, "12a"
// fails the digit loop, and "1234567890" fails the length limit. Nine digits (at most 999999999)
// always fit a 32-bit long, so std::stol cannot throw here.
bool isCompanyCode(const std::string& text) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return std::stol(text) > 0;
}

std::variant<HostOptions, int> parseOptions(const std::vector<std::string>& args,
                                            const std::string& defaultPlugin, std::ostream& out,
                                            std::ostream& err) {
  HostOptions o;
  // Set before the options are declared, so a --plugin value overwrites it and the help text can
  // show it.
  o.plugin = defaultPlugin;
  // Kept apart because the flag is the inverse of o.modal, which is derived after parsing.
  bool modeless = false;
  CLI::App program(
      "Opens the sales parameters screen of the plug-in: in a window, headless under a script, "
      "or as PNG pictures.",
      "zavro-host");
  command_line::prepare(program);
  program.footer(kRolePasswordNote);
  program
      .add_option("--settings", o.settingsFile,
                  "the connection settings text (SERVER NAME=, USER NAME=, PASSWORD=, DEFAULT COMPANY=)")
      ->type_name("FILE");
  program.add_option("--database", o.database, "the suite database file; with --user and --password")
      ->type_name("FILE");
  program.add_option("--user", o.user, "the database user")->type_name("USER");
  // With envname, the value is taken from ZAVRO_PASSWORD when --password is not on the line.
  program.add_option("--password", o.password, "the user's password")
      ->type_name("PASSWORD")
      ->envname("ZAVRO_PASSWORD");
  program
      .add_option("--company", o.company, "the company to select (default: the settings' DEFAULT COMPANY)")
      ->type_name("N");
  program.add_flag("--modeless", modeless, "open the screen without modality");
  // Kept as a pointer so the options below can declare that they exclude it.
  CLI::Option* script = program
                            .add_option("--script", o.scriptFile,
                                        "run the screen headless under the script; exit 0 when it "
                                        "succeeds")
                            ->type_name("FILE");
  // CLI11 itself refuses --screenshot together with --script.
  program
      .add_option("--screenshot", o.screenshotDir, "write PNG pictures of the screen into DIR (offscreen)")
      ->type_name("DIR")
      ->excludes(script);
  bool checkFlag = false;
  CLI::Option* checkOption =
      program
          .add_flag("--check", checkFlag,
                    "check every company's parameters against the save's rules; exit 1 when one fails")
          ->excludes(script);
  std::string exportFile, importFile;
  CLI::Option* exportOption =
      program.add_option("--export", exportFile, "write the company's parameters into FILE (sorted text)")
          ->type_name("FILE")
          ->excludes(script)
          ->excludes(checkOption);
  program
      .add_option("--import", importFile, "read FILE into the company's parameters through the save's rules")
      ->type_name("FILE")
      ->excludes(script)
      ->excludes(checkOption)
      ->excludes(exportOption);
  program.add_option("--plugin", o.plugin, "the plug-in library to load (default: " + defaultPlugin + ")")
      ->type_name("PATH");
  // A status here means the line was already answered or refused, with the text already written,
  // so nothing below runs.
  if (auto answered = command_line::parse(program, args, out, err)) return *answered;

  o.modal = !modeless;
  if (!o.scriptFile.empty()) o.presentation = Presentation::Script;
  // --script and --screenshot exclude each other, so at most one of these two assignments takes
  // effect.
  if (!o.screenshotDir.empty()) o.presentation = Presentation::Screenshots;
  if (checkFlag) o.task = Task::Check;
  // The comma operator sets both the task and its file; only one of the task options can reach
  // this point.
  if (!exportFile.empty()) o.task = Task::Export, o.taskFile = exportFile;
  if (!importFile.empty()) o.task = Task::Import, o.taskFile = importFile;
  // --screenshot is not excluded from the tasks at parse time, so that combination is refused here
  // instead.
  if (o.task != Task::Screen && !o.screenshotDir.empty()) {
    err << "zavro-host: --check, --export and --import run without the screen: no --screenshot\n";
    return command_line::kRefused;
  }
  // A task always runs headless: the presentation becomes Script even when no script file was
  // given.
  if (o.task != Task::Screen) o.presentation = Presentation::Script;
  try {
    check(o);
  } catch (const std::invalid_argument& e) {
    err << "zavro-host: " << e.what() << "\nRun zavro-host --help for the options.\n";
    return command_line::kRefused;
  }
  return o;
}

}  // namespace zavro::host
