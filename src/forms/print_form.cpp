/*
 * Base report form. The constructor builds the toolbar strip and its buttons, hides Exportar and
 * Envia, and binds the close, create, show and key handlers. At creation, FormCreate takes the
 * click handlers a descendant gave Visualiza and Imprime and wraps each one in runGuarded. Both
 * wrappers share the BotaoClicado flag, so only one of the two actions can run at a time.
 */
#include "forms/print_form.h"

#include "platform/db/abort.h"
#include "platform/ui/interaction.h"

namespace zavro::forms {

// strip is declared before the buttons in the class, so it is built first and strip.toolbar exists
// when each button is added.
TF_Print_FormXE::TF_Print_FormXE(std::string className, std::string name)
    : ui::Form(std::move(className), std::move(name)),
      strip(buildToolbarStrip(*this, "ToolBar1", false)),
      B_Visualiza(
          addToolButton(*this, *strip.toolbar, {"B_Visualiza", "&Visualiza", "Exibir o relatório em vídeo"})),
      B_Imprime(addToolButton(*this, *strip.toolbar, {"B_Imprime", "&Imprime", "Imprimir o relatório"})),
      B_Exportar(addToolButton(*this, *strip.toolbar, {"B_Exportar", "E&xportar", "Exportar"})),
      B_Envia(addToolButton(*this, *strip.toolbar, {"B_Envia", "&Envia", "Enviar E-mail"})),
      B_Sair(addToolButton(*this, *strip.toolbar, {"B_Sair", "&Sair", "Fechar a janela"})),
      ToolButton1(addToolSeparator(*this, *strip.toolbar, "ToolButton1")) {
  setCaption("Relatorio");
  setKeyPreview(true);
  B_Exportar.setVisible(false);
  B_Envia.setVisible(false);
  B_Sair.onClick = [this](ui::Component&) { B_SairClick(); };
  onCreate = [this](ui::Component&) { FormCreate(); };
  onShow = [this](ui::Component&) { FormShow(); };
  onKeyPress = [this](ui::Component& sender, char32_t& key) { FormKeyPress(sender, key); };
}

void TF_Print_FormXE::FormCreate() {
  ui::interaction().processMessages();
  // The handlers are copied here rather than in the constructor because a descendant's constructor
  // assigns them after this base constructor has run.
  EventoVisualizaFilho = B_Visualiza.onClick;
  EventoImprimeFilho = B_Imprime.onClick;
  B_Visualiza.onClick = [this](ui::Component& sender) { runGuarded(sender, EventoVisualizaFilho); };
  B_Imprime.onClick = [this](ui::Component& sender) { runGuarded(sender, EventoImprimeFilho); };
  BotaoClicado = false;
}

void TF_Print_FormXE::runGuarded(ui::Component& sender, const ui::NotifyEvent& action) {
  defocus();
  // A click that arrives while either guarded action is still running aborts through db::Abort
  // instead of starting a second action.
  if (BotaoClicado) throw db::Abort();
  // Sets the flag on entry and clears it in the destructor, so the flag is reset even when the
  // action throws.
  struct Running {
    bool& mark;
    explicit Running(bool& m) : mark(m) { mark = true; }
    ~Running() { mark = false; }
  } running(BotaoClicado);
  // An empty handler, where the descendant bound none, does nothing.
  if (action) action(sender);
}

void TF_Print_FormXE::FormKeyPress(ui::Component&, char32_t& key) {
  enterMovesFocus(key, /*memoKeepsEnter=*/true);
}

void TF_Print_FormXE::B_SairClick() {
  close();
}

}  // namespace zavro::forms
