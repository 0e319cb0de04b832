#pragma once
// The library loaded (its global objects made) over a demo database per test,
// with the headless interaction recording message boxes and running the modal
// list form through a handler.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "frame/exports.h"
#include "frame/library.h"
#include "platform/db/format.h"
#include "platform/suitedb/schema/demo.h"
#include "platform/suitedb/schema/schema.h"
#include "platform/ui/headless_interaction.h"
#include "session/session_fixture.h"

namespace zavro::testing {

// The suite's schema and demo company group; the demo users get kPassword and the
// role kRolePassword.
inline std::shared_ptr<suitedb::Database> createDemoDatabase(const std::string& path) {
  auto db = suitedb::Database::create(path);
  db->useMinimalHashCostForTests();
  suitedb::schema::createSuiteSchema(*db);
  suitedb::schema::loadDemoData(*db, {kPassword, kRolePassword});
  return db;
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZAVRO_ROLE_PASSWORD", kRolePassword, 1);
    database = createDemoDatabase(dir.file("suite.db"));
    frame::libraryLoad();
    db::formatSettings().decimalSeparator = ',';
    screen.setModalHandler("TF_ParametrosVenda", [this](ui::Form& form) {
      ++modalRuns;
      form.close();
    });
  }
  void TearDown() override {
    LibExit();
    unsetenv("ZAVRO_ROLE_PASSWORD");
  }

  std::string settings(const std::string& company = "1", const std::string& password = kPassword) const {
    std::string text =
        "SERVER NAME=" + dir.file("suite.db") + "\r\nUSER NAME=" + kUser + "\r\nPASSWORD=" + password;
    if (!company.empty()) text += "\r\nDEFAULT COMPANY=" + company;
    return text;
  }
  void connect(const std::string& company = "1") { DBSyncXE(nullptr, nullptr, settings(company).c_str()); }

  // The texts of the boxes shown so far.
  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : screen.messages()) texts.push_back(m.message.text);
    return texts;
  }

  TempFolder dir;
  std::shared_ptr<suitedb::Database> database;
  ui::HeadlessInteraction screen;
  ui::InteractionScope scope{screen};
  int modalRuns = 0;
};

}  // namespace zavro::testing
