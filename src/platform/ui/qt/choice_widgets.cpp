// Check boxes, radio groups, loose radio buttons and combo boxes. A click or a
// choice goes to the model (which focuses first and may veto); the widget then
// shows the model's state again, so a vetoed click leaves it as it was.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/qt/key_input.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {
namespace {

// Grayed is shown as Qt's partial state; Unchecked, and any value the switch does not match,
// leaves the switch and ends as Qt::Unchecked.
Qt::CheckState qtState(CheckState s) {
  switch (s) {
    case CheckState::Checked:
      return Qt::Checked;
    case CheckState::Grayed:
      return Qt::PartiallyChecked;
    case CheckState::Unchecked:
      break;
  }
  return Qt::Unchecked;
}

// Keyboard focus comes from the model only; keys then go to the model.
void takeFocusFromModel(Renderer& r, Control& c, QWidget* w) {
  w->setFocusPolicy(Qt::NoFocus);
  new KeyInput(r, c, *w);
}

// The list is cleared first, so a refill replaces the items instead of appending them; callers
// hold a signal blocker around it because clearing also moves the current index.
void fillCombo(QComboBox* combo, const std::vector<std::string>& items) {
  combo->clear();
  for (const std::string& item : items) combo->addItem(qs(item));
}

}  // namespace

QWidget* makeCheckBox(Renderer& r, Control& c, QWidget* parent) {
  auto& box = dynamic_cast<CheckBox&>(c);
  auto* widget = new QCheckBox(parent);
  // Tristate lets the widget show the Grayed state; a click does not decide the state itself,
  // since the handler below sets whatever state the model reports after the click.
  widget->setTristate(true);
  takeFocusFromModel(r, c, widget);
  Binding& b = r.bind(c, widget, widget);
  b.sync = [widget, &box](Property p) {
    if (p == Property::Text) widget->setText(qs(box.caption()));
    // RightToLeft puts the check indicator after the text, which is how a caption on the left side
    // is shown.
    if (p == Property::Text || p == Property::Layout)
      widget->setLayoutDirection(box.captionSide() == CaptionSide::Left ? Qt::RightToLeft : Qt::LeftToRight);
    if (p == Property::Checked || p == Property::Value || p == Property::Text) {
      // The blocker stops the state change from emitting the widget's own change signals while the
      // model's state is copied in.
      QSignalBlocker block(widget);
      widget->setCheckState(qtState(box.state()));
    }
  };
  // By the time clicked fires, Qt has already toggled the box. The handler ignores clicks on a
  // widget the renderer no longer maps to this box, lets the model handle the click, then copies
  // the model's state back, which undoes Qt's toggle when the model vetoed it. The second widgetOf
  // check is there because running the model's click can leave the box bound to another widget.
  QObject::connect(widget, &QCheckBox::clicked, widget, [&r, &box, widget] {
    if (r.widgetOf(box) != widget) return;
    r.run([&box] { return user::click(box); });
    if (r.widgetOf(box) == widget) {
      QSignalBlocker block(widget);
      widget->setCheckState(qtState(box.state()));
    }
  });
  return widget;
}

QWidget* makeRadioGroup(Renderer& r, Control& c, QWidget* parent) {
  auto& group = dynamic_cast<RadioGroup&>(c);
  auto* box = new QGroupBox(parent);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setHorizontalSpacing(16);
  auto* buttons = new QButtonGroup(box);
  takeFocusFromModel(r, c, box);
  // Button ids equal item positions, so the model's item index picks the button directly. When no
  // button has that id (for example -1), an exclusive group will not let its checked button be
  // unchecked, so exclusivity is turned off, every button is cleared, and exclusivity is turned
  // back on.
  auto showIndex = [buttons, &group] {
    QSignalBlocker block(buttons);
    int index = group.itemIndex();
    if (QAbstractButton* chosen = buttons->button(index)) {
      chosen->setChecked(true);
      return;
    }
    buttons->setExclusive(false);
    for (QAbstractButton* button : buttons->buttons()) button->setChecked(false);
    buttons->setExclusive(true);
  };
  auto rebuild = [box, layout, buttons, &group, showIndex] {
    for (QAbstractButton* button : buttons->buttons()) {
      buttons->removeButton(button);
      delete button;
    }
    const auto& items = group.items();
    // A column count below 1 is treated as 1. perColumn is the rounded-up share: 7 items in 3
    // columns gives 3 per column, so item 4 lands at row 1, column 1 and item 6 at row 0, column
    // 2.
    int columns = std::max(1, group.columns());
    int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      auto* button = new QRadioButton(qs(items[static_cast<std::size_t>(i)]), box);
      button->setFocusPolicy(Qt::NoFocus);
      buttons->addButton(button, i);
      // Items fill the first column top to bottom, then the next.
      layout->addWidget(button, perColumn ? i % perColumn : 0, perColumn ? i / perColumn : 0);
    }
    showIndex();
  };
  Binding& b = r.bind(c, box, box);
  b.sync = [box, &group, rebuild, showIndex](Property p) {
    if (p == Property::Text) box->setTitle(qs(group.caption()));
    // rebuild ends with showIndex, so the new buttons already show the model's choice.
    if (p == Property::Items) rebuild();
    if (p == Property::ItemIndex || p == Property::Value) showIndex();
  };
  QObject::connect(buttons, &QButtonGroup::idClicked, box, [&r, &group, box, showIndex](int id) {
    if (r.widgetOf(group) != box) return;
    // The clicked id is checked against the model's current item count before it is used to look
    // up the caption.
    if (id < 0 || id >= static_cast<int>(group.items().size())) return;
    std::string caption = group.items()[static_cast<std::size_t>(id)];
    r.run([&group, caption] { return user::choose(group, caption); });
    if (r.widgetOf(group) == box) showIndex();
  });
  return box;
}

QWidget* makeRadioButton(Renderer& r, Control& c, QWidget* parent) {
  auto& radio = dynamic_cast<RadioButton&>(c);
  auto* widget = new QRadioButton(parent);
  widget->setAutoExclusive(false);  // the model unchecks the siblings
  takeFocusFromModel(r, c, widget);
  Binding& b = r.bind(c, widget, widget);
  auto show = [widget, &radio] {
    QSignalBlocker block(widget);
    widget->setChecked(radio.checked());
  };
  b.sync = [widget, &radio, show](Property p) {
    if (p == Property::Text) widget->setText(qs(radio.caption()));
    if (p == Property::Checked || p == Property::Text) show();
  };
  // With auto-exclusion off, Qt toggles only this button; show then puts back the model's checked
  // value, whether the model accepted or vetoed the click.
  QObject::connect(widget, &QRadioButton::clicked, widget, [&r, &radio, widget, show] {
    if (r.widgetOf(radio) != widget) return;
    r.run([&radio] { return user::click(radio); });
    if (r.widgetOf(radio) == widget) show();
  });
  return widget;
}

QWidget* makeComboBox(Renderer& r, Control& c, QWidget* parent) {
  auto& model = dynamic_cast<ComboBox&>(c);
  auto* combo = new QComboBox(parent);
  takeFocusFromModel(r, c, combo);
  auto show = [combo, &model] {
    QSignalBlocker block(combo);
    // An itemIndex of -1 leaves no item current, and QComboBox then shows the placeholder, so the
    // model's text stays visible even when it matches no item.
    combo->setCurrentIndex(model.itemIndex());
    combo->setPlaceholderText(qs(model.text()));
  };
  Binding& b = r.bind(c, combo, combo);
  b.sync = [combo, &model, show](Property p) {
    // The list is refilled before show runs, so the index is applied to the new items.
    if (p == Property::Items) {
      QSignalBlocker block(combo);
      fillCombo(combo, model.items());
    }
    if (p == Property::Items || p == Property::ItemIndex || p == Property::Text) show();
  };
  QObject::connect(combo, &QComboBox::activated, combo, [&r, &model, combo, show](int index) {
    if (r.widgetOf(model) != combo) return;
    // An index outside the model's items skips the model call, but show still restores the model's
    // choice.
    if (index >= 0 && index < static_cast<int>(model.items().size())) {
      std::string caption = model.items()[static_cast<std::size_t>(index)];
      r.run([&model, caption] { return user::choose(model, caption); });
    }
    if (r.widgetOf(model) == combo) show();
  });
  return combo;
}

QWidget* makeLookupComboBox(Renderer& r, Control& c, QWidget* parent) {
  auto& model = dynamic_cast<LookupComboBox&>(c);
  auto* combo = new QComboBox(parent);
  takeFocusFromModel(r, c, combo);
  // The list comes from the list dataset; the key's text shows even when the list
  // is closed or does not hold it.
  auto show = [combo, &model] {
    QSignalBlocker block(combo);
    fillCombo(combo, model.listItems());
    QString text = qs(model.listText());
    // The current item is found by exact text match; when the list lacks the text, the index is -1
    // and the placeholder shows it.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    combo->setPlaceholderText(text);
  };
  Binding& b = r.bind(c, combo, combo);
  b.sync = [show](Property p) {
    if (p == Property::Text || p == Property::Value || p == Property::Items || p == Property::ItemIndex)
      show();
  };
  QObject::connect(combo, &QComboBox::activated, combo, [&r, &model, combo, show](int index) {
    if (r.widgetOf(model) != combo) return;
    // The chosen caption is read from the widget's own item text, not from the model's list.
    std::string caption = ss(combo->itemText(index));
    r.run([&model, caption] { return user::choose(model, caption); });
    if (r.widgetOf(model) == combo) show();
  });
  return combo;
}

}  // namespace zavro::ui::qt
