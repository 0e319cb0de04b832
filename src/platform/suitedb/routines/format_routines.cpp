// ZAVRO.CONVERTE_NUMERO_EM_HORAS, ZAVRO.SO_NUMERO, ZAVRO.FORMATA_CPF, ZAVRO.FORMATA_CNPJ
// and ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS.

#include <cmath>
#include <cstdio>

#include "platform/suitedb/builtin_routines.h"
#include "platform/suitedb/routines/routine_support.h"

namespace suitedb::detail {
namespace {

std::string digitsOf(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

// A fraction of a day as "HH:MI" (0.25 gives 06:00), rounded to the minute.
Value hoursText(const Value& v) {
  if (v.isNull()) return Value();
  const int64_t minutes = std::llround(v.asFloat() * 1440.0);
  const int64_t absolute = minutes < 0 ? -minutes : minutes;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%02lld:%02lld", minutes < 0 ? "-" : "",
                static_cast<long long>(absolute / 60), static_cast<long long>(absolute % 60));
  return Value(std::string(buf));
}

// The document's digits laid over a mask of '9's; a document with more digits than the
// mask is returned as it was.
Value formatDocument(const Value& v, const std::string& mask) {
  if (v.isNull()) return Value();
  const std::string original = v.asText();
  std::string digits = digitsOf(original);
  size_t width = 0;
  for (char c : mask) width += c == '9';
  if (digits.empty() || digits.size() > width) return Value(original);
  digits.insert(0, width - digits.size(), '0');
  std::string out;
  size_t next = 0;
  for (char c : mask) out += c == '9' ? digits[next++] : c;
  return Value(out);
}

struct FormatRoutine {
  const char* name;
  Value (*fn)(const Value&);
};

const FormatRoutine kFormatRoutines[] = {
    {"ZAVRO.CONVERTE_NUMERO_EM_HORAS", hoursText},
    {"ZAVRO.SO_NUMERO",
     [](const Value& v) {
       const std::string d = digitsOf(v.asText());
       return d.empty() ? Value() : Value(d);
     }},
    {"ZAVRO.FORMATA_CPF", [](const Value& v) { return formatDocument(v, "999.999.999-99"); }},
    {"ZAVRO.FORMATA_CNPJ", [](const Value& v) { return formatDocument(v, "99.999.999/9999-99"); }},
};

// The account hierarchy: an account's parent is CODIGO_CONTA_CONTABIL_PAI of
// ZAVRO_FIS.CONTA_CONTABIL. A schema without that column has no hierarchy.
Value hasChildAccounts(RoutineCall& call) {
  requireArguments(call, 1, "ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS");
  SessionImpl& s = sessionOf(call);
  RawQuery column(s.handle(), "SELECT 1 FROM pragma_table_info(?1) WHERE name = 'CODIGO_CONTA_CONTABIL_PAI'");
  column.bind(1, "ZAVRO_FIS.CONTA_CONTABIL");
  if (!column.step() || call.args[0].isNull()) return Value(0);
  RawQuery q(s.handle(), "SELECT 1 FROM " + suiteTable("ZAVRO_FIS.CONTA_CONTABIL") +
                             " WHERE CODIGO_CONTA_CONTABIL_PAI = ?1 LIMIT 1");
  q.bind(1, normalisedNumber(call.args[0]));
  return Value(q.step() ? 1 : 0);
}

}  // namespace

void registerFormatRoutines(RoutineRegistry& registry) {
  for (const FormatRoutine& r : kFormatRoutines) {
    const std::string name = r.name;
    const auto fn = r.fn;
    registry.add(name, [name, fn](RoutineCall& call) -> Value {
      requireArguments(call, 1, name);
      return fn(call.args[0]);
    });
  }
  registry.add("ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", hasChildAccounts);
}

}  // namespace suitedb::detail
