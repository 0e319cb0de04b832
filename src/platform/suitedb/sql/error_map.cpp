// SQLite failures reported as the original database reports them.
#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/suitedb/sql/lexer.h"
#include "platform/suitedb/sql/oracle_functions.h"
#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::sql {
namespace {

bool startsWith(std::string_view s, std::string_view p) {
  return s.substr(0, p.size()) == p;
}

// "ZAVRO_VEN.PARAMETROS.COL" or "\"T\".\"C\"" as the original quotes names: "ZAVRO_VEN"."PARAMETROS"."COL".
std::string quotedPath(std::string_view name) {
  std::string out, part;
  auto flush = [&] {
    if (!part.empty()) out += (out.empty() ? "\"" : ".\"") + upperAscii(part) + "\"";
    part.clear();
  };
  for (char c : name) {
    if (c == '.')
      flush();
    else if (c != '"' && c != ' ')
      part += c;
  }
  flush();
  return out;
}

}  // namespace

OraError mapSqliteError(int sqliteResultCode, std::string_view m) {
  // Our own functions raise "ORA-nnnnn: text"; SQLite may prefix nothing else.
  const size_t ora = m.find("ORA-");
  if (ora != std::string_view::npos && m.size() >= ora + 11 && m[ora + 9] == ':') {
    return {std::atoi(std::string(m.substr(ora + 4, 5)).c_str()), std::string(m.substr(ora + 11))};
  }
  struct Rule {
    std::string_view prefix;
    int code;
    const char* text;
    bool withName;  // the rest of the message names a column: quote it
  };
  static constexpr Rule rules[] = {
      {"no such table: ", 942, "table or view does not exist", false},
      {"no such column: ", 904, "invalid identifier", true},
      {"no such function: ", 904, "invalid identifier", true},
      {"ambiguous column name: ", 918, "column ambiguously defined", false},
      {"NOT NULL constraint failed: ", 1400, "cannot insert NULL into", true},
      {"UNIQUE constraint failed: ", 1, "unique constraint violated", false},
      {"FOREIGN KEY constraint failed", 2291, "integrity constraint violated - parent key not found", false},
      {"CHECK constraint failed", 2290, "check constraint violated", false},
      {"table ", 955, "name is already used by an existing object", false},
      {"index ", 955, "name is already used by an existing object", false},
      {"sub-select returns ", 913, "too many values", false},
      {"datatype mismatch", 932, "inconsistent datatypes", false},
      {"interrupted", 1013, "user requested cancel of current operation", false},
      {"near ", 900, "invalid SQL statement", false},
      {"incomplete input", 900, "invalid SQL statement", false},
      {"no such view: ", 942, "table or view does not exist", false},
      {"parser stack overflow", 3095, "expression level is too deep", false},
      {"Expression tree is too large", 3095, "expression level is too deep", false},
      {"too many SQL variables", 1745, "invalid host/bind variable name", false},
      {"too many terms in compound SELECT", 3095, "expression level is too deep", false},
      {"too many arguments on function ", 939, "too many arguments for function", false},
      {"wrong number of arguments to function ", 909, "invalid number of arguments", false},
  };
  // By the kind of failure, for the messages above that do not match.
  struct KindRule {
    int primaryCode;
    int code;
    const char* text;
  };
  static constexpr KindRule kinds[] = {
      {SQLITE_BUSY, 54, "resource busy and acquire with NOWAIT specified or timeout expired"},
      {SQLITE_LOCKED, 54, "resource busy and acquire with NOWAIT specified or timeout expired"},
      {SQLITE_NOMEM, 4030, "out of process memory"},
      {SQLITE_READONLY, 16000, "database open for read-only access"},
      {SQLITE_INTERRUPT, 1013, "user requested cancel of current operation"},
      {SQLITE_IOERR, 1114, "IO error writing block to file"},
      {SQLITE_CORRUPT, 1578, "data block corrupted"},
      {SQLITE_FULL, 1653, "unable to extend table"},
      {SQLITE_CANTOPEN, 1157, "cannot identify/lock data file"},
      {SQLITE_TOOBIG, 1489, "result of string concatenation is too long"},
      {SQLITE_MISMATCH, 932, "inconsistent datatypes"},
      {SQLITE_AUTH, 1031, "insufficient privileges"},
      {SQLITE_RANGE, 1006, "bind variable does not exist"},
      {SQLITE_NOTADB, 1122, "database file failed verification check"},
  };
  const std::string lengthCheck = std::string("CHECK constraint failed: ") + kLengthCheckPrefix;
  if (startsWith(m, lengthCheck)) {
    const std::string_view rest = m.substr(lengthCheck.size());
    const size_t colon = rest.rfind(':');
    return {12899, "value too large for column " + quotedPath(rest.substr(0, colon)) +
                       " (maximum: " + std::string(rest.substr(colon + 1)) + ")"};
  }
  if (const size_t k = m.find(" has no column named "); k != std::string_view::npos) {
    return {904, quotedPath(m.substr(k + 21)) + ": invalid identifier"};
  }
  for (const Rule& r : rules) {
    if (!startsWith(m, r.prefix)) continue;
    if ((r.prefix == "table " || r.prefix == "index ") && m.find("already exists") == std::string_view::npos)
      continue;
    if (!r.withName) return {r.code, r.text};
    const std::string name = quotedPath(m.substr(r.prefix.size()));
    if (r.code == 1400) return {r.code, std::string(r.text) + " (" + name + ")"};
    return {r.code, name + ": " + r.text};
  }
  if (sqliteResultCode == SQLITE_CONSTRAINT_UNIQUE || sqliteResultCode == SQLITE_CONSTRAINT_PRIMARYKEY) {
    return {1, "unique constraint violated"};
  }
  for (const KindRule& k : kinds)
    if ((sqliteResultCode & 0xff) == k.primaryCode) return {k.code, k.text};
  if ((sqliteResultCode & 0xff) == SQLITE_CONSTRAINT) return {2290, "check constraint violated"};
  return {600, "internal error code, arguments: [" + std::string(m) + "]"};
}

}  // namespace suitedb::sql
