#pragma once
// Databases on the private test server that ctest starts for the `server` label
// (test_server.sh): a new server database per test, removed with the cluster's suite users
// when the test's Database is released. Outside those runs the tests use database files.

#include <memory>
#include <optional>
#include <string>

#include "platform/suitedb/database.h"

namespace suitedb::server_test {

// The owner's setting of the test server, when the tests run against one
// (SUITEDB_TEST_SERVER_FILE names the file test_server.sh writes).
std::optional<std::string> testServerSetting();

// A new, empty database of the test server, removed with the cluster's suite users when
// this object goes.
class EmptyServerDatabase {
 public:
  EmptyServerDatabase();
  ~EmptyServerDatabase();
  EmptyServerDatabase(const EmptyServerDatabase&) = delete;
  EmptyServerDatabase& operator=(const EmptyServerDatabase&) = delete;

  // The owner's setting naming this database.
  const std::string& setting() const { return setting_; }

 private:
  std::string owner_;
  std::string name_;
  std::string setting_;
};

// Database::create on a new database of the test server when there is one, else on `path`.
// Releasing the last reference removes the server database and the users it made.
std::shared_ptr<Database> createTestDatabase(const std::string& path);

}  // namespace suitedb::server_test
