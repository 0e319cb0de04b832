#include "platform/suitedb/clock.h"

#include <ctime>

#include "platform/suitedb/calendar.h"

namespace suitedb::detail {

double machineNowDayCount() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  CivilDateTime c;
  c.year = local.tm_year + 1900;
  c.month = local.tm_mon + 1;
  c.day = local.tm_mday;
  c.hour = local.tm_hour;
  c.minute = local.tm_min;
  c.second = local.tm_sec;
  return toDayCount(c);
}

}  // namespace suitedb::detail
