/*
 * Builds the two root form classes. Every form gets a placeholder caption, key preview, a toolbar
 * strip and an Enter key that moves focus. The close-button form adds B_Sair and a popup menu
 * whose Sair item acts through the button's click.
 */
#include "forms/global_form.h"

namespace zavro::forms {

TCF_Global_FormXE::TCF_Global_FormXE(std::string className, std::string name)
    : ui::Form(std::move(className), std::move(name)) {
  setCaption("<Inserir um Título>");
  // Key preview lets the form see each key before the focused control does, so FormKeyPress
  // applies to every control.
  setKeyPreview(true);
  strip_ = buildToolbarStrip(*this, "ToolBar1", true);
  // The lambda calls the virtual handler, so a descendant's replacement is the one that runs.
  onKeyPress = [this](ui::Component& sender, char32_t& key) { FormKeyPress(sender, key); };
}

void TCF_Global_FormXE::FormKeyPress(ui::Component&, char32_t& key) {
  enterMovesFocus(key, /*memoKeepsEnter=*/false);
}

TCF_Single_FormXE::TCF_Single_FormXE(std::string className, std::string name)
    : TCF_Global_FormXE(std::move(className), std::move(name)),
      B_Sair(addToolButton(*this, ToolBar1(), {"B_Sair", "&Sair", "Fechar a janela"})),
      Main_PopupMenu(buildPopupMenu(*this, "Main_PopupMenu",
                                    {{"Localizar", "Localizar", "F9"},
                                     {"LimparFiltro", "Limpar Filtro", "F10"},
                                     {"N1", "-", ""},
                                     {"Sair1", "&Sair", "Ctrl+F4"}})) {
  setCaption("<coloque um título aqui>");
  setPopupMenu(&Main_PopupMenu);
  B_Sair.onClick = [this](ui::Component&) { B_SairClick(); };
  get<ui::MenuItem>("Sair1").onClick = [this](ui::Component&) { Sair1Click(); };
  // Deferring to the create event lets a descendant's FormCreate override run.
  onCreate = [this](ui::Component&) { FormCreate(); };
}

void TCF_Single_FormXE::FormCreate() {
  // No screen gives these two items an action.
  get<ui::MenuItem>("Localizar").setVisible(false);
  get<ui::MenuItem>("LimparFiltro").setVisible(false);
}

void TCF_Single_FormXE::B_SairClick() {
  close();
}

// Clicking the button means a descendant's B_SairClick override runs for both the menu and the
// button.
void TCF_Single_FormXE::Sair1Click() {
  B_Sair.click();
}

}  // namespace zavro::forms
