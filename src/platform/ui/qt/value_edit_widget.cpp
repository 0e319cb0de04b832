// Date, time and spin edits as date, time and spin-box widgets. The model edit
// keeps the text: each change the user makes in the widget is typed into it (its
// rules apply and the field is written when the edit is left, as for any edit),
// and keys with a code of their own go through the model's key pipeline.

#include <QAbstractSpinBox>
#include <memory>

#include "platform/ui/edits.h"
#include "platform/ui/qt/key_input.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/qt/value_widgets.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {
namespace {

std::optional<ValueWidgetKind> widgetKindOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::Date:
      return ValueWidgetKind::Date;
    case ValueKind::Time:
      return ValueWidgetKind::Time;
    case ValueKind::Spin:
      return ValueWidgetKind::Integer;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool hasValueWidget(const Control& c) {
  auto* edit = dynamic_cast<const ValueEdit*>(&c);
  return edit && widgetKindOf(edit->kind()).has_value();
}

QWidget* makeValueEdit(Renderer& r, Control& c, QWidget* parent) {
  auto& edit = dynamic_cast<ValueEdit&>(c);
  QWidget* widget =
      makeValueWidget(*widgetKindOf(edit.kind()), parent, limitsOf(edit.minValue, edit.maxValue));
  auto* box = static_cast<QAbstractSpinBox*>(widget);
  box->setFocusPolicy(Qt::ClickFocus);  // Tab is the model's
  new KeyInput(r, c, *box, KeyInput::WidgetEdits);
  Binding& b = r.bind(c, box, box);
  auto show = [box, &edit] {
    if (modelText(box) != edit.text()) showModelText(box, edit.text());
    box->setReadOnly(edit.isReadOnlyNow());
  };
  b.sync = [show, box, &edit](Property p) {
    if (p == Property::Mask) setValueLimits(box, limitsOf(edit.minValue, edit.maxValue));
    if (p == Property::Text || p == Property::Value || p == Property::ReadOnly || p == Property::Mask) show();
  };
  onUserChange(box, box, [&r, &edit, box, show] {
    if (r.widgetOf(edit) != box) return;
    std::string text = modelText(box);
    r.run([&edit, text] { return user::typeText(edit, text); });
    // The model's rules may have refused or changed what was typed.
    if (r.widgetOf(edit) == box) show();
  });
  return box;
}

}  // namespace zavro::ui::qt
