// suitedb user FILE add|passwd|grant NAME …
//   add     creates a database user, then grants as below;
//   passwd  sets a user's password;
//   grant   gives companies (--company N, --all-companies), takes them away
//           (--revoke-company N) and sets the restrictions --no-insert/--no-update/--no-delete
//           (0 or 1) read by the suite's screens.
#include <algorithm>
#include <cctype>
#include <ostream>

#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/cli/options.h"

namespace suitedb::cli {
namespace {

const std::vector<OptionSpec> kGrantOptions = {
    {"--company", true, true}, {"--all-companies"},   {"--revoke-company", true, true},
    {"--no-insert", true},     {"--no-update", true}, {"--no-delete", true}};

// Restriction options and the columns of ZAVRO.USUARIO_PERMISSAO they set.
struct Restriction {
  std::string_view option;
  std::string_view column;
};
constexpr Restriction kRestrictions[] = {
    {"--no-insert", "NO_INSERT"}, {"--no-update", "NO_UPDATE"}, {"--no-delete", "NO_DELETE"}};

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

void grantCompanies(Session& session, const std::string& user, const Options& options) {
  for (const std::string& company : options.values("--company")) {
    execute(session,
            "INSERT INTO ZAVRO.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) "
            "SELECT :U, E.CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :E "
            "AND NOT EXISTS (SELECT 1 FROM ZAVRO.USUARIO_EMPRESA X WHERE X.USERNAME = :U AND "
            "X.CODIGO_EMPRESA = :E)",
            {{"U", Value(user)}, {"E", Value(static_cast<int64_t>(parseInteger("--company", company)))}});
  }
  if (options.has("--all-companies")) {
    execute(session,
            "INSERT INTO ZAVRO.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) "
            "SELECT :U, E.CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA E "
            "WHERE NOT EXISTS (SELECT 1 FROM ZAVRO.USUARIO_EMPRESA X WHERE X.USERNAME = :U AND "
            "X.CODIGO_EMPRESA = E.CODIGO_EMPRESA)",
            {{"U", Value(user)}});
  }
  for (const std::string& company : options.values("--revoke-company")) {
    execute(
        session, "DELETE FROM ZAVRO.USUARIO_EMPRESA WHERE USERNAME = :U AND CODIGO_EMPRESA = :E",
        {{"U", Value(user)}, {"E", Value(static_cast<int64_t>(parseInteger("--revoke-company", company)))}});
  }
}

void setRestrictions(Session& session, const std::string& user, const Options& options) {
  for (const Restriction& r : kRestrictions) {
    auto text = options.value(r.option);
    if (!text) continue;
    long long flag = parseInteger(r.option, *text);
    if (flag != 0 && flag != 1) throw UsageError(std::string(r.option) + " takes 0 or 1");
    const std::string column(r.column);
    auto update =
        session.prepare("UPDATE ZAVRO.USUARIO_PERMISSAO SET " + column + " = :V WHERE USERNAME = :U");
    update->bind("V", Value(static_cast<int64_t>(flag)));
    update->bind("U", Value(user));
    update->step();
    if (update->rowsAffected() == 0)
      execute(session, "INSERT INTO ZAVRO.USUARIO_PERMISSAO (USERNAME, " + column + ") VALUES (:U, :V)",
              {{"U", Value(user)}, {"V", Value(static_cast<int64_t>(flag))}});
  }
}

void grant(Database& db, const std::string& user, const Options& options) {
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

std::string requiredPassword(const Options& options, Io& io) {
  auto password = passwordFrom(options.value("--password"), "SUITEDB_PASSWORD", io);
  if (!password || password->empty())
    throw UsageError("give the password with --password or SUITEDB_PASSWORD");
  return *password;
}

}  // namespace

int runUser(const std::vector<std::string>& args, Io& io) {
  if (args.size() < 3) throw UsageError("give the database file, the action and the user name");
  const std::string& path = args[0];
  const std::string& action = args[1];
  const std::string user = upper(args[2]);
  std::vector<std::string> rest(args.begin() + 3, args.end());

  if (action == "add") {
    std::vector<OptionSpec> specs = kGrantOptions;
    specs.push_back({"--password", true});
    Options options = Options::parse(rest, specs);
    if (!options.positional().empty()) throw UsageError("unexpected argument " + options.positional()[0]);
    const std::string password = requiredPassword(options, io);
    auto db = Database::open(path);
    db->createUser(user, password);
    grant(*db, user, options);
    io.out << "User " << user << " created.\n";
  } else if (action == "passwd") {
    Options options = Options::parse(rest, {{"--password", true}});
    if (!options.positional().empty()) throw UsageError("unexpected argument " + options.positional()[0]);
    const std::string password = requiredPassword(options, io);
    Database::open(path)->setPassword(user, password);
    io.out << "Password of " << user << " changed.\n";
  } else if (action == "grant") {
    Options options = Options::parse(rest, kGrantOptions);
    if (!options.positional().empty()) throw UsageError("unexpected argument " + options.positional()[0]);
    grant(*Database::open(path), user, options);
    io.out << "Grants of " << user << " updated.\n";
  } else {
    throw UsageError("unknown action " + action + " (add, passwd or grant)");
  }
  return 0;
}

}  // namespace suitedb::cli
