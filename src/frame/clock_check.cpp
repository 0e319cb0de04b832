/*
 * Reads the local time as a day-count DateTime and compares it with the server's time against a
 * three-hour limit.
 */
#include "frame/clock_check.h"

#include <cmath>
#include <ctime>

#include "platform/db/format.h"

namespace zavro::frame {

namespace {
constexpr long long kSecondsPerDay = 86400;
constexpr long long kMaximumDifference = 3 * 3600;
}  // namespace

db::DateTime localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return db::encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
}

bool clocksDifferTooMuch(db::DateTime server, db::DateTime local) {
  // The day difference is converted to rounded seconds: 0.125 days is 10800 seconds, which equals
  // the limit and gives false, while one second more gives true.
  const long long seconds = std::llround((server.days - local.days) * kSecondsPerDay);
  return seconds > kMaximumDifference || seconds < -kMaximumDifference;
}

}  // namespace zavro::frame
