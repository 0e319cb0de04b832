/*
 * Builds the list-screen base: the toolbar buttons and popup menu, the master query MainTable, and
 * a company query, both on the given connection. After MainTable opens, posts or deletes a row,
 * AtualizaBotoes sets which record commands are enabled. Those three events and the create event
 * go through virtual methods, so a descendant's override replaces the step. Here only Sair and the
 * create step get handlers; the other buttons and the menu items are left for the descendant.
 */
#include "forms/entry_grid.h"

#include "forms/barra_status.h"

namespace zavro::forms {

namespace {

// The companies the user may work with, labelled "(NN) name".
constexpr const char* kQryEmpresaSql =
    "select codigo_empresa,\n"
    "       uf,\n"
    "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,\n"
    "       razao_social desc_empresa_faturamento,\n"
    "       nome_fantasia\n"
    "from zavro_fis.empresa\n"
    "where zavro.permissao_empresa(codigo_empresa) = 1\n"
    "order by razao_social";

// This is safe during member initialisation because the base class constructor has already built
// the strip.
ui::Toolbar& stripToolbar(TCF_Global_FormXE& form) {
  return form.ToolBar1();
}

}  // namespace

// Members initialise in the header's declaration order, which this list follows, so each data
// source already has its query. Each comma expression adds a separator before its button, which
// places Template_Separator2 before Localiza and Template_Separator3 before Sair.
TCF_EntryGridXE::TCF_EntryGridXE(db::Connection& connection, std::string className, std::string name)
    : TCF_Global_FormXE(std::move(className), std::move(name)),
      MainTable(&connection),
      dsMainTable(&MainTable),
      qryEmpresa(&connection),
      dsEmpresa(&qryEmpresa),
      btnNovo(addToolButton(*this, stripToolbar(*this), {"btnNovo", "&Novo", "Cria um novo registro"})),
      btnAltera(
          addToolButton(*this, stripToolbar(*this), {"btnAltera", "&Altera", "Altera o registro corrente"})),
      btnExclui(
          addToolButton(*this, stripToolbar(*this), {"btnExclui", "&Exclui", "Exclui o registro corrente"})),
      btnLocaliza(
          (addToolSeparator(*this, stripToolbar(*this), "Template_Separator2"),
           addToolButton(*this, stripToolbar(*this), {"btnLocaliza", "&Localiza", "Localiza um registro"}))),
      btnPesquisa(
          addToolButton(*this, stripToolbar(*this), {"btnPesquisa", "&Pesquisa", "Localiza um registro"})),
      btnFiltro(addToolButton(*this, stripToolbar(*this), {"btnFiltro", "&Filtro", "Filtra os dados"})),
      btnImprime(addToolButton(*this, stripToolbar(*this),
                               {"btnImprime", "&Imprime", "Imprime relatório de conferência"})),
      btnSair((addToolSeparator(*this, stripToolbar(*this), "Template_Separator3"),
               addToolButton(*this, stripToolbar(*this), {"btnSair", "&Sair", "Fechar a janela"}))),
      cxButton1(make<ui::SpeedButton>(strip_.panel, "cxButton1", "TcxButton")),
      Main_PopupMenu(buildPopupMenu(*this, "Main_PopupMenu",
                                    {{"Novo1", "&Novo", "Ins"},
                                     {"Altera1", "&Altera", "Alt+Enter"},
                                     {"Exclui1", "&Exclui", "Ctrl+Del"},
                                     {"N3", "-", ""},
                                     {"Localizar", "Localizar", "F9"},
                                     {"LimparFiltro", "Limpar Filtro", "F10"},
                                     {"N1", "-", ""},
                                     {"Imprime1", "&Imprime", "Ctrl+P"},
                                     {"N2", "-", ""},
                                     {"Sair1", "&Sair", "Ctrl+F4"}})) {
  setSize(852, 466);
  setPopupMenu(&Main_PopupMenu);
  MainTable.setName("MainTable");
  qryEmpresa.setName("qryEmpresa");
  qryEmpresa.setSql(kQryEmpresaSql);
  btnPesquisa.setVisible(false);
  cxButton1.setVisible(false);
  CriaBarraStatus(*this, false);

  btnSair.onClick = [this](ui::Component&) { btnSairClick(); };
  // Each lambda calls a virtual hook, so a descendant that overrides one must call AtualizaBotoes
  // itself to keep the buttons current.
  MainTable.afterOpen = [this](db::Dataset& d) { MainTableAfterOpen(d); };
  MainTable.afterPost = [this](db::Dataset& d) { MainTableAfterPost(d); };
  MainTable.afterDelete = [this](db::Dataset& d) { MainTableAfterDelete(d); };
  // The create event runs after construction, so FormCreate reaches a descendant's override, which
  // a call from this constructor would not.
  onCreate = [this](ui::Component&) { FormCreate(); };
}

TCF_EntryGridXE::~TCF_EntryGridXE() {
  // Controls bound to dsMainTable go before the data source and the query.
  releaseComponents();
}

// A descendant that overrides FormCreate must call this to keep the two items hidden.
void TCF_EntryGridXE::FormCreate() {
  get<ui::MenuItem>("Localizar").setVisible(false);
  get<ui::MenuItem>("LimparFiltro").setVisible(false);
}

void TCF_EntryGridXE::btnSairClick() {
  close();
}

// Novo is always enabled. Altera, Exclui and Imprime are enabled only when MainTable is open and
// has a row: a closed or empty query disables all three, and so their menu items. A hidden button
// is skipped and keeps its earlier state.
void TCF_EntryGridXE::AtualizaBotoes() {
  btnNovo.setEnabled(true);
  const bool hasRecord = MainTable.active() && !MainTable.isEmpty();
  for (ui::SpeedButton* button : {&btnAltera, &btnExclui, &btnImprime})
    if (button->visible()) button->setEnabled(hasRecord);

  // Each menu item is looked up by name and copies its button's state. A hidden button's state
  // therefore still reaches its item.
  const std::pair<const char*, ui::SpeedButton*> mirrors[] = {
      {"Novo1", &btnNovo}, {"Altera1", &btnAltera}, {"Exclui1", &btnExclui}, {"Imprime1", &btnImprime}};
  for (const auto& [item, button] : mirrors) get<ui::MenuItem>(item).setEnabled(button->enabled());
}

}  // namespace zavro::forms
