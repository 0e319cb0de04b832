#pragma once
// Containers and inert decoration: panels, group boxes, bevels, splitters and the
// toolbar strip with its separators.

#include "platform/ui/control.h"

namespace zavro::ui {

class Panel : public Control {
 public:
  Panel(Control* parent, std::string name, std::string className = "TPanel")
      : Control(std::move(className), parent, std::move(name)) {}
};

// A framed group with an optional caption; disabling it disables what it holds.
class GroupBox : public Control {
 public:
  GroupBox(Control* parent, std::string name, std::string className = "TGroupBox")
      : Control(std::move(className), parent, std::move(name)) {}
};

class Bevel : public Control {
 public:
  Bevel(Control* parent, std::string name, std::string className = "TBevel")
      : Control(std::move(className), parent, std::move(name)) {}
};

class Splitter : public Control {
 public:
  Splitter(Control* parent, std::string name, std::string className = "TSplitter")
      : Control(std::move(className), parent, std::move(name)) {}
};

// A row of speed buttons and separators, shown in the order of `controls()`.
class Toolbar : public Control {
 public:
  Toolbar(Control* parent, std::string name, std::string className = "TToolBar")
      : Control(std::move(className), parent, std::move(name)) {}
  // Moves a button to the left end of the toolbar.
  void moveToFront(Control& button);
};

// A divider between toolbar buttons.
class ToolSeparator : public Control {
 public:
  ToolSeparator(Control* parent, std::string name, std::string className = "TToolButton")
      : Control(std::move(className), parent, std::move(name)) {}
};

}  // namespace zavro::ui
