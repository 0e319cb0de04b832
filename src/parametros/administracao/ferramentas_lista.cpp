/*
 * Adds the administration tools to the list form. The kFerramentas table drives the toolbar
 * buttons, and the entries that name a menu item also get a popup item that shares the button's
 * handler. Each handler takes the list form. Export and import share comArquivo, which reads the
 * current company, asks for a file, runs the task under a busy cursor and reports either the
 * refusal text it returns or success. verificaParametros releases the report form before it opens
 * the editor on the chosen finding.
 */
#include "parametros/administracao/ferramentas_lista.h"

#include <algorithm>
#include <vector>

#include "forms/toolbar_strip.h"
#include "parametros/administracao/abre_no_campo.h"
#include "parametros/administracao/exportacao.h"
#include "parametros/administracao/f_arquivo.h"
#include "parametros/administracao/f_compara.h"
#include "parametros/administracao/f_diario_parametros.h"
#include "parametros/administracao/f_prontidao.h"
#include "parametros/administracao/f_saude_jobs.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"

namespace zavro::parametros::administracao {

namespace {

// One tool: its button, the function it runs on the list, and a menu item used only when it has a
// name.
struct Ferramenta {
  forms::ToolButtonSpec botao;
  void (*executa)(TF_ParametrosVenda& lista);
  forms::MenuItemSpec item{};  // also an item of the list's menu when named
};

// Buttons appear on the toolbar in this table's order; only the last two entries have menu items.
constexpr Ferramenta kFerramentas[] = {
    {{"btnVerificaParametros", "&Verificar", "Verificar os parâmetros de todas as empresas"},
     &verificaParametros},
    {{"btnComparaParametros", "C&omparar", "Comparar e copiar parâmetros entre empresas"},
     &comparaParametros},
    {{"btnExportaParametros", "E&xportar", "Exportar os parâmetros da empresa para um arquivo"},
     &exportaEmpresa},
    {{"btnImportaParametros", "I&mportar", "Importar os parâmetros da empresa de um arquivo"},
     &importaEmpresa},
    {{"btnHistorico", "&Histórico", "Histórico de alterações dos parâmetros"},
     &abreDiario,
     {"HistoricoAlteracoes1", "Histórico de Alterações", "Ctrl+H"}},
    {{"btnSaudeJobs", "&Jobs", "Saúde dos jobs agendados"},
     &abreSaudeJobs,
     {"SaudeJobs1", "Saúde dos Jobs", "Ctrl+J"}},
};

// The list's current company, or 0 when it lists none.
int empresaAtual(TF_ParametrosVenda& lista) {
  db::Query& r = lista.MainTable;
  // 0 also covers a list that is not open; callers treat 0 as "no company" and do nothing.
  return r.active() && !r.isEmpty() ? static_cast<int>(r.fieldByName("CODIGO_EMPRESA").asInteger()) : 0;
}

// The file the user gives in the file dialog, or "" when cancelled.
std::string arquivoEscolhido(const std::string& titulo, int empresa) {
  // The suggested file name carries the company: company 7 gives parametros_empresa_7.txt.
  auto form =
      ui::makeForm<TF_ArquivoParametros>(titulo, "parametros_empresa_" + std::to_string(empresa) + ".txt");
  if (form->showModal() != ui::ModalResult::Ok) return {};
  return form->edtArquivo.text();
}

// Runs an export or import of the current company with the file asked for, and tells how it went.
void comArquivo(TF_ParametrosVenda& lista, const std::string& titulo, const std::string& feito,
                std::string (*tarefa)(TF_ParametrosVenda&, int, const std::string&)) {
  const int empresa = empresaAtual(lista);
  // Without a current company no file is asked for.
  if (empresa == 0) return;
  const std::string arquivo = arquivoEscolhido(titulo, empresa);
  if (arquivo.empty()) return;
  // The task returns an empty string on success, otherwise the message shown as a warning.
  std::string recusa;
  {
    // The busy cursor lives only for the task's scope, so the normal cursor is back before any
    // message box.
    ui::BusyCursor ocupado;
    recusa = tarefa(lista, empresa, arquivo);
  }
  if (!recusa.empty()) {
    ui::messageBox(recusa, ui::MessageIcon::Warning);
    return;
  }
  ui::messageBox(feito + " Empresa " + std::to_string(empresa) + ", arquivo \"" + arquivo + "\".",
                 ui::MessageIcon::Information);
}

}  // namespace

// The buttons go before the separator of "Sair", after a separator of their own; the
// journal and the jobs health are items of the list's menu too.
void adicionaFerramentas(TF_ParametrosVenda& lista) {
  ui::Toolbar& barra = lista.ToolBar1();
  std::vector<ui::Control*> ordem = barra.controls();
  // When btnSair is not on this toolbar, nullptr is not found, so the insertion point is the end
  // and the new controls go last.
  auto antesDeSair =
      std::find(ordem.begin(), ordem.end(), lista.btnSair.parent() == &barra ? &lista.btnSair : nullptr);
  // A separator right before Sair is stepped over, so the new group goes before it and that
  // separator stays with Sair.
  if (antesDeSair != ordem.begin() && antesDeSair != ordem.end() &&
      dynamic_cast<ui::ToolSeparator*>(*(antesDeSair - 1)))
    --antesDeSair;
  std::vector<ui::Control*> novos = {&forms::addToolSeparator(lista, barra, "Separador_Administracao")};
  for (const Ferramenta& f : kFerramentas) {
    ui::SpeedButton& botao = forms::addToolButton(lista, barra, f.botao);
    // One handler holds the list by reference and the tool's function; the button and the menu
    // item share it.
    auto executa = [&lista, executa = f.executa](ui::Component&) { executa(lista); };
    botao.onClick = executa;
    novos.push_back(&botao);
    if (f.item.name) {
      auto& item = lista.make<ui::MenuItem>(lista.Main_PopupMenu, f.item.name, f.item.caption,
                                            *ui::parseShortCut(f.item.shortCut));
      item.onClick = executa;
    }
  }
  // The new controls are spliced into the recorded order. Every control is then moved to the front
  // from last to first, which leaves the toolbar in exactly ordem's order.
  ordem.insert(antesDeSair, novos.begin(), novos.end());
  for (auto it = ordem.rbegin(); it != ordem.rend(); ++it) barra.moveToFront(**it);
}

void verificaParametros(TF_ParametrosVenda& lista) {
  RelatorioProntidao relatorio;
  {
    ui::BusyCursor ocupado;
    relatorio = verificaProntidao(lista);
  }
  auto form = ui::makeForm<TF_ProntidaoParametros>(std::move(relatorio));
  form->showModal();
  // A report closed without a chosen line opens nothing.
  if (!form->escolhida) return;
  const Pendencia escolhida = *form->escolhida;
  // The report form is released before the editor opens.
  form.reset();
  abreEditorNoCampo(lista, escolhida.empresa, escolhida.controle);
}

void comparaParametros(TF_ParametrosVenda& lista) {
  auto form = ui::makeForm<TF_ComparaParametros>(lista, CatalogoColunas::daLista(lista));
  form->showModal();
}

void exportaEmpresa(TF_ParametrosVenda& lista) {
  comArquivo(lista, "Exportar Parâmetros", "Parâmetros exportados.", &exportaParametros);
}

void importaEmpresa(TF_ParametrosVenda& lista) {
  comArquivo(lista, "Importar Parâmetros", "Parâmetros importados.", &importaParametros);
  // The list searches again after the import, so it shows the imported values; this search also
  // runs when the import was cancelled or refused.
  lista.btnLocalizaClick();
}

}  // namespace zavro::parametros::administracao
