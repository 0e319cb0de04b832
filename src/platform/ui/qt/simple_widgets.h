#pragma once
// The widget of any control, chosen from a table of kinds; and the makers of the
// simple kinds (labels, buttons, panels, group boxes, toolbars, bevels).

#include <QWidget>

#include "platform/ui/qt/renderer.h"

namespace zavro::ui::qt {

QWidget* makeWidget(Renderer& r, Control& c, QWidget* parent);

}  // namespace zavro::ui::qt
