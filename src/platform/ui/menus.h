#pragma once
// Popup menus and their items. Items are components of the form (found by name,
// kept in creation order with class "TMenuItem"); a menu attaches to a form or a
// control and its items' shortcuts work while the focus is there.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/control.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace zavro::ui {

class MenuItem;

class PopupMenu : public Component {
 public:
  explicit PopupMenu(std::string name, std::string className = "TPopupMenu")
      : Component(std::move(className), std::move(name)) {}
  ~PopupMenu() override;
  const std::vector<MenuItem*>& items() const { return items_; }
  // The enabled, visible item with this shortcut, or nullptr.
  MenuItem* findShortCut(ShortCut key) const;

 private:
  friend class MenuItem;
  std::vector<MenuItem*> items_;
};

class MenuItem : public Component {
 public:
  using Hook = std::function<void(MenuItem& item, Property what)>;

  // Appends the item to the menu. A caption "-" makes a separator.
  MenuItem(PopupMenu& menu, std::string name, std::string caption = {}, ShortCut shortCut = {},
           std::string className = "TMenuItem");
  ~MenuItem() override;

  PopupMenu* menu() const { return menu_; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  ShortCut shortCut() const { return shortCut_; }
  void setShortCut(ShortCut s);
  bool isSeparator() const { return caption_ == "-"; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool visible() const { return visible_; }
  void setVisible(bool v);

  NotifyEvent onClick;
  // A click from program code or the user: runs the handler when enabled.
  void click();

  int addChangeHook(Hook hook);
  void removeChangeHook(int id);

 private:
  friend class PopupMenu;
  void changed(Property what);
  PopupMenu* menu_;
  std::string caption_;
  ShortCut shortCut_;
  bool enabled_ = true;
  bool visible_ = true;
  std::vector<std::pair<int, Hook>> hooks_;
  int nextHookId_ = 1;
};

}  // namespace zavro::ui
