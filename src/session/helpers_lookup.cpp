// The reading routines: user, company, configuration, single values, sequences and
// the server clock.

#include <string>

#include "session/helpers.h"
#include "session/transient_query.h"
#include "session/trim.h"

namespace zavro::session {

// The alias is quoted so that the column comes back under exactly the name fieldByName asks for;
// without a session object the query's constructor raises NoSessionError before anything runs.
std::string RetornaUsuario() {
  TransientQuery q{"select user \"USER\" from dual"};
  q.open();
  return q.fieldByName("USER").asString();
}

// The key is always bind :1 and the condition is wrapped in parentheses, so an OR inside it cannot
// widen the key match: table T, value V, key K, condition "A = 1 OR B = 2" gives "SELECT V FROM T
// WHERE K = :1" and "AND (A = 1 OR B = 2)".
std::vector<std::string> RetornaCampoSql(std::string_view table, std::string_view valueColumn,
                                         std::string_view keyColumn, std::string_view condition) {
  std::vector<std::string> lines;
  lines.push_back("SELECT " + std::string(valueColumn) + " FROM " + std::string(table) + " WHERE " +
                  std::string(keyColumn) + " = :1");
  if (!condition.empty()) lines.push_back("AND (" + std::string(condition) + ")");
  return lines;
}

db::Variant RetornaCampo(std::string_view table, std::string_view valueColumn, std::string_view keyColumn,
                         std::string_view condition, const db::Variant& key, const NamedParams& params) {
  TransientQuery q;
  for (auto& line : RetornaCampoSql(table, valueColumn, keyColumn, condition)) q.sql().add(std::move(line));
  // "1" is the name under which the positional bind :1 is reached.
  q.paramByName("1").setValue(key);
  for (const auto& [name, value] : params) q.paramByName(name).setValue(value);
  q.open();
  // Only the first column of the first row is read, and it is turned into text, so a numeric
  // column comes back as a string variant.
  if (q.isEmpty()) return db::Variant{};
  return db::Variant(q.field(0).asString());
}

db::Variant RetornaConfiguracao(std::string_view column) {
  TransientQuery q{"SELECT " + std::string(column) + " FROM ZAVRO.CONFIG_ZAVRO"};
  q.open();
  if (q.isEmpty()) return db::Variant{};
  // Unlike RetornaCampo, the value keeps the column's own type.
  return q.field(0).value();
}

db::Variant RetornaEmpresa() {
  TransientQuery q{"select ZAVRO.PKG_ZAVRO.Get_Empresa EMPRESA from dual"};
  q.open();
  return db::Variant(q.fieldByName("EMPRESA").asInteger());
}

double ProximoSequencial(std::string_view sequence) {
  // The trimmed name goes into both the statement and the error text, so " SEQ_X\n" is asked for,
  // and reported, as "SEQ_X".
  const std::string name(trimControl(sequence));
  try {
    TransientQuery q{"SELECT " + name + ".NEXTVAL SEQUENCIAL FROM DUAL"};
    q.open();
    return q.fieldByName("SEQUENCIAL").asFloat();
  } catch (...) {
    // Whatever failed (unknown sequence, missing privilege, lost connection), the
    // screens tell the user the sequence is missing.
    throw SequenceError("Sequence " + name + " não existe!");
  }
}

db::DateTime DataHoraServidor() {
  TransientQuery q{"SELECT SYSDATE \"Data\" FROM DUAL"};
  q.open();
  // The value is copied out before the close, so the result does not depend on the field after the
  // cursor is released.
  db::DateTime now = q.fieldByName("Data").asDateTime();
  q.close();
  return now;
}

}  // namespace zavro::session
