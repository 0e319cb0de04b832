#pragma once
// A database in a fresh temporary folder, removed at exit, with one user and the
// role's password set: what every benchmark starts from.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/suitedb/database.h"

namespace bench {

struct BenchDatabase {
  BenchDatabase(std::string user, std::string password, std::string rolePassword);
  ~BenchDatabase();
  BenchDatabase(const BenchDatabase&) = delete;
  BenchDatabase& operator=(const BenchDatabase&) = delete;

  // A session of the user with the role enabled, as the plug-in's sessions are.
  std::unique_ptr<suitedb::Session> userSession() const;

  std::filesystem::path dir;
  std::string path;
  std::string user, password, rolePassword;
  std::shared_ptr<suitedb::Database> db;
};

}  // namespace bench
