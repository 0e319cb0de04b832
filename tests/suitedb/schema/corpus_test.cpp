// Every statement of the catalogue prepares against the full schema, in a session of a
// demo user with the role enabled, as the plug-in's session is; its queries also run on
// the demo rows.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "platform/suitedb/error.h"
#include "schema_fixture.h"

namespace suitedb::schema::test {
namespace {

struct Entry {
  std::string id;
  std::string text;
};

// The corpus format: an entry starts with a line "-- Annn" and ends with a line "/".
std::vector<Entry> readCorpus() {
  std::ifstream in(std::string(ZAVRO_SOURCE_DIR) + "/tests/fixtures/statement_corpus/statements.sql");
  EXPECT_TRUE(in);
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

bool startsWithWord(const std::string& text, const std::string& word) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  for (size_t k = 0; k < word.size(); ++k, ++i)
    if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != word[k]) return false;
  return true;
}

TEST(StatementCatalogue, EveryStatementPreparesAgainstTheFullSchema) {
  TempDir dir;
  auto db = createDatabase(dir.file("corpus.db"), true);
  auto session = connectWithRole(*db, "GERENTE");
  const std::vector<Entry> entries = readCorpus();
  ASSERT_GE(entries.size(), 235u);
  int prepared = 0, queried = 0;
  for (const Entry& e : entries) {
    if (startsWithWord(e.text, "SET")) continue;  // the role is enabled by the fixture itself
    SCOPED_TRACE(e.id + ": " + e.text);
    try {
      auto st = session->prepare(e.text);
      if (startsWithWord(e.text, "SELECT")) {
        // Queries also run on the demo rows (unset binds are NULL).
        EXPECT_FALSE(st->columns().empty());
        while (st->step()) {
        }
        ++queried;
      }
      ++prepared;
    } catch (const Error& err) {
      ADD_FAILURE() << err.what();
    }
  }
  EXPECT_EQ(prepared + 1, static_cast<int>(entries.size()));
  EXPECT_GT(queried, 150);
}

TEST(StatementCatalogue, UnknownNamesDoNotPrepare) {
  TempDir dir;
  auto db = createDatabase(dir.file("corpus.db"), false);
  auto session = db->adminSession();
  EXPECT_THROW(session->prepare("SELECT P.JOB FROM ZAVRO_VEN.PARAMETROS P"), Error);
  EXPECT_THROW(session->prepare("SELECT 1 FROM ZAVRO_VEN.NAO_EXISTE"), Error);
}

}  // namespace
}  // namespace suitedb::schema::test
