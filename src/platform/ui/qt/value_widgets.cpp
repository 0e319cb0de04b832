/*
 * Converts between the model's text values and Qt date, time and spin editors. makeValueWidget
 * builds an editor, showModelText loads a text into it with signals blocked, and modelText reads
 * the value back in the model's format. Both use a blank state: an empty or unreadable text puts
 * the editor at its minimum with a one-space special-value text, which QAbstractSpinBox shows
 * instead of the value at the minimum. onUserChange reacts only to changes the user makes; it
 * leaves the blank state first, so a value read after a change is never taken as empty.
 */
#include "platform/ui/qt/value_widgets.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>
#include <QTimeEdit>
#include <cmath>
#include <cstdio>

#include "platform/db/format.h"
#include "platform/ui/qt/renderer.h"

namespace zavro::ui::qt {
namespace {

// A blank editor shows this at its minimum value; the first change by the user
// clears it, so from then on the minimum is an ordinary value.
const QString kBlankText = QStringLiteral(" ");
// Bound used on each side when the model gives no limits.
constexpr double kUnlimited = 999999999.0;
const QDate kFirstDate(1899, 12, 30);  // day 0 of the model's day counts

QDate dateOf(db::DateTime v) {
  db::DateParts p = db::decodeDateTime(v);
  return QDate(p.year, p.month, p.day);
}

// Reads either a date-time text (only its hour and minute are kept) or a day count whose fraction
// is the time of day.
std::optional<QTime> timeOfText(const std::string& text) {
  if (auto dt = db::textToDateTime(text)) {
    db::DateParts p = db::decodeDateTime(*dt);
    return QTime(p.hour, p.minute);
  }
  // A time of day kept as a fraction of a day.
  if (auto days = db::textToFloat(text)) {
    // Example: 2.75 days keeps the fraction 0.75, and 0.75 × 1440 gives 1080 minutes, which is
    // 18:00. A fraction that rounds up to 1440 wraps to 00:00 through the modulo.
    double minutes = std::round((*days - std::floor(*days)) * 1440.0);
    int m = static_cast<int>(minutes) % 1440;
    return QTime(m / 60, m % 60);
  }
  return std::nullopt;
}

QLocale numberLocale() {
  // A comma separator selects a locale that writes a comma as its decimal sign; any other
  // separator keeps the C locale's point.
  QLocale locale = db::formatSettings().decimalSeparator == ','
                       ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                       : QLocale::c();
  // No thousands grouping, so the shown text matches what textToFloat reads back.
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

bool isBlank(const QAbstractSpinBox* box) {
  // The special-value text doubles as the blank flag, so no separate state has to be kept.
  return !box->specialValueText().isEmpty();
}

void setBlank(QAbstractSpinBox* box, bool blank) {
  box->setSpecialValueText(blank ? kBlankText : QString());
}

// A step from the blank state starts at a natural value rather than next to the
// placeholder minimum (today for dates, 0 for numbers when the range allows).
void startFromBlank(QAbstractSpinBox* box) {
  if (auto* date = qobject_cast<QDateEdit*>(box)) {
    // A step up from blank lands one day after the placeholder minimum; that and the minimum
    // itself both jump to today.
    if (date->date() <= kFirstDate.addDays(1)) date->setDate(QDate::currentDate());
  } else if (auto* spin = qobject_cast<QSpinBox*>(box)) {
    // Example: range −100..100, blank at −100, the user steps up to −99, which lies within one
    // step of the minimum, so the value becomes 0. Ranges that do not include 0 keep the stepped
    // value.
    if (spin->value() <= spin->minimum() + spin->singleStep() && spin->minimum() < 0 && spin->maximum() > 0)
      spin->setValue(0);
  } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(box)) {
    if (dspin->value() <= dspin->minimum() + dspin->singleStep() && dspin->minimum() < 0 &&
        dspin->maximum() > 0)
      dspin->setValue(0);
  }
}

}  // namespace

QWidget* makeValueWidget(ValueWidgetKind kind, QWidget* parent, std::optional<ValueLimits> limits) {
  switch (kind) {
    case ValueWidgetKind::Date: {
      auto* edit = new QDateEdit(parent);
      edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
      edit->setCalendarPopup(true);
      // The minimum date is the placeholder, so the blank state sits exactly on it.
      edit->setMinimumDate(kFirstDate);
      return edit;
    }
    case ValueWidgetKind::Time: {
      auto* edit = new QTimeEdit(parent);
      edit->setDisplayFormat(QStringLiteral("HH:mm"));
      // A time edit keeps Qt's default minimum time, which is what the blank state uses.
      return edit;
    }
    case ValueWidgetKind::Integer: {
      auto* spin = new QSpinBox(parent);
      spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      setValueLimits(spin, limits);
      return spin;
    }
    case ValueWidgetKind::Decimal: {
      auto* spin = new QDoubleSpinBox(parent);
      spin->setLocale(numberLocale());
      spin->setDecimals(2);
      spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      setValueLimits(spin, limits);
      return spin;
    }
  }
  // Reached only for a kind the switch does not list.
  return nullptr;
}

void setValueLimits(QWidget* widget, std::optional<ValueLimits> limits) {
  double lo = limits ? limits->min : -kUnlimited, hi = limits ? limits->max : kUnlimited;
  // setRange may clamp the value and emit valueChanged; blocking keeps that out of onUserChange.
  QSignalBlocker block(widget);
  if (auto* spin = qobject_cast<QSpinBox*>(widget))
    spin->setRange(static_cast<int>(std::ceil(lo)), static_cast<int>(std::floor(hi)));
  else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(widget))
    dspin->setRange(lo, hi);
}

void showModelText(QWidget* widget, const std::string& text) {
  // Blocked so that loading a model text never reads as a user change.
  QSignalBlocker block(widget);
  if (auto* time = qobject_cast<QTimeEdit*>(widget)) {
    std::optional<QTime> t = text.empty() ? std::nullopt : timeOfText(text);
    setBlank(time, !t);
    time->setTime(t ? *t : time->minimumTime());
  } else if (auto* date = qobject_cast<QDateEdit*>(widget)) {
    std::optional<db::DateTime> d = text.empty() ? std::nullopt : db::textToDateTime(text);
    setBlank(date, !d);
    date->setDate(d ? dateOf(*d) : date->minimumDate());
  } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    std::optional<double> v = text.empty() ? std::nullopt : db::textToFloat(text);
    setBlank(spin, !v);
    // Rounds to the nearest integer, so a text of 2.6 shows as 3.
    spin->setValue(v ? static_cast<int>(std::lround(*v)) : spin->minimum());
  } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(widget)) {
    std::optional<double> v = text.empty() ? std::nullopt : db::textToFloat(text);
    setBlank(dspin, !v);
    dspin->setValue(v ? *v : dspin->minimum());
  }
}

std::string modelText(const QWidget* widget) {
  const db::FormatSettings& fs = db::formatSettings();
  if (auto* time = qobject_cast<const QTimeEdit*>(widget)) {
    // Empty only while blank and still at the minimum; a real 00:00 loaded from the model has the
    // blank flag cleared and reads back as a time.
    if (isBlank(time) && time->time() == time->minimumTime()) return {};
    // Two-digit hour, separator, two-digit minute and the terminator take 6 of the 8 bytes.
    char out[8];
    std::snprintf(out, sizeof out, "%02d%c%02d", time->time().hour(), fs.timeSeparator,
                  time->time().minute());
    return out;
  }
  if (auto* date = qobject_cast<const QDateEdit*>(widget)) {
    if (isBlank(date) && date->date() == date->minimumDate()) return {};
    QDate d = date->date();
    // Written in the process-wide short date format, not in the editor's display format.
    return db::formatDateTime(fs.shortDateFormat, db::encodeDate(d.year(), d.month(), d.day()));
  }
  if (auto* spin = qobject_cast<const QSpinBox*>(widget)) {
    if (isBlank(spin) && spin->value() == spin->minimum()) return {};
    return std::to_string(spin->value());
  }
  if (auto* dspin = qobject_cast<const QDoubleSpinBox*>(widget)) {
    if (isBlank(dspin) && dspin->value() == dspin->minimum()) return {};
    return db::floatToText(dspin->value());
  }
  return {};
}

void onUserChange(QWidget* widget, QObject* context, std::function<void()> changed) {
  auto* box = qobject_cast<QAbstractSpinBox*>(widget);
  if (!box) return;
  // A change leaves the blank state first, so the value reads as what it shows.
  auto handler = [box, changed = std::move(changed)] {
    if (isBlank(box)) {
      QSignalBlocker block(box);
      setBlank(box, false);
      startFromBlank(box);
    }
    changed();
  };
  // QDateTimeEdit covers both QDateEdit and QTimeEdit. The connection ends when `context` is
  // destroyed.
  if (auto* dt = qobject_cast<QDateTimeEdit*>(widget))
    QObject::connect(dt, &QDateTimeEdit::dateTimeChanged, context, handler);
  else if (auto* spin = qobject_cast<QSpinBox*>(widget))
    QObject::connect(spin, &QSpinBox::valueChanged, context, handler);
  else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(widget))
    QObject::connect(dspin, &QDoubleSpinBox::valueChanged, context, handler);
}

}  // namespace zavro::ui::qt
