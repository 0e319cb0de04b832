#include "parametros/administracao/entradas_lista.h"

#include <functional>

#include "forms/toolbar_strip.h"
#include "parametros/administracao/f_diario_parametros.h"
#include "parametros/administracao/f_saude_jobs.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"

namespace zavro::parametros::administracao {

namespace {

struct Entrada {
  forms::ToolButtonSpec botao;
  forms::MenuItemSpec item;
  void (*abre)(TF_ParametrosVenda& lista);
};

// A button before the toolbar's closing separator and "&Sair", and an item at the end
// of the list's menu; both open the tool.
void adiciona(TF_ParametrosVenda& lista, const Entrada& entrada) {
  ui::Toolbar& barra = lista.ToolBar1();
  ui::SpeedButton& botao = forms::addToolButton(lista, barra, entrada.botao);
  // Reparenting puts a control last: the separator and "&Sair" go back behind the button.
  for (ui::Control* fim : {static_cast<ui::Control*>(&lista.get<ui::ToolSeparator>("Template_Separator3")),
                           static_cast<ui::Control*>(&lista.btnSair)}) {
    fim->setParent(nullptr);
    fim->setParent(&barra);
  }
  auto& item = lista.make<ui::MenuItem>(lista.Main_PopupMenu, entrada.item.name, entrada.item.caption,
                                        *ui::parseShortCut(entrada.item.shortCut));
  auto abre = [&lista, f = entrada.abre](ui::Component&) { f(lista); };
  botao.onClick = abre;
  item.onClick = abre;
}

}  // namespace

void adicionaDiario(TF_ParametrosVenda& lista) {
  adiciona(lista, {{"btnHistorico", "&Histórico", "Histórico de alterações dos parâmetros"},
                   {"HistoricoAlteracoes1", "Histórico de Alterações", "Ctrl+H"},
                   &abreDiario});
}

void adicionaSaudeJobs(TF_ParametrosVenda& lista) {
  adiciona(lista, {{"btnSaudeJobs", "&Jobs", "Saúde dos jobs agendados"},
                   {"SaudeJobs1", "Saúde dos Jobs", "Ctrl+J"},
                   &abreSaudeJobs});
}

}  // namespace zavro::parametros::administracao
