/*
 * Builds a TransientQuery: the form without a connection takes the session's via
 * sessionConnection, and both add the given lines, in order, as SQL.
 */
#include "session/transient_query.h"

#include <string>

#include "session/global_library.h"

namespace zavro::session {

TransientQuery::TransientQuery(std::initializer_list<std::string_view> sqlLines)
    : TransientQuery(sessionConnection(), sqlLines) {}

TransientQuery::TransientQuery(db::Connection& connection, std::initializer_list<std::string_view> sqlLines)
    : db::Query(&connection) {
  for (std::string_view line : sqlLines) sql().add(std::string(line));
}

}  // namespace zavro::session
