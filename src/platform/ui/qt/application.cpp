/*
 * Sets the Fusion style, DejaVu Sans at 9 points and a light palette on the application. Also runs
 * a nested event loop that polls every 50 ms and quits once no form is showing.
 */
#include "platform/ui/qt/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include "platform/ui/form.h"

namespace zavro::ui::qt {

void setupApplication(QApplication& app) {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(9);
  app.setFont(font);
  QPalette pal = app.style()->standardPalette();
  pal.setColor(QPalette::Window, QColor(240, 240, 240));
  pal.setColor(QPalette::Base, QColor(255, 255, 255));
  pal.setColor(QPalette::AlternateBase, QColor(246, 248, 251));
  pal.setColor(QPalette::Highlight, QColor(51, 110, 178));
  app.setPalette(pal);
}

void runWhileFormsShow() {
  QEventLoop loop;
  QTimer poll;
  // Forms close from inside their own handlers; looking between events is enough.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
    if (Form::showingForms().empty()) loop.quit();
  });
  // Checking before the loop starts avoids entering it with nothing to wait for, since the timer's
  // first check comes only 50 ms in.
  if (Form::showingForms().empty()) return;
  poll.start(50);
  loop.exec();
}

}  // namespace zavro::ui::qt
