#include "platform/ui/control.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/form.h"
#include "platform/ui/interaction.h"
#include "platform/ui/pages.h"

namespace zavro::ui {

const char* propertyName(Property p) {
  static const char* const names[] = {
      "text",      "enabled",    "visible",  "readonly", "color",    "hint",       "font",
      "layout",    "taborder",   "children", "focus",    "checked",  "items",      "itemindex",
      "value",     "activepage", "tabs",     "columns",  "rows",     "currentrow", "currentcolumn",
      "selection", "mask",       "showing",  "expanded", "destroyed"};
  return names[static_cast<int>(p)];
}

Control::Control(std::string className, Control* parent, std::string name)
    : Component(std::move(className), std::move(name)) {
  if (parent) parent->addChild(this);
}

Control::~Control() {
  changed(Property::Destroyed);
  if (Form* f = form()) f->forgetControl(this);
  for (Control* child : children_) child->parent_ = nullptr;
  children_.clear();
  if (parent_) parent_->removeChild(this);
}

void Control::addChild(Control* child) {
  child->parent_ = this;
  child->tabOrder_ = static_cast<int>(children_.size());
  children_.push_back(child);
  changed(Property::Children);
}

void Control::removeChild(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
  child->parent_ = nullptr;
  childRemoved(child);
  changed(Property::Children);
}

void Control::setParent(Control* parent) {
  if (parent == parent_) return;
  for (Control* p = parent; p; p = p->parent_)
    if (p == this) throw std::logic_error("a control cannot be its own parent: " + name());
  if (parent_) parent_->removeChild(this);
  if (parent) parent->addChild(this);
}

Form* Control::form() const {
  const Control* top = this;
  while (top->parent_) top = top->parent_;
  return dynamic_cast<Form*>(const_cast<Control*>(top));
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed(Property::Visible);
  if (Form* f = form(); f && f != this) f->updateSheetShows();
}

void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  changed(Property::Enabled);
}

void Control::setReadOnly(bool r) {
  if (r == readOnly_) return;
  readOnly_ = r;
  changed(Property::ReadOnly);
}

void Control::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed(Property::Text);
}

void Control::appendText(std::string_view more) {
  if (more.empty()) return;
  text_ += more;
  changed(Property::Text);
}

void Control::setHint(std::string hint) {
  if (hint == hint_) return;
  hint_ = std::move(hint);
  changed(Property::Hint);
}

void Control::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  changed(Property::Color);
}

void Control::setFontBold(bool bold) {
  if (bold == fontBold_) return;
  fontBold_ = bold;
  changed(Property::Font);
}

void Control::setAlign(Align a) {
  if (a == align_) return;
  align_ = a;
  changed(Property::Layout);
}

void Control::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  changed(Property::Layout);
}

void Control::setBesidePrevious(bool beside) {
  if (beside == besidePrevious_) return;
  besidePrevious_ = beside;
  changed(Property::Layout);
}

void Control::setTabOrder(int order) {
  tabOrder_ = order;
  changed(Property::TabOrder);
}

void Control::setTabStop(bool s) {
  tabStop_ = s;
  changed(Property::TabOrder);
}

void Control::setPopupMenu(PopupMenu* menu) {
  popupMenu_ = menu;
}

bool Control::effectivelyEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

bool Control::showing() const {
  const Control* c = this;
  for (; c; c = c->parent_) {
    if (!c->visible_) return false;
    if (auto* sheet = dynamic_cast<const TabSheet*>(c)) {
      if (c->parent_ && sheet->pageControl().activePage() != sheet) return false;
    }
    if (!c->parent_) break;
  }
  auto* f = dynamic_cast<const Form*>(c);
  return f && f->isShowing();
}

bool Control::canFocus() const {
  return acceptsFocus() && showing() && effectivelyEnabled();
}

bool Control::focused() const {
  Form* f = form();
  return f && f->isShowing() && f->activeControl() == this;
}

bool Control::setFocus() {
  if (!canFocus()) return false;
  Form* f = form();
  f->moveFocus(this);
  return f->activeControl() == this;
}

int Control::addChangeHook(ChangeHook hook) {
  hooks_.emplace_back(nextHookId_, std::move(hook));
  return nextHookId_++;
}

void Control::removeChangeHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const auto& h) { return h.first == id; }),
               hooks_.end());
}

void Control::changed(Property what) {
  if (hooks_.empty()) return;
  auto hooks = hooks_;  // a hook may remove itself
  for (auto& [id, hook] : hooks) hook(*this, what);
}

void Control::doEnter() {
  runNotify(onEnter);
}

void Control::doExit() {
  runNotify(onExit);
}

void Control::userClick() {
  if (!effectivelyEnabled() || !showing()) return;
  if (acceptsFocus() && !setFocus()) return;
  runNotify(onClick);
}

void Control::userDoubleClick() {
  if (!effectivelyEnabled() || !showing()) return;
  if (acceptsFocus() && !setFocus()) return;
  runNotify(onDblClick);
}

void Control::userChoose(std::string_view) {
  throw InteractionError(name() + " (" + className() + ") has no items to choose from");
}

void Control::userSelectRow(int) {
  throw InteractionError(name() + " (" + className() + ") has no rows");
}

void Control::userSetCell(std::string_view, std::string_view) {
  throw InteractionError(name() + " (" + className() + ") has no cells");
}

void Control::userSetChecked(bool) {
  throw InteractionError(name() + " (" + className() + ") cannot be checked");
}

std::optional<std::string> Control::propertyText(std::string_view property) const {
  auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  if (property == "text" || property == "caption") return text_;
  if (property == "enabled") return flag(effectivelyEnabled());
  if (property == "visible") {
    // Visible up the parent chain; a page that is not selected still counts as visible.
    for (const Control* c = this; c; c = c->parent_)
      if (!c->visible_ && !dynamic_cast<const Form*>(c)) return flag(false);
    return flag(true);
  }
  if (property == "readonly") return flag(readOnly_);
  if (property == "focused") return flag(focused());
  if (property == "hint") return hint_;
  return std::nullopt;
}

}  // namespace zavro::ui
