/*
 * Keeps a tree of Qt widgets in step with a form's controls. build binds the form to the top
 * widget, lays out its children and attaches the form's popup menu; make, used for each control,
 * builds the widget through makeWidget and plays the common and initial properties through the
 * control's binding. Each binding holds a change hook that leads to onHook, which reapplies
 * properties through applyCommon and the maker's sync, and schedules one full rebuild when
 * children change or a control is destroyed. User input goes through run; afterwards syncFocus
 * moves Qt's focus to the model's active control, and focusChanged turns a user's focus move into
 * a model request.
 */
#include "platform/ui/qt/renderer.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "platform/ui/form.h"
#include "platform/ui/interaction.h"
#include "platform/ui/menus.h"
#include "platform/ui/qt/simple_widgets.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {
namespace {

// Every property a freshly made widget takes from its control.
constexpr Property kInitial[] = {
    Property::Text,    Property::ReadOnly,   Property::Mask,       Property::Items,    Property::ItemIndex,
    Property::Checked, Property::Value,      Property::ActivePage, Property::Tabs,     Property::Columns,
    Property::Rows,    Property::CurrentRow, Property::Selection,  Property::Expanded,
};
// Widget property that marks a palette set from the model, so a later return to Color::Default can
// put the parent's palette back.
constexpr const char* kModelColored = "zavroModelColored";
constexpr Property kCommon[] = {Property::Visible, Property::Enabled, Property::Hint, Property::Font,
                                Property::Color};

}  // namespace

// A & followed by another character is dropped and that character is kept as it is; a trailing
// lone & is dropped. Example: "a&&b": at index 1 the & is skipped and the second & is copied,
// giving "a&b"; "Fim&" gives "Fim".
QString plainCaption(const std::string& caption) {
  QString in = qs(caption);
  QString out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == u'&' && i + 1 < in.size())
      ++i;
    else if (in[i] == u'&')
      continue;
    out += in[i];
  }
  return out;
}

// Default, and any colour not listed, gives an invalid QColor, which applyCommon takes as "no
// colour" and leaves the parent's palette.
QColor colorOf(Color color) {
  switch (color) {
    case Color::Window:
    case Color::White:
      return QColor(255, 255, 255);
    case Color::ButtonFace:
    case Color::Menu:
      return QColor(240, 240, 240);
    case Color::Navy:
      return QColor(0, 0, 128);
    case Color::Gray:
      return QColor(128, 128, 128);
    case Color::Default:
      break;
  }
  return {};
}

// The connection's receiver is context_, so it goes away with the Renderer and focusChanged is
// never called on a dead object.
Renderer::Renderer(Form& form, QWidget& top) : form_(form), top_(top), context_(std::make_unique<QObject>()) {
  QObject::connect(qApp, &QApplication::focusChanged, context_.get(),
                   [this](QWidget*, QWidget* now) { focusChanged(now); });
}

Renderer::~Renderer() {
  detach();
}

void Renderer::detach() {
  // Detaching twice does nothing; after it onHook, run's focus sync and every pending timer stop
  // early.
  if (detached_) return;
  detached_ = true;
  for (auto& [control, binding] : bindings_) unhook(binding);
  bindings_.clear();
  byWidget_.clear();
  accessKeys_ = {};
}

void Renderer::build() {
  Binding& self = bind(form_, &top_, nullptr);
  // The form's own window is shown and hidden by its window, not by applyCommon.
  self.containerManagesVisibility = true;
  self.sync = [this](Property p) {
    if (p == Property::Text) top_.setWindowTitle(qs(form_.caption()));
  };
  // Called once here so the window title shows the current caption.
  self.sync(Property::Text);
  layoutChildren(form_, &top_);
  attachPopupMenu(&top_, [this] { return form_.popupMenu(); });
}

// Unlike detach, detached_ stays false, so build can bind everything again afterwards.
void Renderer::clearWidgets() {
  for (auto& [control, binding] : bindings_) unhook(binding);
  bindings_.clear();
  byWidget_.clear();
  accessKeys_ = {};
  // Widgets of the old build go once the current event has finished.
  for (QObject* child : top_.children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) {
      // Hidden at once so the old widgets do not show until deleteLater removes them.
      w->hide();
      w->deleteLater();
    }
  // A widget takes only one layout, so the old one goes before build lays out the new tree.
  delete top_.layout();
}

void Renderer::scheduleRebuild() {
  // rebuildPending_ folds any number of changes in one turn into a single rebuild; while it is
  // set, syncFocus and focusChanged leave the stale widgets alone.
  if (rebuildPending_ || detached_) return;
  rebuildPending_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    rebuildPending_ = false;
    if (detached_) return;
    clearWidgets();
    build();
    syncFocus();
  });
}

void Renderer::unhook(Binding& b) {
  // A null control marks a binding already unhooked, so unhooking twice is harmless.
  if (!b.control) return;
  b.control->removeChangeHook(b.hookId);
  if (b.release) b.release();
  b.control = nullptr;
}

Binding& Renderer::bind(Control& control, QWidget* outer, QWidget* focus) {
  // Binding a control again unhooks and resets its earlier binding, so a control never has two
  // change hooks from this renderer.
  Binding& b = bindings_[&control];
  unhook(b);
  b = Binding{};
  b.control = &control;
  b.outer = outer;
  b.focus = focus;
  b.hookId = control.addChangeHook([this](Control& c, Property p) { onHook(c, p); });
  if (outer) byWidget_[outer] = &control;
  if (focus) byWidget_[focus] = &control;
  return b;
}

QWidget* Renderer::widgetOf(const Control& control) const {
  auto it = bindings_.find(&control);
  return it == bindings_.end() ? nullptr : it->second.outer.data();
}

QWidget* Renderer::focusWidgetOf(const Control& control) const {
  auto it = bindings_.find(&control);
  return it == bindings_.end() ? nullptr : it->second.focus.data();
}

QWidget* Renderer::make(Control& control, QWidget* parent) {
  QWidget* widget = makeWidget(*this, control, parent);
  auto it = bindings_.find(&control);
  if (it != bindings_.end()) {
    Binding& b = it->second;
    // After the maker, common properties go first and then every kInitial property through the
    // maker's sync, so the widget starts with the model's state.
    for (Property p : kCommon) applyCommon(b, p);
    if (b.sync)
      for (Property p : kInitial) b.sync(p);
    if (control.popupMenu() && b.outer) {
      Control* c = &control;
      // The popup menu goes on the focus widget when there is one, otherwise on the outer widget;
      // the menu is looked up at each request.
      attachPopupMenu(b.focus ? b.focus.data() : b.outer.data(), [c] { return c->popupMenu(); });
    }
  }
  return widget;
}

void Renderer::onHook(Control& control, Property what) {
  if (detached_) return;
  auto it = bindings_.find(&control);
  if (it == bindings_.end()) return;
  // The binding is dropped without unhooking since the control is going away; a destroyed child
  // reshapes the tree, but the form's own destruction needs no rebuild.
  if (what == Property::Destroyed) {
    if (it->second.outer) byWidget_.erase(it->second.outer.data());
    if (it->second.focus) byWidget_.erase(it->second.focus.data());
    bindings_.erase(it);
    if (&control != &form_) scheduleRebuild();
    return;
  }
  if (what == Property::Children) {
    scheduleRebuild();
    return;
  }
  Binding& b = it->second;
  applyCommon(b, what);
  if (b.sync) b.sync(what);
  // A focus change made during a dispatch is left to run, which syncs the focus once the action
  // returns.
  if (what == Property::Focus && !dispatching()) syncFocus();
}

void Renderer::applyCommon(Binding& b, Property what) {
  QWidget* w = b.outer.data();
  if (!w || !b.control) return;
  Control& c = *b.control;
  switch (what) {
    case Property::Visible:
      if (!b.containerManagesVisibility) w->setVisible(c.visible());
      break;
    case Property::Enabled:
      (b.enableTarget ? b.enableTarget.data() : w)->setEnabled(c.enabled());
      break;
    case Property::Hint:
      w->setToolTip(qs(c.hint()));
      break;
    case Property::Font: {
      // A widget that is bold by its kind (toolbar buttons) stays bold.
      QFont f = w->font();
      f.setBold(c.fontBold() || w->property(kBoldByKind).toBool());
      w->setFont(f);
      break;
    }
    case Property::Color: {
      // The widget's own colours stay until the model gives it one.
      if (c.color() == Color::Default && !w->property(kModelColored).toBool()) break;
      w->setProperty(kModelColored, c.color() != Color::Default);
      QColor color = colorOf(c.color());
      QPalette pal = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette();
      bool textOnly = qobject_cast<QLabel*>(w) || qobject_cast<QToolButton*>(w);
      // Navy on a label or tool button colours only the text; any other valid colour fills the
      // background, and text-only widgets are not filled.
      if (color.isValid() && textOnly && c.color() == Color::Navy) {
        pal.setColor(QPalette::WindowText, color);
        pal.setColor(QPalette::ButtonText, color);
      } else if (color.isValid()) {
        pal.setColor(QPalette::Window, color);
        pal.setColor(QPalette::Base, color);
        w->setAutoFillBackground(!textOnly);
      }
      w->setPalette(pal);
      break;
    }
    default:
      break;
  }
}

void Renderer::attachPopupMenu(QWidget* widget, const std::function<PopupMenu*()>& menuOf) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu is rebuilt from the model's items at each request; hidden items are skipped, the
  // shortcut follows a tab, and the chosen item is clicked through run.
  QObject::connect(widget, &QWidget::customContextMenuRequested, context_.get(),
                   [this, widget, menuOf](QPoint pos) {
                     PopupMenu* model = menuOf();
                     if (!model || detached_) return;
                     QMenu menu;
                     std::vector<std::pair<QAction*, MenuItem*>> actions;
                     for (MenuItem* item : model->items()) {
                       if (!item->visible()) continue;
                       if (item->isSeparator()) {
                         menu.addSeparator();
                         continue;
                       }
                       QString text = qs(item->caption());
                       if (!item->shortCut().empty()) text += u'\t' + qs(shortCutText(item->shortCut()));
                       QAction* action = menu.addAction(text);
                       action->setEnabled(item->enabled());
                       actions.emplace_back(action, item);
                     }
                     QAction* chosen = menu.exec(widget->mapToGlobal(pos));
                     for (auto& [action, item] : actions)
                       if (action == chosen) run([item] { return user::click(*item); });
                   });
}

bool Renderer::run(const std::function<bool()>& action) {
  bool ok = false;
  // dispatching_ is a counter, so nested runs work; an exception leaves ok false after being
  // logged.
  ++dispatching_;
  try {
    ok = action();
  } catch (const std::exception& e) {
    // Only failures of the interaction itself get here; never let them cross Qt.
    qWarning("zavro: %s", e.what());
  }
  --dispatching_;
  // After the action, the focus goes to wherever the model now says, unless the action detached
  // this renderer.
  if (!detached_) syncFocus();
  return ok;
}

void Renderer::syncFocus() {
  // No focus moves while detached, draw-only, hidden or awaiting a rebuild, since the widgets may
  // not match the model.
  if (detached_ || drawOnly_ || !form_.isShowing() || rebuildPending_) return;
  Control* active = form_.activeControl();
  QWidget* target = active ? focusWidgetOf(*active) : nullptr;
  QWidget* current = QApplication::focusWidget();
  if (!target) {
    // With no active control, focus inside this window is parked on the top widget so no stale
    // field keeps it.
    if (current && current->window() == &top_) top_.setFocus(Qt::OtherFocusReason);
    return;
  }
  // Focus already on the target or inside it (a composite widget) is left where it is.
  if (current == target || (current && target->isAncestorOf(current))) return;
  target->setFocus(Qt::OtherFocusReason);
}

Control* Renderer::controlAt(QWidget* widget) const {
  // Walks up from the widget to the top widget (excluded) and returns the first control whose
  // binding has a focus widget, so focus inside a label's area or a plain frame reaches the field
  // that holds it.
  for (QWidget* w = widget; w && w != &top_; w = w->parentWidget()) {
    auto it = byWidget_.find(w);
    if (it == byWidget_.end()) continue;
    auto binding = bindings_.find(it->second);
    if (binding != bindings_.end() && binding->second.focus) return it->second;
  }
  return nullptr;
}

void Renderer::focusChanged(QWidget* now) {
  // Ignores focus changes caused by our own dispatch, those in other windows, and those made while
  // the widgets are stale.
  if (detached_ || drawOnly_ || dispatching() || !now || now->window() != &top_ || rebuildPending_) return;
  Control* control = controlAt(now);
  if (control == form_.activeControl()) return;
  // The user moved the focus (a click): the model runs the exits and decides where
  // it ends, once Qt has finished its own focus change.
  QTimer::singleShot(0, context_.get(), [this, now = QPointer<QWidget>(now)] {
    // The QPointer guards against the widget being deleted before the timer fires.
    if (detached_ || !now) return;
    Control* target = controlAt(now);
    // If the model already has that control active, or the widget maps to none, the focus is put
    // back where the model says.
    if (target && target != form_.activeControl())
      run([target] { return user::focus(*target); });
    else
      syncFocus();
  });
}

}  // namespace zavro::ui::qt
