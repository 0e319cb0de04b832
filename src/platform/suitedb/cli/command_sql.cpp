// suitedb sql FILE --user U --password P [--role-password R] [-c STATEMENT]
#include <cctype>
#include <istream>
#include <ostream>

#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/cli/options.h"
#include "platform/suitedb/cli/result_printer.h"
#include "platform/suitedb/error.h"
#include "platform/suitedb/schema/script.h"

namespace suitedb::cli {
namespace {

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

// Runs one statement, printing its rows; a database error is printed and counted.
bool runStatement(Session& session, const schema::ScriptStatement& statement, Io& io) {
  try {
    auto st = session.prepare(statement.text);
    runAndPrint(*st, io.out);
    return true;
  } catch (const Error& e) {
    io.err << e.what() << "\n";
    return false;
  }
}

}  // namespace

int runSql(const std::vector<std::string>& args, Io& io) {
  Options options =
      Options::parse(args, {{"--user", true}, {"--password", true}, {"--role-password", true}, {"-c", true}});
  if (options.positional().size() != 1) throw UsageError("give exactly one database file");
  auto user = options.value("--user");
  if (!user) throw UsageError("--user is required");
  auto password = passwordFrom(options.value("--password"), "SUITEDB_PASSWORD", io);
  if (!password) throw UsageError("give the user's password with --password or SUITEDB_PASSWORD");
  auto rolePassword = passwordFrom(options.value("--role-password"), "SUITEDB_ROLE_PASSWORD", io);

  auto db = Database::open(options.positional()[0]);
  auto session = db->connect(*user, *password);
  if (rolePassword) enableRole(*session, *rolePassword);

  bool allGood = true;
  if (auto command = options.value("-c")) {
    for (const auto& statement : schema::splitScript(*command))
      allGood = runStatement(*session, statement, io) && allGood;
    return allGood ? 0 : 1;
  }
  schema::ScriptReader reader;
  std::string line;
  while (std::getline(io.in, line)) {
    reader.addLine(line);
    for (const auto& statement : reader.takeStatements())
      allGood = runStatement(*session, statement, io) && allGood;
  }
  for (const auto& statement : reader.finish()) allGood = runStatement(*session, statement, io) && allGood;
  return allGood ? 0 : 1;
}

}  // namespace suitedb::cli
