#pragma once
// The limits of spin editors (edits, grid columns and vertical-grid rows): a typed
// value outside them is brought to the nearer limit when it is written.

#include <string>
#include <string_view>

namespace zavro::ui {

// Limits apply only when maxValue > minValue (both 0, the default, means none). A text that is not a number
// is returned unchanged (the field's conversion refuses it); a value inside the limits keeps its text.
std::string clampSpinText(std::string_view text, double minValue, double maxValue);

}  // namespace zavro::ui
