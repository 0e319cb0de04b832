#pragma once
// Tabs in as many rows as the width needs, for page controls with multi-line tabs.
// The rows show the tabs of a tab bar that stays hidden and keeps the texts, the
// visible tabs and the current one; a click makes a tab the bar's current tab.
// Every row but the last is stretched to the full width.

#include <QPointer>
#include <QTabBar>
#include <QWidget>
#include <vector>

namespace zavro::ui::qt {

class TabRows : public QWidget {
 public:
  TabRows(QTabBar& source, QWidget* parent);

  // The source's tabs changed: lays the rows out again.
  void refresh();
  // The tab (index in the source) at a point, or -1.
  int tabAt(QPoint point) const;
  // The rows the tabs take at the widget's present width.
  int rowCount() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Placed {
    int index;
    QRect rect;
  };
  QSize tabSize(int index) const;
  std::vector<int> shownTabs() const;
  // Each shown tab with its place when the rows are `width` wide.
  std::vector<std::vector<Placed>> rowsFor(int width) const;

  QPointer<QTabBar> source_;
};

}  // namespace zavro::ui::qt
