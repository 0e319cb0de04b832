/*
 * Lays the visible tabs of a hidden QTabBar out in rows that fit the widget's width, and paints
 * them with the style's own tab drawing. Every query (size hints, hit tests, painting) calls
 * rowsFor again for the current width, so nothing is cached and refresh only has to ask for a new
 * layout and a repaint. The source bar keeps all state: texts, which tabs are visible and the
 * current index. A left click is the only way back: it sets the bar's current index. The height
 * always follows from the width, so the layout must honour heightForWidth.
 */
#include "platform/ui/qt/tab_rows.h"

#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

namespace zavro::ui::qt {

TabRows::TabRows(QTabBar& source, QWidget* parent) : QWidget(parent), source_(&source) {
  // Only Tab gives focus; a mouse click picks a tab but leaves focus where it was.
  setFocusPolicy(Qt::TabFocus);
  // The height is fixed to what heightForWidth reports for the width the layout gives.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Hover events make Qt repaint as the mouse moves, so the hovered tab can be drawn lit.
  setAttribute(Qt::WA_Hover);
}

void TabRows::refresh() {
  updateGeometry();
  update();
}

QSize TabRows::tabSize(int index) const {
  QFontMetrics metrics = fontMetrics();
  // Text width plus 24 pixels of padding, line height plus 12; every tab has the same height
  // because the font is shared.
  return {metrics.horizontalAdvance(source_->tabText(index)) + 24, metrics.height() + 12};
}

std::vector<int> TabRows::shownTabs() const {
  std::vector<int> shown;
  // The source is a QPointer and becomes null once the bar is destroyed; the widget then shows no
  // tabs.
  if (!source_) return shown;
  for (int i = 0; i < source_->count(); ++i)
    if (source_->isTabVisible(i)) shown.push_back(i);
  return shown;
}

std::vector<std::vector<TabRows::Placed>> TabRows::rowsFor(int width) const {
  std::vector<std::vector<Placed>> rows;
  std::vector<int> shown = shownTabs();
  if (shown.empty()) return rows;
  int used = width;  // starts a row at the first tab
  for (int index : shown) {
    QSize size = tabSize(index);
    // A tab wider than the whole width still gets a row of its own rather than being split or
    // dropped.
    if (rows.empty() || used + size.width() > width) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back({index, QRect(QPoint(used, 0), size)});
    used += size.width();
  }
  const int height = tabSize(shown.front()).height();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<Placed>& row = rows[r];
    // The right edge of the last tab plus one is the row's unstretched width.
    const int natural = row.back().rect.right() + 1;
    // The last row keeps its natural width. Example at width 300 with tabs 120, 100 and 90: row
    // one holds 120 and 100 (natural 220, extra 80, 40 each, giving 160 and 140), and the 90 tab
    // goes to row two, unstretched.
    const bool stretch = r + 1 < rows.size() && natural < width;
    const int extra = stretch ? width - natural : 0;
    int x = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      // The extra width shared out evenly, the rest of the division to the last tab.
      int grow = extra / static_cast<int>(row.size());
      if (i + 1 == row.size()) grow += extra % static_cast<int>(row.size());
      // Row r sits at y = r times the common tab height, so rows never overlap.
      row[i].rect = QRect(x, static_cast<int>(r) * height, row[i].rect.width() + grow, height);
      x += row[i].rect.width();
    }
  }
  return rows;
}

int TabRows::rowCount() const {
  return static_cast<int>(rowsFor(width()).size());
}

int TabRows::heightForWidth(int width) const {
  auto rows = rowsFor(width);
  // The bottom of the last placed tab, which is rows times tab height; 0 when no tab is shown.
  return rows.empty() ? 0 : rows.back().back().rect.bottom() + 1;
}

QSize TabRows::sizeHint() const {
  int width = 0;
  // Preferred size is every tab in a single row.
  for (int index : shownTabs()) width += tabSize(index).width();
  return {width, heightForWidth(width)};
}

QSize TabRows::minimumSizeHint() const {
  int widest = 0;
  for (int index : shownTabs()) widest = std::max(widest, tabSize(index).width());
  // At least the widest tab must fit; the height is the one at the present width when that is
  // wider.
  return {widest, heightForWidth(std::max(widest, width()))};
}

int TabRows::tabAt(QPoint point) const {
  for (const auto& row : rowsFor(width()))
    for (const Placed& tab : row)
      if (tab.rect.contains(point)) return tab.index;
  return -1;
}

void TabRows::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The rows change with the width, and the height with the rows.
  if (height() != heightForWidth(width())) updateGeometry();
}

void TabRows::paintEvent(QPaintEvent*) {
  if (!source_) return;
  QStylePainter painter(this);
  const int current = source_->currentIndex();
  for (const auto& row : rowsFor(width())) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      const Placed& tab = row[i];
      QStyleOptionTab option;
      option.initFrom(this);
      option.shape = QTabBar::RoundedNorth;
      option.rect = tab.rect;
      option.text = source_->tabText(tab.index);
      // Row stays 0 because each row is drawn as its own bar, with position telling where the tab
      // sits in that row.
      option.row = 0;
      option.position = row.size() == 1       ? QStyleOptionTab::OnlyOneTab
                        : i == 0              ? QStyleOptionTab::Beginning
                        : i + 1 == row.size() ? QStyleOptionTab::End
                                              : QStyleOptionTab::Middle;
      // initFrom copies the whole widget's focus and hover, so both are cleared and set per tab
      // instead.
      option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
      if (tab.index == current) option.state |= QStyle::State_Selected;
      // Hover needs both tests: the cursor inside the tab, and the widget being the one under the
      // mouse.
      if (tab.rect.contains(mapFromGlobal(QCursor::pos())) && underMouse())
        option.state |= QStyle::State_MouseOver;
      painter.drawControl(QStyle::CE_TabBarTab, option);
      if (tab.index == current && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame is inset inside the current tab and is drawn only while this widget has
        // keyboard focus.
        focus.rect = tab.rect.adjusted(4, 4, -4, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
      }
    }
  }
}

void TabRows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !source_) return;
  const int index = tabAt(event->position().toPoint());
  // A click outside every tab (-1) leaves the current tab as it is.
  if (index >= 0) source_->setCurrentIndex(index);
  // Repaints so the selected tab is shown at once.
  update();
}

}  // namespace zavro::ui::qt
