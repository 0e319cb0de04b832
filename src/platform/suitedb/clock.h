#pragma once
// The machine clock as the engine's date-time: local civil time as a day count.

namespace suitedb::detail {

double machineNowDayCount();  // whole seconds

}  // namespace suitedb::detail
