#include "platform/suitedb/schema/schema.h"

#include "platform/suitedb/schema/embedded_scripts.h"
#include "platform/suitedb/schema/script.h"

namespace suitedb::schema {

void createSuiteSchema(Database& db) {
  auto session = db.adminSession();
  inOneTransaction(*session, [&] {
    for (const EmbeddedScript& script : schemaScripts()) runScript(*session, script.name, script.text);
  });
}

}  // namespace suitedb::schema
