#pragma once
// Visual controls: the parent chain, the state every screen rule reads and writes
// (visible, enabled, read-only, caption or text, hint, colour, tab order), the
// focus rules, the key and click events, and a change hook through which a
// renderer follows every change of state.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/events.h"

namespace zavro::ui {

class Form;
class PopupMenu;

// What changed, as a control reports it to its change hooks.
enum class Property {
  Text,
  Enabled,
  Visible,
  ReadOnly,
  Color,
  Hint,
  Font,
  Layout,
  TabOrder,
  Children,
  Focus,
  Checked,
  Items,
  ItemIndex,
  Value,
  ActivePage,
  Tabs,
  Columns,
  Rows,
  CurrentRow,
  CurrentColumn,
  Selection,
  Mask,
  Showing,
  Expanded,
  Destroyed,
};

const char* propertyName(Property p);

using ChangeHook = std::function<void(class Control& control, Property what)>;

// Colours the screens name. Default leaves the renderer's own colour.
enum class Color { Default, Window, ButtonFace, Menu, White, Navy, Gray };
enum class Align { None, Top, Bottom, Left, Right, Client };

class Control : public Component {
 public:
  Control(std::string className, Control* parent, std::string name);
  ~Control() override;

  Control* parent() const { return parent_; }
  void setParent(Control* parent);
  // Child controls in creation order.
  const std::vector<Control*>& controls() const { return children_; }
  // The form this control sits on (the form itself for a form).
  Form* form() const;

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r);

  // Caption and text are one property, as the screens use them: the caption of a
  // label, button, check box or group; the content of an edit.
  const std::string& text() const { return text_; }
  virtual void setText(std::string text);
  const std::string& caption() const { return text_; }
  void setCaption(std::string caption) { setText(std::move(caption)); }

  const std::string& hint() const { return hint_; }
  void setHint(std::string hint);
  Color color() const { return color_; }
  void setColor(Color c);
  bool fontBold() const { return fontBold_; }
  void setFontBold(bool bold);
  Align align() const { return align_; }
  void setAlign(Align a);
  int width() const { return width_; }
  int height() const { return height_; }
  void setSize(int width, int height);
  // Layout hint: laid out on the same line as the previous control of its parent
  // (a caption-less check box beside its label, a days edit beside its box).
  bool besidePrevious() const { return besidePrevious_; }
  void setBesidePrevious(bool beside);

  // Position among the siblings when the focus moves; by default creation order.
  int tabOrder() const { return tabOrder_; }
  void setTabOrder(int order);
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool s);

  PopupMenu* popupMenu() const { return popupMenu_; }
  void setPopupMenu(PopupMenu* menu);

  // Enabled, and every parent enabled.
  bool effectivelyEnabled() const;
  // Visible, every parent visible, each tab sheet above it the active page of its
  // page control, and the form showing.
  bool showing() const;
  // A kind that takes the focus, showing and effectively enabled.
  virtual bool canFocus() const;
  // Has the input focus (the active control of its form).
  bool focused() const;
  // Moves the focus here as the user would: the control losing the focus runs its
  // exit (which may abort, refocus itself, or redirect). Does nothing and returns
  // false when the control cannot take the focus; Abort and errors of the exit
  // handler propagate. True when the focus ended here.
  bool setFocus();

  // Kinds that take the focus (edits, check boxes, grids...). Labels, panels and
  // speed buttons do not.
  virtual bool acceptsFocus() const { return false; }

  NotifyEvent onClick;
  NotifyEvent onDblClick;
  NotifyEvent onEnter;
  NotifyEvent onExit;
  NotifyEvent onChange;
  KeyEvent onKeyDown;
  KeyPressEvent onKeyPress;

  // A renderer's (or a test's) observer of every change of state.
  int addChangeHook(ChangeHook hook);
  void removeChangeHook(int id);

  // ---- the user's actions, as the renderer and the script driver feed them in.
  // They run the same events a person would cause and may throw Abort or any
  // error of a handler; wrap them in dispatchEvent (interaction.h) at the top.

  // Click: a control that takes the focus gets it first; disabled controls ignore it.
  virtual void userClick();
  virtual void userDoubleClick();
  // Chooses an item, a tab or a page by its caption (radio groups, combos, pages).
  virtual void userChoose(std::string_view caption);
  // Makes a row (from 0) the current row of a grid.
  virtual void userSelectRow(int row);
  // Types text into a cell of the current grid row, or into a vertical-grid row.
  virtual void userSetCell(std::string_view column, std::string_view text);
  // Sets a check box as a click would.
  virtual void userSetChecked(bool checked);

  // A property as text, for scripted expectations: "text", "caption", "enabled",
  // "visible", "readonly", "focused", and what a kind adds ("checked", "item",
  // "rows", "page"). nullopt when the kind has no such property.
  virtual std::optional<std::string> propertyText(std::string_view property) const;

  // The column this control shows, for listings ("" when not data-aware).
  virtual std::string boundColumn() const { return {}; }

 protected:
  void changed(Property what);
  // Adds to the end of the text (typing at the end: no pass over what is there).
  void appendText(std::string_view more);

  // Focus transitions, run by the form.
  virtual void doEnter();
  // Leaving: commit pending input, then the exit handler. May throw.
  virtual void doExit();
  virtual void focusChanged(bool /*hasFocus*/) {}

  // Default handling of keys that no handler consumed.
  virtual void keyDownDefault(int& /*key*/, unsigned /*shift*/) {}
  virtual void keyPressDefault(char32_t& /*key*/) {}
  // Whether the control keeps Tab, Enter (for moving inside it) and arrows.
  virtual bool wantsTab() const { return false; }
  // A child control left this one (released or moved elsewhere).
  virtual void childRemoved(Control* /*child*/) {}

  void runNotify(const NotifyEvent& handler) {
    if (handler) handler(*this);
  }

 private:
  friend class Form;
  void addChild(Control* child);
  void removeChild(Control* child);

  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  bool visible_ = true;
  bool enabled_ = true;
  bool readOnly_ = false;
  std::string text_;
  std::string hint_;
  Color color_ = Color::Default;
  bool fontBold_ = false;
  Align align_ = Align::None;
  int width_ = 0;
  int height_ = 0;
  bool besidePrevious_ = false;
  int tabOrder_ = 0;
  bool tabStop_ = true;
  PopupMenu* popupMenu_ = nullptr;
  std::vector<std::pair<int, ChangeHook>> hooks_;
  int nextHookId_ = 1;
};

}  // namespace zavro::ui
