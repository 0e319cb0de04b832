#pragma once
// Page controls with tab sheets, and the tab control whose tabs are made at run
// time. Only the active page of a page control shows its controls. A sheet's show
// handler runs whenever it becomes showing, by the user, by code, or because a
// page above it was selected; the page control's change handler runs only for a
// user's choice (code that needs it calls it).

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/keys.h"

namespace zavro::ui {

class Form;
class PageControl;

// A control whose tabs the page keys switch: page controls and tab controls. With the
// focus on its tabs, Left and Right move to the neighbouring tab.
class TabbedControl : public Control {
 public:
  TabbedControl(std::string className, Control* parent, std::string name)
      : Control(std::move(className), parent, std::move(name)) {}
  // The user's move to the next (or previous) tab the user can see, as the page
  // keys do: `wrap` goes round from the last tab to the first. The change handler
  // runs when the tab changed. Nothing happens on a disabled or hidden control.
  virtual void userSelectNextPage(bool forward, bool wrap) = 0;
  bool acceptsFocus() const override { return true; }

 protected:
  void keyDownDefault(int& key, unsigned shift) override;
};

class TabSheet : public Control {
 public:
  // The sheet is appended to the page control's pages.
  TabSheet(PageControl& pageControl, std::string name, std::string className = "TTabSheet");
  PageControl& pageControl() const;
  bool tabVisible() const { return tabVisible_; }
  void setTabVisible(bool v);
  int pageIndex() const;

  NotifyEvent onShow;
  NotifyEvent onHide;

 private:
  friend class Form;
  bool tabVisible_ = true;
  bool wasShowing_ = false;
};

class PageControl : public TabbedControl {
 public:
  PageControl(Control* parent, std::string name, std::string className = "TPageControl")
      : TabbedControl(std::move(className), parent, std::move(name)) {}

  std::vector<TabSheet*> pages() const;
  int pageCount() const { return static_cast<int>(pages().size()); }
  TabSheet* page(int index) const;
  TabSheet* activePage() const { return active_; }
  int activePageIndex() const;
  // Selects a page by code: a focused control on the old page loses the focus
  // first (its exit may abort the change); sheets that become showing run their
  // show handler. No change handler.
  void setActivePage(TabSheet* page);
  void setActivePageIndex(int index) { setActivePage(page(index)); }

  // User choice of a tab by caption: the page, then the change handler.
  void userChoose(std::string_view caption) override;
  void userSelectNextPage(bool forward, bool wrap) override;
  std::optional<std::string> propertyText(std::string_view property) const override;

  // Tabs laid out in as many rows as they need instead of scrolling in one row.
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool multiLine);

 protected:
  void childRemoved(Control* child) override;

 private:
  friend class TabSheet;
  void tabsChanged() { changed(Property::Tabs); }
  TabSheet* active_ = nullptr;
  bool multiLine_ = false;
};

// The page or tab control that the page keys (Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn,
// Ctrl+PgUp) switch on a form: the innermost one holding `focused` (or being it),
// else the form's first showing one; nullptr when there is none.
TabbedControl* tabsForPageKeys(const Form& form, Control* focused);
// Whether a key is one of the page keys, and which way it goes (true: next page).
std::optional<bool> pageKeyDirection(ShortCut key);

// Tabs that are only captions (the control holds the same controls for every tab).
class TabControl : public TabbedControl {
 public:
  TabControl(Control* parent, std::string name, std::string className = "TTabControl")
      : TabbedControl(std::move(className), parent, std::move(name)) {}
  const std::vector<std::string>& tabs() const { return tabs_; }
  int tabCount() const { return static_cast<int>(tabs_.size()); }
  // Inserts a tab at index (clamped to the end).
  void insertTab(int index, std::string caption);
  void addTab(std::string caption) { insertTab(tabCount(), std::move(caption)); }
  void clearTabs();
  int tabIndex() const { return tabIndex_; }
  // Selects a tab by code, without the change handler.
  void setTabIndex(int index);
  std::string selectedCaption() const;

  void userChoose(std::string_view caption) override;
  void userSelectNextPage(bool forward, bool wrap) override;
  std::optional<std::string> propertyText(std::string_view property) const override;

 private:
  std::vector<std::string> tabs_;
  int tabIndex_ = -1;
};

}  // namespace zavro::ui
