// Bound values take part in the date arithmetic rules with their own types: a date bind
// minus a date is a number of days, plus a number a date; the same text runs again with
// values of other types; PL/SQL record fields keep the types of their columns.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace suitedb::testing {
namespace {

constexpr double kTuesday = 46000.5;  // 09/12/2025 12:00

struct BindCase {
  const char* label;
  const char* sql;
  std::vector<std::pair<const char*, Value>> binds;
  Value expected;
  const char* type;
};

std::ostream& operator<<(std::ostream& os, const BindCase& c) {
  return os << c.label;
}

class DateBinds : public EngineTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(DateBinds, TypeTheResultAsTheOriginal) {
  const BindCase& c = GetParam();
  auto s = userSession();
  auto st = s->prepare(c.sql);
  for (const auto& [name, value] : c.binds) st->bind(name, value);
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), c.expected);
  EXPECT_EQ(st->columns()[0].typeName, c.type);
}

const BindCase kBindCases[] = {
    {"date bind minus a number is a date",
     "SELECT :D - 1 X FROM DUAL",
     {{"D", DateTime{kTuesday}}},
     Value(DateTime{kTuesday - 1}),
     "DATE"},
    {"number plus a date bind is a date",
     "SELECT 0.5 + :D X FROM DUAL",
     {{"D", DateTime{kTuesday}}},
     Value(DateTime{kTuesday + 0.5}),
     "DATE"},
    {"date bind minus a date bind is a number of days",
     "SELECT :A - :B X FROM DUAL",
     {{"A", DateTime{kTuesday + 0.75}}, {"B", DateTime{kTuesday}}},
     Value(0.75),
     "NUMBER"},
    {"the same text with numbers is a number",
     "SELECT :A - :B X FROM DUAL",
     {{"A", 10}, {"B", 4}},
     Value(6),
     "NUMBER"},
    {"a date bind formats with date masks",
     "SELECT TO_CHAR(:D, 'DY DD/MM D') X FROM DUAL",
     {{"D", DateTime{kTuesday}}},
     Value("TER 09/12 3"),
     "VARCHAR2"},
    {"a date bind joins text in the session's format",
     "SELECT 'Em ' || :D X FROM DUAL",
     {{"D", DateTime{kTuesday - 0.5}}},
     Value("Em 09/12/2025"),
     "VARCHAR2"},
};
INSTANTIATE_TEST_SUITE_P(Oracle, DateBinds, ::testing::ValuesIn(kBindCases));

TEST_F(EngineTest, OneStatementFollowsTheTypesOfEachRunsValues) {
  auto s = userSession();
  auto st = s->prepare("SELECT :V + 1 X FROM DUAL");
  st->bind("V", DateTime{kTuesday});
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), Value(DateTime{kTuesday + 1}));
  st->reset();
  st->bind("V", 2);
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), Value(3));
  EXPECT_EQ(st->columns()[0].typeName, "NUMBER");
}

TEST_F(EngineTest, PlsqlRecordFieldsKeepTheirDateType) {
  auto s = userSession();
  run(*s,
      "UPDATE ZAVRO_FIS.EMPRESA SET FUNDACAO = TO_DATE('09/12/2025 18:00', 'DD/MM/YYYY HH24:MI') "
      "WHERE CODIGO_EMPRESA = 1");
  run(*s,
      "BEGIN FOR R IN (SELECT CODIGO_EMPRESA, FUNDACAO FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1) LOOP "
      "UPDATE ZAVRO_FIS.EMPRESA SET CODIGO_TEXTO = TO_CHAR(R.FUNDACAO + 1, 'D') || '/' || "
      "(R.FUNDACAO - TRUNC(R.FUNDACAO)) * 24 WHERE CODIGO_EMPRESA = R.CODIGO_EMPRESA; END LOOP; END;");
  EXPECT_EQ(scalar(*s, "SELECT CODIGO_TEXTO FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"), Value("4/18"));
}

}  // namespace
}  // namespace suitedb::testing
