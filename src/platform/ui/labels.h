#pragma once
// Labels: fixed captions, captions set by code, and bound read-only texts that
// show a column of the current row.

#include "platform/ui/control.h"
#include "platform/ui/data_control.h"

namespace zavro::ui {

class Label : public Control, public DataControl {
 public:
  Label(Control* parent, std::string name, std::string className = "TLabel")
      : Control(std::move(className), parent, std::move(name)) {}
  std::string boundColumn() const override { return dataField(); }

 protected:
  void loadFromField() override;
};

}  // namespace zavro::ui
