#include "platform/suitedb/schema/schema.h"

#include "platform/suitedb/schema/embedded_scripts.h"
#include "platform/suitedb/schema/script.h"

namespace suitedb::schema {

void createSuiteSchema(Database& db) {
  auto session = db.adminSession();
  session->startTransaction();
  try {
    for (const EmbeddedScript& script : schemaScripts()) runScript(*session, script.name, script.text);
    session->commit();
  } catch (...) {
    session->rollback();
    throw;
  }
}

}  // namespace suitedb::schema
