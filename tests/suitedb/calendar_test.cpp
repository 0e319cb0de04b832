// The day count shared by the database and the data layer: day numbers and calendar dates.
#include <gtest/gtest.h>

#include "platform/calendar/day_count.h"

namespace zavro::calendar {
namespace {

TEST(DayCount, DayNumbersOfDates) {
  struct Case {
    int year, month, day;
    int64_t number;
  };
  const Case cases[] = {
      {1899, 12, 30, 0},     {1899, 12, 31, 1},       {1900, 1, 1, 2},       {1900, 3, 1, 61},
      {1970, 1, 1, 25569},   {2000, 2, 29, 36585},    {2026, 12, 15, 46371}, {1899, 12, 29, -1},
      {1600, 3, 1, -109511}, {9999, 12, 31, 2958465},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    EXPECT_EQ(dayNumber(c.year, c.month, c.day), c.number);
    const CivilDate date = dateOf(c.number);
    EXPECT_EQ(date.year, c.year);
    EXPECT_EQ(date.month, c.month);
    EXPECT_EQ(date.day, c.day);
  }
}

// Months and days past their end run on, as adding months or days does.
TEST(DayCount, MonthsAndDaysPastTheirEndRunOn) {
  EXPECT_EQ(dayNumber(2026, 13, 1), dayNumber(2027, 1, 1));
  EXPECT_EQ(dayNumber(2026, 0, 1), dayNumber(2025, 12, 1));
  EXPECT_EQ(dayNumber(2026, 2, 31), dayNumber(2026, 3, 3));
  EXPECT_EQ(dayNumber(2024, 2, 30), dayNumber(2024, 3, 1));
  EXPECT_EQ(dayNumber(2026, 3, 0), dayNumber(2026, 2, 28));
}

TEST(DayCount, ValidDatesAndWeekdays) {
  EXPECT_TRUE(isValidDate(2024, 2, 29));
  EXPECT_FALSE(isValidDate(2026, 2, 29));
  EXPECT_FALSE(isValidDate(1900, 2, 29));
  EXPECT_TRUE(isValidDate(2000, 2, 29));
  EXPECT_FALSE(isValidDate(2026, 4, 31));
  EXPECT_FALSE(isValidDate(0, 1, 1));
  EXPECT_FALSE(isValidDate(10000, 1, 1));
  EXPECT_FALSE(isValidDate(2026, 13, 1));
  EXPECT_EQ(weekdayNumber(0), 7);                        // 1899-12-30, a Saturday
  EXPECT_EQ(weekdayNumber(dayNumber(2026, 12, 15)), 3);  // a Tuesday
  EXPECT_EQ(weekdayNumber(dayNumber(2026, 12, 13)), 1);  // a Sunday
  EXPECT_EQ(weekdayNumber(-1), 6);
}

}  // namespace
}  // namespace zavro::calendar
