#include "platform/suitedb/calendar.h"

#include <cmath>

#include "platform/calendar/day_count.h"

namespace suitedb {

double toDayCount(const CivilDateTime& c) {
  const int64_t days = zavro::calendar::dayNumber(c.year, c.month, c.day);
  const int seconds = c.hour * 3600 + c.minute * 60 + c.second;
  return static_cast<double>(days) + seconds / 86400.0;
}

CivilDateTime fromDayCount(double days) {
  const int64_t totalSeconds = static_cast<int64_t>(std::llround(days * 86400.0));
  int64_t dayPart = totalSeconds / 86400;
  int64_t secondPart = totalSeconds % 86400;
  if (secondPart < 0) {
    secondPart += 86400;
    --dayPart;
  }
  const zavro::calendar::CivilDate date = zavro::calendar::dateOf(dayPart);
  CivilDateTime c{date.year, date.month, date.day};
  c.hour = static_cast<int>(secondPart / 3600);
  c.minute = static_cast<int>(secondPart % 3600 / 60);
  c.second = static_cast<int>(secondPart % 60);
  return c;
}

}  // namespace suitedb
