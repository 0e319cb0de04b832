#pragma once
// The machine clock as the engine's date-time: local civil time as a day count.

#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/suitedb/value.h"

namespace suitedb::detail {

double machineNowDayCount();  // whole seconds

// The machine clock of a database, which tests may fix to a day count, and SYSDATE from it.
class DatabaseClock {
 public:
  void setFixed(const DateTime* machineNow);
  std::optional<double> fixed() const;
  // SYSDATE: the machine clock (or the fixed one) plus the database's offset, in whole seconds.
  DateTime sysdate(int64_t offsetSeconds) const;

 private:
  mutable std::mutex mutex_;
  std::optional<double> fixed_;
};

}  // namespace suitedb::detail
