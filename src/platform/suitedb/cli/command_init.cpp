// suitedb init FILE [--demo] [--password P] [--role-password R]
#include <filesystem>
#include <ostream>

#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/cli/options.h"
#include "platform/suitedb/schema/demo.h"
#include "platform/suitedb/schema/generated_password.h"
#include "platform/suitedb/schema/schema.h"

namespace suitedb::cli {
namespace {

// Removes a database file and its journal files; used when init fails half-way, so that no
// unusable file is left behind.
void removeDatabaseFiles(const std::string& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix, ignored);
}

}  // namespace

int runInit(const std::vector<std::string>& args, Io& io) {
  Options options = Options::parse(args, {{"--demo"}, {"--password", true}, {"--role-password", true}});
  if (options.positional().size() != 1) throw UsageError("give exactly one database file");
  const std::string path = options.positional()[0];
  if (std::filesystem::exists(path)) throw UsageError(path + " already exists; init creates a new database");
  const bool demo = options.has("--demo");
  if (!demo && options.has("--password"))
    throw UsageError("--password sets the demo users' password: add --demo");

  std::optional<std::string> rolePassword =
      passwordFrom(options.value("--role-password"), "SUITEDB_ROLE_PASSWORD", io);
  std::optional<std::string> usersPassword;
  if (demo) usersPassword = passwordFrom(options.value("--password"), "SUITEDB_PASSWORD", io);
  const bool generatedRole = !rolePassword, generatedUsers = demo && !usersPassword;
  if (generatedRole) rolePassword = schema::generateRolePassword();
  if (generatedUsers) usersPassword = schema::generateUserPassword();

  try {
    auto db = Database::create(path);
    schema::createSuiteSchema(*db);
    if (demo)
      schema::loadDemoData(*db, {*usersPassword, *rolePassword});
    else
      db->setRolePassword("ZAVRO_USER", *rolePassword);
  } catch (...) {
    removeDatabaseFiles(path);
    throw;
  }

  io.out << "Created " << path << (demo ? " with the demo company group" : "") << ".\n";
  if (generatedUsers) {
    io.out << "Password of the demo users";
    for (std::string_view user : schema::demoUserNames()) io.out << " " << user;
    io.out << ": " << *usersPassword << "\n";
  }
  if (generatedRole) io.out << "Password of the role ZAVRO_USER: " << *rolePassword << "\n";
  if (generatedUsers || generatedRole)
    io.out << "These passwords are shown only now; the database keeps only their hashes.\n";
  return 0;
}

}  // namespace suitedb::cli
