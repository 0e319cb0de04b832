// The editor's own checks of "&Grava", run before the record's save: the Multi CT-e
// categories and account, the Fundeinfra account, the greatest-accumulation hour, the
// expedition label layout and the separation chamber. A refused "&Grava" shows one
// message, keeps the window open and writes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/ui/edits.h"

namespace zavro::parametros {
namespace {

using testing::EditorFixture;

constexpr const char* kMultiCteCategorias =
    "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria "
    "CTe\" e "
    "\"Categoria CTe Complementar\".";
constexpr const char* kMultiCteConta =
    "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo \"Conta "
    "Contábil\".";
constexpr const char* kMultiCteObjeto =
    "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Integração -> "
    "Multi "
    "CTe\".";
constexpr const char* kFundeinfraConta =
    "Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório informar o campo "
    "\"Conta "
    "Contábil\".";
constexpr const char* kFundeinfraObjeto =
    "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento -> "
    "Fundeinfra\".";
constexpr const char* kEtiquetaSemLayout =
    "O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa "
    "Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da "
    "etiqueta. Por favor verifique!";
constexpr const char* kCamaraSeparacao =
    "Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\".";

// Account 2103002 of company 1 needs a cost centre; 9999999 is no account of it.
constexpr int kContaComCentroCusto = 2103002;

using Valores = std::vector<std::pair<const char*, db::Variant>>;

struct GravaCase {
  const char* name;
  Valores valores;                // set on company 1's record before "&Grava"
  const char* message = nullptr;  // nullptr: the record is saved and the window closes
  ui::MessageIcon icon = ui::MessageIcon::Warning;
  const char* aba = nullptr;           // the top tab sheet showing afterwards (nullptr: not checked)
  const char* foco = nullptr;          // the focusing routine the check ran (nullptr: none)
  bool horaMaiorAcumuloVazia = false;  // the greatest-accumulation hour edit is on and empty
};

Valores multiCte(db::Variant categoria, db::Variant complementar, Valores mais = {}) {
  Valores v{{"ATIVAR_INTEGRACAO_MULTI_CTE", 1},
            {"MULTICTE_CATEGORIA", categoria},
            {"MULTICTE_COMP_CATEGORIA", complementar}};
  v.insert(v.end(), mais.begin(), mais.end());
  return v;
}

const GravaCase kCases[] = {
    // 1: both Multi CT-e categories, greater than 0; the focus goes to the first one missing.
    {.name = "MultiCteWithoutCategory",
     .valores = multiCte(db::Variant{}, 2),
     .message = kMultiCteCategorias,
     .foco = "FocaCategoriaCTe"},
    {.name = "MultiCteCategoryZero",
     .valores = multiCte(0, 2),
     .message = kMultiCteCategorias,
     .foco = "FocaCategoriaCTe"},
    {.name = "MultiCteWithoutComplementCategory",
     .valores = multiCte(1, 0),
     .message = kMultiCteCategorias,
     .foco = "FocaCategoriaCTeComplementar"},
    {.name = "MultiCteCategoriesBeforeFundeinfra",
     .valores = multiCte(0, 0, {{"CONTA_CONTABIL_FUNDEINFRA", db::Variant{}}}),
     .message = kMultiCteCategorias,
     .foco = "FocaCategoriaCTe"},

    // 2: the Fundeinfra account, and its cost object where the account has a cost centre.
    {.name = "FundeinfraWithoutAccount",
     .valores = {{"CONTA_CONTABIL_FUNDEINFRA", db::Variant{}}},
     .message = kFundeinfraConta},
    {.name = "FundeinfraAccountZero",
     .valores = {{"CONTA_CONTABIL_FUNDEINFRA", 0}},
     .message = kFundeinfraConta},
    {.name = "FundeinfraCostCentreWithoutCostObject",
     .valores = {{"CONTA_CONTABIL_FUNDEINFRA", kContaComCentroCusto},
                 {"OBJETO_CUSTO_FUNDEINFRA", db::Variant{}}},
     .message = kFundeinfraObjeto},
    {.name = "FundeinfraCostCentreWithCostObject",
     .valores = {{"CONTA_CONTABIL_FUNDEINFRA", kContaComCentroCusto}, {"OBJETO_CUSTO_FUNDEINFRA", 10}}},
    {.name = "FundeinfraAccountOfNoCompanyNeedsNoCostObject",
     .valores = {{"CONTA_CONTABIL_FUNDEINFRA", 9999999}, {"OBJETO_CUSTO_FUNDEINFRA", db::Variant{}}}},
    {.name = "FundeinfraOffIsNotChecked",
     .valores = {{"GERAR_CONTRIBUICAO_FUNDEINFRA", 0}, {"CONTA_CONTABIL_FUNDEINFRA", db::Variant{}}}},

    // 3: the Multi CT-e account, and its cost object.
    {.name = "MultiCteWithoutAccount",
     .valores = multiCte(1, 2, {{"MULTICTE_CONTA_CONTABIL", db::Variant{}}}),
     .message = kMultiCteConta},
    {.name = "MultiCteCostCentreWithoutCostObject",
     .valores = multiCte(
         1, 2, {{"MULTICTE_CONTA_CONTABIL", kContaComCentroCusto}, {"MULTICTE_OBJETO_CUSTO", db::Variant{}}}),
     .message = kMultiCteObjeto},

    // 4: the greatest-accumulation hour, before the expedition checks.
    {.name = "GreatestAccumulationHourEmpty",
     .valores = {{"IMPRIME_ETQ_CLIENTE_EXPEDICAO", "P"}, {"LAYOUT_ETQ_CLIENTE_EXPEDICAO", db::Variant{}}},
     .message = "informe uma hora",
     .icon = ui::MessageIcon::None,
     .horaMaiorAcumuloVazia = true},

    // 6 and 7: the expedition label layout, then the separation chamber; both show "Expedição".
    {.name = "LabelPrintedWithoutLayout",
     .valores = {{"IMPRIME_ETQ_CLIENTE_EXPEDICAO", "U"}, {"LAYOUT_ETQ_CLIENTE_EXPEDICAO", db::Variant{}}},
     .message = kEtiquetaSemLayout,
     .aba = "Expedição",
     .foco = "FocaLayoutEtiquetaCliente"},
    {.name = "LabelBeforeSeparationChamber",
     .valores = {{"IMPRIME_ETQ_CLIENTE_EXPEDICAO", "P"},
                 {"LAYOUT_ETQ_CLIENTE_EXPEDICAO", db::Variant{}},
                 {"UTILIZA_AREA_SEPARACAO", 1},
                 {"ID_CAMARA_SEPARACAO", db::Variant{}}},
     .message = kEtiquetaSemLayout,
     .aba = "Expedição",
     .foco = "FocaLayoutEtiquetaCliente"},
    {.name = "SeparationAreaWithoutChamber",
     .valores = {{"UTILIZA_AREA_SEPARACAO", 1}, {"ID_CAMARA_SEPARACAO", db::Variant{}}},
     .message = kCamaraSeparacao,
     .aba = "Expedição"},
    {.name = "SeparationAreaWithChamber",
     .valores = {{"UTILIZA_AREA_SEPARACAO", 1}, {"ID_CAMARA_SEPARACAO", 1}}},
    {.name = "NoSeparationAreaNeedsNoChamber",
     .valores = {{"UTILIZA_AREA_SEPARACAO", 0}, {"ID_CAMARA_SEPARACAO", db::Variant{}}}},
};

class GravaTest : public EditorFixture, public ::testing::WithParamInterface<GravaCase> {};

void PrintTo(const GravaCase& c, std::ostream* os) {
  *os << c.name;
}

TEST_P(GravaTest, RefusesWithItsMessageOrSaves) {
  const GravaCase& c = GetParam();
  const std::string limite =
      "SELECT PERCENTUAL_LIMITE_TROCA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1";
  open();
  const std::string antes = stored(limite);
  ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
  auto editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  // The routines that move the focus to controls of tabs the checks name.
  std::vector<std::string> focos;
  for (Passo passo :
       {Passo::FocaCategoriaCTe, Passo::FocaCategoriaCTeComplementar, Passo::FocaLayoutEtiquetaCliente}) {
    editor->passos.limpa(passo);
    editor->passos.registra(passo, [&focos, passo] { focos.push_back(std::string(nomeDoPasso(passo))); });
  }

  bool aberto = false;
  std::string aba;
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    db::Query& registro = e.lista().MainTable;
    if (c.horaMaiorAcumuloVazia) {  // the processing on, its hour edit enabled and empty
      registro.fieldByName("PROCESSA_MAIOR_ACUMULO").setValue(db::Variant(1.0));
      registro.fieldByName("DESC_HR_EXECUCAO_MAC").clear();
      EXPECT_TRUE(e.get<ui::Edit>("edtHrExec").enabled());
    }
    for (const auto& [col, valor] : c.valores) registro.fieldByName(col).setValue(valor);
    registro.fieldByName("PERCENTUAL_LIMITE_TROCA").setValue(db::Variant(13.0));
    grava(e);
    aberto = e.isShowing();
    aba = e.PageControl1.activePage()->caption();
    if (aberto) {
      registro.fieldByName("IMPRIME_ETQ_CLIENTE_EXPEDICAO")
          .setValue(db::Variant("N"));  // else closing refuses too
      screen.queueAnswer(ui::MessageAnswer::No);
      sai(e);
    }
  });
  editor->AlteraRegistro(lista->MainTable);

  const std::string mostradas = ::testing::PrintToString(shownTexts());
  if (!c.message) {
    EXPECT_TRUE(shownTexts().empty()) << mostradas;
    EXPECT_FALSE(aberto);
    EXPECT_EQ(stored(limite), "13");
    EXPECT_TRUE(focos.empty());
    return;
  }
  EXPECT_TRUE(aberto);
  EXPECT_EQ(stored(limite), antes);
  // The refusal, then the closing question answered No.
  ASSERT_EQ(screen.messages().size(), 2u) << mostradas;
  const ui::Message& m = screen.messages()[0].message;
  EXPECT_EQ(m.text, c.message);
  EXPECT_EQ(m.icon, c.icon);
  EXPECT_EQ(m.buttons, ui::MessageButtons::Ok);
  if (c.aba) {
    EXPECT_EQ(aba, c.aba);
  }
  EXPECT_EQ(focos, c.foco ? std::vector<std::string>{c.foco} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Editor, GravaTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zavro::parametros
