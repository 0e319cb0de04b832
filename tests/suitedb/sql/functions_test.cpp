// The Oracle-semantics functions on their own, with values the translation never sees as literals.
#include <gtest/gtest.h>

#include "platform/suitedb/sql/formatting.h"
#include "sql_fixture.h"

namespace suitedb::sql::test {
namespace {

TEST(NumberFormat, PrintsAsTheOriginal) {
  const std::pair<double, const char*> cases[] = {{5, "5"},
                                                  {5.0, "5"},
                                                  {0.5, ".5"},
                                                  {-0.25, "-.25"},
                                                  {10.5, "10.5"},
                                                  {0, "0"},
                                                  {1234567.125, "1234567.125"},
                                                  {-3, "-3"},
                                                  {0.1 + 0.2, ".3"},
                                                  {100000000000, "100000000000"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(formatOracleNumber(v), text) << v;
}

TEST(NumberFormat, MasksReserveTheSignPosition) {
  struct Case {
    double v;
    const char* mask;
    const char* out;
  };
  const Case cases[] = {{5, "09", " 05"},
                        {99, "09", " 99"},
                        {100, "09", "###"},
                        {-5, "09", "-05"},
                        {42, "00000000", " 00000042"},
                        {5, "999", "   5"},
                        {-5, "999", "  -5"},
                        {0, "99", "  0"},
                        {3.14159, "990.00", "   3.14"},
                        {1234.5, "9,990.0", " 1,234.5"},
                        {5, "FM09", "05"}};
  for (const Case& c : cases) EXPECT_EQ(formatNumberMask(c.v, c.mask).value_or("<none>"), c.out) << c.mask;
  EXPECT_FALSE(formatNumberMask(5, "HH24:MI"));
}

TEST(NumberParse, IsStrict) {
  EXPECT_EQ(parseOracleNumber(" 12 "), 12);
  EXPECT_EQ(parseOracleNumber("-.5"), -0.5);
  EXPECT_EQ(parseOracleNumber("1e3"), 1000);
  for (const char* bad : {"", "A", "1A", "1.2.3", "--1", "."}) EXPECT_FALSE(parseOracleNumber(bad)) << bad;
}

TEST(Dates, FormatParseAndTruncate) {
  const double d = *parseDate("09/12/2025 06:30:15", "DD/MM/YYYY HH24:MI:SS");
  EXPECT_EQ(formatDate(d, "DD/MM/YYYY HH24:MI:SS"), "09/12/2025 06:30:15");
  EXPECT_EQ(formatDate(d, "D"), "3");  // a Tuesday; Sunday is 1
  EXPECT_EQ(formatDate(0, "DD/MM/YYYY"), "30/12/1899");
  EXPECT_EQ(formatDate(0.2708333, "HH24:MI"), "06:30");
  EXPECT_EQ(*truncDate(d, "DD"), 46000);
  EXPECT_EQ(formatDate(*truncDate(d, "YYYY"), "DD/MM/YYYY"), "01/01/2025");
  EXPECT_FALSE(parseDate("31/02/2025", "DD/MM/YYYY"));
  EXPECT_FALSE(parseDate("aa/02/2025", "DD/MM/YYYY"));
}

TEST(SqlFunctions, NullOnEmptyAndUnicode) {
  SqlFixture f;
  f.exec({"CREATE TABLE DUAL (DUMMY VARCHAR2(1))", "INSERT INTO DUAL VALUES ('X')"});
  const QueryOutput out = f.query(
      "SELECT LTRIM('xxa', 'x') A, RTRIM('a  ') B, LPAD('7', 3, '0') C, RPAD('ab', 1) D, LENGTH('ação') E, "
      "INSTR('banana', 'an', 1, 2) F, UPPER('straße') G, NVL2(NULL, 1, 2) H, TO_CHAR('abc') I FROM DUAL");
  EXPECT_EQ(out.rows,
            (std::vector<std::vector<std::string>>{{"a", "a", "007", "a", "4", "4", "STRASSE", "2", "abc"}}));
}

TEST(SqlFunctions, LikeIsCaseSensitiveWithWildcardsAndEscape) {
  SqlFixture f;
  f.exec({"CREATE TABLE DUAL (DUMMY VARCHAR2(1))", "INSERT INTO DUAL VALUES ('X')"});
  struct Case {
    const char* value;
    const char* pattern;
    const char* matches;
  };
  const Case cases[] = {{"Ação", "A%", "1"},   {"Ação", "a%", "0"},  {"Ação", "_ção", "1"},
                        {"Ação", "%ÇÃO", "0"}, {"50%", "50!%", "1"}, {"500", "50!%", "0"},
                        {"abc", "%b%", "1"},   {"abc", "", "0"}};
  for (const Case& c : cases) {
    const QueryOutput out = f.query("SELECT COUNT(1) FROM DUAL WHERE :V LIKE :P ESCAPE '!'",
                                    {{"V", std::string(c.value)}, {"P", std::string(c.pattern)}});
    EXPECT_EQ(out.rows.at(0).at(0), c.matches) << c.value << " LIKE " << c.pattern;
  }
}

}  // namespace
}  // namespace suitedb::sql::test
