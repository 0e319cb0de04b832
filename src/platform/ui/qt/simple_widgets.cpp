/*
 * Turns model controls into Qt widgets: makeWidget walks the kKinds table in order and calls the
 * first maker whose test matches the control, falling back to a plain frame. Each maker creates
 * its widget under the given parent, registers it with Renderer::bind and installs a sync callback
 * that copies the properties it cares about; Renderer::make then plays the initial properties
 * through that callback. Click handlers first check that the widget is still the one bound to the
 * control, so a widget left over from an old build does nothing, and then pass the click to the
 * model through Renderer::run.
 */
#include "platform/ui/qt/simple_widgets.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/grids.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "platform/ui/qt/access_keys.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/user_input.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::ui::qt {
namespace {

QWidget* makeLabel(Renderer& r, Control& c, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  // No focus widget, so a label never takes the model's focus and controlAt walks past it.
  Binding& b = r.bind(c, label, nullptr);
  b.sync = [label, &c](Property p) {
    if (p == Property::Text || p == Property::Value)
      label->setText(captionWithAccessKey(c.caption(), label->property(kAccessKey).value<QChar>()));
  };
  return label;
}

QWidget* makeSpeedButton(Renderer& r, Control& c, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  // A speed button never takes the keyboard focus and is bound with no focus widget.
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bool inToolbar = dynamic_cast<Toolbar*>(c.parent()) != nullptr;
  if (inToolbar) {
    // Toolbar buttons: caption in bold navy, a comfortable fixed height.
    button->setProperty(kBoldByKind, true);
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(pal);
    // The palette set here is overwritten by applyCommon only when the model gives the button a
    // colour.
    button->setMinimumSize(76, 30);
  }
  Binding& b = r.bind(c, button, nullptr);
  b.sync = [button, &c](Property p) {
    if (p != Property::Text) return;
    // A glyph-only lookup button beside an edit shows an ellipsis instead.
    button->setText(c.caption().empty() ? QStringLiteral("…") : qs(c.caption()));
  };
  QObject::connect(button, &QToolButton::clicked, button, [&r, &c, button] {
    // A click from a widget no longer bound to the control, such as one from a build being
    // deleted, is ignored.
    if (r.widgetOf(c) == button) r.run([&c] { return user::click(c); });
  });
  return button;
}

QWidget* makeButton(Renderer& r, Control& c, QWidget* parent) {
  auto* button = new QPushButton(parent);
  // The model moves the focus when it clicks; Qt must not move it first.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  // The button is its own focus widget, so controlAt maps focus on it to the button's control.
  Binding& b = r.bind(c, button, button);
  b.sync = [button, &c](Property p) {
    if (p == Property::Text) button->setText(qs(c.caption()));
  };
  QObject::connect(button, &QPushButton::clicked, button, [&r, &c, button] {
    if (r.widgetOf(c) == button) r.run([&c] { return user::click(c); });
  });
  return button;
}

QWidget* makeContainer(Renderer& r, Control& c, QWidget* parent) {
  auto* frame = new QFrame(parent);
  // Bound first without sync; an empty panel is bound again below, and that second bind replaces
  // this one.
  r.bind(c, frame, nullptr);
  if (!c.controls().empty()) {
    r.layoutChildren(c, frame);
    return frame;
  }
  // An empty panel shows its caption centred, like a status strip.
  auto* layout = new QHBoxLayout(frame);
  layout->setContentsMargins(4, 2, 4, 2);
  auto* label = new QLabel(frame);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  r.bind(c, frame, nullptr).sync = [label, &c](Property p) {
    if (p == Property::Text) label->setText(plainCaption(c.caption()));
  };
  // A caption-less panel 1 to 6 pixels high keeps that exact height as a thin strip. Example:
  // height 4 gives a 4-pixel frame; height 0 or 10 leaves the height free.
  if (c.caption().empty() && (c.height() > 0 && c.height() <= 6)) frame->setFixedHeight(c.height());
  return frame;
}

QWidget* makeGroupBox(Renderer& r, Control& c, QWidget* parent) {
  auto* box = new QGroupBox(parent);
  Binding& b = r.bind(c, box, nullptr);
  b.sync = [box, &c](Property p) {
    if (p == Property::Text) box->setTitle(qs(c.caption()));
  };
  r.layoutChildren(c, box);
  return box;
}

QWidget* makeToolbar(Renderer& r, Control& c, QWidget* parent) {
  auto* bar = new QFrame(parent);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  // Children are made in model order without layoutChildren, and the final stretch packs them to
  // the left.
  for (Control* child : c.controls()) layout->addWidget(r.make(*child, bar));
  layout->addStretch(1);
  Binding& b = r.bind(c, bar, nullptr);
  b.sync = [&r](Property p) {
    // A change of order or layout is followed by rebuilding the whole form.
    if (p == Property::Layout || p == Property::TabOrder) r.scheduleRebuild();
  };
  return bar;
}

QWidget* makeLine(Renderer& r, Control& c, QWidget* parent) {
  auto* line = new QFrame(parent);
  // Example: a 2×20 bevel becomes a vertical line, a 20×2 one or one of width 0 a horizontal line;
  // a tool separator is always vertical.
  bool vertical = dynamic_cast<ToolSeparator*>(&c) != nullptr || (c.height() > c.width() && c.width() > 0);
  line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  r.bind(c, line, nullptr);
  return line;
}

// A status bar: the first panel takes the spare width, the others follow at the right.
QWidget* makeStatusBar(Renderer& r, Control& c, QWidget* parent) {
  // A reference cast throws for any other type; kKinds only calls this after isA<StatusBar>
  // matched.
  auto& model = dynamic_cast<StatusBar&>(c);
  auto* bar = new QStatusBar(parent);
  bar->setSizeGripEnabled(false);
  std::vector<QLabel*> panels;
  // The number of panels is fixed when the bar is built; a later change of count is not followed
  // by sync.
  for (int i = 0; i < model.panelCount(); ++i) {
    auto* label = new QLabel(bar);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(4, 0, 4, 0);
    if (i == 0)
      bar->addWidget(label, 1);
    else
      bar->addPermanentWidget(label);
    panels.push_back(label);
  }
  Binding& b = r.bind(c, bar, nullptr);
  // Any text change rewrites every panel from the model.
  b.sync = [panels, &model](Property p) {
    if (p != Property::Text) return;
    for (std::size_t i = 0; i < panels.size(); ++i)
      panels[i]->setText(qs(model.panelText(static_cast<int>(i))));
  };
  return bar;
}

template <class T>
bool isA(const Control& c) {
  return dynamic_cast<const T*>(&c) != nullptr;
}

// A test on the control's type and the maker to use when it matches.
struct Kind {
  bool (*is)(const Control&);
  Maker make;
};

// More derived kinds come before their bases.
const Kind kKinds[] = {
    {isA<Memo>, makeMemo},
    {hasValueWidget, makeValueEdit},
    {isA<Edit>, makeEdit},
    {isA<DbGrid>, makeDbGrid},
    {isA<DataGrid>, makeDataGrid},
    {isA<VerticalGrid>, makeVerticalGrid},
    {isA<PageControl>, makePageControl},
    {isA<TabControl>, makeTabControl},
    {isA<CheckBox>, makeCheckBox},
    {isA<RadioGroup>, makeRadioGroup},
    {isA<RadioButton>, makeRadioButton},
    {isA<LookupComboBox>, makeLookupComboBox},
    {isA<ComboBox>, makeComboBox},
    {isA<SpeedButton>, makeSpeedButton},
    {isA<Button>, makeButton},
    {isA<Label>, makeLabel},
    {isA<Toolbar>, makeToolbar},
    {isA<StatusBar>, makeStatusBar},
    {isA<ToolSeparator>, makeLine},
    {isA<GroupBox>, makeGroupBox},
    {isA<Bevel>, makeLine},
    {isA<Splitter>, makeLine},
};

}  // namespace

// The first match wins; a control for which hasValueWidget holds is caught before isA<Edit> is
// tested, and LookupComboBox before ComboBox.
QWidget* makeWidget(Renderer& r, Control& c, QWidget* parent) {
  for (const Kind& kind : kKinds)
    if (kind.is(c)) return kind.make(r, c, parent);
  // Any control kind not in the table becomes a frame, laid out as a container or shown as a
  // caption strip.
  return makeContainer(r, c, parent);
}

}  // namespace zavro::ui::qt
