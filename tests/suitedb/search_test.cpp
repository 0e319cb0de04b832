// Case-insensitive searches as the lookup dialog and the code fields run them:
// UPPER/LOWER on ASCII and accented text in the same column, and LIKE with its
// wildcards and escapes, over many rows and with the pattern changing between runs.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace suitedb::testing {
namespace {

// NOMES mixes ASCII, accented, wildcard-bearing, German and NULL names, and PADROES holds LIKE
// patterns for the per-row pattern test. Every search runs on s, a user session.
class SearchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    executeScript(*admin, R"SQL(
CREATE TABLE ZAVRO_GER.NOMES (ID NUMBER(9) NOT NULL PRIMARY KEY, NOME VARCHAR2(60));
INSERT INTO ZAVRO_GER.NOMES VALUES (1, 'Matriz São Paulo');
INSERT INTO ZAVRO_GER.NOMES VALUES (2, 'matriz_2');
INSERT INTO ZAVRO_GER.NOMES VALUES (3, 'MATRIZ%50');
INSERT INTO ZAVRO_GER.NOMES VALUES (4, 'straße');
INSERT INTO ZAVRO_GER.NOMES VALUES (5, 'Ação');
INSERT INTO ZAVRO_GER.NOMES VALUES (6, 'ação');
INSERT INTO ZAVRO_GER.NOMES VALUES (7, 'Filial Centro Norte');
INSERT INTO ZAVRO_GER.NOMES VALUES (8, NULL);
INSERT INTO ZAVRO_GER.NOMES VALUES (9, 'Abc');
INSERT INTO ZAVRO_GER.NOMES VALUES (10, 'x');
INSERT INTO ZAVRO_GER.NOMES VALUES (11, 'Ärger');
CREATE TABLE ZAVRO_GER.PADROES (ID NUMBER(9) NOT NULL PRIMARY KEY, PADRAO VARCHAR2(20));
INSERT INTO ZAVRO_GER.PADROES VALUES (1, 'a%');
INSERT INTO ZAVRO_GER.PADROES VALUES (2, '%ção');
INSERT INTO ZAVRO_GER.PADROES VALUES (3, 'b%');
INSERT INTO ZAVRO_GER.PADROES VALUES (4, '_ção');
INSERT INTO ZAVRO_GER.PADROES VALUES (5, '__ção');
)SQL");
    s = userSession();
  }

  // The first column of every row, joined by commas.
  std::string ids(const std::string& sql, const std::map<std::string, Value>& binds = {}) {
    auto st = s->prepare(sql);
    for (const auto& [name, value] : binds) st->bind(name, value);
    return joined(*st);
  }

  static std::string joined(Statement& st) {
    std::string out;
    while (st.step()) out += (out.empty() ? "" : ",") + st.value(0).asText();
    return out;
  }

  std::unique_ptr<Session> s;
};

TEST_F(SearchTest, UpperAndLowerMapAsciiAndAccentedRowsOfOneColumn) {
  auto st = s->prepare("SELECT UPPER(NOME), LOWER(NOME) FROM ZAVRO_GER.NOMES ORDER BY ID");
  std::vector<std::pair<std::string, std::string>> rows;
  while (st->step()) rows.emplace_back(st->value(0).asText(), st->value(1).asText());
  // ß upper-cases to the two letters SS while LOWER leaves it alone, and the NULL at ID 8 reads
  // back as "" through asText.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"MATRIZ SÃO PAULO", "matriz são paulo"},
      {"MATRIZ_2", "matriz_2"},
      {"MATRIZ%50", "matriz%50"},
      {"STRASSE", "straße"},
      {"AÇÃO", "ação"},
      {"AÇÃO", "ação"},
      {"FILIAL CENTRO NORTE", "filial centro norte"},
      {"", ""},
      {"ABC", "abc"},
      {"X", "x"},
      {"ÄRGER", "ärger"}};
  EXPECT_EQ(rows, expected);
  // UPPER of NULL stays NULL, even though asText showed it as "" above.
  EXPECT_TRUE(scalar(*s, "SELECT UPPER(NOME) FROM ZAVRO_GER.NOMES WHERE ID = 8").isNull());
  // UPPER and LOWER accept numbers and return their text, so 10 and 2.5 join into "102.5".
  EXPECT_EQ(scalar(*s, "SELECT UPPER(ID) || LOWER(2.5) FROM ZAVRO_GER.NOMES WHERE ID = 10").asText(),
            "102.5");
}

TEST_F(SearchTest, CaseInsensitivePrefixAndWildcardSearches) {
  struct Case {
    const char* pattern;
    const char* escape;  // "" for none
    const char* ids;
  };
  // Patterns are matched against UPPER(NOME), so the lower-case "abc" finds nothing. "_" takes one
  // character: "A__" matches only Abc, while "A___" matches the four-character AÇÃO. "STRA__E"
  // matches but "STRA_E" does not, because ß became two letters. With "!" as the escape, a
  // backslash is literal, so "MATRIZ\\_%" matches nothing. "%" skips the NULL row.
  const Case cases[] = {
      {"MATRIZ%", "", "1,2,3"},
      {"MATRIZ_2", "", "2"},
      {"MATRIZ\\_%", "\\", "2"},
      {"MATRIZ\\%%", "\\", "3"},
      {"MATRIZ!%50", "!", "3"},
      {"MATRIZ\\_%", "!", ""},
      {"%SÃO%", "", "1"},
      {"STRASSE", "", "4"},
      {"AÇÃO", "", "5,6"},
      {"%Ç_O", "", "5,6"},
      {"A__", "", "9"},
      {"A___", "", "5,6"},
      {"%", "", "1,2,3,4,5,6,7,9,10,11"},
      {"%O%N%", "", "7"},
      {"ÄR%", "", "11"},
      {"%2", "", "2"},
      {"MATRIZ", "", ""},
      {"__", "", ""},
      {"X", "", "10"},
      {"%%X%%", "", "10"},
      {"MATRIZ\\", "\\", ""},
      {"STRA__E", "", "4"},
      {"STRA_E", "", ""},
      {"abc", "", ""},
      {"Abc", "", ""},
      {"%RIZ%", "", "1,2,3"},
  };
  for (const Case& c : cases) {
    // An empty escape string adds no ESCAPE clause at all.
    const std::string escape = *c.escape ? " ESCAPE '" + std::string(c.escape) + "'" : "";
    EXPECT_EQ(ids("SELECT ID FROM ZAVRO_GER.NOMES WHERE UPPER(NOME) LIKE :P" + escape + " ORDER BY ID",
                  {{"P", Value(std::string(c.pattern))}}),
              c.ids)
        << c.pattern << " escape " << c.escape;
  }
  EXPECT_EQ(ids("SELECT ID FROM ZAVRO_GER.NOMES WHERE LOWER(NOME) LIKE 'ação' ORDER BY ID"), "5,6");
  // Without UPPER or LOWER the match is case-sensitive, so only the lower-case row 6 matches.
  EXPECT_EQ(ids("SELECT ID FROM ZAVRO_GER.NOMES WHERE NOME LIKE 'ação' ORDER BY ID"), "6");
  // LIKE on a number matches its text, so 1, 10 and 11 start with '1'.
  EXPECT_EQ(ids("SELECT ID FROM ZAVRO_GER.NOMES WHERE ID LIKE '1%' ORDER BY ID"), "1,10,11");
}

// UPPER(x) LIKE p runs as one call that compares in upper case; an UPPER in parentheses
// is still made first and then matched. Both must find the same rows, negated too.
TEST_F(SearchTest, UpperLikeInOneCallFindsWhatUpperThenLikeFinds) {
  struct Case {
    const char* condition;  // @ stands for UPPER(NOME), or (UPPER(NOME))
    const char* ids;
  };
  // Any LIKE against NULL, or with a NULL escape, is unknown rather than true, so even NOT LIKE
  // NULL returns no rows.
  const Case cases[] = {
      {"@ LIKE 'MATRIZ%'", "1,2,3"},
      {"@ NOT LIKE 'MATRIZ%'", "4,5,6,7,9,10,11"},
      {"NOT @ LIKE 'MATRIZ%'", "4,5,6,7,9,10,11"},
      {"@ NOT LIKE '%Ç%' AND @ NOT LIKE '%S%'", "2,3,7,9,10,11"},
      {"@ LIKE 'MATRIZ!_%' ESCAPE '!' OR @ LIKE 'X'", "2,10"},
      {"@ LIKE :P || '%'", "1,2,3"},
      {"@ LIKE NULL", ""},
      {"@ NOT LIKE NULL", ""},
      {"@ LIKE 'STRASSE' ESCAPE NULL", ""},
      {"ID > 5 AND @ LIKE '%A%' ORDER BY ID DESC", "9,7,6"},
  };
  const std::map<std::string, Value> binds = {{"P", Value("MATRIZ")}};
  for (const Case& c : cases) {
    std::string fused = c.condition, apart = c.condition;
    // find restarts from the front after each replacement, and the loop still ends because neither
    // replacement contains "@".
    for (size_t at; (at = fused.find('@')) != std::string::npos;) fused.replace(at, 1, "UPPER(NOME)");
    for (size_t at; (at = apart.find('@')) != std::string::npos;) apart.replace(at, 1, "(UPPER(NOME))");
    // A condition that carries its own ORDER BY keeps it, which is why the DESC case expects
    // 9,7,6.
    const std::string order = fused.find("ORDER BY") == std::string::npos ? " ORDER BY ID" : "";
    // The bind map is passed only when the condition names :P.
    const bool bound = fused.find(":P") != std::string::npos;
    EXPECT_EQ(ids("SELECT ID FROM ZAVRO_GER.NOMES WHERE " + fused + order,
                  bound ? binds : std::map<std::string, Value>{}),
              c.ids)
        << fused;
    EXPECT_EQ(ids("SELECT ID FROM ZAVRO_GER.NOMES WHERE " + apart + order,
                  bound ? binds : std::map<std::string, Value>{}),
              c.ids)
        << apart;
  }
  EXPECT_EQ(ids("SELECT ID FROM ZAVRO_GER.NOMES WHERE UPPER(ID) LIKE '1%' ORDER BY ID"), "1,10,11");
  EXPECT_EQ(
      scalar(*s, "SELECT COUNT(*) FROM ZAVRO_GER.NOMES WHERE UPPER(NOME) LIKE 'X' AND UPPER(NOME) = 'X'")
          .asInteger(),
      1);
}

TEST_F(SearchTest, PatternAndEscapeChangingBetweenRunsOfOneStatement) {
  // One prepared statement is rebound on each run, so any pattern or escape kept from the previous
  // run would change the rows found.
  auto st = s->prepare("SELECT ID FROM ZAVRO_GER.NOMES WHERE UPPER(NOME) LIKE :P ESCAPE :E ORDER BY ID");
  struct Run {
    const char* pattern;
    const char* escape;
    const char* ids;
  };
  // "MATRIZ\\_%" with "!" as the escape finds nothing, because the backslash is then a literal
  // character.
  const Run runs[] = {{"MATRIZ%", "\\", "1,2,3"}, {"MATRIZ\\_%", "\\", "2"}, {"MATRIZ\\_%", "!", ""},
                      {"MATRIZ!%%", "!", "3"},    {"AÇÃO", "!", "5,6"},      {"MATRIZ%", "!", "1,2,3"}};
  for (const Run& r : runs) {
    st->bind("P", Value(std::string(r.pattern)));
    st->bind("E", Value(std::string(r.escape)));
    EXPECT_EQ(joined(*st), r.ids) << r.pattern << " escape " << r.escape;
    // reset is needed before the next run's binds, since joined leaves the statement stepped to
    // its end.
    st->reset();
  }
}

TEST_F(SearchTest, PatternTakenFromEachRow) {
  // Each row supplies the pattern. 'ação' matches 'a%', '%ção' and '_ção', since one character
  // precedes ção. 'xação' is five characters, so it matches '%ção' and '__ção' but not '_ção';
  // characters, not bytes, are counted.
  EXPECT_EQ(ids("SELECT ID FROM ZAVRO_GER.PADROES WHERE 'ação' LIKE PADRAO ORDER BY ID"), "1,2,4");
  EXPECT_EQ(ids("SELECT ID FROM ZAVRO_GER.PADROES WHERE 'xação' LIKE PADRAO ORDER BY ID"), "2,5");
}

}  // namespace
}  // namespace suitedb::testing
