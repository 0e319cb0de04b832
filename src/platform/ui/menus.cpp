/*
 * Links popup menus and items both ways: an item joins its menu's list when built and leaves it
 * when destroyed, and a dying menu clears its items' back pointers. Setters report changes to
 * hooks, which run on a copy of the hook list.
 */
#include "platform/ui/menus.h"

#include <algorithm>

namespace zavro::ui {

PopupMenu::~PopupMenu() {
  // Lets items outlive the menu without their destructors touching its freed item list.
  for (MenuItem* item : items_) item->menu_ = nullptr;
}

MenuItem* PopupMenu::findShortCut(ShortCut key) const {
  if (key.empty()) return nullptr;
  // The first match in creation order wins, so a duplicate shortcut on a later item is found only
  // while earlier ones are disabled or hidden.
  for (MenuItem* item : items_)
    if (item->shortCut() == key && item->enabled() && item->visible()) return item;
  return nullptr;
}

MenuItem::MenuItem(PopupMenu& menu, std::string name, std::string caption, ShortCut shortCut,
                   std::string className)
    : Component(std::move(className), std::move(name)),
      menu_(&menu),
      caption_(std::move(caption)),
      shortCut_(shortCut) {
  menu.items_.push_back(this);
}

MenuItem::~MenuItem() {
  changed(Property::Destroyed);
  if (menu_)
    menu_->items_.erase(std::remove(menu_->items_.begin(), menu_->items_.end(), this), menu_->items_.end());
}

void MenuItem::setCaption(std::string caption) {
  caption_ = std::move(caption);
  changed(Property::Text);
}

void MenuItem::setShortCut(ShortCut s) {
  shortCut_ = s;
  changed(Property::Text);
}

void MenuItem::setEnabled(bool e) {
  // An equal value notifies nothing here, unlike caption and shortcut, which always notify.
  if (e == enabled_) return;
  enabled_ = e;
  changed(Property::Enabled);
}

void MenuItem::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed(Property::Visible);
}

void MenuItem::click() {
  if (enabled_ && onClick) onClick(*this);
}

int MenuItem::addChangeHook(Hook hook) {
  hooks_.emplace_back(nextHookId_, std::move(hook));
  return nextHookId_++;
}

void MenuItem::removeChangeHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const auto& h) { return h.first == id; }),
               hooks_.end());
}

void MenuItem::changed(Property what) {
  // The copy lets a hook add or remove hooks while the loop runs.
  auto hooks = hooks_;
  for (auto& [id, hook] : hooks) hook(*this, what);
}

}  // namespace zavro::ui
