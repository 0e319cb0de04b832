// Automatic layout from the declared structure, without pixel positions: aligned
// children dock to the edges (top, bottom, left, right, client) in creation order;
// the others flow as form rows: a caption label, then the field and what follows
// it (lookup button, bound description, unit label); check boxes and buttons take
// rows of their own; groups, grids and pages span the whole width, radio groups
// only their items' width. A control marked to sit beside the previous one joins
// the row of that one (a check box's too). A caption label is the buddy of the
// control after it.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/qt/renderer.h"

namespace zavro::ui::qt {
namespace {

enum class Role { Caption, Field, Check, Buttons, Block };

Role roleOf(const Control& c) {
  if (auto* label = dynamic_cast<const Label*>(&c))
    return label->boundColumn().empty() ? Role::Caption : Role::Field;
  if (dynamic_cast<const Edit*>(&c) || dynamic_cast<const ComboBox*>(&c) ||
      dynamic_cast<const LookupComboBox*>(&c) || dynamic_cast<const SpeedButton*>(&c))
    return Role::Field;
  if (dynamic_cast<const CheckBox*>(&c) || dynamic_cast<const RadioButton*>(&c)) return Role::Check;
  if (dynamic_cast<const Button*>(&c)) return Role::Buttons;
  return Role::Block;
}

// Widths in the declarations are for a narrower font than ours.
int scaled(int width) {
  return std::min(width * 6 / 5, 520);
}

void sizeField(const Control& c, QWidget* w) {
  if (dynamic_cast<const Memo*>(&c)) {
    w->setMinimumHeight(std::max(c.height(), 72));
    return;
  }
  if ((dynamic_cast<const Edit*>(&c) || dynamic_cast<const ComboBox*>(&c) ||
       dynamic_cast<const LookupComboBox*>(&c)) &&
      c.width() > 0) {
    w->setMinimumWidth(scaled(c.width()));
    w->setSizePolicy(QSizePolicy::Preferred, w->sizePolicy().verticalPolicy());
  }
}

class FlowBuilder {
 public:
  FlowBuilder(Renderer& r, QWidget* host, QGridLayout* grid) : r_(r), host_(host), grid_(grid) {}

  void add(const std::vector<Control*>& flow) {
    for (std::size_t i = 0; i < flow.size(); ++i) {
      Control& c = *flow[i];
      Role role = roleOf(c);
      bool nextIsField =
          i + 1 < flow.size() && (roleOf(*flow[i + 1]) == Role::Field || flow[i + 1]->besidePrevious());
      QWidget* w = r_.make(c, host_);
      giveBuddy(c);
      if (c.besidePrevious() && area_ && role != Role::Block) {
        sizeField(c, w);
        area_->addWidget(w);
        rowHasField_ = true;
        buttonRow_ = false;
        continue;
      }
      switch (role) {
        case Role::Caption:
          if (nextIsField) {
            newRow(false);
            grid_->addWidget(w, row_, 0, Qt::AlignLeft | Qt::AlignVCenter);
            captionOf(c, w);
          } else if (area_ && rowHasField_) {
            area_->addWidget(w);  // a unit after the field ("%", "Dias")
          } else {
            closeRow();
            grid_->addWidget(w, ++row_, 0, 1, 2);
            captionOf(c, w);
          }
          break;
        case Role::Field:
          if (!area_ || buttonRow_ || checkRow_) newRow(false);
          sizeField(c, w);
          area_->addWidget(w);
          rowHasField_ = true;
          break;
        case Role::Check:
          // A row of its own, which only what is marked to sit beside it joins.
          newRow(false);
          area_->addWidget(w);
          checkRow_ = true;
          break;
        case Role::Buttons:
          if (!area_ || !buttonRow_) newRow(true);
          area_->addWidget(w);
          break;
        case Role::Block:
          closeRow();
          if (dynamic_cast<const RadioGroup*>(&c)) {
            // As wide as its items, not the whole row.
            grid_->addWidget(w, ++row_, 0, 1, 2, Qt::AlignLeft);
          } else {
            grid_->addWidget(w, ++row_, 0, 1, 2);
          }
          grid_->setRowStretch(row_, expands(c) ? 1 : 0);
          break;
      }
    }
    closeRow();
  }

  bool anyStretch() const { return stretched_; }

 private:
  bool expands(const Control& c) {
    bool e = dynamic_cast<const GroupBox*>(&c) == nullptr && dynamic_cast<const RadioGroup*>(&c) == nullptr &&
             dynamic_cast<const Bevel*>(&c) == nullptr && dynamic_cast<const Panel*>(&c) == nullptr;
    stretched_ = stretched_ || e;
    return e;
  }
  // A caption label names the control that follows it (its buddy).
  void captionOf(Control& c, QWidget* w) {
    caption_ = &c;
    captionLabel_ = qobject_cast<QLabel*>(w);
  }
  void giveBuddy(Control& c) {
    if (!caption_ || caption_ == &c) return;
    QWidget* field = r_.focusWidgetOf(c);
    if (captionLabel_ && field) r_.accessKeys().attach(*caption_, *captionLabel_, *field);
    caption_ = nullptr;
    captionLabel_ = nullptr;
  }
  void newRow(bool buttons) {
    closeRow();
    area_ = new QHBoxLayout;
    area_->setSpacing(4);
    grid_->addLayout(area_, ++row_, 1);
    rowHasField_ = false;
    buttonRow_ = buttons;
    checkRow_ = false;
  }
  void closeRow() {
    if (area_ && !buttonRow_) area_->addStretch(1);
    if (area_ && buttonRow_) area_->insertStretch(0, 1);
    area_ = nullptr;
  }

  Renderer& r_;
  QWidget* host_;
  QGridLayout* grid_;
  QHBoxLayout* area_ = nullptr;
  int row_ = -1;
  bool rowHasField_ = false;
  bool buttonRow_ = false;
  bool checkRow_ = false;
  bool stretched_ = false;
  Control* caption_ = nullptr;
  QLabel* captionLabel_ = nullptr;
};

}  // namespace

void Renderer::layoutChildren(Control& container, QWidget* host) {
  std::vector<Control*> tops, bottoms, lefts, rights, clients, flow;
  for (Control* c : container.controls()) {
    switch (c->align()) {
      case Align::Top:
        tops.push_back(c);
        break;
      case Align::Bottom:
        bottoms.push_back(c);
        break;
      case Align::Left:
        lefts.push_back(c);
        break;
      case Align::Right:
        rights.push_back(c);
        break;
      case Align::Client:
        clients.push_back(c);
        break;
      case Align::None:
        flow.push_back(c);
        break;
    }
  }
  bool docking = dynamic_cast<Form*>(&container) || dynamic_cast<Panel*>(&container);
  auto* outer = new QVBoxLayout(host);
  outer->setContentsMargins(docking ? QMargins() : QMargins(2, 2, 2, 2));
  outer->setSpacing(0);
  for (Control* c : tops) outer->addWidget(make(*c, host));

  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  for (Control* c : lefts) middle->addWidget(make(*c, host));
  auto* center = new QVBoxLayout;
  center->setSpacing(4);
  bool stretched = false;
  if (!flow.empty()) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);
    FlowBuilder builder(*this, host, grid);
    builder.add(flow);
    stretched = builder.anyStretch();
    center->addLayout(grid, stretched && clients.empty() ? 1 : 0);
  }
  for (Control* c : clients) center->addWidget(make(*c, host), 1);
  if (clients.empty() && !stretched) center->addStretch(1);
  middle->addLayout(center, 1);
  // Right-aligned controls: the first made sits at the right edge.
  for (auto it = rights.rbegin(); it != rights.rend(); ++it) middle->addWidget(make(**it, host));
  outer->addLayout(middle, 1);
  // Bottom-aligned controls: the first made sits at the bottom edge.
  std::vector<QWidget*> bottomWidgets;
  for (Control* c : bottoms) bottomWidgets.push_back(make(*c, host));
  for (auto it = bottomWidgets.rbegin(); it != bottomWidgets.rend(); ++it) outer->addWidget(*it);
}

}  // namespace zavro::ui::qt
