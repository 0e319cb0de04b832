// The server's SQLSTATE codes as the original's errors, so that callers see the same
// ORA- numbers whichever engine holds the data.
#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/suitedb/server/pg_connection.h"

namespace suitedb::server {
namespace {

struct MappedState {
  std::string_view sqlstate;
  int code;
  std::string_view text;
};

constexpr std::array<MappedState, 22> kStates = {{
    {"23505", 1, "unique constraint violated"},
    {"23502", 1400, "cannot insert NULL"},
    {"23503", 2291, "integrity constraint violated - parent key not found"},
    {"23514", 2290, "check constraint violated"},
    {"22001", 12899, "value too large for column"},
    {"22003", 1438, "value larger than specified precision allowed for this column"},
    {"22012", 1476, "divisor is equal to zero"},
    {"22P02", 1722, "invalid number"},
    {"22007", 1858, "a non-numeric character was found where a numeric was expected"},
    {"22008", 1841, "(full) year must be between -4713 and +9999, and not be 0"},
    {"21000", 1427, "single-row subquery returns more than one row"},
    {"42P01", 942, "table or view does not exist"},
    {"42501", 1031, "insufficient privileges"},
    {"42703", 904, "invalid identifier"},
    {"42702", 918, "column ambiguously defined"},
    {"42883", 904, "invalid identifier"},
    {"42P07", 955, "name is already used by an existing object"},
    {"42710", 1920, "user name conflicts with another user or role name"},
    {"42704", 1918, "user does not exist"},
    {"40P01", 60, "deadlock detected while waiting for resource"},
    {"55P03", 54, "resource busy and acquire with NOWAIT specified or timeout expired"},
    {"57014", 1013, "user requested cancel of current operation"},
}};

// "ORA-01476: divisor is equal to zero" raised by the server's own helper functions.
std::optional<Error> raisedOracleError(const char* message) {
  const std::string_view m = message ? message : "";
  if (m.size() < 10 || m.substr(0, 4) != "ORA-" || m[9] != ':') return std::nullopt;
  const int code = std::atoi(std::string(m.substr(4, 5)).c_str());
  return Error(code, std::string(m.substr(m.size() > 10 ? 11 : 10)));
}

}  // namespace

Error serverError(PGconn* conn, const PGresult* r) {
  if (!r || PQstatus(conn) == CONNECTION_BAD) return Error(3113, "end-of-file on communication channel");
  const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
  const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  const std::string_view s = state ? state : "";
  if (s == "P0001") {
    if (auto e = raisedOracleError(primary)) return *e;
  }
  if (s == "23503" && primary && std::string_view(primary).rfind("update or delete on", 0) == 0)
    return Error(2292, "integrity constraint violated - child record found");
  if (s == "55000" && primary && std::string_view(primary).find("currval") != std::string_view::npos)
    return Error(8002, "sequence CURRVAL is not yet defined in this session");
  for (const MappedState& m : kStates) {
    if (m.sqlstate != s) continue;
    std::string text(m.text);
    if (const char* constraint = PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME))
      text += " (" + std::string(constraint) + ")";
    return Error(m.code, text);
  }
  if (s.substr(0, 2) == "08") return Error(3113, "end-of-file on communication channel");
  // Anything else keeps the server's own words, without a number of the original.
  return Error(0, std::string("server error ") + std::string(s) + ": " + (primary ? primary : ""));
}

}  // namespace suitedb::server
