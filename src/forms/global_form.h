#pragma once
// The root of the framework's forms and its thin descendant with a close button.
//
//   TCF_Global_FormXE: fixed single border, key preview, the white toolbar strip and
//   Enter moving to the next control (a classic data grid moves to its next column).
//   TCF_Single_FormXE: adds B_Sair and the popup menu Main_PopupMenu.
//
// A screen derives from one of them, passes its own class and object names, builds
// its controls in its constructor, and is created with ui::makeForm.

#include <string>

#include "forms/toolbar_strip.h"
#include "platform/ui/form.h"

namespace zavro::forms {

class TCF_Global_FormXE : public ui::Form {
 public:
  explicit TCF_Global_FormXE(std::string className = "TCF_Global_FormXE",
                             std::string name = "CF_Global_FormXE");

  ui::Toolbar& ToolBar1() const { return *strip_.toolbar; }

 protected:
  // Key preview handler; the detail form replaces it.
  virtual void FormKeyPress(ui::Component& sender, char32_t& key);

  ToolbarStrip strip_;
};

class TCF_Single_FormXE : public TCF_Global_FormXE {
 public:
  explicit TCF_Single_FormXE(std::string className = "TCF_Single_FormXE",
                             std::string name = "CF_Single_FormXE");

  ui::SpeedButton& B_Sair;
  ui::PopupMenu& Main_PopupMenu;

 protected:
  // Descendants that add their own create step override and call this first.
  virtual void FormCreate();
  virtual void B_SairClick();
  void Sair1Click();
};

}  // namespace zavro::forms
