/*
 * Builds the change-journal form: a filter panel with a company edit and two masked date edits
 * above a read-only result grid. Both entry points create the form on the list table's connection
 * with a column catalogue. abreDiario proposes the list's current company and the last
 * kDiasPropostos days, then searches at once. abreHistoricoDoCampo hides the filter and reads one
 * column. Every read goes through mostra, which turns each entry from leDiario into a grid row and
 * asks the catalogue for tab and caption only when the entry belongs to the parameters table.
 */
#include "parametros/administracao/f_diario_parametros.h"

#include <cmath>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/db/format.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros::administracao {

namespace {

// The mask takes dd/mm/yyyy with '_' as the blank character, so a blank edit still holds its
// separators; this is why dataDigitada looks for digits rather than for empty text.
constexpr const char* kMascaraData = "!99/99/0000;1;_";
constexpr const char* kTabelaParametros = "ZAVRO_VEN.PARAMETROS";
// Length of the proposed period: abreDiario proposes today minus 30 days through today.
constexpr int kDiasPropostos = 30;

// This order is both the grid's column order and the order of the values in each row that mostra
// builds; the two must match one for one.
constexpr ColunaResultado kColunas[] = {
    {"DATA_ALTERACAO", "Data/Hora", db::FieldType::DateTime, 150},
    {"USUARIO", "Usuário", db::FieldType::Text, 80},
    {"CODIGO_EMPRESA", "Empresa", db::FieldType::Int32, 60},
    {"ABA", "Aba", db::FieldType::Text, 150},
    {"CAMPO", "Campo", db::FieldType::Text, 170},
    {"OPERACAO", "Operação", db::FieldType::Text, 70},
    {"VALOR_ANTERIOR", "Valor Anterior", db::FieldType::Text, 130},
    {"VALOR_NOVO", "Valor Novo", db::FieldType::Text, 130},
    {"NOME_CAMPO", "Coluna", db::FieldType::Text, 220},
    {"NOME_TABELA", "Tabela", db::FieldType::Text, 200},
    {"CHAVE_TABELA", "Registro", db::FieldType::Text, 220},
};

// Maps the journal's operation letter to a name; any letter other than 'I' or 'E' reads as an
// alteration.
const char* nomeDaOperacao(char operacao) {
  switch (operacao) {
    case 'I':
      return "Inclusão";
    case 'E':
      return "Exclusão";
    default:
      return "Alteração";
  }
}

// A caption laid before the edit made next (controls are laid out in creation order).
ui::Label& rotulo(ui::Form& form, ui::Control& pai, const char* nome, const char* legenda, bool mesmaLinha) {
  auto& label = form.make<ui::Label>(&pai, nome);
  label.setCaption(legenda);
  label.setBesidePrevious(mesmaLinha);
  return label;
}

// A masked date edit of 90 by 21 placed beside the control made just before it, which is its
// caption.
ui::Edit& editData(ui::Form& form, ui::Control& pai, const char* nome) {
  auto& edit = form.make<ui::Edit>(&pai, nome, "TMaskEdit");
  edit.setEditMask(kMascaraData);
  edit.setSize(90, 21);
  edit.setBesidePrevious(true);
  return edit;
}

// The date typed: nullopt for a blank edit; a date that is not one is refused.
std::optional<db::DateTime> dataDigitada(const ui::Edit& edit) {
  // Blankness is judged by the absence of digits: "__/__/____" gives nullopt, while "12/__/____"
  // goes on to the conversion and is refused.
  bool temDigito = false;
  for (char c : edit.text()) temDigito = temDigito || (c >= '0' && c <= '9');
  if (!temDigito) return std::nullopt;
  const auto data = db::textToDateTime(edit.text());
  if (!data) {
    ui::messageBox("Data inválida! Informe a data no formato dd/mm/aaaa.", ui::MessageIcon::Warning);
    // The abort leaves the click handler after the warning, so mostra is never reached with a
    // half-typed period.
    throw db::Abort();
  }
  return data;
}

db::DateTime hojeNoServidor() {
  // The server's date and time with the fraction of the day dropped: 45500.75 (18:00) becomes
  // 45500, midnight of that day.
  return db::DateTime{std::floor(session::DataHoraServidor().days)};
}

}  // namespace

// Each edit's initializer first makes its caption through the comma operator, so every caption is
// created, and laid out, right before its edit; only the company caption starts a new line.
TF_DiarioParametros::TF_DiarioParametros(db::Connection& conexao, CatalogoColunas catalogo)
    : TCF_Single_FormXE("TF_DiarioParametros", "F_DiarioParametros"),
      B_Pesquisa(
          forms::addToolButton(*this, ToolBar1(), {"B_Pesquisa", "&Pesquisa", "Pesquisa as alterações"})),
      pnlFiltro(make<ui::Panel>(this, "pnlFiltro")),
      edtEmpresa((rotulo(*this, pnlFiltro, "lblEmpresa", "Empresa", false),
                  make<ui::ValueEdit>(&pnlFiltro, "edtEmpresa", ui::ValueKind::Number, "TcxCurrencyEdit"))),
      edtDe((rotulo(*this, pnlFiltro, "lblDe", "Período de", true), editData(*this, pnlFiltro, "edtDe"))),
      edtAte((rotulo(*this, pnlFiltro, "lblAte", "até", true), editData(*this, pnlFiltro, "edtAte"))),
      diario(*this, this, "cxGridDiario", kColunas),
      conexao_(conexao),
      catalogo_(std::move(catalogo)) {
  setCaption("Histórico de Alterações dos Parâmetros");
  setSize(1000, 520);
  // Puts the search button first on the inherited toolbar.
  ToolBar1().moveToFront(B_Pesquisa);
  pnlFiltro.setAlign(ui::Align::Top);
  pnlFiltro.setSize(1000, 34);
  // Format "0" shows the company code with no decimals.
  edtEmpresa.setDisplayFormat("0");
  edtEmpresa.setSize(70, 21);
  edtEmpresa.setBesidePrevious(true);
  B_Pesquisa.onClick = [this](ui::Component&) { B_PesquisaClick(); };
}

TF_DiarioParametros::~TF_DiarioParametros() {
  // The grid goes before its data source and table.
  releaseComponents();
}

void TF_DiarioParametros::propoeFiltro(const db::Variant& empresa, db::DateTime de, db::DateTime ate) {
  // A null company (the list had no row) leaves the edit blank; dates are written in the
  // dd/mm/yyyy form the mask expects.
  edtEmpresa.setText(empresa.isNull() ? std::string() : std::to_string(empresa.asInteger()));
  edtDe.setText(db::formatDateTime("dd/mm/yyyy", de));
  edtAte.setText(db::formatDateTime("dd/mm/yyyy", ate));
}

void TF_DiarioParametros::B_PesquisaClick() {
  FiltroDiario filtro;
  // Text that is not a number leaves filtro.empresa at its default; a number is truncated to an
  // integer code.
  if (const auto empresa = db::textToFloat(edtEmpresa.text()))
    filtro.empresa = static_cast<int64_t>(*empresa);
  // Both dates are checked before anything is read; a blank one leaves that bound unset.
  filtro.de = dataDigitada(edtDe);
  filtro.ate = dataDigitada(edtAte);
  mostra(filtro);
}

void TF_DiarioParametros::mostraCampo(const db::Variant& empresa, const std::string& coluna) {
  // The caption falls back to the raw column name when the catalogue lacks the column or gives it
  // no caption.
  const ColunaCatalogada* catalogada = catalogo_.procura(coluna);
  setCaption("Histórico do Campo: " +
             (catalogada && !catalogada->legenda.empty() ? catalogada->legenda : coluna));
  // The filter panel and the search button are hidden, so this view cannot be switched to another
  // company or period.
  pnlFiltro.setVisible(false);
  B_Pesquisa.setVisible(false);
  FiltroDiario filtro;
  filtro.empresa = empresa;
  filtro.coluna = coluna;
  // Only the parameters table is read, so a child table's column of the same name stays out of
  // this history.
  filtro.tabela = kTabelaParametros;
  mostra(filtro);
}

void TF_DiarioParametros::mostra(const FiltroDiario& filtro) {
  std::vector<std::vector<db::Variant>> linhas;
  for (const EntradaDiario& e : leDiario(conexao_, filtro)) {
    // The record's own columns have a tab and a caption; a child table's are shown by name.
    const ColunaCatalogada* catalogada =
        e.tabela == kTabelaParametros ? catalogo_.procura(e.coluna) : nullptr;
    // Entries the catalogue does not resolve get a null tab and the raw column name as caption;
    // the raw column, the table and the key always fill the last three columns.
    linhas.push_back(
        {e.data, db::Variant(e.usuario), e.empresa,
         catalogada ? db::Variant(catalogada->caminhoAbas()) : db::Variant{},
         db::Variant(catalogada && !catalogada->legenda.empty() ? catalogada->legenda : e.coluna),
         db::Variant(nomeDaOperacao(e.operacao)), e.anterior, e.novo, db::Variant(e.coluna),
         db::Variant(e.tabela), db::Variant(e.chave)});
  }
  // The whole result replaces the grid's rows at once.
  diario.mostra(std::move(linhas));
}

void abreDiario(TF_ParametrosVenda& lista) {
  const auto diario =
      ui::makeForm<TF_DiarioParametros>(*lista.MainTable.connection(), CatalogoColunas::daLista(lista));
  const db::DateTime hoje = hojeNoServidor();
  // The company is read only when the list is open and has a row; otherwise it stays null and the
  // edit stays blank.
  const db::Variant empresa = lista.MainTable.active() && !lista.MainTable.isEmpty()
                                  ? lista.MainTable.fieldByName("CODIGO_EMPRESA").value()
                                  : db::Variant{};
  // With today at 45500, the proposed period runs from 45470 to 45500.
  diario->propoeFiltro(empresa, db::DateTime{hoje.days - kDiasPropostos}, hoje);
  // The search runs before the form is shown, so it opens with results.
  diario->B_PesquisaClick();
  diario->showModal();
}

void abreHistoricoDoCampo(TF_ParametrosVendaDetalhe& editor, const std::string& coluna) {
  TF_ParametrosVenda& lista = editor.lista();
  const auto historico =
      ui::makeForm<TF_DiarioParametros>(*lista.MainTable.connection(), CatalogoColunas::doEditor(editor));
  // The company is taken from the list table's current row.
  historico->mostraCampo(lista.MainTable.fieldByName("CODIGO_EMPRESA").value(), coluna);
  historico->showModal();
}

}  // namespace zavro::parametros::administracao
