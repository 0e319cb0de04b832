#pragma once
// Inside the Qt rendering: one Renderer per form window builds a widget for every
// control of the model, follows each control's change hook to keep the widget in
// step, and feeds what the user does back into the model through the event
// dispatcher. The model decides everything; after every input the widgets and the
// keyboard focus are brought back to what the model says.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/qt/access_keys.h"

class QObject;

namespace zavro::ui {
class Form;
class PopupMenu;
}  // namespace zavro::ui

namespace zavro::ui::qt {

inline QString qs(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string ss(const QString& s) {
  QByteArray b = s.toUtf8();
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}
// A caption without its accelerator marks ("&Novo" -> "Novo", "&&" -> "&").
QString plainCaption(const std::string& caption);

// How one control is shown: its outer widget (placed in the parent's layout), the
// widget that takes the keyboard focus, and how the widget follows a change.
struct Binding {
  Control* control = nullptr;
  QPointer<QWidget> outer;
  QPointer<QWidget> focus;
  std::function<void(Property)> sync;
  int hookId = 0;
  // The outer widget's visibility is handled by the container (tab sheets).
  bool containerManagesVisibility = false;
  // Enabled state is applied to this widget instead of the outer one.
  QPointer<QWidget> enableTarget;
  // Undoes what the maker attached to the control besides the change hook.
  std::function<void()> release;
};

class Renderer {
 public:
  Renderer(Form& form, QWidget& top);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  Form& form() const { return form_; }
  QWidget& top() const { return top_; }

  // Builds the widgets of every control into the top widget.
  void build();
  // A renderer that only draws (a PNG of a form) never takes the keyboard focus.
  void setDrawOnly(bool drawOnly) { drawOnly_ = drawOnly; }
  // Stops following the model: removes every change hook.
  void detach();
  bool detached() const { return detached_; }

  // The widget of a control (nullptr when it has none).
  QWidget* widgetOf(const Control& control) const;
  QWidget* focusWidgetOf(const Control& control) const;

  // ---- for the widget makers
  // Registers the widget of a control and starts following its change hook; the
  // caller sets `sync` and may call it once to show the current state.
  Binding& bind(Control& control, QWidget* outer, QWidget* focus);
  // Makes the widget of a control (and of the controls inside it).
  QWidget* make(Control& control, QWidget* parent);
  // Lays out the children of a container control inside `host`.
  void layoutChildren(Control& container, QWidget* host);
  // The access keys that caption labels give their fields in this window.
  AccessKeys& accessKeys() { return accessKeys_; }
  // Shows a popup menu for the control on right click.
  void attachPopupMenu(QWidget* widget, const std::function<PopupMenu*()>& menu);

  // Runs a user's action through the event dispatcher, then brings the keyboard
  // focus to the model's active control. False when the action did not complete.
  bool run(const std::function<bool()>& action);
  bool dispatching() const { return dispatching_ > 0; }
  // Gives the Qt focus to the widget of the model's active control.
  void syncFocus();
  // Rebuilds every widget on the next turn of the event loop (children changed).
  void scheduleRebuild();

 private:
  void onHook(Control& control, Property what);
  void applyCommon(Binding& binding, Property what);
  void focusChanged(QWidget* now);
  // The control whose focus widget is `widget` or holds it.
  Control* controlAt(QWidget* widget) const;
  void clearWidgets();
  void unhook(Binding& binding);

  Form& form_;
  QWidget& top_;
  std::map<const Control*, Binding> bindings_;
  std::map<const QWidget*, Control*> byWidget_;
  AccessKeys accessKeys_;
  std::unique_ptr<QObject> context_;  // owner of connections and timers
  int dispatching_ = 0;
  bool detached_ = false;
  bool rebuildPending_ = false;
  bool drawOnly_ = false;
};

// The widget makers of each kind (one mechanism per kind, chosen by a table).
using Maker = QWidget* (*)(Renderer& r, Control& c, QWidget* parent);
QWidget* makeEdit(Renderer& r, Control& c, QWidget* parent);
QWidget* makeMemo(Renderer& r, Control& c, QWidget* parent);
// Date, time and spin edits (hasValueWidget) as date, time and spin boxes.
bool hasValueWidget(const Control& c);
QWidget* makeValueEdit(Renderer& r, Control& c, QWidget* parent);
QWidget* makeDbGrid(Renderer& r, Control& c, QWidget* parent);
QWidget* makeDataGrid(Renderer& r, Control& c, QWidget* parent);
QWidget* makeVerticalGrid(Renderer& r, Control& c, QWidget* parent);
QWidget* makePageControl(Renderer& r, Control& c, QWidget* parent);
QWidget* makeTabControl(Renderer& r, Control& c, QWidget* parent);
QWidget* makeCheckBox(Renderer& r, Control& c, QWidget* parent);
QWidget* makeRadioGroup(Renderer& r, Control& c, QWidget* parent);
QWidget* makeRadioButton(Renderer& r, Control& c, QWidget* parent);
QWidget* makeComboBox(Renderer& r, Control& c, QWidget* parent);
QWidget* makeLookupComboBox(Renderer& r, Control& c, QWidget* parent);

// Widget property: the widget is bold by its kind, whatever the model's font says.
constexpr const char* kBoldByKind = "zavroBoldByKind";

// Colours the model names, as the screen shows them.
QColor colorOf(Color color);

}  // namespace zavro::ui::qt
