#pragma once
// The suitedb commands: each adds itself to the program's command line and runs once it has
// been chosen and its options read.

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/suitedb/cli/cli.h"
#include "platform/suitedb/database.h"

namespace suitedb::cli {

// A command line CLI11 accepts but the command cannot run as given (exit status 2).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Command {
  CLI::App* app;
  std::function<int()> run;  // the exit status
};

Command addInit(CLI::App& program, Io& io);
Command addSql(CLI::App& program, Io& io);
Command addJobs(CLI::App& program, Io& io);
Command addUser(CLI::App& program, Io& io);
Command addClock(CLI::App& program, Io& io);

// The database file every command works on: the first argument, which must exist.
CLI::Option* addDatabaseFile(CLI::App& command, std::string& path);

// The password of an option, or of its environment variable when the option is absent.
std::optional<std::string> passwordFrom(const std::optional<std::string>& option, const char* variable,
                                        Io& io);

}  // namespace suitedb::cli
