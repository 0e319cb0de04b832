// Splitting scripts into statements: ";" ends SQL, a "/" line ends a PL/SQL block, and
// neither counts inside quotes or comments.
#include "platform/suitedb/schema/script.h"

#include <gtest/gtest.h>

namespace suitedb::schema::test {
namespace {

struct SplitCase {
  const char* name;
  const char* script;
  std::vector<std::string> statements;
  std::vector<int> lines;
};

TEST(ScriptSplitting, StatementsAndTheirLines) {
  const SplitCase cases[] = {
      {"two statements",
       "SELECT 1 FROM DUAL;\nSELECT 2 FROM DUAL;\n",
       {"SELECT 1 FROM DUAL", "SELECT 2 FROM DUAL"},
       {1, 2}},
      {"statement over lines", "\n\nSELECT 1\n  FROM DUAL\n;", {"SELECT 1\n  FROM DUAL"}, {3}},
      {"semicolon in a quote", "INSERT INTO T VALUES ('a;b');", {"INSERT INTO T VALUES ('a;b')"}, {1}},
      {"doubled quote", "SELECT 'it''s;' FROM DUAL;", {"SELECT 'it''s;' FROM DUAL"}, {1}},
      {"semicolon in a quoted name", "SELECT 1 \"a;b\" FROM DUAL;", {"SELECT 1 \"a;b\" FROM DUAL"}, {1}},
      {"comments",
       "-- first; not a statement\nSELECT 1 /* ; */ FROM DUAL; -- tail;\n",
       {"SELECT 1 /* ; */ FROM DUAL"},
       {2}},
      {"block ends at slash",
       "BEGIN\n  X(1);\n  COMMIT;\nEND;\n/\nSELECT 1 FROM DUAL;",
       {"BEGIN\n  X(1);\n  COMMIT;\nEND;", "SELECT 1 FROM DUAL"},
       {1, 6}},
      {"lower-case block", "begin y; end;\n  /  \n", {"begin y; end;"}, {1}},
      {"unterminated tail",
       "SELECT 1 FROM DUAL;\nSELECT 2 FROM DUAL",
       {"SELECT 1 FROM DUAL", "SELECT 2 FROM DUAL"},
       {1, 2}},
      {"only comments", "-- nothing\n/* here */\n", {}, {}},
      {"non-ASCII text",
       "SELECT 'Descrição;' \"Código\" FROM DUAL;",
       {"SELECT 'Descrição;' \"Código\" FROM DUAL"},
       {1}},
  };
  for (const SplitCase& c : cases) {
    // Each failure inside the loop is labelled with the case's name.
    SCOPED_TRACE(c.name);
    const auto statements = splitScript(c.script);
    // ASSERT stops this case before the loop indexes past the shorter vector.
    ASSERT_EQ(statements.size(), c.statements.size());
    for (size_t i = 0; i < statements.size(); ++i) {
      EXPECT_EQ(statements[i].text, c.statements[i]);
      EXPECT_EQ(statements[i].line, c.lines[i]);
    }
  }
}

TEST(ScriptSplitting, ReaderHandsOutStatementsAsTheirLinesArrive) {
  ScriptReader reader;
  reader.addLine("SELECT 1");
  EXPECT_TRUE(reader.takeStatements().empty());
  // The text after the semicolon opens the next statement and is held until a later line ends it.
  reader.addLine("FROM DUAL; SELECT");
  auto first = reader.takeStatements();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].text, "SELECT 1\nFROM DUAL");
  reader.addLine("2 FROM DUAL;");
  auto second = reader.takeStatements();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].text, "SELECT\n2 FROM DUAL");
  EXPECT_EQ(second[0].line, 2);
  reader.addLine("BEGIN");
  reader.addLine("  Z;");
  reader.addLine("END;");
  // Inside BEGIN…END the semicolons do not end the statement; only the slash line does.
  EXPECT_TRUE(reader.takeStatements().empty());
  reader.addLine("/");
  auto block = reader.takeStatements();
  ASSERT_EQ(block.size(), 1u);
  EXPECT_EQ(block[0].text, "BEGIN\n  Z;\nEND;");
  // BEGIN was the fourth line added, counting from 1.
  EXPECT_EQ(block[0].line, 4);
  reader.addLine("SELECT 3 FROM DUAL");
  // finish releases the last statement, which was never ended by ";" or "/".
  auto rest = reader.finish();
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].text, "SELECT 3 FROM DUAL");
}

}  // namespace
}  // namespace suitedb::schema::test
