#pragma once
// Calendar arithmetic for day counts since 1899-12-30 (the engine's date-time form).

#include <cstdint>

namespace suitedb {

struct CivilDateTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

// Day count of a civil date-time; whole seconds.
double toDayCount(const CivilDateTime& c);
// Civil date-time of a day count, rounded to the nearest second.
CivilDateTime fromDayCount(double days);

}  // namespace suitedb
