#pragma once
// The suite's schema: every table, view, index and sequence of the ten schemas the
// plug-in reads and writes (ZAVRO, ZAVRO_VEN, ZAVRO_FIN, ZAVRO_MAT, ZAVRO_FIS, ZAVRO_PCP,
// ZAVRO_FRO, ZAVRO_GER, ZAVRO_RH; ZAVRO_NFE holds only a routine of the engine).
//
//   auto db = suitedb::Database::create(path);
//   suitedb::schema::createSuiteSchema(*db);
//   suitedb::schema::loadDemoData(*db, {usersPassword, rolePassword});   // optional

#include "platform/suitedb/database.h"

namespace suitedb::schema {

// Runs the DDL scripts in one transaction of the owner's session. Throws suitedb::Error
// naming the script and line of a statement the engine refuses.
void createSuiteSchema(Database& db);

}  // namespace suitedb::schema
