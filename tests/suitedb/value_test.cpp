#include "platform/suitedb/value.h"

#include <gtest/gtest.h>

#include "platform/suitedb/calendar.h"
#include "platform/suitedb/error.h"

namespace suitedb {
namespace {

TEST(FormatNumber, PrintsAsTheOriginal) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{5, "5"}, {0.5, ".5"}, {-0.25, "-.25"}, {1234567.125, "1234567.125"},
               {0, "0"}, {-3, "-3"},  {0.1, ".1"},     {1e15, "1000000000000000"}};
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(ValueConversion, TextNumbersAndNull) {
  EXPECT_EQ(Value("42").asInteger(), 42);
  EXPECT_DOUBLE_EQ(Value(" 2.5 ").asFloat(), 2.5);
  EXPECT_EQ(Value(2.0).asText(), "2");
  EXPECT_EQ(Value().asText(), "");
  EXPECT_EQ(Value().asInteger(), 0);
  EXPECT_EQ(Value(int64_t{7}).asDateTime(), DateTime{7});
  try {
    Value("abc").asFloat();
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 1722);
    EXPECT_STREQ(e.what(), "ORA-01722: invalid number");
  }
}

TEST(Calendar, DayCountsRoundTrip) {
  const struct {
    CivilDateTime civil;
    double days;
  } cases[] = {{{1899, 12, 30, 0, 0, 0}, 0},
               {{1900, 1, 1, 0, 0, 0}, 2},
               {{2024, 2, 29, 6, 0, 0}, 45351.25},
               {{1970, 1, 1, 12, 0, 0}, 25569.5}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(toDayCount(c.civil), c.days);
    const CivilDateTime back = fromDayCount(c.days);
    EXPECT_EQ(back.year, c.civil.year);
    EXPECT_EQ(back.month, c.civil.month);
    EXPECT_EQ(back.day, c.civil.day);
    EXPECT_EQ(back.hour, c.civil.hour);
  }
}

TEST(OraMessage, FormatsTheCode) {
  EXPECT_EQ(oraMessage(942, "table or view does not exist"), "ORA-00942: table or view does not exist");
  EXPECT_EQ(oraMessage(23421, "x"), "ORA-23421: x");
  EXPECT_EQ(Error(0, "not connected").code(), 0);
  EXPECT_STREQ(Error(0, "not connected").what(), "not connected");
}

}  // namespace
}  // namespace suitedb
