/*
 * Builds test databases that hold the suite's schema and opens sessions on them with the role
 * enabled. It also wraps prepare, bind and step into helpers that return every row, the first
 * column as text, or nothing. createDatabase has to run before connectWithRole, because it is
 * where kTestRolePassword reaches the database: the demo loaders receive it, and without a demo it
 * is set directly on ZAVRO_USER.
 */
#include "schema_fixture.h"

#include <stdlib.h>

#include <stdexcept>

#include "platform/suitedb/schema/demo.h"
#include "platform/suitedb/schema/schema.h"
#include "server/test_server_database.h"

namespace suitedb::schema::test {

std::shared_ptr<Database> createDatabase(const std::string& path, bool demo) {
  auto db = server_test::createTestDatabase(path);
  // The cost is lowered before the schema and demo create any users, so their hashes are made
  // cheaply.
  db->useMinimalHashCostForTests();
  createSuiteSchema(*db);
  if (demo && server_test::testServerSetting())
    loadDemoRows(*db, {kTestUsersPassword, kTestRolePassword});  // a server has no job queue yet
  else if (demo)
    loadDemoData(*db, {kTestUsersPassword, kTestRolePassword});
  else
    db->setRolePassword("ZAVRO_USER", kTestRolePassword);
  return db;
}

std::unique_ptr<Session> connectWithRole(Database& db, const std::string& user) {
  auto session = db.connect(user, kTestUsersPassword);
  // SET ROLE takes effect in one step of its statement, and the session is returned only after
  // that.
  session->prepare(std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kTestRolePassword)->step();
  return session;
}

std::vector<Row> rows(Session& session, const std::string& sql, const Binds& binds) {
  auto st = session.prepare(sql);
  for (const auto& [name, value] : binds) st->bind(name, value);
  std::vector<Row> out;
  while (st->step()) {
    Row row;
    // Values are read by column index, so each Row follows the order of the select list.
    for (size_t i = 0; i < st->columns().size(); ++i) row.push_back(st->value(static_cast<int>(i)));
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<std::string> column(Session& session, const std::string& sql, const Binds& binds) {
  std::vector<std::string> out;
  for (const Row& row : rows(session, sql, binds))
    out.push_back(row.at(0).isNull() ? "<null>" : row.at(0).asText());
  return out;
}

void execute(Session& session, const std::string& sql, const Binds& binds) {
  auto st = session.prepare(sql);
  for (const auto& [name, value] : binds) st->bind(name, value);
  // A single step is taken, so a query given here has at most its first row fetched.
  st->step();
}

}  // namespace suitedb::schema::test
