// Date arithmetic as the original types it: DATE - DATE is a NUMBER of days, DATE ± NUMBER a
// DATE, with TRUNC/ROUND and comparisons on both. The fixture's SYSDATE is Tuesday
// 09/12/2025 12:00 and DBA_JOBS holds one job due 10/12/2025 06:00.
#include <gtest/gtest.h>

#include "dialect_cases.h"

namespace suitedb::sql::test {
namespace {

struct TypedCase {
  const char* label;
  const char* sql;
  std::vector<std::string> row;         // the one row the statement gives
  std::vector<std::string> types = {};  // empty: not checked
};

std::ostream& operator<<(std::ostream& os, const TypedCase& c) {
  return os << c.label;
}

class DateArithmetic : public ::testing::TestWithParam<TypedCase> {
 protected:
  void SetUp() override { f.exec(dialectSchema()); }
  SqlFixture f;
};

TEST_P(DateArithmetic, FollowsTheOriginalTypeRules) {
  const TypedCase& c = GetParam();
  const QueryOutput out = f.query(c.sql);
  ASSERT_EQ(out.rows.size(), 1u);
  EXPECT_EQ(out.rows[0], c.row);
  if (!c.types.empty()) {
    EXPECT_EQ(out.types, c.types);
  }
}

const TypedCase kArithmetic[] = {
    {"date minus date is a number of days",
     "SELECT TO_DATE('16/12/2026','DD/MM/YYYY') - TO_DATE('15/12/2026','DD/MM/YYYY') DIAS FROM DUAL",
     {"1"},
     {"NUMBER"}},
    {"date minus its own day is the fraction of the day",
     "SELECT SYSDATE - TRUNC(SYSDATE) FRACAO FROM DUAL",
     {".5"},
     {"NUMBER"}},
    {"hours between two date-times",
     "SELECT (SYSDATE - TO_DATE('09/12/2025 06:00','DD/MM/YYYY HH24:MI')) * 24 HORAS FROM DUAL",
     {"6"},
     {"NUMBER"}},
    {"date column minus sysdate",
     "SELECT NEXT_DATE - SYSDATE FALTA, SYSDATE - NEXT_DATE ATRASO FROM DBA_JOBS",
     {".75", "-.75"},
     {"NUMBER", "NUMBER"}},
    {"date plus and minus a number are dates",
     "SELECT TO_CHAR(SYSDATE + 1, 'DD/MM/YYYY HH24:MI') A, TO_CHAR(1 + SYSDATE, 'DD/MM/YYYY HH24:MI') B, "
     "TO_CHAR(SYSDATE - 1/24, 'DD/MM/YYYY HH24:MI') C, SYSDATE + 1 D, 1 + SYSDATE E, NEXT_DATE - 0.25 F "
     "FROM DBA_JOBS",
     {"10/12/2025 12:00", "10/12/2025 12:00", "09/12/2025 11:00", "46001.5", "46001.5", "46001"},
     {"VARCHAR2", "VARCHAR2", "VARCHAR2", "DATE", "DATE", "DATE"}},
    {"a difference of dates plus a date is a date again",
     "SELECT SYSDATE + (NEXT_DATE - SYSDATE) X, NEXT_DATE - SYSDATE + SYSDATE Y FROM DBA_JOBS",
     {"46001.25", "46001.25"},
     {"DATE", "DATE"}},
    {"trunc and round keep a date a date and a number a number",
     "SELECT TRUNC(NEXT_DATE) A, ROUND(NEXT_DATE) B, ROUND(SYSDATE) C, TRUNC(2.75) D, ROUND(2.5) E, "
     "ROUND(-2.5) F FROM DBA_JOBS",
     {"46001", "46001", "46001", "2", "3", "-3"},
     {"DATE", "DATE", "DATE", "NUMBER", "NUMBER", "NUMBER"}},
    {"round of numbers to digits, also to the left of the point",
     "SELECT ROUND(1234.5678, 2) A, ROUND(1234.5678, -2) B, ROUND(1.005, 2) C, ROUND(NULL) D FROM DUAL",
     {"1234.57", "1200", "1.01", "NULL"},
     {"NUMBER", "NUMBER", "NUMBER", "NUMBER"}},
    {"trunc of dates by period",
     "SELECT TO_CHAR(TRUNC(SYSDATE, 'D'), 'DD/MM/YYYY') SEMANA, TO_CHAR(TRUNC(SYSDATE, 'IW'), 'DD/MM/YYYY') "
     "ISO, TO_CHAR(TRUNC(SYSDATE, 'Q'), 'DD/MM/YYYY') TRIMESTRE, TO_CHAR(TRUNC(SYSDATE, 'HH24'), 'HH24:MI') "
     "HORA FROM DUAL",
     {"07/12/2025", "08/12/2025", "01/10/2025", "12:00"}},
    {"round of dates by period",
     "SELECT TO_CHAR(ROUND(TO_DATE('16/12/2026','DD/MM/YYYY'), 'MM'), 'DD/MM/YYYY') A, "
     "TO_CHAR(ROUND(TO_DATE('15/12/2026','DD/MM/YYYY'), 'MM'), 'DD/MM/YYYY') B, "
     "TO_CHAR(ROUND(TO_DATE('01/07/2026','DD/MM/YYYY'), 'YYYY'), 'DD/MM/YYYY') C, "
     "TO_CHAR(ROUND(TO_DATE('30/06/2026','DD/MM/YYYY'), 'YYYY'), 'DD/MM/YYYY') D, "
     "TO_CHAR(ROUND(TO_DATE('16/11/2026','DD/MM/YYYY'), 'Q'), 'DD/MM/YYYY') E FROM DUAL",
     {"01/01/2027", "01/12/2026", "01/01/2027", "01/01/2026", "01/01/2027"}},
    {"a date joined to text and to_char without a mask use the session's date format",
     "SELECT 'Vence em ' || NEXT_DATE A, TO_CHAR(NEXT_DATE) B FROM DBA_JOBS",
     {"Vence em 10/12/2025", "10/12/2025"},
     {"VARCHAR2", "VARCHAR2"}},
    {"comparisons of dates, of differences and of dates with text",
     "SELECT (SELECT COUNT(1) FROM DBA_JOBS WHERE NEXT_DATE > SYSDATE) A, "
     "(SELECT COUNT(1) FROM DBA_JOBS WHERE NEXT_DATE - SYSDATE < 1) B, "
     "(SELECT COUNT(1) FROM DBA_JOBS WHERE NEXT_DATE > '10/12/2025') C, "
     "(SELECT COUNT(1) FROM DBA_JOBS WHERE '10/12/2025 06:00:00' = NEXT_DATE) D, "
     "(SELECT COUNT(1) FROM DBA_JOBS WHERE TRUNC(NEXT_DATE) = TRUNC(SYSDATE) + 1) E FROM DUAL",
     {"1", "1", "1", "1", "1"}},
    {"dates between texts",
     "SELECT (SELECT COUNT(1) FROM DBA_JOBS WHERE NEXT_DATE BETWEEN '01/12/2025' AND '31/12/2025') A, "
     "(SELECT COUNT(1) FROM DBA_JOBS WHERE NEXT_DATE NOT BETWEEN '01/12/2025' AND '10/12/2025') B FROM DUAL",
     {"1", "1"}},
    {"date literals",
     "SELECT DATE '2025-12-10' - DATE '2025-12-01' A, TO_CHAR(TIMESTAMP '2025-12-10 06:30:00', 'HH24:MI') B "
     "FROM DUAL",
     {"9", "06:30"},
     {"NUMBER", "VARCHAR2"}},
};

INSTANTIATE_TEST_SUITE_P(Oracle, DateArithmetic, ::testing::ValuesIn(kArithmetic));

const ErrorCase kRefused[] = {
    {"date plus date", "SELECT SYSDATE + SYSDATE FROM DUAL", {}, 975},
    {"number minus date", "SELECT 1 - SYSDATE FROM DUAL", {}, 932},
    {"date column plus itself", "SELECT NEXT_DATE + NEXT_DATE X FROM DBA_JOBS", {}, 975},
    {"date minus text", "SELECT SYSDATE - '01/12/2025' FROM DUAL", {}, 1722},
    {"number minus a text that is no number", "SELECT 5 - 'abc' FROM DUAL", {}, 1722},
};
INSTANTIATE_TEST_SUITE_P(DateArithmetic, ErrorCodes, ::testing::ValuesIn(kRefused));

}  // namespace
}  // namespace suitedb::sql::test
