#include "platform/ui/spin_limits.h"

#include <optional>

#include "platform/db/format.h"

namespace zavro::ui {

std::string clampSpinText(std::string_view text, double minValue, double maxValue) {
  if (!(maxValue > minValue)) return std::string(text);
  std::optional<double> value = db::textToFloat(text);
  if (!value) return std::string(text);
  if (*value < minValue) return db::floatToText(minValue);
  if (*value > maxValue) return db::floatToText(maxValue);
  return std::string(text);
}

}  // namespace zavro::ui
