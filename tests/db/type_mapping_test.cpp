/*
 * Checks that mapFieldType turns a column's declared type, precision and scale into a FieldType.
 * With suiteMappingRules(), integer NUMBER columns narrow by digit count and scaled ones become
 * Float. With no rules, NUMBER stays Number.
 */
#include "platform/db/type_mapping.h"

#include <gtest/gtest.h>

namespace zavro::db {
namespace {

// Precision 1–2 gives Int8, 3–4 Int16, 5–8 Int32, and 9 falls back to Number. Any nonzero scale
// gives Float. EXPR, with precision 0 and the last flag false, stays Number.
TEST(TypeMapping, SuiteRules) {
  struct Case {
    ColumnInfo column;
    FieldType type;
  } cases[] = {
      {{"N1", "NUMBER", 1, 0, true}, FieldType::Int8},
      {{"N2", "NUMBER", 2, 0, true}, FieldType::Int8},
      {{"N3", "NUMBER", 3, 0, true}, FieldType::Int16},
      {{"N4", "NUMBER", 4, 0, true}, FieldType::Int16},
      {{"N5", "NUMBER", 5, 0, true}, FieldType::Int32},
      {{"N8", "NUMBER", 8, 0, true}, FieldType::Int32},
      {{"N9", "NUMBER", 9, 0, true}, FieldType::Number},
      {{"N15_2", "NUMBER", 15, 2, true}, FieldType::Float},
      {{"N38_38", "NUMBER", 38, 38, true}, FieldType::Float},
      {{"EXPR", "NUMBER", 0, 0, false}, FieldType::Number},
      {{"D", "DATE", 0, 0, false}, FieldType::DateTime},
      {{"V", "VARCHAR2", 40, 0, true}, FieldType::Text},
      {{"C", "CLOB", 0, 0, false}, FieldType::Memo},
      {{"B", "BLOB", 0, 0, false}, FieldType::Blob},
      {{"F", "FLOAT", 0, 0, false}, FieldType::Float},
  };
  // Streaming the column name tags each failed expectation with the case that failed.
  for (const auto& c : cases) EXPECT_EQ(mapFieldType(c.column, suiteMappingRules()), c.type) << c.column.name;
}

TEST(TypeMapping, WithoutRulesTheDefaultMappingApplies) {
  EXPECT_EQ(mapFieldType({"N2", "NUMBER", 2, 0, true}, {}), FieldType::Number);
  EXPECT_EQ(mapFieldType({"D", "DATE", 0, 0, false}, {}), FieldType::DateTime);
}

}  // namespace
}  // namespace zavro::db
