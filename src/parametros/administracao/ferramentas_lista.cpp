#include "parametros/administracao/ferramentas_lista.h"

#include "forms/toolbar_strip.h"
#include "parametros/administracao/abre_no_campo.h"
#include "parametros/administracao/f_prontidao.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros::administracao {

namespace {

struct Ferramenta {
  forms::ToolButtonSpec botao;
  void (*executa)(TF_ParametrosVenda& lista);
};

constexpr Ferramenta kFerramentas[] = {
    {{"btnVerificaParametros", "&Verificar", "Verificar os parâmetros de todas as empresas"},
     &verificaParametros},
};

}  // namespace

void adicionaFerramentas(TF_ParametrosVenda& lista) {
  for (const Ferramenta& f : kFerramentas) {
    ui::SpeedButton& botao = forms::addToolButton(lista, lista.ToolBar1(), f.botao);
    botao.onClick = [&lista, executa = f.executa](ui::Component&) { executa(lista); };
  }
}

void verificaParametros(TF_ParametrosVenda& lista) {
  RelatorioProntidao relatorio;
  {
    ui::BusyCursor ocupado;
    relatorio = verificaProntidao(lista);
  }
  auto form = ui::makeForm<TF_ProntidaoParametros>(std::move(relatorio));
  form->showModal();
  if (!form->escolhida) return;
  const Pendencia escolhida = *form->escolhida;
  form.reset();
  abreEditorNoCampo(lista, escolhida.empresa, escolhida.controle);
}

}  // namespace zavro::parametros::administracao
