# Writes a C++ source holding the texts of the schema and demo scripts, so that the
# suitedb binaries carry them and need no file at run time.
#   cmake -DOUTPUT=<file.cpp> -DSCHEMA="<a.sql;b.sql>" -DDEMO="<demo.sql;…>" -P embed_sql.cmake
function(embed_list var files)
  set(items "")
  foreach(path IN LISTS files)
    file(READ "${path}" text)
    get_filename_component(name "${path}" NAME)
    string(APPEND items "    {\"${name}\", R\"zsql(${text})zsql\"},\n")
  endforeach()
  set(${var} "${items}" PARENT_SCOPE)
endfunction()

embed_list(schema_items "${SCHEMA}")
embed_list(demo_items "${DEMO}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from src/platform/suitedb/schema/sql by embed_sql.cmake; do not edit.
#include \"platform/suitedb/schema/embedded_scripts.h\"

namespace suitedb::schema {

const std::vector<EmbeddedScript>& schemaScripts() {
  static const std::vector<EmbeddedScript> scripts = {
${schema_items}  };
  return scripts;
}

const std::vector<EmbeddedScript>& demoScripts() {
  static const std::vector<EmbeddedScript> scripts = {
${demo_items}  };
  return scripts;
}

}  // namespace suitedb::schema
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
