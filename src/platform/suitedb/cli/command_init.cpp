// suitedb init FILE [--demo] [--password P] [--role-password R]
#include <filesystem>
#include <memory>
#include <ostream>

#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/schema/demo.h"
#include "platform/suitedb/schema/generated_password.h"
#include "platform/suitedb/schema/schema.h"
#include "platform/suitedb/server/pg_connection.h"

namespace suitedb::cli {
namespace {

struct InitOptions {
  std::string path;
  bool demo = false;
  std::optional<std::string> password;
  std::optional<std::string> rolePassword;
};

// Removes a database file and its journal files; used when init fails half-way, so that no
// unusable file is left behind.
void removeDatabaseFiles(const std::string& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix, ignored);
}

int init(const InitOptions& options, Io& io) {
  const std::string& path = options.path;
  if (std::filesystem::exists(path)) throw UsageError(path + " already exists; init creates a new database");
  const bool demo = options.demo;
  if (!demo && options.password) throw UsageError("--password sets the demo users' password: add --demo");

  std::optional<std::string> rolePassword = passwordFrom(options.rolePassword, "SUITEDB_ROLE_PASSWORD", io);
  std::optional<std::string> usersPassword;
  if (demo) usersPassword = passwordFrom(options.password, "SUITEDB_PASSWORD", io);
  const bool generatedRole = !rolePassword, generatedUsers = demo && !usersPassword;
  if (generatedRole) rolePassword = schema::generateRolePassword();
  if (generatedUsers) usersPassword = schema::generateUserPassword();

  // A server database (a "postgresql://" setting) gets no job queue yet: its demo has no jobs.
  const bool onServer = server::isServerSetting(path);
  try {
    auto db = Database::create(path);
    schema::createSuiteSchema(*db);
    if (demo && onServer)
      schema::loadDemoRows(*db, {*usersPassword, *rolePassword});
    else if (demo)
      schema::loadDemoData(*db, {*usersPassword, *rolePassword});
    else
      db->setRolePassword("ZAVRO_USER", *rolePassword);
  } catch (...) {
    if (!onServer) removeDatabaseFiles(path);
    throw;
  }
  if (demo && onServer)
    io.err << "The demo's scheduled jobs were not created: a server database has no job queue yet.\n";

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

}  // namespace

Command addInit(CLI::App& program, Io& io) {
  auto options = std::make_shared<InitOptions>();
  CLI::App* init = program.add_subcommand(
      "init",
      "Creates a database file with the suite's schemas; passwords not given are generated and shown once.");
  addDatabaseFile(*init, options->path)->description("the database file to create");
  init->add_flag("--demo", options->demo, "load the demo company group and its users");
  init->add_option("--password", options->password, "the demo users' password (else SUITEDB_PASSWORD)");
  init->add_option("--role-password", options->rolePassword,
                   "the password of the role ZAVRO_USER (else SUITEDB_ROLE_PASSWORD)");
  return {init, [options, &io] { return cli::init(*options, io); }};
}

}  // namespace suitedb::cli
