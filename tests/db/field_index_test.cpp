// The name index behind Dataset::findField: exact names first, then the first field
// whose name matches ignoring case, and exact repeats refused.
#include "platform/db/field_index.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace zavro::db {
namespace {

TEST(FieldIndexTest, ExactNameWinsThenFirstMatchIgnoringCase) {
  const std::vector<std::string> names{"Valor", "VALOR", "valor", "ID", "Obs"};
  FieldIndex index;
  for (const auto& n : names) index.add(n);
  struct Case {
    const char* lookup;
    int expected;
  };
  for (const Case& c : {Case{"VALOR", 1}, Case{"valor", 2}, Case{"Valor", 0}, Case{"vALOR", 0}, Case{"id", 3},
                        Case{"OBS", 4}, Case{"OBSX", -1}, Case{"", -1}}) {
    EXPECT_EQ(index.find(c.lookup), c.expected) << c.lookup;
  }
  EXPECT_EQ(index.findExact("obs"), -1);
  EXPECT_EQ(index.findExact("Obs"), 4);
}

TEST(FieldIndexTest, RepeatedExactNameIsRefusedAndGetsNoIndex) {
  const std::vector<std::string> names{"A", "B", "A", "a"};
  FieldIndex index;
  std::vector<int> got;
  for (const auto& n : names) got.push_back(index.add(n));
  EXPECT_EQ(got, (std::vector<int>{0, 1, -1, 2}));
  EXPECT_EQ(index.find("a"), 2);
}

TEST(FieldIndexTest, EveryNameOfAWideRecordIsFoundAfterGrowing) {
  std::vector<std::string> names;
  for (int i = 0; i < 1500; ++i) names.push_back("COLUNA_" + std::to_string(i));
  FieldIndex index;  // no reserve: the table grows as names come
  for (const auto& n : names) ASSERT_GE(index.add(n), 0);
  for (int i = 0; i < 1500; ++i) {
    ASSERT_EQ(index.find(names[static_cast<size_t>(i)]), i);
    std::string lower = names[static_cast<size_t>(i)];
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    ASSERT_EQ(index.find(lower), i);
  }
  EXPECT_EQ(index.find("COLUNA_1500"), -1);
}

TEST(FieldIndexTest, NonAsciiBytesCompareExactly) {
  const std::vector<std::string> names{"AÇÃO", "ação"};
  FieldIndex index;
  for (const auto& n : names) index.add(n);
  EXPECT_EQ(index.find("ação"), 1);
  EXPECT_EQ(index.find("AÇÃO"), 0);
  EXPECT_EQ(index.find("Ação"), 1);   // ASCII letters fold
  EXPECT_EQ(index.find("aÇão"), -1);  // other bytes do not: Ç and ç differ
}

}  // namespace
}  // namespace zavro::db
