// Date functions with the original's semantics, on day counts since 1899-12-30.
#include <cmath>

#include "platform/suitedb/calendar.h"
#include "platform/suitedb/sql/calendar_names.h"
#include "platform/suitedb/sql/formatting.h"
#include "platform/suitedb/sql/function_support.h"

namespace suitedb::sql {
namespace {

// The session's date format, for TO_CHAR(date) without a mask and dates joined to text.
constexpr const char* kSessionDateFormat = "DD/MM/YYYY";

int daysInMonth(int year, int month) {
  const int ny = month == 12 ? year + 1 : year, nm = month % 12 + 1;
  return static_cast<int>(std::lround(toDayCount({ny, nm, 1}) - toDayCount({year, month, 1})));
}

double timeOfDay(double days) {
  return days - std::floor(days);
}

// A date argument: NULL gives nullopt without an error.
std::optional<double> dateArg(sqlite3_context* c, sqlite3_value* v) {
  if (isNull(v)) return std::nullopt;
  return numberOf(c, v);
}

void toCharDateFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) return sqlite3_result_null(c);
  const auto d = numberOf(c, argv[0]);
  if (!d) return;
  resultText(c, formatDate(*d, argc > 1 ? rawText(argv[1]) : kSessionDateFormat));
}

// TRUNC and ROUND of a number to digits (ROUND halves away from zero) and of a date to a period.
template <bool round>
void truncOrRoundFn(sqlite3_context* c, int argc, sqlite3_value** argv) {
  if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) return sqlite3_result_null(c);
  const auto v = numberOf(c, argv[0]);
  if (!v) return;
  if (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
    const auto d = round ? roundDate(*v, rawText(argv[1])) : truncDate(*v, rawText(argv[1]));
    if (!d) return oraError(c, 1898, "too many precision specifiers");
    return sqlite3_result_double(c, *d);
  }
  const int digits = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
  const double scale = std::pow(10.0, digits);
  const double scaled = *v * scale;
  if (!round) return resultNumber(c, std::trunc(scaled) / scale);
  // The scaled value is nudged by its own representation error, so 1.005 rounds to 1.01.
  resultNumber(c, std::round(scaled + std::copysign(std::fabs(scaled) * 1e-15, scaled)) / scale);
}

// ADD_MONTHS: the last day of a month stays the last day; a day the target month lacks becomes its last.
void addMonthsFn(sqlite3_context* c, int, sqlite3_value** argv) {
  const auto d = dateArg(c, argv[0]);
  if (!d || isNull(argv[1])) return sqlite3_result_null(c);
  const auto n = numberOf(c, argv[1]);
  if (!n) return;
  const CivilDateTime from = fromDayCount(*d);
  const int64_t months =
      static_cast<int64_t>(from.year) * 12 + (from.month - 1) + static_cast<int64_t>(std::trunc(*n));
  const int year = static_cast<int>(months >= 0 ? months / 12 : (months - 11) / 12);
  const int month = static_cast<int>(months - static_cast<int64_t>(year) * 12) + 1;
  const int last = daysInMonth(year, month);
  const int day = from.day == daysInMonth(from.year, from.month) || from.day > last ? last : from.day;
  sqlite3_result_double(c, toDayCount({year, month, day}) + timeOfDay(*d));
}

void lastDayFn(sqlite3_context* c, int, sqlite3_value** argv) {
  const auto d = dateArg(c, argv[0]);
  if (!d) return sqlite3_result_null(c);
  const CivilDateTime from = fromDayCount(*d);
  sqlite3_result_double(
      c, toDayCount({from.year, from.month, daysInMonth(from.year, from.month)}) + timeOfDay(*d));
}

// MONTHS_BETWEEN: whole months when the days of month match or both are month ends; otherwise
// the fraction counts 31-day months and the times of day.
void monthsBetweenFn(sqlite3_context* c, int, sqlite3_value** argv) {
  const auto a = dateArg(c, argv[0]);
  if (!a) return sqlite3_result_null(c);
  const auto b = dateArg(c, argv[1]);
  if (!b) return sqlite3_result_null(c);
  const CivilDateTime x = fromDayCount(*a), y = fromDayCount(*b);
  const double months = (x.year - y.year) * 12.0 + (x.month - y.month);
  const bool bothMonthEnds = x.day == daysInMonth(x.year, x.month) && y.day == daysInMonth(y.year, y.month);
  if (x.day == y.day || bothMonthEnds) return resultNumber(c, months);
  const double dayDifference = (x.day + timeOfDay(*a)) - (y.day + timeOfDay(*b));
  resultNumber(c, months + dayDifference / 31.0);
}

// NEXT_DAY: the first later date on that weekday, named in the session's language.
void nextDayFn(sqlite3_context* c, int, sqlite3_value** argv) {
  const auto d = dateArg(c, argv[0]);
  if (!d || isNull(argv[1])) return sqlite3_result_null(c);
  const auto weekday = weekdayOfName(textOf(argv[1]));
  if (!weekday) return oraError(c, 1846, "not a valid day of the week");
  const double day = std::floor(*d);
  const int current = static_cast<int>(((static_cast<int64_t>(day) % 7) + 7 + 6) % 7) + 1;  // 1 = Sunday
  int ahead = (*weekday - current + 7) % 7;
  if (ahead == 0) ahead = 7;
  sqlite3_result_double(c, *d + ahead);
}

// EXTRACT(field FROM date): the translator checks the field against the source's type.
void extractFn(sqlite3_context* c, int, sqlite3_value** argv) {
  const auto d = dateArg(c, argv[1]);
  if (!d) return sqlite3_result_null(c);
  const std::string field = textOf(argv[0]);
  const CivilDateTime t = fromDayCount(*d);
  const int value = field == "YEAR"     ? t.year
                    : field == "MONTH"  ? t.month
                    : field == "DAY"    ? t.day
                    : field == "HOUR"   ? t.hour
                    : field == "MINUTE" ? t.minute
                                        : t.second;
  sqlite3_result_int(c, value);
}

// MOD(m, n) is m - n * TRUNC(m / n), and m itself when n is 0.
void modFn(sqlite3_context* c, int, sqlite3_value** argv) {
  if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(c);
  const auto m = numberOf(c, argv[0]);
  if (!m) return;
  const auto n = numberOf(c, argv[1]);
  if (!n) return;
  resultNumber(c, *n == 0 ? *m : *m - *n * std::trunc(*m / *n));
}

constexpr ScalarFunction kDateFunctions[] = {
    {"ora_mod", 2, modFn},
    {"ora_to_char_date", 1, toCharDateFn},
    {"ora_to_char_date", 2, toCharDateFn},
    {"ora_trunc", 1, truncOrRoundFn<false>},
    {"ora_trunc", 2, truncOrRoundFn<false>},
    {"ora_round", 1, truncOrRoundFn<true>},
    {"ora_round", 2, truncOrRoundFn<true>},
    {"ora_add_months", 2, addMonthsFn},
    {"ora_last_day", 1, lastDayFn},
    {"ora_months_between", 2, monthsBetweenFn},
    {"ora_next_day", 2, nextDayFn},
    {"ora_extract", 2, extractFn},
};

}  // namespace

void registerDateFunctions(sqlite3* db) {
  registerScalars(db, kDateFunctions);
}

}  // namespace suitedb::sql
