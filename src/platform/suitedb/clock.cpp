#include "platform/suitedb/clock.h"

#include <cmath>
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

void DatabaseClock::setFixed(const DateTime* machineNow) {
  std::lock_guard lock(mutex_);
  if (machineNow)
    fixed_ = machineNow->days;
  else
    fixed_.reset();
}

std::optional<double> DatabaseClock::fixed() const {
  std::lock_guard lock(mutex_);
  return fixed_;
}

DateTime DatabaseClock::sysdate(int64_t offsetSeconds) const {
  const std::optional<double> machineFixed = fixed();
  const double machine = machineFixed ? *machineFixed : machineNowDayCount();
  const double days = machine + static_cast<double>(offsetSeconds) / 86400.0;
  // The original's DATE holds whole seconds.
  return DateTime{std::round(days * 86400.0) / 86400.0};
}

}  // namespace suitedb::detail
