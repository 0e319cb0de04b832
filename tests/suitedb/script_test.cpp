// Splitting and running Oracle scripts.

#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

// Here splitScript's result is compared whole against a vector of plain strings.
TEST(SplitScript, StatementsBlocksAndSlashLines) {
  const struct {
    const char* script;
    std::vector<std::string> statements;
  } cases[] = {
      {"SELECT 1 FROM DUAL;\nSELECT 2 FROM DUAL;", {"SELECT 1 FROM DUAL", "SELECT 2 FROM DUAL"}},
      {"INSERT INTO T VALUES ('a;b');", {"INSERT INTO T VALUES ('a;b')"}},
      {"-- comment; with semicolon\nSELECT 1 FROM DUAL;", {"SELECT 1 FROM DUAL"}},
      {"BEGIN\n  X;\n  Y;\nEND;\n/\nSELECT 1 FROM DUAL;", {"BEGIN\n  X;\n  Y;\nEND;", "SELECT 1 FROM DUAL"}},
      {"CREATE TABLE T (A NUMBER)\n/\n", {"CREATE TABLE T (A NUMBER)"}},
      {"SELECT 4 /* a / b; */ FROM DUAL;", {"SELECT 4 /* a / b; */ FROM DUAL"}},
      {"  \n;\n", {}},
  };
  // A lone ";" after blank space yields no statement, and a "/" line ends a statement that has no
  // semicolon.
  for (const auto& c : cases) EXPECT_EQ(splitScript(c.script), c.statements) << c.script;
}

using ScriptTest = EngineTest;

TEST_F(ScriptTest, RunsEveryStatementAndNamesTheFailingOne) {
  executeScript(*admin,
                "CREATE TABLE ZAVRO_GER.T (A NUMBER(9));\nINSERT INTO ZAVRO_GER.T VALUES (1);\n"
                "BEGIN\n  INSERT INTO ZAVRO_GER.T VALUES (2);\nEND;\n/\n");
  // 1 from the plain INSERT plus 2 from inside the block gives 3, so the block ended by the slash
  // ran too.
  EXPECT_EQ(scalar(*admin, "SELECT SUM(A) FROM ZAVRO_GER.T"), Value(3));
  try {
    executeScript(*admin, "INSERT INTO ZAVRO_GER.T VALUES (4);\nSELECT * FROM ZAVRO_GER.NADA;");
    FAIL() << "no error";
  } catch (const Error& e) {
    // 942 is the missing-table error, and the message must give the failing statement's position
    // in the script, here the second.
    EXPECT_EQ(e.code(), 942);
    EXPECT_NE(std::string(e.what()).find("(script statement 2)"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace suitedb::testing
