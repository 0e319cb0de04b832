#pragma once
// The built-in driver: the substitute suite database. Registered under the id
// "suitedb"; the connection's database is the path of the database file.

#include <memory>

#include "platform/db/driver.h"

namespace zavro::db {

inline constexpr const char* kSuitedbDriverId = "suitedb";

std::shared_ptr<Driver> makeSuitedbDriver();
// Registers the driver under kSuitedbDriverId (idempotent).
void registerSuitedbDriver();

}  // namespace zavro::db
