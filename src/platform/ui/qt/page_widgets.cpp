// Page controls (a tab widget whose pages scroll, its tabs in one row or in rows
// that wrap) and tab controls (a tab bar over one set of controls). Choosing a tab
// goes to the model, which may refuse (the exit of the focused control on the old
// page); the widget then shows the model's active page. Both bars take the focus
// and pass their keys to the model (the page keys, Left and Right).

#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/pages.h"
#include "platform/ui/qt/key_input.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/qt/tab_rows.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {

namespace {

// The widget that shows the tabs of a page control and takes its keyboard focus:
// the tab widget's own bar, or rows of tabs above the pages when the control asks
// for multi-line tabs. Keys on it go to the model (Left and Right move along).
struct PageTabs {
  QWidget* outer;
  QWidget* focus;
  TabRows* rows;
};

PageTabs makeTabs(Renderer& r, PageControl& pages, QTabWidget* tabs, QWidget* parent) {
  tabs->setFocusPolicy(Qt::NoFocus);
  tabs->setDocumentMode(false);
  if (!pages.multiLine()) {
    tabs->tabBar()->setFocusPolicy(Qt::TabFocus);
    new KeyInput(r, pages, *tabs->tabBar());
    return {tabs, tabs->tabBar(), nullptr};
  }
  auto* frame = new QWidget(parent);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* rows = new TabRows(*tabs->tabBar(), frame);
  tabs->setParent(frame);
  tabs->tabBar()->hide();
  tabs->setFocusProxy(nullptr);
  layout->addWidget(rows);
  layout->addWidget(tabs, 1);
  new KeyInput(r, pages, *rows);
  return {frame, rows, rows};
}

}  // namespace

QWidget* makePageControl(Renderer& r, Control& c, QWidget* parent) {
  auto& pages = dynamic_cast<PageControl&>(c);
  auto* tabs = new QTabWidget(parent);
  const PageTabs shown = makeTabs(r, pages, tabs, parent);
  auto sheets = std::make_shared<std::vector<TabSheet*>>();
  auto show = [tabs, &pages, sheets, rows = QPointer<TabRows>(shown.rows)] {
    QSignalBlocker block(tabs);
    for (std::size_t i = 0; i < sheets->size(); ++i) {
      TabSheet* sheet = (*sheets)[i];
      int index = static_cast<int>(i);
      tabs->setTabText(index, qs(sheet->caption()));
      tabs->setTabVisible(index, sheet->tabVisible() && sheet->visible());
      if (sheet == pages.activePage()) tabs->setCurrentIndex(index);
    }
    if (rows) rows->refresh();
  };
  for (Control* child : pages.controls()) {
    auto* sheet = dynamic_cast<TabSheet*>(child);
    if (!sheet) continue;
    auto* scroll = new QScrollArea(tabs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    r.layoutChildren(*sheet, content);
    scroll->setWidget(content);
    tabs->addTab(scroll, qs(sheet->caption()));
    sheets->push_back(sheet);
    Binding& sb = r.bind(*sheet, scroll, nullptr);
    sb.containerManagesVisibility = true;
    sb.sync = [show](Property p) {
      if (p == Property::Text || p == Property::Visible || p == Property::Tabs) show();
    };
  }
  Binding& b = r.bind(c, shown.outer, shown.focus);
  b.sync = [show, &r, &pages, multiLine = pages.multiLine()](Property p) {
    if (p == Property::ActivePage || p == Property::Tabs || p == Property::Text) show();
    if (p == Property::Layout && pages.multiLine() != multiLine) r.scheduleRebuild();
  };
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [&r, &pages, shown, sheets, show](int index) {
    if (r.widgetOf(pages) != shown.outer) return;
    if (index >= 0 && index < static_cast<int>(sheets->size())) {
      std::string caption = (*sheets)[static_cast<std::size_t>(index)]->caption();
      r.run([&pages, caption] { return user::choose(pages, caption); });
    }
    if (r.widgetOf(pages) == shown.outer) show();
  });
  return shown.outer;
}

QWidget* makeTabControl(Renderer& r, Control& c, QWidget* parent) {
  auto& control = dynamic_cast<TabControl&>(c);
  auto* frame = new QWidget(parent);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QTabBar(frame);
  bar->setFocusPolicy(Qt::TabFocus);  // as a page control's tabs: the page keys and arrows work on it
  bar->setExpanding(false);
  new KeyInput(r, c, *bar);
  layout->addWidget(bar);
  auto* content = new QFrame(frame);
  content->setFrameShape(QFrame::StyledPanel);
  r.layoutChildren(control, content);
  layout->addWidget(content, 1);
  auto show = [bar, &control] {
    QSignalBlocker block(bar);
    while (bar->count() > 0) bar->removeTab(bar->count() - 1);
    for (const std::string& tab : control.tabs()) bar->addTab(qs(tab));
    bar->setCurrentIndex(control.tabIndex());
    // Tabs made while the page is hidden do not resize the bar on their own.
    bar->setFixedHeight(bar->count() > 0 ? bar->sizeHint().height() : 0);
  };
  Binding& b = r.bind(c, frame, bar);
  b.sync = [show](Property p) {
    if (p == Property::Tabs || p == Property::ItemIndex || p == Property::ActivePage) show();
  };
  QObject::connect(bar, &QTabBar::currentChanged, bar, [&r, &control, frame, show](int index) {
    if (r.widgetOf(control) != frame) return;
    if (index >= 0 && index < control.tabCount()) {
      std::string caption = control.tabs()[static_cast<std::size_t>(index)];
      r.run([&control, caption] { return user::choose(control, caption); });
    }
    if (r.widgetOf(control) == frame) show();
  });
  return frame;
}

}  // namespace zavro::ui::qt
