// The helper routines without database access.

#include <gtest/gtest.h>

#include "platform/db/mem_table.h"
#include "session/helpers.h"

namespace zavro::testing {
namespace {

TEST(SubstituiTexto, ReplacesLeftToRightWithoutOverlap) {
  const struct {
    const char* text;
    const char* find;
    const char* replacement;
    const char* result;
  } cases[] = {
      {"a-b-c", "-", "+", "a+b+c"},     {"aaaa", "aa", "b", "bb"}, {"aaa", "aa", "b", "ba"},
      {"abc", "b", "bb", "abbc"},  // the replacement is not searched again
      {"Abc abc", "abc", "x", "Abc x"}, {"abc", "", "x", "abc"},   {"", "a", "b", ""},
      {"hora :h", ":h", "", "hora "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(session::SubstituiTexto(c.text, c.find, c.replacement), c.result) << c.text << " / " << c.find;
}

TEST(NomeEstacao, UsesTheClientNameOnlyWhenItIsUsable) {
  const std::optional<std::string> none;
  const struct {
    std::optional<std::string> client;
    const char* result;
  } cases[] = {
      {none, "MAQUINA-LOCAL"},
      {std::string("Console"), "MAQUINA-LOCAL"},
      {std::string("MS Sans Serif"), "MAQUINA-LOCAL"},
      {std::string("ab"), "MAQUINA-LOCAL"},
      {std::string("  abc  "), "MAQUINA-LOCAL"},  // three characters once trimmed
      {std::string("   "), "MAQUINA-LOCAL"},
      {std::string("caixa?1"), "MAQUINA-LOCAL"},
      {std::string("caixaÿ1"), "MAQUINA-LOCAL"},
      {std::string("estacao"), "ESTACAO"},
      {std::string(" pdv01 "), " PDV01 "},  // the value itself, untrimmed
      {std::string("balcão"), "BALCÃO"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(session::NomeEstacaoDe(c.client, "maquina-local"), c.result) << c.client.value_or("<unset>");
}

class RegistroAlteradoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.setFieldDefs({{"CODIGO", db::FieldType::Int32, 0},
                        {"NOME", db::FieldType::Text, 20},
                        {"OBS", db::FieldType::Memo, 0}});
    table.setRows({{db::Variant(1), db::Variant("um"), db::Variant{}}});
  }
  db::MemTable table;
};

TEST_F(RegistroAlteradoTest, NoDatasetOrInactiveIsUnchanged) {
  EXPECT_FALSE(session::RegistroAlterado(nullptr));
  EXPECT_FALSE(session::RegistroAlterado(&table));
  table.setRows({});
  table.open();
  EXPECT_FALSE(session::RegistroAlterado(&table));
}

TEST_F(RegistroAlteradoTest, EditComparesTextOfNewAndOldValues) {
  table.open();
  EXPECT_FALSE(session::RegistroAlterado(&table));  // browsing
  table.edit();
  EXPECT_FALSE(session::RegistroAlterado(&table));
  table.fieldByName("NOME").setValue("um");  // same value assigned again
  EXPECT_FALSE(session::RegistroAlterado(&table));
  table.fieldByName("NOME").setValue("dois");
  EXPECT_TRUE(session::RegistroAlterado(&table));
}

TEST_F(RegistroAlteradoTest, LargeObjectCountsByItsModifiedMark) {
  table.open();
  table.edit();
  table.fieldByName("OBS").setValue("texto");
  EXPECT_TRUE(session::RegistroAlterado(&table));
}

TEST_F(RegistroAlteradoTest, InsertCountsAnyValueThatIsNotNull) {
  table.open();
  table.append();
  EXPECT_FALSE(session::RegistroAlterado(&table));
  table.fieldByName("CODIGO").setValue(2);
  EXPECT_TRUE(session::RegistroAlterado(&table));
}

}  // namespace
}  // namespace zavro::testing
