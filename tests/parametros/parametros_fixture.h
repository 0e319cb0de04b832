#pragma once
// The demo company group in a fresh substitute database per test, the library's
// session connected to it as one of the demo users, and the headless interaction
// recording message boxes and running modal forms through handlers.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "platform/db/format.h"
#include "platform/suitedb/database.h"
#include "platform/suitedb/schema/demo.h"
#include "platform/suitedb/schema/schema.h"
#include "platform/ui/headless_interaction.h"
#include "session/global_library.h"

namespace zavro::parametros::testing {

inline constexpr const char* kUsersPassword = "demo-usuarios-teste";
inline constexpr const char* kRolePassword = "PARAMROLE0123456789ABCDEFGHIJ";

using TempFolder = ::zavro::test_support::TempFolder;

class ParametrosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db::formatSettings().decimalSeparator = ',';
    database = suitedb::Database::create(dir.file("suite.db"));
    database->useMinimalHashCostForTests();
    suitedb::schema::createSuiteSchema(*database);
    suitedb::schema::loadDemoData(*database, {kUsersPassword, kRolePassword});
    library = std::make_unique<session::TGlobal_Library>();
    library->setRolePasswordSource([] { return session::SecretText{kRolePassword}; });
    session::Global_Library = library.get();
  }
  void TearDown() override {
    session::Global_Library = nullptr;
    library.reset();
  }

  void connect(const std::string& user = "GERENTE", const std::string& company = "1") {
    db::Connection& c = library->DBXConnection;
    c.setDatabase(dir.file("suite.db"));
    c.setUserName(user);
    c.setPassword(kUsersPassword);
    c.setParam(session::kDefaultCompanyParam, company);
    c.open();
  }

  // Runs a statement on an administrator's session of the database.
  void admin(const std::string& sql) {
    auto s = database->adminSession();
    s->prepare(sql)->step();
  }

  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : screen.messages()) texts.push_back(m.message.text);
    return texts;
  }

  TempFolder dir;
  std::shared_ptr<suitedb::Database> database;
  std::unique_ptr<session::TGlobal_Library> library;
  ui::HeadlessInteraction screen;
  ui::InteractionScope scope{screen};
};

}  // namespace zavro::parametros::testing
