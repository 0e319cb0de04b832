#include "platform/suitedb/cli/cli.h"

#include <ostream>

#include "platform/command_line/command_line.h"
#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/error.h"

namespace suitedb::cli {

std::optional<std::string> passwordFrom(const std::optional<std::string>& option, const char* variable,
                                        Io& io) {
  if (option) return option;
  if (io.env) return io.env(variable);
  return std::nullopt;
}

CLI::Option* addDatabaseFile(CLI::App& command, std::string& path) {
  return command.add_option("FILE", path, "the database file")->required();
}

int run(const std::vector<std::string>& args, Io& io) {
  CLI::App program(
      "The substitute suite database: creates database files, runs statements, jobs and "
      "keeps users.",
      "suitedb");
  zavro::command_line::prepare(program);
  program.footer("Passwords may be given in SUITEDB_PASSWORD and SUITEDB_ROLE_PASSWORD instead.");
  const Command commands[] = {addInit(program, io), addSql(program, io), addJobs(program, io),
                              addUser(program, io), addClock(program, io)};
  if (auto answered = zavro::command_line::parse(program, args, io.out, io.err)) return *answered;

  for (const Command& c : commands) {
    if (!c.app->parsed()) continue;
    const std::string name = "suitedb " + c.app->get_name();
    try {
      return c.run();
    } catch (const UsageError& e) {
      io.err << name << ": " << e.what() << "\nRun " << name << " --help for the options.\n";
      return zavro::command_line::kRefused;
    } catch (const Error& e) {
      io.err << e.what() << "\n";
      return 1;
    } catch (const std::exception& e) {
      io.err << name << ": " << e.what() << "\n";
      return 1;
    }
  }
  io.err << "suitedb: give a command: init, sql, jobs, user or clock\nRun suitedb --help for the options.\n";
  return zavro::command_line::kRefused;
}

}  // namespace suitedb::cli
