// Date, text, regular-expression and aggregate functions, and the date masks of
// TO_CHAR/TO_DATE, against the original's documented results. The fixture's SYSDATE is
// Tuesday 09/12/2025 12:00.
#include <gtest/gtest.h>

#include "dialect_cases.h"

namespace suitedb::sql::test {
namespace {

struct FunctionCase {
  const char* label;
  const char* expression;  // selected FROM DUAL
  const char* result;      // as text; "NULL" for NULL
};

std::ostream& operator<<(std::ostream& os, const FunctionCase& c) {
  return os << c.label;
}

class Functions : public ::testing::TestWithParam<FunctionCase> {
 protected:
  void SetUp() override { f.exec(dialectSchema()); }
  SqlFixture f;
};

TEST_P(Functions, GiveTheOriginalResult) {
  const FunctionCase& c = GetParam();
  const QueryOutput out = f.query(std::string("SELECT ") + c.expression + " FROM DUAL");
  ASSERT_EQ(out.rows.size(), 1u);
  EXPECT_EQ(out.rows[0][0], c.result);
}

#define DMY(x) "TO_DATE('" x "','DD/MM/YYYY')"
#define SHOW(x) "TO_CHAR(" x ", 'DD/MM/YYYY HH24:MI')"

const FunctionCase kDates[] = {
    {"add_months to a shorter month ends at its last day", SHOW("ADD_MONTHS(" DMY("31/01/2026") ", 1)"),
     "28/02/2026 00:00"},
    {"add_months from a month end stays at the month end", SHOW("ADD_MONTHS(" DMY("30/04/2026") ", 1)"),
     "31/05/2026 00:00"},
    {"add_months across a leap year", SHOW("ADD_MONTHS(" DMY("29/02/2024") ", 12)"), "28/02/2025 00:00"},
    {"add_months back to a leap february end", SHOW("ADD_MONTHS(" DMY("28/02/2025") ", -12)"),
     "29/02/2024 00:00"},
    {"add_months keeps the time of day", SHOW("ADD_MONTHS(SYSDATE, -1)"), "09/11/2025 12:00"},
    {"add_months of null", "ADD_MONTHS(NULL, 1)", "NULL"},
    {"last_day of a leap february", SHOW("LAST_DAY(" DMY("10/02/2024") ")"), "29/02/2024 00:00"},
    {"last_day keeps the time of day", SHOW("LAST_DAY(SYSDATE)"), "31/12/2025 12:00"},
    {"months_between with a fraction of 31-day months",
     "ROUND(MONTHS_BETWEEN(" DMY("02/02/1995") ", " DMY("01/01/1995") "), 8)", "1.03225806"},
    {"months_between of two month ends is whole",
     "MONTHS_BETWEEN(" DMY("31/03/2026") ", " DMY("28/02/2026") ")", "1"},
    {"months_between of the same day is whole and signed",
     "MONTHS_BETWEEN(" DMY("15/01/2026") ", " DMY("15/03/2026") ")", "-2"},
    {"months_between counts the time of day", "ROUND(MONTHS_BETWEEN(SYSDATE, " DMY("08/12/2025") ") * 62)",
     "3"},
    {"next_day by the Portuguese name", SHOW("NEXT_DAY(SYSDATE, 'SEGUNDA')"), "15/12/2025 12:00"},
    {"next_day of the same weekday is a week later", SHOW("NEXT_DAY(SYSDATE, 'Terça-Feira')"),
     "16/12/2025 12:00"},
    {"next_day by the abbreviation in small letters", SHOW("NEXT_DAY(SYSDATE, 'sex')"), "12/12/2025 12:00"},
    {"extract year", "EXTRACT(YEAR FROM SYSDATE)", "2025"},
    {"extract month", "EXTRACT(MONTH FROM SYSDATE)", "12"},
    {"extract day", "EXTRACT(DAY FROM SYSDATE)", "9"},
    {"extract hour of a time stamp", "EXTRACT(HOUR FROM CAST(SYSDATE AS TIMESTAMP))", "12"},
};
INSTANTIATE_TEST_SUITE_P(Dates, Functions, ::testing::ValuesIn(kDates));

const FunctionCase kMasks[] = {
    {"D is the weekday from Sunday", "TO_CHAR(SYSDATE, 'D')", "3"},
    {"DY abbreviates the day in capitals", "TO_CHAR(SYSDATE, 'DY')", "TER"},
    {"Dy capitalises the abbreviation", "TO_CHAR(SYSDATE, 'Dy')", "Ter"},
    {"DAY is padded to the longest day name", "TO_CHAR(SYSDATE, 'DAY') || '|'", "TERÇA-FEIRA  |"},
    {"fmDay drops the padding", "TO_CHAR(SYSDATE, 'fmDay')", "Terça-Feira"},
    {"day names in small letters", "TO_CHAR(" DMY("13/12/2025") ", 'fmday')", "sábado"},
    {"MON", "TO_CHAR(SYSDATE, 'DD-MON-YYYY')", "09-DEZ-2025"},
    {"MONTH is padded to the longest month name", "TO_CHAR(" DMY("01/03/2026") ", 'MONTH') || '|'",
     "MARÇO    |"},
    {"fmMonth and quoted text", "TO_CHAR(SYSDATE, 'fmDD \"de\" Month \"de\" YYYY')", "9 de Dezembro de 2025"},
    {"WW counts weeks from 1 January", "TO_CHAR(SYSDATE, 'WW')", "49"},
    {"IW is the ISO week", "TO_CHAR(SYSDATE, 'IW')", "50"},
    {"IW of a January day in the last ISO week of the year before", "TO_CHAR(" DMY("01/01/2027") ", 'IW')",
     "53"},
    {"Q", "TO_CHAR(SYSDATE, 'Q')", "4"},
    {"J is the Julian day", "TO_CHAR(SYSDATE, 'J')", "2461019"},
    {"SSSSS are the seconds since midnight", "TO_CHAR(SYSDATE, 'SSSSS')", "43200"},
    {"DDD is the day of the year", "TO_CHAR(SYSDATE, 'DDD')", "343"},
    {"to_date from a Julian day", "TO_CHAR(TO_DATE('2461019', 'J'), 'DD/MM/YYYY')", "09/12/2025"},
    {"to_date with seconds since midnight", SHOW("TO_DATE('09/12/2025 43200', 'DD/MM/YYYY SSSSS')"),
     "09/12/2025 12:00"},
    {"to_date with a month abbreviation", "TO_CHAR(TO_DATE('09-dez-2025', 'DD-MON-YYYY'), 'DD/MM/YYYY')",
     "09/12/2025"},
    {"to_date with a month name", "TO_CHAR(TO_DATE('01 MARÇO 2026', 'DD MONTH YYYY'), 'DD/MM/YYYY')",
     "01/03/2026"},
};
INSTANTIATE_TEST_SUITE_P(Masks, Functions, ::testing::ValuesIn(kMasks));

const FunctionCase kText[] = {
    {"translate replaces character by character", "TRANSLATE('SQL*Plus User''s Guide', ' */''', '___')",
     "SQL_Plus_Users_Guide"},
    {"translate to a shorter list removes characters",
     "TRANSLATE('2KRW229', '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ', '9999999999XXXXXXXXXXXXXXXXXXXXXXXXXX')",
     "9XXX999"},
    {"translate keeps only digits", "TRANSLATE('123.456-78/90', '#.-/', '#')", "1234567890"},
    {"translate to an empty text is null", "TRANSLATE('abc', 'a', '')", "NULL"},
    {"mod keeps the sign of the dividend", "MOD(11, 4) || ' ' || MOD(-11, 4) || ' ' || MOD(11, -4)",
     "3 -3 3"},
    {"mod by zero is the dividend", "MOD(11, 0)", "11"},
    {"mod of fractions", "MOD(5.5, 2)", "1.5"},
    {"initcap", "INITCAP('the soap')", "The Soap"},
    {"initcap of accented words", "INITCAP('JOÃO DA SILVA-ÁVILA')", "João Da Silva-Ávila"},
    {"initcap words of letters and digits", "INITCAP('o''neil 2x')", "O'Neil 2x"},
    {"regexp_replace squeezes blanks",
     "REGEXP_REPLACE('500   Oracle     Parkway,    Redwood  Shores, CA', '( ){2,}', ' ')",
     "500 Oracle Parkway, Redwood Shores, CA"},
    {"regexp_replace without replacement removes", "REGEXP_REPLACE('(11) 98765-4321', '[^0-9]')",
     "11987654321"},
    {"regexp_replace of one occurrence", "REGEXP_REPLACE('abc abc abc', 'abc', 'x', 1, 2)", "abc x abc"},
    {"regexp_replace from a position", "REGEXP_REPLACE('abc abc abc', 'abc', 'x', 2)", "abc x x"},
    {"regexp_replace with back references", "REGEXP_REPLACE('João Silva', '(\\w+) (\\w+)', '\\2, \\1')",
     "Silva, João"},
    {"regexp_replace ignoring case", "REGEXP_REPLACE('Ab aB', 'ab', '-', 1, 0, 'i')", "- -"},
    {"regexp_substr", "REGEXP_SUBSTR('500 Oracle Parkway, Redwood Shores, CA', ',[^,]+,')",
     ", Redwood Shores,"},
    {"regexp_substr of the third item", "REGEXP_SUBSTR('a,b,c', '[^,]+', 1, 3)", "c"},
    {"regexp_substr of a subexpression", "REGEXP_SUBSTR('1234567890', '(123)(4(56)(78))', 1, 1, 'i', 4)",
     "78"},
    {"regexp_substr without a match is null", "REGEXP_SUBSTR('abc', 'x')", "NULL"},
};
INSTANTIATE_TEST_SUITE_P(Text, Functions, ::testing::ValuesIn(kText));

const DialectCase kRows[] = {
    {"lag and lead over an order",
     "SELECT CODIGO_EMPRESA, LAG(CODIGO_EMPRESA) OVER (ORDER BY CODIGO_EMPRESA) ANTERIOR, "
     "LEAD(CODIGO_EMPRESA, 1, 0) OVER (ORDER BY CODIGO_EMPRESA) PROXIMA FROM ZAVRO_FIS.EMPRESA ORDER BY 1",
     {},
     {{"1", "NULL", "3"}, {"3", "1", "5"}, {"5", "3", "0"}}},
    {"regexp_like as a condition",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE REGEXP_LIKE(RAZAO_SOCIAL, '^[A-Z]') ORDER BY 1",
     {},
     {{"1"}, {"3"}}},
    {"regexp_like ignoring case and negated",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE NOT REGEXP_LIKE(RAZAO_SOCIAL, '^[a-z]', 'i') OR "
     "REGEXP_LIKE(RAZAO_SOCIAL, 'VISTA$', 'i') ORDER BY 1",
     {},
     {{"3"}}},
    {"listagg in the order of its keys",
     "SELECT LISTAGG(RAZAO_SOCIAL, '; ') WITHIN GROUP (ORDER BY RAZAO_SOCIAL) NOMES, "
     "LISTAGG(CODIGO_EMPRESA, ',') WITHIN GROUP (ORDER BY CODIGO_EMPRESA DESC) CODIGOS FROM "
     "ZAVRO_FIS.EMPRESA",
     {},
     {{"Bela Vista; Zavro Alimentos; ação comercial", "5,3,1"}}},
    {"listagg per group leaves nulls out",
     "SELECT UF, LISTAGG(NOME_FANTASIA) WITHIN GROUP (ORDER BY CODIGO_EMPRESA) N FROM ZAVRO_FIS.EMPRESA "
     "GROUP BY UF ORDER BY UF",
     {},
     {{"MG", "NULL"}, {"PR", "BV"}, {"SP", "ZA"}}},
    {"listagg by a second key",
     "SELECT LISTAGG(NOME, ',') WITHIN GROUP (ORDER BY ID_PROCESSO_NOTIFICACAO DESC, NOME) L FROM "
     "ZAVRO.AUTO_TEXTO",
     {},
     {{"Solto,Lembrete,Aviso"}}},
};
INSTANTIATE_TEST_SUITE_P(Functions, Dialect, ::testing::ValuesIn(kRows));

const ErrorCase kFunctionErrors[] = {
    {"next_day of an unknown day", "SELECT NEXT_DAY(SYSDATE, 'XYZ') FROM DUAL", {}, 1846},
    {"hour of a date", "SELECT EXTRACT(HOUR FROM SYSDATE) FROM DUAL", {}, 30076},
    {"unmatched parenthesis", "SELECT REGEXP_SUBSTR('abc', '(a') FROM DUAL", {}, 12725},
    {"unmatched bracket", "SELECT REGEXP_LIKE('abc', '[a') FROM DUAL", {}, 12726},
    {"position out of range", "SELECT REGEXP_REPLACE('abc', 'a', 'b', 0) FROM DUAL", {}, 1428},
    {"listagg without within group", "SELECT LISTAGG(NOME) FROM ZAVRO.AUTO_TEXTO", {}, 2000},
    {"a function the original lacks", "SELECT TO_CHAR(SYSDATE, 'DD') || RAWTOHEX('A') FROM DUAL", {}, 904},
};
INSTANTIATE_TEST_SUITE_P(Functions, ErrorCodes, ::testing::ValuesIn(kFunctionErrors));

}  // namespace
}  // namespace suitedb::sql::test
