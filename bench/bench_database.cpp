/*
 * Builds a throwaway benchmark database: the constructor makes a uniquely named temporary folder
 * and creates the database, its user and the role's password inside it, and the destructor
 * releases the database and deletes the folder.
 */
#include "bench_database.h"

#include <unistd.h>

#include <cstdlib>

namespace bench {

BenchDatabase::BenchDatabase(std::string user_, std::string password_, std::string rolePassword_)
    : user(std::move(user_)), password(std::move(password_)), rolePassword(std::move(rolePassword_)) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zavro-bench-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the new folder's name; if no
  // folder can be made there is nowhere to put the database, so the run stops.
  if (!mkdtemp(pattern.data())) std::abort();
  dir = pattern;
  path = (dir / "bench.db").string();
  db = suitedb::Database::create(path);
  db->useMinimalHashCostForTests();
  db->createUser(user, password);
  db->setRolePassword("ZAVRO_USER", rolePassword);
}

BenchDatabase::~BenchDatabase() {
  // Drops the database before removing its folder; the error_code overload keeps a failed removal
  // from throwing out of the destructor.
  db.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

std::unique_ptr<suitedb::Session> BenchDatabase::userSession() const {
  auto session = db->connect(user, password);
  session->prepare("SET ROLE ZAVRO_USER IDENTIFIED BY " + rolePassword)->step();
  return session;
}

}  // namespace bench
