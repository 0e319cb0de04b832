#pragma once
// The Oracle-semantics SQL functions that translated statements call. The engine
// calls registerOracleFunctions on every connection it opens. Session-dependent
// functions (suitedb_user, suitedb_sysdate, suitedb_call, suitedb_nextval,
// suitedb_currval) are the engine's.
//
// Registered (all deterministic, UTF-8):
//   ora_concat(a, b, …)        || : NULL operands ignored, numbers printed as the original, '' gives NULL
//   ora_eq(a, b)               DECODE matching: NULL matches NULL, numbers compare numerically
//   ora_eq_text, ora_eq_number DECODE matching in the type of a literal first search value
//   ora_to_char(x [, mask])    numbers, dates (day counts) and text; masks '09'-style, 'HH24:MI',
//   'DD/MM/YYYY' … ora_to_number(x)           ORA-01722 on text that is no number ora_num(x) text→number for
//   comparisons with numeric columns; ORA-01722 on bad text ora_to_date(text, mask)    day count ora_trunc(x
//   [, fmt])       numbers (digits) and dates ('DD' default, 'MM', 'YYYY', 'HH24', 'MI') ora_substr,
//   ora_trim, ora_ltrim, ora_rtrim, ora_replace, ora_upper, ora_lower, ora_lpad, ora_rpad, ora_instr,
//   ora_length      '' results are NULL; UPPER/LOWER are Unicode-correct ora_cast_varchar(x, n)     CAST(x AS
//   VARCHAR2(n)): text cut to n characters ora_wm_concat(x)           aggregate: values joined by ','
//   ora_error(code, text)      raises "ORA-nnnnn: text" (used for ORA-01427)
//   ora_divisor(x)             the right operand of "/": x, or ORA-01476 when it is zero
//   LPAD/RPAD beyond kMaxTextLength characters raise ORA-01489
//   like(pattern, value [, escape])  replaces SQLite's LIKE: case-sensitive, on characters
//   ora_upper_like(pattern, value [, escape])  UPPER(value) LIKE pattern without the upper-case copy
//   Date functions (date_functions.cpp): ora_to_char_date, ora_trunc, ora_round, ora_add_months,
//   ora_last_day, ora_months_between, ora_next_day, ora_extract, ora_mod. Text functions
//   (text_functions.cpp): ora_translate, ora_initcap, ora_regexp_like/replace/substr (ICU) and
//   the aggregate ora_listagg(value, delimiter, key1, descending1, …).

#include <string>
#include <string_view>

struct sqlite3;

namespace suitedb::sql {

// The longest text a SQL expression makes (a VARCHAR2 in SQL).
inline constexpr long long kMaxTextLength = 4000;

void registerOracleFunctions(sqlite3* db);

}  // namespace suitedb::sql

namespace suitedb::sql {

// An error as the original reports it, for a SQLite failure: code 942 for
// "no such table", 904 for "no such column", 918 for "ambiguous column name",
// 1400 for a NOT NULL constraint, 1 for UNIQUE/PRIMARY KEY, 1722 for texts our
// functions raise as "ORA-01722: …" (any "ORA-nnnnn: text" message is passed
// through). `text` is the part after "ORA-nnnnn: ". Every other failure gets the
// code of its kind (busy: 54, no memory: 4030, read-only: 16000, not a database: 1122,
// too deep: 3095 …); what fits none is ORA-00600 with SQLite's message.
struct OraError {
  int code = 0;
  std::string text;
};
OraError mapSqliteError(int sqliteResultCode, std::string_view sqliteMessage);

}  // namespace suitedb::sql
