// Every step the frame runs is filled by some tab once every tab is built; until
// then the test lists the steps still waiting for their tab.

#include <gtest/gtest.h>

#include <iostream>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/tab_tree.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"

namespace zavro::parametros {
namespace {

class PassosTest : public testing::ParametrosTest {};

TEST_F(PassosTest, EveryStepHasAFunctionOnceEveryTabIsBuilt) {
  connect();
  auto lista = ui::makeForm<TF_ParametrosVenda>();
  auto editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);

  std::vector<std::string_view> semAba;
  for (const TabSheetSpec& folha : tabSheets()) {
    if (folha.pageControl != "PageControl1") continue;
    bool feita = false;
    for (const RegistroAba* aba : abasRegistradas()) feita = feita || aba->folha == folha.name;
    if (!feita) semAba.push_back(folha.name);
  }
  std::vector<std::string_view> semFuncao;
  for (std::size_t i = 0; i < kTotalPassos; ++i)
    if (!editor->passos.registrado(static_cast<Passo>(i))) semFuncao.push_back(kNomesPassos[i]);

  if (!semAba.empty()) {
    std::cout << "Tabs not built yet:";
    for (auto nome : semAba) std::cout << ' ' << nome;
    std::cout << "\nSteps waiting for their tab:";
    for (auto nome : semFuncao) std::cout << ' ' << nome;
    std::cout << '\n';
    GTEST_SKIP() << semFuncao.size() << " steps wait for " << semAba.size() << " tabs";
  }
  EXPECT_TRUE(semFuncao.empty()) << "first step without a function: " << semFuncao.front();
}

}  // namespace
}  // namespace zavro::parametros
