// suitedb sql FILE --user U [--password P] [--role-password R] [-c STATEMENT]
#include <cctype>
#include <istream>
#include <memory>
#include <ostream>

#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/cli/result_printer.h"
#include "platform/suitedb/error.h"
#include "platform/suitedb/schema/script.h"

namespace suitedb::cli {
namespace {

struct SqlOptions {
  std::string path;
  std::string user;
  std::optional<std::string> password;
  std::optional<std::string> rolePassword;
  std::optional<std::string> command;
};

// SET ROLE takes the password as a word of the statement, as the suite's session does; only
// passwords that are a plain word can be written there, so nothing else reaches the text.
bool isPlainWord(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (!(std::isalnum(c) || c == '_' || c == '$' || c == '#')) return false;
  return true;
}

void enableRole(Session& session, const std::string& password) {
  if (!isPlainWord(password)) throw UsageError("the role password may hold only letters, digits, _, $ and #");
  auto st = session.prepare("SET ROLE ZAVRO_USER IDENTIFIED BY " + password);
  st->step();
}

// Runs the statements in order, printing their rows. A failing statement's error is printed
// with its number and the line it starts on, and the next statements still run.
class StatementRunner {
 public:
  StatementRunner(Session& session, Io& io) : session_(session), io_(io) {}

  void run(const std::vector<schema::ScriptStatement>& statements) {
    for (const auto& statement : statements) run(statement);
  }
  bool allGood() const { return failures_ == 0; }

 private:
  void run(const schema::ScriptStatement& statement) {
    ++number_;
    try {
      auto st = session_.prepare(statement.text);
      runAndPrint(*st, io_.out);
    } catch (const Error& e) {
      ++failures_;
      io_.err << "statement " << number_ << " (line " << statement.line << "): " << e.what() << "\n";
    }
  }

  Session& session_;
  Io& io_;
  int number_ = 0;
  int failures_ = 0;
};

int sql(const SqlOptions& options, Io& io) {
  auto password = passwordFrom(options.password, "SUITEDB_PASSWORD", io);
  if (!password) throw UsageError("give the user's password with --password or SUITEDB_PASSWORD");
  auto rolePassword = passwordFrom(options.rolePassword, "SUITEDB_ROLE_PASSWORD", io);

  auto db = Database::open(options.path);
  auto session = db->connect(options.user, *password);
  if (rolePassword) enableRole(*session, *rolePassword);

  StatementRunner runner(*session, io);
  if (options.command) {
    runner.run(schema::splitScript(*options.command));
    return runner.allGood() ? 0 : 1;
  }
  schema::ScriptReader reader;
  std::string line;
  while (std::getline(io.in, line)) {
    reader.addLine(line);
    runner.run(reader.takeStatements());
  }
  runner.run(reader.finish());
  return runner.allGood() ? 0 : 1;
}

}  // namespace

Command addSql(CLI::App& program, Io& io) {
  auto options = std::make_shared<SqlOptions>();
  CLI::App* sql = program.add_subcommand(
      "sql",
      "Runs statements as a user: those of -c, else those read from the input (\";\" ends a statement, "
      "a line \"/\" a PL/SQL block); prints the rows tab-separated.");
  addDatabaseFile(*sql, options->path);
  sql->add_option("--user", options->user, "the user to log on as")->required();
  sql->add_option("--password", options->password, "the user's password (else SUITEDB_PASSWORD)");
  sql->add_option("--role-password", options->rolePassword,
                  "enables the role ZAVRO_USER with this password (else SUITEDB_ROLE_PASSWORD)");
  sql->add_option("-c", options->command, "the statements to run");
  return {sql, [options, &io] { return cli::sql(*options, io); }};
}

}  // namespace suitedb::cli
