/*
 * Reads the user's three restriction flags in one query on the given connection. An empty result
 * leaves all three false.
 */
#include "forms/permissoes.h"

#include "platform/db/query.h"

namespace zavro::forms {

Permissoes LePermissoes(db::Connection& connection) {
  db::Query query(&connection);
  query.setSql(
      "SELECT NVL(zavro.pkg_zavro.get_NO_INSERT,0) NO_INSERT, NVL(zavro.pkg_zavro.get_NO_UPDATE,0) "
      "NO_UPDATE, "
      "NVL(zavro.pkg_zavro.get_NO_DELETE,0) NO_DELETE from DUAL");
  query.open();
  Permissoes p;
  if (!query.isEmpty()) {
    // Only the value 1 sets a flag. A 0, or a Null (read as 0), leaves the action allowed.
    p.NO_Insert = query.fieldByName("NO_INSERT").asInteger() == 1;
    p.NO_Update = query.fieldByName("NO_UPDATE").asInteger() == 1;
    p.NO_Delete = query.fieldByName("NO_DELETE").asInteger() == 1;
  }
  return p;
}

}  // namespace zavro::forms
