// suitedb user FILE add|passwd|grant NAME …
//   add     creates a database user, then grants as below;
//   passwd  sets a user's password;
//   grant   gives companies (--company N, --all-companies), takes them away
//           (--revoke-company N) and sets the restrictions --no-insert/--no-update/--no-delete
//           (0 or 1) read by the suite's screens.
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <ostream>

#include "platform/suitedb/cli/commands.h"

namespace suitedb::cli {
namespace {

// Restriction options and the columns of ZAVRO.USUARIO_PERMISSAO they set.
struct Restriction {
  const char* option;
  std::string_view column;
  const char* help;
};
constexpr Restriction kRestrictions[] = {
    {"--no-insert", "NO_INSERT", "1: the user may not insert in the suite's screens, 0: may"},
    {"--no-update", "NO_UPDATE", "1: the user may not change records, 0: may"},
    {"--no-delete", "NO_DELETE", "1: the user may not delete records, 0: may"}};

struct UserOptions {
  std::string path;
  std::string user;
  std::optional<std::string> password;
  std::vector<long long> companies;
  bool allCompanies = false;
  std::vector<long long> revokedCompanies;
  std::array<std::optional<int>, std::size(kRestrictions)> restrictions;
};

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

void execute(Session& session, const std::string& sql,
             const std::vector<std::pair<std::string, Value>>& binds) {
  auto st = session.prepare(sql);
  for (const auto& [name, value] : binds) st->bind(name, value);
  st->step();
}

void grantCompanies(Session& session, const std::string& user, const UserOptions& options) {
  for (long long company : options.companies) {
    execute(session,
            "INSERT INTO ZAVRO.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) "
            "SELECT :U, E.CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :E "
            "AND NOT EXISTS (SELECT 1 FROM ZAVRO.USUARIO_EMPRESA X WHERE X.USERNAME = :U AND "
            "X.CODIGO_EMPRESA = :E)",
            {{"U", Value(user)}, {"E", Value(static_cast<int64_t>(company))}});
  }
  if (options.allCompanies) {
    execute(session,
            "INSERT INTO ZAVRO.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) "
            "SELECT :U, E.CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA E "
            "WHERE NOT EXISTS (SELECT 1 FROM ZAVRO.USUARIO_EMPRESA X WHERE X.USERNAME = :U AND "
            "X.CODIGO_EMPRESA = E.CODIGO_EMPRESA)",
            {{"U", Value(user)}});
  }
  for (long long company : options.revokedCompanies) {
    execute(session, "DELETE FROM ZAVRO.USUARIO_EMPRESA WHERE USERNAME = :U AND CODIGO_EMPRESA = :E",
            {{"U", Value(user)}, {"E", Value(static_cast<int64_t>(company))}});
  }
}

void setRestrictions(Session& session, const std::string& user, const UserOptions& options) {
  for (size_t i = 0; i < std::size(kRestrictions); ++i) {
    const std::optional<int>& flag = options.restrictions[i];
    if (!flag) continue;
    const std::string column(kRestrictions[i].column);
    auto update =
        session.prepare("UPDATE ZAVRO.USUARIO_PERMISSAO SET " + column + " = :V WHERE USERNAME = :U");
    update->bind("V", Value(static_cast<int64_t>(*flag)));
    update->bind("U", Value(user));
    update->step();
    if (update->rowsAffected() == 0)
      execute(session, "INSERT INTO ZAVRO.USUARIO_PERMISSAO (USERNAME, " + column + ") VALUES (:U, :V)",
              {{"U", Value(user)}, {"V", Value(static_cast<int64_t>(*flag))}});
  }
}

void grant(Database& db, const std::string& user, const UserOptions& options) {
  auto session = db.adminSession();
  session->startTransaction();
  try {
    grantCompanies(*session, user, options);
    setRestrictions(*session, user, options);
    session->commit();
  } catch (...) {
    session->rollback();
    throw;
  }
}

std::string requiredPassword(const UserOptions& options, Io& io) {
  auto password = passwordFrom(options.password, "SUITEDB_PASSWORD", io);
  if (!password || password->empty())
    throw UsageError("give the password with --password or SUITEDB_PASSWORD");
  return *password;
}

int add(const UserOptions& options, Io& io) {
  const std::string user = upper(options.user);
  const std::string password = requiredPassword(options, io);
  auto db = Database::open(options.path);
  db->createUser(user, password);
  grant(*db, user, options);
  io.out << "User " << user << " created.\n";
  return 0;
}

int passwd(const UserOptions& options, Io& io) {
  const std::string user = upper(options.user);
  const std::string password = requiredPassword(options, io);
  Database::open(options.path)->setPassword(user, password);
  io.out << "Password of " << user << " changed.\n";
  return 0;
}

int grantOnly(const UserOptions& options, Io& io) {
  const std::string user = upper(options.user);
  grant(*Database::open(options.path), user, options);
  io.out << "Grants of " << user << " updated.\n";
  return 0;
}

CLI::App* addAction(CLI::App& user, const char* name, const char* description, UserOptions& options) {
  CLI::App* action = user.add_subcommand(name, description);
  action->add_option("NAME", options.user, "the user's name")->required();
  return action;
}

void addPasswordOption(CLI::App& action, UserOptions& options) {
  action.add_option("--password", options.password, "the user's password (else SUITEDB_PASSWORD)");
}

void addGrantOptions(CLI::App& action, UserOptions& options) {
  action.add_option("--company", options.companies, "gives the user this company (repeatable)")
      ->allow_extra_args(false);
  action.add_flag("--all-companies", options.allCompanies, "gives the user every company");
  action.add_option("--revoke-company", options.revokedCompanies, "takes this company away (repeatable)")
      ->allow_extra_args(false);
  for (size_t i = 0; i < std::size(kRestrictions); ++i)
    action.add_option(kRestrictions[i].option, options.restrictions[i], kRestrictions[i].help)
        ->check(CLI::Range(0, 1));
}

}  // namespace

Command addUser(CLI::App& program, Io& io) {
  auto options = std::make_shared<UserOptions>();
  CLI::App* user =
      program.add_subcommand("user", "Creates users, sets their passwords and grants them companies.");
  addDatabaseFile(*user, options->path);
  user->require_subcommand(1);
  CLI::App* addCommand = addAction(*user, "add", "Creates a user, then grants as grant does.", *options);
  addPasswordOption(*addCommand, *options);
  addGrantOptions(*addCommand, *options);
  CLI::App* passwdCommand = addAction(*user, "passwd", "Sets a user's password.", *options);
  addPasswordOption(*passwdCommand, *options);
  CLI::App* grantCommand = addAction(
      *user, "grant", "Gives or takes away companies and sets the restrictions the suite's screens read.",
      *options);
  addGrantOptions(*grantCommand, *options);

  return {user, [=, &io] {
            if (addCommand->parsed()) return add(*options, io);
            if (passwdCommand->parsed()) return passwd(*options, io);
            return grantOnly(*options, io);
          }};
}

}  // namespace suitedb::cli
