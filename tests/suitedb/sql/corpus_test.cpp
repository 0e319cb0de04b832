// The statement catalogue: every statement the program sends translates, and every
// SQL statement prepares on SQLite against a fixture of the tables it names.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/suitedb/error.h"
#include "sql_fixture.h"

namespace suitedb::sql::test {
namespace {

struct Entry {
  std::string id;  // "A053", "A006a", or "" for fixture statements
  std::string text;
};

// Entries are introduced by a "-- Annn" line and end with a line holding only "/".
std::vector<Entry> readEntries(const std::string& file) {
  std::ifstream in(std::string(ZAVRO_SOURCE_DIR) + "/tests/fixtures/statement_corpus/" + file);
  EXPECT_TRUE(in) << file;
  std::vector<Entry> entries;
  Entry current;
  std::string line;
  while (std::getline(in, line)) {
    if (line == "/") {
      entries.push_back(current);
      current = {};
    } else if (line.rfind("-- A", 0) == 0 && line.size() >= 7 &&
               std::isdigit(static_cast<unsigned char>(line[4]))) {
      current.id = line.substr(3, line.find(' ', 3) - 3);
    } else if (line.rfind("--", 0) != 0 || !current.text.empty()) {
      current.text += (current.text.empty() ? "" : "\r\n") + line;
    }
  }
  return entries;
}

class StatementCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    f.catalog().routines = {"ZAVRO.PKG_ZAVRO.GET_EMPRESA", "ZAVRO.PKG_ZAVRO.GET_NO_INSERT",
                            "ZAVRO.PKG_ZAVRO.GET_NO_UPDATE", "ZAVRO.PKG_ZAVRO.GET_NO_DELETE",
                            "ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL"};
    std::vector<std::string> ddl;
    for (const Entry& e : readEntries("fixture_schema.sql")) ddl.push_back(e.text);
    ddl.push_back("CREATE SEQUENCE ZAVRO_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM");
    f.exec(ddl);
    const std::string tf = tableFunctionTable("ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL");
    ASSERT_EQ(
        sqlite3_exec(f.db(),
                     ("CREATE TABLE " + tf + " (CAMPO VARCHAR2(100), SIGNIFICADO VARCHAR2(400))").c_str(),
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
  }
  SqlFixture f;
};

TEST_F(StatementCorpus, EveryStatementTranslatesAndPrepares) {
  const std::vector<Entry> entries = readEntries("statements.sql");
  ASSERT_GE(entries.size(), 235u);
  int blocks = 0, prepared = 0;
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.id + ": " + e.text);
    ASSERT_FALSE(e.id.empty());
    try {
      const Translation t = translate(e.text, f.catalog());
      if (t.kind == StatementKind::PlsqlBlock) {
        ++blocks;
        continue;
      }
      if (t.kind == StatementKind::SetRole) {
        EXPECT_EQ(t.roleName, "ZAVRO_USER");
        continue;
      }
      EXPECT_EQ(f.prepareError(e.text), "");
      for (const std::string& object : t.objects) {
        EXPECT_TRUE(f.catalog().tableColumns(object).has_value()) << object;
      }
      ++prepared;
    } catch (const Error& err) {
      ADD_FAILURE() << err.what();
    }
  }
  // 21 PL/SQL texts; everything else but the SET ROLE is SQL.
  EXPECT_EQ(blocks, 21);
  EXPECT_EQ(prepared + blocks + 1, static_cast<int>(entries.size()));
}

// The check above can fail: a column or table the fixture lacks does not prepare.
TEST_F(StatementCorpus, FixtureRejectsNamesItDoesNotHave) {
  EXPECT_NE(f.prepareError("SELECT P.JOB FROM ZAVRO_VEN.PARAMETROS P"), "");
  EXPECT_NE(f.prepareError("SELECT RAZAO_SOCIAL FROM ZAVRO_VEN.V_ENTIDADE"), "");
  EXPECT_NE(f.prepareError("SELECT 1 FROM ZAVRO_VEN.NAO_EXISTE"), "");
}

}  // namespace
}  // namespace suitedb::sql::test
