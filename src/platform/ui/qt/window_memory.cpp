/*
 * Saves and restores a window's geometry as the byte array from QWidget::saveGeometry, stored
 * under a key built from the form's class name. Each public call opens its own QSettings through
 * windowSettings, so no settings object is held between calls. When windowSettings gives nullptr,
 * restoring reports false and remembering does nothing.
 */
#include "platform/ui/qt/window_memory.h"

#include <QGuiApplication>
#include <QSettings>
#include <QWidget>
#include <memory>

namespace zavro::ui::qt {
namespace {

// A form class "OrderForm" gives the key "windows/OrderForm/geometry", so each class has one saved
// geometry that every window of that class shares.
QString keyOf(const std::string& formClass) {
  return QStringLiteral("windows/") + QString::fromStdString(formClass) + QStringLiteral("/geometry");
}

// The settings that keep window geometry, or nullptr when none are kept.
std::unique_ptr<QSettings> windowSettings() {
  const QString file = qEnvironmentVariable("ZAVRO_SETTINGS_FILE");
  if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
  // This check comes after the environment variable, so an explicit settings file is still used
  // under the offscreen platform.
  if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return nullptr;
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zavro"),
                                     QStringLiteral("zavro-host"));
}

}  // namespace

bool windowPlacesKept() {
  return windowSettings() != nullptr;
}

bool restoreWindow(QWidget& window, const std::string& formClass) {
  std::unique_ptr<QSettings> settings = windowSettings();
  if (!settings) return false;
  const QByteArray geometry = settings->value(keyOf(formClass)).toByteArray();
  // An empty value means nothing was stored for this class. In that case restoreGeometry is not
  // called and the window keeps its current size and position.
  return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

void rememberWindow(const QWidget& window, const std::string& formClass) {
  std::unique_ptr<QSettings> settings = windowSettings();
  if (!settings) return;
  settings->setValue(keyOf(formClass), window.saveGeometry());
}

}  // namespace zavro::ui::qt
