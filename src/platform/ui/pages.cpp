/*
 * Implements page controls and tab controls. A page control's tab sheets are its child controls,
 * and it keeps a pointer to the active one, repaired when a sheet is added or the active one is
 * removed. A tab control's tabs are only captions, with a selected index of -1 when none is
 * selected. The user paths check the enabled and showing state, change the tab, then run onChange,
 * while setActivePage and setTabIndex change it silently. Free helpers pick which tabbed control
 * of a form the Ctrl page keys act on, and decode those keys.
 */
#include "platform/ui/pages.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/form.h"
#include "platform/ui/interaction.h"
#include "platform/ui/list_lookup.h"

namespace zavro::ui {
namespace {

// Walks up from c through its parents, so c itself counts as inside; nullptr gives false.
bool contains(const Control& container, const Control* c) {
  for (; c; c = c->parent())
    if (c == &container) return true;
  return false;
}

// The tab `forward` (or back) of `at` among `count` tabs; `at` == count (none
// selected) starts at the first. Without `wrap` there is none past either end.
std::optional<std::size_t> neighbourTab(std::ptrdiff_t at, std::ptrdiff_t count, bool forward, bool wrap) {
  if (count == 0) return std::nullopt;
  // Example with count 3: at 3 (none selected) gives 0 either way; at 0 going back gives -1, which
  // wrap turns into (-1+3)%3 = 2.
  std::ptrdiff_t next = at == count ? 0 : at + (forward ? 1 : -1);
  if (next < 0 || next >= count) {
    if (!wrap) return std::nullopt;
    // Adding count first keeps the operand non-negative, since next is at most one past either
    // end.
    next = (next + count) % count;
  }
  return static_cast<std::size_t>(next);
}

}  // namespace

void TabbedControl::keyDownDefault(int& key, unsigned shift) {
  // Only bare Left and Right are handled, without wrapping; zeroing key tells the caller the key
  // was consumed.
  if ((key != vk::Left && key != vk::Right) || shift != ShiftNone) return;
  userSelectNextPage(key == vk::Right, false);
  key = 0;
}

TabSheet::TabSheet(PageControl& pageControl, std::string name, std::string className)
    : Control(std::move(className), &pageControl, std::move(name)) {
  // The first sheet becomes active; later sheets leave the active page alone.
  if (!pageControl.active_) pageControl.active_ = this;
  pageControl.changed(Property::Tabs);
}

PageControl& TabSheet::pageControl() const {
  auto* pc = dynamic_cast<PageControl*>(parent());
  // Throws rather than returning a null reference; pageIndex relies on this.
  if (!pc) throw std::logic_error("tab sheet without page control: " + name());
  return *pc;
}

void TabSheet::setTabVisible(bool v) {
  if (v == tabVisible_) return;
  tabVisible_ = v;
  changed(Property::Visible);
  // A dynamic_cast here instead of pageControl(), so a sheet without a page control does not
  // throw.
  if (auto* pc = dynamic_cast<PageControl*>(parent())) pc->tabsChanged();
}

int TabSheet::pageIndex() const {
  auto pages = pageControl().pages();
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

std::vector<TabSheet*> PageControl::pages() const {
  std::vector<TabSheet*> out;
  for (Control* c : controls())
    if (auto* sheet = dynamic_cast<TabSheet*>(c)) out.push_back(sheet);
  return out;
}

TabSheet* PageControl::page(int index) const {
  auto all = pages();
  return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
}

int PageControl::activePageIndex() const {
  return active_ ? active_->pageIndex() : -1;
}

void PageControl::setActivePage(TabSheet* page) {
  // Rejects a sheet belonging to another control; nullptr is accepted and leaves no active page.
  if (page == active_ || (page && page->parent() != this)) return;
  Form* f = form();
  if (f && f->isShowing() && active_ && contains(*active_, f->activeControl())) {
    // The focused control is about to be hidden: it leaves first, and a refused
    // exit keeps the page.
    if (canFocus())
      setFocus();
    else
      f->defocus();
    // A refused exit leaves the focus on the old page, so the switch is abandoned; callers detect
    // this by checking active_ afterwards.
    if (contains(*active_, f->activeControl())) return;
  }
  active_ = page;
  changed(Property::ActivePage);
  if (f) f->updateSheetShows();
}

void PageControl::childRemoved(Control* child) {
  // Removing a page that is not active keeps the selection; removing the active one falls back to
  // the first page in pages(), or nullptr.
  if (child != active_) return;
  auto rest = pages();
  active_ = rest.empty() ? nullptr : rest.front();
  changed(Property::ActivePage);
}

void PageControl::userChoose(std::string_view caption) {
  for (TabSheet* sheet : pages()) {
    if (!sheet->tabVisible() || !sameCaption(sheet->caption(), caption)) continue;
    // The caption is matched before this check, so a disabled or hidden control ignores a known
    // caption but still throws for an unknown one.
    if (!effectivelyEnabled() || !showing()) return;
    if (sheet == active_) return;
    setActivePage(sheet);
    // onChange runs only when the switch was not aborted by a focused control's exit.
    if (active_ == sheet) runNotify(onChange);
    return;
  }
  throw InteractionError(name() + " has no tab \"" + std::string(caption) + "\"");
}

void PageControl::userSelectNextPage(bool forward, bool wrap) {
  if (!effectivelyEnabled() || !showing()) return;
  std::vector<TabSheet*> tabs;
  for (TabSheet* sheet : pages())
    if (sheet->tabVisible() && sheet->visible()) tabs.push_back(sheet);
  const auto n = static_cast<std::ptrdiff_t>(tabs.size());
  // When the active page is not among the visible tabs, at equals n and neighbourTab starts at the
  // first tab.
  const std::ptrdiff_t at = std::find(tabs.begin(), tabs.end(), active_) - tabs.begin();
  const std::optional<std::size_t> next = neighbourTab(at, n, forward, wrap);
  if (!next) return;
  TabSheet* sheet = tabs[*next];
  if (sheet == active_) return;
  setActivePage(sheet);
  if (active_ == sheet) runNotify(onChange);
}

void PageControl::setMultiLine(bool multiLine) {
  if (multiLine == multiLine_) return;
  multiLine_ = multiLine;
  changed(Property::Layout);
}

std::optional<std::string> PageControl::propertyText(std::string_view property) const {
  // "page" and "item" are synonyms; with no active page the text is empty.
  if (property == "page" || property == "item") return active_ ? active_->caption() : std::string();
  if (property == "tabs") {  // the captions of the tabs shown, "|" between them
    std::string captions;
    for (const TabSheet* sheet : pages())
      if (sheet->tabVisible()) captions += (captions.empty() ? "" : "|") + sheet->caption();
    return captions;
  }
  return Control::propertyText(property);
}

TabbedControl* tabsForPageKeys(const Form& form, Control* focused) {
  // The focused control itself counts, so focus on a page control's own tabs picks that control.
  for (Control* c = focused; c; c = c->parent())
    if (auto* tabs = dynamic_cast<TabbedControl*>(c)) return tabs;
  std::vector<const Control*> pending{&form};
  // Breadth first: the outermost page or tab control of the form comes first.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    for (Control* child : pending[i]->controls()) {
      auto* tabs = dynamic_cast<TabbedControl*>(child);
      // Only showing controls are returned, but the children of hidden ones are still queued and
      // searched.
      if (tabs && tabs->showing()) return tabs;
      pending.push_back(child);
    }
  }
  return nullptr;
}

std::optional<bool> pageKeyDirection(ShortCut key) {
  const bool shifted = (key.shift & ShiftShift) != 0;
  // Needs Ctrl without Alt. Ctrl+Tab goes forward and Ctrl+Shift+Tab goes back; Shift with PageUp
  // or PageDown is not a page key.
  if (!(key.shift & ShiftCtrl) || (key.shift & ShiftAlt)) return std::nullopt;
  if (key.key == vk::Tab) return !shifted;
  if (shifted) return std::nullopt;
  if (key.key == vk::PageDown) return true;
  if (key.key == vk::PageUp) return false;
  return std::nullopt;
}

void TabControl::insertTab(int index, std::string caption) {
  // Example: -5 inserts first, and any index past the end appends.
  index = std::clamp(index, 0, tabCount());
  tabs_.insert(tabs_.begin() + index, std::move(caption));
  // The first tab becomes selected; otherwise an insert at or before the selection shifts it, so
  // tabs A, B with B at 1 and an insert at 1 leave B selected at 2.
  if (tabIndex_ < 0)
    tabIndex_ = 0;
  else if (tabIndex_ >= index && tabCount() > 1)
    ++tabIndex_;
  changed(Property::Tabs);
}

void TabControl::clearTabs() {
  tabs_.clear();
  tabIndex_ = -1;
  changed(Property::Tabs);
}

void TabControl::setTabIndex(int index) {
  // Any index outside 0..count-1 becomes -1, meaning no selection.
  if (index < -1 || index >= tabCount()) index = -1;
  if (index == tabIndex_) return;
  tabIndex_ = index;
  changed(Property::ActivePage);
}

void TabControl::userSelectNextPage(bool forward, bool wrap) {
  if (!effectivelyEnabled() || !showing()) return;
  // No selection maps to tabCount, so neighbourTab starts at the first tab.
  const int at = tabIndex_ < 0 ? tabCount() : tabIndex_;
  const std::optional<std::size_t> next = neighbourTab(at, tabCount(), forward, wrap);
  if (!next || static_cast<int>(*next) == tabIndex_) return;
  setTabIndex(static_cast<int>(*next));
  runNotify(onChange);
}

std::string TabControl::selectedCaption() const {
  return tabIndex_ >= 0 ? tabs_[static_cast<std::size_t>(tabIndex_)] : std::string();
}

void TabControl::userChoose(std::string_view caption) {
  for (int i = 0; i < tabCount(); ++i) {
    if (!sameCaption(tabs_[static_cast<std::size_t>(i)], caption)) continue;
    if (!effectivelyEnabled() || !showing()) return;
    // Re-choosing the selected tab runs no onChange.
    if (i == tabIndex_) return;
    setTabIndex(i);
    runNotify(onChange);
    return;
  }
  throw InteractionError(name() + " has no tab \"" + std::string(caption) + "\"");
}

std::optional<std::string> TabControl::propertyText(std::string_view property) const {
  if (property == "page" || property == "item") return selectedCaption();
  // "rows" gives the number of tabs.
  if (property == "rows") return std::to_string(tabCount());
  return Control::propertyText(property);
}

}  // namespace zavro::ui
