// The stock tab ("Estoque") on the headless editor.

#include "editor_fixture.h"
#include "parametros/editor/abas/estoque.h"
#include "platform/ui/data_control.h"

namespace zavro::parametros::testing {
namespace {

class AbaEstoqueTest : public EditorTest {
 protected:
  // Company 1's reserved-stock and negative-balance columns, re-read by the editor.
  void comValores(const char* reservado, const char* negativo) {
    admin(std::string("UPDATE ZAVRO_VEN.PARAMETROS SET UTILIZA_ESTOQUE_RESERVADO = ") + reservado +
          ", SALDO_ESTOQUE_PEDIDO = " + negativo + " WHERE CODIGO_EMPRESA = 1");
    releRegistro();
  }
  ui::CheckBox& reservado() { return control<ui::CheckBox>("ckbUtilizaEstoqueReservado"); }
  ui::CheckBox& negativo() { return control<ui::CheckBox>("DBCheckBoxEstoqueNegativo"); }
};

const Vinculo kChecks[] = {
    {"ckbDeduzirPedidosEmCarteiraCotaDia", "Deduzir Pedidos em Carteia da cota do Dia",
     "DEDUZIR_PED_CARTEIRA_COTA_DIA", "grpCotaEstoque"},
    {"ckbDescontarCotaQtdReservada", "Descontar da Cota quantidades reservadas em Campanhas",
     "FIFO_DESCONTAR_QTD_RESERVADA", "grpCotaEstoque"},
    {"ckbUtilizaEstoqueReservado", "Utiliza Estoque Reservado", "UTILIZA_ESTOQUE_RESERVADO",
     "tabEstoqueCentralizado"},
    {"DBCheckBoxEstoqueNegativo", "Não permitir incluir itens de pedido com saldo de estoque negativo",
     "SALDO_ESTOQUE_PEDIDO", "tabEstoqueCentralizado"},
};

TEST_F(AbaEstoqueTest, ControlsCarryTheirCaptionsAndColumns) {
  EXPECT_EQ(control<ui::GroupBox>("grpCotaEstoque").caption(), "Cota de Estoque Comercial");
  EXPECT_EQ(control<ui::GroupBox>("grpCotaEstoque").parent(), &editor->sheet("tabEstoqueCentralizado"));
  for (const Vinculo& v : kChecks) {
    SCOPED_TRACE(v.nome);
    auto& box = control<ui::CheckBox>(v.nome);
    EXPECT_EQ(box.caption(), v.legenda);
    EXPECT_EQ(box.dataField(), v.coluna);
    EXPECT_EQ(box.parent(), &editor->get<ui::Control>(v.pai));
  }
  EXPECT_EQ(control<ui::CheckBox>("ckbDeduzirPedidosEmCarteiraCotaDia").hint(),
            "Deduzir dos pedidos em carteira");

  auto& segmentar = control<ui::RadioGroup>("rgSegmentarCota");
  EXPECT_EQ(segmentar.caption(), "Segmentar Cota");
  EXPECT_EQ(segmentar.dataField(), "COTA_ESTOQUE_SEGMENTAR");
  EXPECT_EQ(segmentar.items(), (std::vector<std::string>{"Produto", "Setor Venda", "Região de Venda"}));
  EXPECT_EQ(segmentar.values(), (std::vector<std::string>{"P", "S", "R"}));
  auto& validar = control<ui::RadioGroup>("rgValidarCota");
  EXPECT_EQ(validar.caption(), "Validar Cota");
  EXPECT_EQ(validar.dataField(), "TIPO_VALIDACAO_COTA");
  EXPECT_EQ(validar.items(), (std::vector<std::string>{"Última Cota Informada", "Cota do Dia"}));
  EXPECT_EQ(validar.values(), (std::vector<std::string>{"U", "D"}));

  EXPECT_EQ(control<ui::Edit>("edtQtdeConsultaInicial").dataField(), "QTDE_INICIAL_SOB_CONSULTA");
  EXPECT_EQ(control<ui::Label>("LBL_edtQtdeConsultaInicial").caption(), "Quantidade Sob Consulta");
  EXPECT_EQ(control<ui::Edit>("edtQtdeSobConsultaFinal").dataField(), "QTDE_FINAL_SOB_CONSULTA");
  EXPECT_EQ(control<ui::Label>("LBL_edtQtdeSobConsultaFinal").caption(), "a");
}

// The negative-balance box as the editor shows a stored pair, and after the user's clicks.
struct Caso {
  const char* reservado;  // stored values
  const char* negativo;
  std::vector<bool> cliques;  // successive states the user gives "Utiliza Estoque Reservado"
  bool habilitado;            // negative-balance box afterwards
  bool marcado;
  const char* saldo;  // SALDO_ESTOQUE_PEDIDO afterwards
};

const Caso kCasos[] = {
    // Shown only: disabled, keeps its stored value.
    {"0", "1", {}, false, true, "1"},
    {"1", "1", {}, true, true, "1"},
    {"0", "0", {}, false, false, "0"},
    // A click that unchecks reserved stock unchecks the negative balance.
    {"1", "1", {false}, false, false, "0"},
    {"1", "1", {false, true}, true, false, "0"},
    // Checking does not touch it.
    {"0", "1", {true}, true, true, "1"},
    {"0", "0", {true}, true, false, "0"},
};

TEST_F(AbaEstoqueTest, ReservedStockRulesTheNegativeBalanceBox) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(std::string(c.reservado) + "/" + c.negativo + " after " + std::to_string(c.cliques.size()) +
                 " clicks");
    comValores(c.reservado, c.negativo);
    run([&] {
      mostra("tabEstoqueCentralizado");
      for (bool marca : c.cliques) ASSERT_TRUE(ui::user::setChecked(reservado(), marca));
      EXPECT_EQ(negativo().enabled(), c.habilitado);
      EXPECT_EQ(negativo().checked(), c.marcado);
      EXPECT_EQ(shown(field("SALDO_ESTOQUE_PEDIDO")), c.saldo);
    });
  }
}

TEST_F(AbaEstoqueTest, UncheckingReservedStockSavesZeroInBothColumns) {
  comValores("1", "1");
  run(
      [&] {
        mostra("tabEstoqueCentralizado");
        ASSERT_TRUE(ui::user::setChecked(reservado(), false));
      },
      /*grava=*/true);
  EXPECT_EQ(
      stored("SELECT UTILIZA_ESTOQUE_RESERVADO || '/' || SALDO_ESTOQUE_PEDIDO FROM ZAVRO_VEN.PARAMETROS "
             "WHERE CODIGO_EMPRESA = 1"),
      "0/0");
}

TEST_F(AbaEstoqueTest, HiddenWarehouseColumnsAreNotOfferedAndSurviveASave) {
  const std::string colunas =
      "SELECT ALMOXARIFADO_LABEL_1 || '/' || ALMOXARIFADO_PRODUTO_1 || '/' || ALMOXARIFADO_LABEL_10 || '/' "
      "|| "
      "ALMOXARIFADO_PRODUTO_10 FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1";
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET ALMOXARIFADO_LABEL_10 = 'Salga', ALMOXARIFADO_PRODUTO_10 = 104 "
      "WHERE CODIGO_EMPRESA = 1");
  releRegistro();
  const std::string antes = stored(colunas);
  for (ui::Component* c : editor->components()) {
    auto* vinculado = dynamic_cast<ui::DataControl*>(c);
    if (!vinculado) continue;
    EXPECT_EQ(vinculado->dataField().rfind("ALMOXARIFADO_LABEL_", 0), std::string::npos) << c->name();
    EXPECT_EQ(vinculado->dataField().rfind("ALMOXARIFADO_PRODUTO_", 0), std::string::npos) << c->name();
  }
  run(
      [&] {
        mostra("tabEstoqueCentralizado");
        ASSERT_TRUE(ui::user::choose(control<ui::RadioGroup>("rgValidarCota"), "Cota do Dia"));
      },
      /*grava=*/true);
  EXPECT_EQ(stored("SELECT TIPO_VALIDACAO_COTA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "D");
  EXPECT_EQ(stored(colunas), antes);
  EXPECT_NE(antes.find("Salga/104"), std::string::npos);
}

}  // namespace
}  // namespace zavro::parametros::testing
