#pragma once
// The suitedb command line (suitedb --help, suitedb COMMAND --help):
//   suitedb init FILE [--demo] [--password P] [--role-password R]
//   suitedb sql FILE --user U [--password P] [--role-password R] [-c STATEMENT]
//   suitedb jobs FILE [--run]
//   suitedb user FILE add|passwd|grant NAME …
//   suitedb clock FILE [--offset HOURS]
// Passwords may come from SUITEDB_PASSWORD and SUITEDB_ROLE_PASSWORD instead of the command
// line. No password is ever printed, except those init generates, once.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suitedb::cli {

// Where a command reads and writes; tests give string streams and a fixed environment.
struct Io {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  std::function<std::optional<std::string>(std::string_view name)> env;
};

// Runs one command line (without the program name). Returns the exit status: 0 done (or the
// help or the version printed), 1 the command failed (a database error, printed as
// ORA-nnnnn: text), 2 usage error.
int run(const std::vector<std::string>& args, Io& io);

}  // namespace suitedb::cli
