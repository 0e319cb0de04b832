/*
 * Covers three pieces of the SQL text handling. The scanner collects bind names while skipping
 * literals, comments, quoted identifiers, := and ::. Params.syncNames rebuilds the parameter list
 * but keeps the values of names that survive. The type a Param binds follows its last setter or
 * its declared type. SqlLines supports the marker-based editing that search forms use on WHERE and
 * ORDER BY clauses.
 */
#include <gtest/gtest.h>

#include "platform/db/errors.h"
#include "platform/db/params.h"
#include "platform/db/sql_lines.h"

namespace zavro::db {
namespace {

using Names = std::vector<std::string>;

TEST(ParameterScan, FindsNamesAndSkipsLiteralsAndComments) {
  struct Case {
    const char* sql;
    Names names;
  } cases[] = {
      {"SELECT * FROM T WHERE A = :A AND B = :b", {"A", "b"}},
      {"select decode(:sequencial_produto,0,x,:SEQUENCIAL_PRODUTO) from dual", {"sequencial_produto"}},
      {"BEGIN ZAVRO.PKG_ZAVRO.SET_EMPRESA(:empresa); END;", {"empresa"}},
      {"SELECT TO_CHAR(HORARIO_INICIAL, 'HH24:MI') FROM T WHERE E = :E", {"E"}},
      {"SELECT 'CODIGO_EMPRESA: '||:EMPRESA FROM DUAL", {"EMPRESA"}},
      {"SELECT /*PRG#4512 :nao*/ 1 FROM DUAL -- :tampouco\nWHERE X = :X", {"X"}},
      {"SELECT \"Hora:Min\" FROM T WHERE K = :1", {"1"}},
      {"begin x := :valor; y := 'it''s :not'; end;", {"valor"}},
      {"SELECT 1 FROM DUAL", {}},
      {"SELECT x::text FROM t", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(scanParameterNames(c.sql), c.names) << c.sql;
}

TEST(Params, SyncKeepsValuesOfNamesThatStay) {
  Params params;
  // After this second sync, "b" matches B ignoring case and keeps "x"; A is dropped, and C is new
  // and null.
  params.syncNames({"A", "B"});
  params.paramByName("a").setAsFloat(1.5);
  params.paramByName("B").setAsString("x");
  params.syncNames({"C", "b"});
  ASSERT_EQ(params.count(), 2);
  // The list follows the new names' order, so C comes first.
  EXPECT_EQ(params[0].name(), "C");
  EXPECT_TRUE(params[0].isNull());
  EXPECT_EQ(params.paramByName("B").value(), Variant("x"));
  EXPECT_EQ(params.findParam("A"), nullptr);
  // findParam returns nullptr for a missing name, while paramByName throws.
  EXPECT_THROW(params.paramByName("A"), DatasetError);
}

TEST(Params, TypedSettersDecideTheBoundType) {
  Param p("P");
  p.setAsFloat(3);
  EXPECT_EQ(p.boundValue(), Variant(3.0));
  p.setAsString("12");
  EXPECT_EQ(p.boundValue(), Variant("12"));
  p.setAsInteger(4);
  EXPECT_EQ(p.boundValue(), Variant(int64_t{4}));
  p.setValue(Variant("7"));
  EXPECT_EQ(p.boundValue(), Variant("7"));
  p.setDataType(ParamType::Float);
  // Declaring the type as Float converts the stored string "7" to the double 7.0.
  EXPECT_EQ(p.boundValue(), Variant(7.0));
  p.clear();
  EXPECT_TRUE(p.boundValue().isNull());
}

TEST(SqlLines, TitleClickAndSearchEditing) {
  SqlLines sql;
  int changes = 0;
  sql.onChange = [&] { ++changes; };
  sql.setText(
      "SELECT * FROM (\nselect a \"Código\" from t\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY */");
  EXPECT_EQ(sql.count(), 5);
  // Replace the order: delete the last ORDER BY marker and every line after it.
  for (int click = 0; click < 2; ++click) {
    const int at = sql.lastIndexContaining("/* Clausula ORDER BY */");
    ASSERT_GT(at, 0);
    // The end index is exclusive. removeRange(4, 5) drops only the marker and leaves 4 lines, and
    // the two add() calls bring the count back to 6 on each pass.
    sql.removeRange(at, sql.count());
    sql.add("/* Clausula ORDER BY */");
    sql.add("ORDER BY \"Código\"");
  }
  EXPECT_EQ(sql.count(), 6);
  // Replace the condition: from the WHERE marker up to the ORDER BY marker.
  const int where = sql.lastIndexContaining("/* Clausula WHERE */");
  // This removes index 3 only (end 4 is exclusive), leaving 5 lines; the two inserts then bring it
  // to 7.
  sql.removeRange(where, sql.lastIndexContaining("/* Clausula ORDER BY */"));
  sql.insert(where, "/* Clausula WHERE */");
  sql.insert(where + 1, "WHERE \"Código\" = :valor");
  EXPECT_EQ(
      sql.text(),
      "SELECT * FROM (\nselect a \"Código\" from t\n)\n/* Clausula WHERE */\nWHERE \"Código\" = :valor\n"
      "/* Clausula ORDER BY */\nORDER BY \"Código\"");
  EXPECT_EQ(sql.lastIndexContaining("nothing"), -1);
  EXPECT_GT(changes, 0);
  // An end index past count() throws std::out_of_range.
  EXPECT_THROW(sql.removeRange(3, 99), std::out_of_range);
}

}  // namespace
}  // namespace zavro::db
