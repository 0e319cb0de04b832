#include "platform/suitedb/cli/cli.h"

#include <ostream>

#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/cli/options.h"
#include "platform/suitedb/error.h"

namespace suitedb::cli {
namespace {

struct Command {
  std::string_view name;
  int (*run)(const std::vector<std::string>&, Io&);
  std::string_view usage;
};

constexpr Command kCommands[] = {
    {"init", runInit, "init FILE [--demo] [--password P] [--role-password R]"},
    {"sql", runSql, "sql FILE --user U [--password P] [--role-password R] [-c STATEMENT]"},
    {"jobs", runJobs, "jobs FILE [--run]"},
    {"user", runUser,
     "user FILE add NAME [--password P] [--company N]... [--all-companies] [--no-insert 0|1] "
     "[--no-update 0|1] [--no-delete 0|1]\n"
     "       suitedb user FILE passwd NAME [--password P]\n"
     "       suitedb user FILE grant NAME [--company N]... [--all-companies] [--revoke-company N]... "
     "[--no-insert 0|1] [--no-update 0|1] [--no-delete 0|1]"},
    {"clock", runClock, "clock FILE [--offset HOURS]"},
};

void printUsage(std::ostream& out) {
  out << "usage:\n";
  for (const Command& c : kCommands) out << "  suitedb " << c.usage << "\n";
  out << "Passwords may be given in SUITEDB_PASSWORD and SUITEDB_ROLE_PASSWORD instead.\n";
}

}  // namespace

std::optional<std::string> passwordFrom(const std::optional<std::string>& option, const char* variable,
                                        Io& io) {
  if (option) return option;
  if (io.env) return io.env(variable);
  return std::nullopt;
}

int run(const std::vector<std::string>& args, Io& io) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    printUsage(args.empty() ? io.err : io.out);
    return args.empty() ? 2 : 0;
  }
  for (const Command& c : kCommands) {
    if (c.name != args[0]) continue;
    try {
      return c.run(std::vector<std::string>(args.begin() + 1, args.end()), io);
    } catch (const UsageError& e) {
      io.err << "suitedb " << c.name << ": " << e.what() << "\nusage: suitedb " << c.usage << "\n";
      return 2;
    } catch (const Error& e) {
      io.err << e.what() << "\n";
      return 1;
    } catch (const std::exception& e) {
      io.err << "suitedb " << c.name << ": " << e.what() << "\n";
      return 1;
    }
  }
  io.err << "suitedb: unknown command " << args[0] << "\n";
  printUsage(io.err);
  return 2;
}

}  // namespace suitedb::cli
