#include "platform/suitedb/calendar.h"

#include <cmath>

namespace suitedb {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// 1899-12-30 is day 0 of the engine's count.
constexpr int64_t kEpochShift = 25569;  // days from 1899-12-30 to 1970-01-01

}  // namespace

double toDayCount(const CivilDateTime& c) {
  const int64_t days =
      daysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) + kEpochShift;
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
  CivilDateTime c;
  civilFromDays(dayPart - kEpochShift, c.year, c.month, c.day);
  c.hour = static_cast<int>(secondPart / 3600);
  c.minute = static_cast<int>(secondPart % 3600 / 60);
  c.second = static_cast<int>(secondPart % 60);
  return c;
}

}  // namespace suitedb
