// Statements built to exhaust the engine: deep nesting, huge generated texts,
// division by zero. Each fails with the original's error instead of crashing or
// taking the machine's memory.

#include <string>

#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

using HostileInputTest = EngineTest;

std::string repeated(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

std::string nestedParentheses(int depth) {
  return "SELECT " + repeated("(", depth) + "1" + repeated(")", depth) + " FROM DUAL";
}

std::string nestedNvl(int depth) {
  return "SELECT " + repeated("NVL(", depth) + "1" + repeated(", 2)", depth) + " FROM DUAL";
}

std::string nestedSubqueries(int depth) {
  return "SELECT COUNT(*) FROM DUAL WHERE 'X' IN " + repeated("(SELECT DUMMY FROM ", depth) + "DUAL" +
         repeated(")", depth);
}

TEST_F(HostileInputTest, EachFailsWithItsErrorAndTheSessionGoesOn) {
  auto s = userSession();
  struct Case {
    const char* what;
    std::string sql;
    const char* error;
  };
  const Case cases[] = {
      {"7,000 nested parentheses", nestedParentheses(7000),
       "ORA-03095: expression level is too deep, maximum 255"},
      {"256 nested parentheses", nestedParentheses(256),
       "ORA-03095: expression level is too deep, maximum 255"},
      {"parentheses deeper than SQLite parses", nestedParentheses(200),
       "ORA-03095: expression level is too deep"},
      {"5,000 nested NVL", nestedNvl(5000), "ORA-03095: expression level is too deep, maximum 255"},
      {"100 nested NVL", nestedNvl(100), "ORA-03095: expression level is too deep"},
      {"5,000 nested subqueries", nestedSubqueries(5000),
       "ORA-01778: maximum subquery nesting level exceeded"},
      {"256 nested subqueries", nestedSubqueries(256), "ORA-01778: maximum subquery nesting level exceeded"},
      {"20 nested subqueries", nestedSubqueries(20), "ORA-03095: expression level is too deep"},
      {"LPAD of ten million", "SELECT LPAD('x', 10000000, 'y') FROM DUAL",
       "ORA-01489: result of string concatenation is too long"},
      {"RPAD of a billion", "SELECT RPAD('x', 1000000000) FROM DUAL",
       "ORA-01489: result of string concatenation is too long"},
      {"one over zero", "SELECT 1/0 FROM DUAL", "ORA-01476: divisor is equal to zero"},
      {"a column over zero", "SELECT CAPITAL / (CODIGO_EMPRESA - 1) FROM ZAVRO_FIS.EMPRESA",
       "ORA-01476: divisor is equal to zero"},
      {"over a negative zero", "SELECT 5 / -0.0 FROM DUAL", "ORA-01476: divisor is equal to zero"},
      {"over a zero bind", "SELECT 10 / :d FROM DUAL", "ORA-01476: divisor is equal to zero"},
      {"over a CASE giving zero", "SELECT 10 / CASE WHEN 1 = 1 THEN 0 ELSE 2 END FROM DUAL",
       "ORA-01476: divisor is equal to zero"},
      {"over a nested CASE giving zero",
       "SELECT 10 / CASE WHEN 1 = 2 THEN 1 ELSE CASE :d WHEN 0 THEN 0 END END + 1 FROM DUAL",
       "ORA-01476: divisor is equal to zero"},
      {"nested FOR loops",
       "BEGIN " + repeated("FOR r IN (SELECT 1 A FROM DUAL) LOOP ", 200) + "NULL; " +
           repeated("END LOOP; ", 200) + "END;",
       "PLS-00123: program too large"},
  };
  for (const Case& c : cases) {
    try {
      auto st = s->prepare(c.sql);
      st->bind("d", Value(0));
      while (st->step()) {
      }
      ADD_FAILURE() << c.what << ": no error";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
    }
  }
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM ZAVRO_FIS.EMPRESA"), Value(2));
}

TEST_F(HostileInputTest, WhatTheLimitsLeavePossibleStillWorks) {
  auto s = userSession();
  EXPECT_EQ(scalar(*s, nestedParentheses(30)), Value(1));
  EXPECT_EQ(scalar(*s, nestedNvl(20)), Value(1));
  EXPECT_EQ(scalar(*s, nestedSubqueries(5)), Value(1));
  EXPECT_EQ(scalar(*s, "SELECT LENGTH(LPAD('x', 4000, 'y')) FROM DUAL"), Value(4000));
  EXPECT_EQ(scalar(*s, "SELECT 7 / 2 FROM DUAL"), Value(3.5));
  EXPECT_EQ(scalar(*s, "SELECT 1 / NULL FROM DUAL"), Value());
  EXPECT_EQ(scalar(*s, "SELECT 9 / CASE WHEN 1 = 1 THEN 2 END + 1 FROM DUAL"), Value(5.5));
  EXPECT_EQ(scalar(*s, "SELECT 9 / CASE WHEN 1 = 2 THEN 2 END FROM DUAL"), Value());
  EXPECT_EQ(scalar(*s, "SELECT 6 / -CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"),
            Value(-3.0));
}

}  // namespace
}  // namespace suitedb::testing
