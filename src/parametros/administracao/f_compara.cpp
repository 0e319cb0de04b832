/*
 * A form that compares companies' parameters and copies chosen columns between them.
 * B_CompararClick parses the typed codes, runs comparaEmpresas and rebuilds the grid from
 * comparacao_. The copy buttons take the chosen row's column, or every differing column of its
 * tab; copia then previews, asks to confirm, copies, reports by company and compares again. Copies
 * use comparacao_.empresas, the companies of the last comparison, not whatever was typed since.
 * Invalid input shows a warning and raises db::Abort.
 */
#include "parametros/administracao/f_compara.h"

#include <algorithm>
#include <sstream>

#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros::administracao {

namespace {

// "1, 2;4" as company codes, in order, without repeats; an item that is no code is refused.
std::vector<int> empresasDigitadas(const std::string& texto) {
  // Splits on whitespace, then turns commas and semicolons into spaces, so "1, 2;4" gives 1, 2, 4;
  // a repeated code keeps only its first place.
  std::vector<int> empresas;
  std::string item;
  std::istringstream in(texto);
  while (in >> item) {
    for (char& c : item)
      if (c == ',' || c == ';') c = ' ';
    std::istringstream partes(item);
    for (std::string parte; partes >> parte;) {
      // At most 9 digits keeps the value below 2^31, so stoi never overflows; signs and letters
      // fail the digit test.
      if (parte.empty() || parte.size() > 9 || !std::all_of(parte.begin(), parte.end(), ::isdigit)) {
        ui::messageBox("Empresa inválida: \"" + parte + "\". Informe os códigos separados por vírgula.",
                       ui::MessageIcon::Warning);
        throw db::Abort();
      }
      const int e = std::stoi(parte);
      if (std::find(empresas.begin(), empresas.end(), e) == empresas.end()) empresas.push_back(e);
    }
  }
  return empresas;
}

// Walks every record of the list, moving its cursor; the default Empresas text is every company
// the list holds.
std::string todasAsEmpresas(db::Query& registros) {
  std::string texto;
  for (registros.first(); !registros.eof(); registros.next())
    texto += (texto.empty() ? "" : ", ") + registros.fieldByName("CODIGO_EMPRESA").asString();
  return texto;
}

}  // namespace

TF_ComparaParametros::TF_ComparaParametros(TF_ParametrosVenda& lista, CatalogoColunas catalogo)
    : TCF_Single_FormXE("TF_ComparaParametros", "F_ComparaParametros"),
      B_Comparar(
          forms::addToolButton(*this, ToolBar1(), {"B_Comparar", "&Comparar", "Comparar as empresas"})),
      B_CopiarCampo(forms::addToolButton(
          *this, ToolBar1(), {"B_CopiarCampo", "Copiar &Campo", "Copiar o campo da linha escolhida"})),
      B_CopiarAba(forms::addToolButton(*this, ToolBar1(),
                                       {"B_CopiarAba", "Copiar &Aba", "Copiar os campos diferentes da aba"})),
      pnlEmpresas(make<ui::Panel>(this, "pnlEmpresas")),
      lblEmpresas(make<ui::Label>(&pnlEmpresas, "lblEmpresas")),
      edtEmpresas(make<ui::Edit>(&pnlEmpresas, "edtEmpresas")),
      lblOrigem(make<ui::Label>(&pnlEmpresas, "lblOrigem")),
      edtOrigem(make<ui::Edit>(&pnlEmpresas, "edtOrigem")),
      lblResumo(make<ui::Label>(this, "lblResumo")),
      lista_(lista),
      catalogo_(std::move(catalogo)) {
  setCaption("Comparar Parâmetros entre Empresas");
  setSize(1000, 520);
  // Each button is moved to the front in reverse order, so the toolbar reads Comparar, Copiar
  // Campo, Copiar Aba.
  for (ui::SpeedButton* b : {&B_CopiarAba, &B_CopiarCampo, &B_Comparar}) ToolBar1().moveToFront(*b);
  pnlEmpresas.setAlign(ui::Align::Top);
  lblEmpresas.setCaption("Empresas");
  edtEmpresas.setSize(200, 21);
  edtEmpresas.setText(todasAsEmpresas(lista_.MainTable));
  lblOrigem.setCaption("Copiar da Empresa");
  edtOrigem.setSize(60, 21);
  lblResumo.setAlign(ui::Align::Top);
  lblResumo.setFontBold(true);
  B_Comparar.onClick = [this](ui::Component&) { B_CompararClick(); };
  B_CopiarCampo.onClick = [this](ui::Component&) { B_CopiarCampoClick(); };
  B_CopiarAba.onClick = [this](ui::Component&) { B_CopiarAbaClick(); };
  // Compares at once, by default every company of the list.
  B_CompararClick();
}

TF_ComparaParametros::~TF_ComparaParametros() {
  releaseComponents();
}

void TF_ComparaParametros::B_CompararClick() {
  const std::vector<int> empresas = empresasDigitadas(edtEmpresas.text());
  if (empresas.size() < 2) {
    ui::messageBox("Informe ao menos duas empresas para comparar.", ui::MessageIcon::Warning);
    throw db::Abort();
  }
  lista_.btnLocalizaClick();
  comparacao_ = comparaEmpresas(lista_, catalogo_, empresas);
  // The origin defaults to the first company only while it is blank; a typed origin is kept across
  // comparisons.
  if (edtOrigem.text().empty()) edtOrigem.setText(std::to_string(empresas.front()));

  std::vector<std::string> titulos = {"ABA", "CAMPO", "COLUNA"};
  for (int e : empresas) titulos.push_back("EMPRESA_" + std::to_string(e));
  std::vector<std::string> legendas = {"Aba", "Campo", "Coluna"};
  for (int e : empresas) legendas.push_back("Empresa " + std::to_string(e));
  std::vector<ColunaTexto> colunas;
  // Column widths: 200 for Aba and Campo, 180 for Coluna, 110 for each company.
  for (std::size_t i = 0; i < titulos.size(); ++i)
    colunas.push_back({titulos[i].c_str(), legendas[i].c_str(), i < 2 ? 200 : i == 2 ? 180 : 110});
  // Each comparison releases the previous grid and builds a new one with columns for the companies
  // now compared.
  if (grade_) {
    release(grade_->grade);
    grade_.reset();
  }
  grade_ = std::make_unique<GradeTexto>(*this, *this, "grdDiferencas", colunas);
  std::vector<std::vector<std::string>> linhas;
  for (const Diferenca& d : comparacao_.diferencas) {
    // Grid rows follow comparacao_.diferencas in order, so linhaEscolhida can use the grid's row
    // index as the difference's index.
    std::vector<std::string> linha = {d.coluna->caminhoAbas(), d.coluna->legenda, d.coluna->coluna};
    linha.insert(linha.end(), d.valores.begin(), d.valores.end());
    linhas.push_back(std::move(linha));
  }
  grade_->preenche(linhas);
  lblResumo.setCaption(std::to_string(comparacao_.diferencas.size()) +
                       " campo(s) diferente(s) entre as empresas " + edtEmpresas.text() + ".");
}

const Diferenca* TF_ComparaParametros::linhaEscolhida() const {
  // Refused when there is no grid, no row is selected (-1), or the row lies outside the
  // differences.
  const int linha = grade_ ? grade_->linhaAtual() : -1;
  if (linha < 0 || linha >= static_cast<int>(comparacao_.diferencas.size())) {
    ui::messageBox("Escolha uma linha da comparação.", ui::MessageIcon::Warning);
    throw db::Abort();
  }
  return &comparacao_.diferencas[linha];
}

void TF_ComparaParametros::B_CopiarCampoClick() {
  copia({linhaEscolhida()->coluna->coluna});
}

void TF_ComparaParametros::B_CopiarAbaClick() {
  // Takes every differing column on the same tab path as the chosen row.
  copia(colunasDaAba(comparacao_, linhaEscolhida()->coluna->caminhoAbas()));
}

void TF_ComparaParametros::copia(const std::vector<std::string>& colunas) {
  // The origin goes through the same parser and must be exactly one code, one of the compared
  // companies.
  const std::vector<int> origem = empresasDigitadas(edtOrigem.text());
  const auto& comparadas = comparacao_.empresas;
  if (origem.size() != 1 || std::find(comparadas.begin(), comparadas.end(), origem[0]) == comparadas.end()) {
    ui::messageBox("Informe em \"Copiar da Empresa\" uma das empresas comparadas.", ui::MessageIcon::Warning);
    throw db::Abort();
  }
  std::vector<int> destinos;
  for (int e : comparadas)
    if (e != origem[0]) destinos.push_back(e);
  const std::vector<Mudanca> previa = previaCopia(lista_, catalogo_, origem[0], destinos, colunas);
  if (previa.empty()) {
    ui::messageBox("Nada a copiar: os valores já são iguais.", ui::MessageIcon::Information);
    return;
  }
  std::string texto = "Copiar da empresa " + std::to_string(origem[0]) + ":\n";
  for (const Mudanca& m : previa)
    texto += "Empresa " + std::to_string(m.empresa) + " - " + m.coluna->caminhoAbas() + " › " +
             m.coluna->legenda + ": \"" + m.atual + "\" → \"" + m.novo + "\"\n";
  texto += "\nConfirma a cópia?";
  if (ui::messageBox(texto, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNo) !=
      ui::MessageAnswer::Yes)
    return;

  // Copies only into companies with at least one change in the preview, each once, in preview
  // order. E.g. comparing 1, 2 and 3 from 1, where 3 already matches, copies into 2 only.
  std::vector<int> alterados;
  for (const Mudanca& m : previa)
    if (std::find(alterados.begin(), alterados.end(), m.empresa) == alterados.end())
      alterados.push_back(m.empresa);
  std::vector<ResultadoCopia> resultados;
  {
    // The busy cursor covers only the copy and is restored before the report is shown.
    ui::BusyCursor ocupado;
    resultados = copiaParametros(lista_, origem[0], alterados, colunas);
  }
  std::string relatorio;
  bool recusada = false;
  for (const ResultadoCopia& r : resultados) {
    // One refusal turns the report's icon into a warning; the other companies are still listed as
    // saved.
    recusada = recusada || !r.recusa.empty();
    relatorio += "Empresa " + std::to_string(r.empresa) + ": " +
                 (r.recusa.empty() ? std::string("gravada.") : "recusada - " + r.recusa) + "\n";
  }
  ui::messageBox(relatorio, recusada ? ui::MessageIcon::Warning : ui::MessageIcon::Information);
  // Compares again so the grid shows the saved values; this reads edtEmpresas afresh.
  B_CompararClick();
}

}  // namespace zavro::parametros::administracao
