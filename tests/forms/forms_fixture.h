#pragma once
// A fresh substitute database per test with a small item table and the user's
// permission row, a connection of the data-access layer on it, and the headless
// interaction that records message boxes and runs modal forms through handlers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/temp_folder.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/suitedb_driver.h"
#include "platform/suitedb/database.h"
#include "platform/suitedb/script.h"
#include "platform/ui/headless_interaction.h"

namespace zavro::forms::testing {

inline constexpr const char* kUser = "VENDEDOR";
inline constexpr const char* kPassword = "senha-do-vendedor";
inline constexpr const char* kRolePassword = "ROLEPASSWORDFORMSTESTS0123456789";

inline constexpr const char* kFixture = R"SQL(
CREATE TABLE ZAVRO.USUARIO_PERMISSAO (USERNAME VARCHAR2(30), NO_INSERT NUMBER(1), NO_UPDATE NUMBER(1), NO_DELETE NUMBER(1));
CREATE TABLE ZAVRO_VEN.ITEM (
  CODIGO NUMBER(9) NOT NULL PRIMARY KEY,
  DESCRICAO VARCHAR2(60),
  GRUPO NUMBER(9));
CREATE TABLE ZAVRO_VEN.GRUPO (GRUPO NUMBER(9) NOT NULL PRIMARY KEY, NOME_GRUPO VARCHAR2(40));
INSERT INTO ZAVRO_VEN.GRUPO VALUES (1, 'Carnes');
INSERT INTO ZAVRO_VEN.GRUPO VALUES (2, 'Embutidos');
INSERT INTO ZAVRO_VEN.ITEM VALUES (10, 'Picanha', 1);
INSERT INTO ZAVRO_VEN.ITEM VALUES (20, 'Linguiça D''Ávila', 2);
INSERT INTO ZAVRO_VEN.ITEM VALUES (30, 'Alcatra', 1);
INSERT INTO ZAVRO_VEN.ITEM VALUES (40, 'Salame', 2);
INSERT INTO ZAVRO.USUARIO_PERMISSAO VALUES ('VENDEDOR', 0, 0, 0);
)SQL";

using TempDir = ::zavro::test_support::TempFolder;

class FormsTest : public ::testing::Test {
 protected:
  FormsTest() : scope(ui) {}

  void SetUp() override {
    database = suitedb::Database::create(dir.file("suite.db"));
    database->useMinimalHashCostForTests();
    database->createUser(kUser, kPassword);
    database->setRolePassword("ZAVRO_USER", kRolePassword);
    admin = database->adminSession();
    suitedb::executeScript(*admin, kFixture);

    db::registerSuitedbDriver();
    connection.setDriverId(db::kSuitedbDriverId);
    connection.setDatabase(database->path());
    connection.setUserName(kUser);
    connection.setPassword(kPassword);
    connection.afterConnect = [](db::Connection& c) {
      db::Query role(&c);
      role.setSql(std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword);
      role.execSql();
    };
    connection.open();
  }

  // Runs a statement as the database owner (another session: what others did meanwhile).
  void adminRun(const std::string& sql) {
    auto st = admin->prepare(sql);
    while (st->step()) {
    }
  }

  // The first column of the first row, seen from another session (Null without rows).
  suitedb::Value adminScalar(const std::string& sql) {
    auto st = admin->prepare(sql);
    return st->step() ? st->value(0) : suitedb::Value();
  }

  std::string adminText(const std::string& sql) {
    suitedb::Value v = adminScalar(sql);
    return v.isNull() ? std::string("<null>") : v.asText();
  }

  void setPermissions(const std::string& noInsert, const std::string& noUpdate, const std::string& noDelete) {
    adminRun("UPDATE ZAVRO.USUARIO_PERMISSAO SET NO_INSERT = " + noInsert + ", NO_UPDATE = " + noUpdate +
             ", NO_DELETE = " + noDelete + " WHERE USERNAME = 'VENDEDOR'");
  }

  // The texts of the message boxes shown so far.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages()) texts.push_back(m.message.text);
    return texts;
  }

  TempDir dir;
  std::shared_ptr<suitedb::Database> database;
  std::unique_ptr<suitedb::Session> admin;
  ui::HeadlessInteraction ui;
  ui::InteractionScope scope;
  db::Connection connection;
};

}  // namespace zavro::forms::testing
