#pragma once
// The base of report-parameter screens: the framework's white toolbar strip with
// "&Visualiza" and "&Imprime", whose actions the descendant supplies by binding the
// buttons' click handlers in its constructor. At creation the form keeps those
// handlers and puts a guard in front of them, so that a second click while an
// action runs is ignored and pending edits reach their fields first.

#include <string>

#include "forms/toolbar_strip.h"
#include "platform/ui/form.h"

namespace zavro::forms {

class TF_Print_FormXE : public ui::Form {
 public:
  explicit TF_Print_FormXE(std::string className = "TF_Print_FormXE", std::string name = "F_Print_FormXE");

  ToolbarStrip strip;
  ui::SpeedButton& B_Visualiza;
  ui::SpeedButton& B_Imprime;
  ui::SpeedButton& B_Exportar;
  ui::SpeedButton& B_Envia;
  ui::SpeedButton& B_Sair;
  ui::ToolSeparator& ToolButton1;

  // An action of "&Visualiza" or "&Imprime" is running.
  bool BotaoClicado = false;
  // The descendant's handlers of the two buttons, kept at creation.
  ui::NotifyEvent EventoVisualizaFilho;
  ui::NotifyEvent EventoImprimeFilho;

 protected:
  // Descendants that add their own create step override and call this first.
  virtual void FormCreate();
  virtual void FormShow() {}
  virtual void FormKeyPress(ui::Component& sender, char32_t& key);
  virtual void B_SairClick();

 private:
  void runGuarded(ui::Component& sender, const ui::NotifyEvent& action);
};

}  // namespace zavro::forms
