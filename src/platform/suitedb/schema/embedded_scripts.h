#pragma once
// The SQL scripts of the suite's schema and of the demo company group, compiled into the
// binary from src/platform/suitedb/schema/sql.

#include <string_view>
#include <vector>

namespace suitedb::schema {

struct EmbeddedScript {
  std::string_view name;  // file name, for error messages ("zavro_ven.sql")
  std::string_view text;
};

// DDL in creation order: tables, views, indexes and sequences of the ten schemas.
const std::vector<EmbeddedScript>& schemaScripts();
// Rows of the demo company group (no users, no passwords, no jobs: see demo.h).
const std::vector<EmbeddedScript>& demoScripts();

}  // namespace suitedb::schema
