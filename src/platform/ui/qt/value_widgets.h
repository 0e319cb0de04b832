#pragma once
// Date, time and number editors for typed values (value edits, grid cells and
// vertical-grid rows). The model keeps values as text in its own formats (short
// date "dd/mm/yyyy", time "hh:mm", numbers with the decimal separator of the
// process-wide format settings); these widgets show such a text and give one back.
// An empty model text shows as a blank editor until the user picks a value.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

namespace zavro::ui::qt {

enum class ValueWidgetKind { Date, Time, Integer, Decimal };

// Lower and upper limit of a number editor; none when the model gives none.
struct ValueLimits {
  double min = 0, max = 0;
};

// A QDateEdit, QTimeEdit, QSpinBox or QDoubleSpinBox for the kind.
QWidget* makeValueWidget(ValueWidgetKind kind, QWidget* parent, std::optional<ValueLimits> limits = {});
// Shows a model text ("" shows blank); text it cannot read also shows blank.
void showModelText(QWidget* widget, const std::string& text);
// The value in the model's text format ("" while blank).
std::string modelText(const QWidget* widget);
// Calls `changed` whenever the user changes the value (not for showModelText).
void onUserChange(QWidget* widget, QObject* context, std::function<void()> changed);

// Limits in the model's convention: they apply only when max > min.
inline std::optional<ValueLimits> limitsOf(double min, double max) {
  if (!(max > min)) return std::nullopt;
  return ValueLimits{min, max};
}
// Gives a number editor new limits (none: the editor's wide default range).
void setValueLimits(QWidget* widget, std::optional<ValueLimits> limits);

// Spin limits of a grid column or vertical-grid row, when the model gives its
// columns and rows limits (members minValue and maxValue); none otherwise.
template <class T>
std::optional<ValueLimits> limitsOfItem(const T* item) {
  if constexpr (requires {
                  item->minValue;
                  item->maxValue;
                }) {
    if (item) return limitsOf(item->minValue, item->maxValue);
  }
  return std::nullopt;
}

}  // namespace zavro::ui::qt
