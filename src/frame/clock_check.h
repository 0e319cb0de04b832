#pragma once
// The check made before the modal screen opens: the server's clock and the
// machine's may differ by at most three hours either way (exactly three passes).

#include "platform/db/variant.h"

namespace zavro::frame {

// The machine's local date and time as a day count, in whole seconds like the
// server's SYSDATE, so that equal clocks compare equal.
db::DateTime localNow();

// More than three hours apart either way. The difference is taken in whole seconds
// so that the boundary does not depend on rounding of the day fractions.
bool clocksDifferTooMuch(db::DateTime server, db::DateTime local);

}  // namespace zavro::frame
