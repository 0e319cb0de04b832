// Replacing the order of a marked statement, and quoting the column put into it.

#include "forms/sql_clauses.h"

#include <gtest/gtest.h>

namespace zavro::forms::testing {
namespace {

constexpr const char* kWhere = "/* Clausula WHERE */";
constexpr const char* kOrderBy = "/* Clausula ORDER BY */";

struct OrderCase {
  const char* name;
  std::vector<std::string> before;
  bool whereWhenMissing;
  std::vector<std::string> after;
};

class ReplaceOrderBy : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReplaceOrderBy, LeavesOneMarkerAndOneClause) {
  const OrderCase& c = GetParam();
  db::SqlLines sql;
  for (const auto& line : c.before) sql.add(line);
  replaceOrderBy(sql, "Descrição", c.whereWhenMissing);
  EXPECT_EQ(sql.lines(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ReplaceOrderBy,
    ::testing::Values(
        OrderCase{"WithoutMarkersGetsTheWhereMarker",
                  {"SELECT * FROM T"},
                  true,
                  {"SELECT * FROM T", kWhere, kOrderBy, "ORDER BY \"Descrição\""}},
        OrderCase{"AnEarlierOrderIsReplaced",
                  {"SELECT * FROM T", kWhere, kOrderBy, "ORDER BY \"X\""},
                  true,
                  {"SELECT * FROM T", kWhere, kOrderBy, "ORDER BY \"Descrição\""}},
        OrderCase{"AMarkerOnTheFirstLineIsKept",
                  {"/* Clausula ORDER BY */ SELECT * FROM T"},
                  true,
                  {"/* Clausula ORDER BY */ SELECT * FROM T", kOrderBy, "ORDER BY \"Descrição\""}},
        OrderCase{"TheLookupKeepsItsCondition",
                  {"SELECT * FROM (", "SELECT 1 FROM DUAL", ")", kWhere, "WHERE \"A\" = :V", kOrderBy},
                  false,
                  {"SELECT * FROM (", "SELECT 1 FROM DUAL", ")", kWhere, "WHERE \"A\" = :V", kOrderBy,
                   "ORDER BY \"Descrição\""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuotedColumn, DoublesInnerQuotes) {
  EXPECT_EQ(quotedColumn("Código"), "\"Código\"");
  EXPECT_EQ(quotedColumn("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(quotedColumn("\") OR 1=1 --"), "\"\"\") OR 1=1 --\"");
}

}  // namespace
}  // namespace zavro::forms::testing
