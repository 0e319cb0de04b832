// The product reception tab driven on the headless editor, over the demo group, as
// the user GERENTE of company 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/aba_fixture.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edits.h"
#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

class AbaRecepcaoTest : public testing::AbaFixture {
 protected:
  void run(const char* pagina, const std::function<void()>& drive) {
    AbaFixture::run({"TabSheet15", pagina}, drive);
  }
};

struct Digitado {
  const char* pagina;
  const char* edit;
  const char* texto;
  const char* coluna;
  const char* codigo;  // afterwards
  const char* colunaDescricao;
  const char* descricao;
  const char* mensagem;  // "" none
  ui::MessageIcon icone;
  bool recusa;  // the focus stays
};

constexpr const char* kGeral = "tabRecProdutoGeral";
constexpr const char* kDevolucao = "tabRecProdutoDevEntradaFisica";
constexpr auto kErro = ui::MessageIcon::Error;
constexpr auto kAviso = ui::MessageIcon::Warning;

const Digitado kDigitados[] = {
    {kGeral, "dbLayoutTesteira", "3", "ID_LAYOUT_TESTEIRA_RECEPCAO", "3", "DESCRICAO_LAYOUT_TST_RECEPCAO",
     "TESTEIRA DE CARCAÇA", "", kErro, false},
    {kGeral, "dbLayoutTesteira", "7", "ID_LAYOUT_TESTEIRA_RECEPCAO", "7", "DESCRICAO_LAYOUT_TST_RECEPCAO",
     "<null>", "O Layout (7) encontra-se inativo! Por favor, verifique! ", kErro, true},
    {kGeral, "dbLayoutTendal", "99", "ID_LAYOUT_TENDAL_RECEPCAO", "99", "DESCRICAO_LAYOUT_TND_RECEPCAO",
     "<null>", "Layout (99) inexistente! Por favor, verifique!", kErro, true},
    {kGeral, "edtEtiquetaLote", "", "ID_LAYOUT_ETIQUETA_LOTE_RECEP", "<null>", "DESC_LAYOUT_ETQ_LOTE_RECEP",
     "<null>", "", kErro, false},
    // Another company's warehouse is refused and its code cleared.
    {kGeral, "edtAlmoxarifadoPadrao", "201", "ALMOXARIFADO_PADRAO_RECEPCAO", "<null>",
     "DESCRICAO_ALMOX_DEFAULT", "<null>", "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ",
     kErro, true},
    {kGeral, "edtAlmoxarifadoPadrao", "102", "ALMOXARIFADO_PADRAO_RECEPCAO", "102", "DESCRICAO_ALMOX_DEFAULT",
     "CÂMARA FRIA GOIÂNIA", "", kErro, false},
    {kDevolucao, "DBEdit49", "201", "ALMOXARIFADO_DEVOLUCAO", "201", "NOME_ALMOXARIFADO_DEVOLUCAO",
     "ALMOXARIFADO CUIABÁ", "", kErro, false},
    // The pallet check only warns: the number stays.
    {kGeral, "dbPalletRecepcaoPrd", "77", "ID_PALLET_RECEPCAO_PRODUTO", "77", "ID_PALLET_RECEPCAO_PRODUTO",
     "77", "Pallet informado \"77\" não encontrado!", kAviso, false},
    {kDevolucao, "Edit_CodigoSetor", "CHQ", "CODIGO_SETOR", "CHQ", "ID_SETOR_INDUSTRIA", "<null>",
     "Setor Responsável CHARQUEADA ANTIGA inativo no sistema.", kAviso, true},
    {kDevolucao, "Edit_CodigoSetor", "XYZ", "CODIGO_SETOR", "XYZ", "DESCRICAO_SETOR", "<null>",
     "Setor Responsável inválido ou não cadastrado.", kAviso, true},
    {kDevolucao, "Edit_CodigoSetor", "QLD", "CODIGO_SETOR", "QLD", "ID_SETOR_INDUSTRIA", "2", "", kAviso,
     false},
    {kDevolucao, "Edt_CodigoMotivoBloqueio", "LIB", "CODIGO_MOTIVO_BLOQUEIO", "LIB", "ID_MOTIVO_BLOQUEIO",
     "<null>", "Motivo Bloqueio LIBERAÇÃO PELA QUALIDADE não é do tipo de Bloqueio.", kAviso, true},
    {kDevolucao, "Edt_CodigoMotivoBloqueio", "ANT", "CODIGO_MOTIVO_BLOQUEIO", "ANT", "DESCRICAO_MOTIVO",
     "<null>", "Motivo Bloqueio MOTIVO ANTIGO inativo no sistema.", kAviso, true},
    {kDevolucao, "Edt_CodigoMotivoBloqueio", "TMP", "CODIGO_MOTIVO_BLOQUEIO", "TMP", "DESCRICAO_MOTIVO",
     "TEMPERATURA FORA DO PADRÃO", "", kAviso, false},
};

TEST_F(AbaRecepcaoTest, TypedCodesAreResolvedOrRefused) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET PALLETIZA_AUTOMATICO_RECEPCAO = 1, UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, "
      "ATIVA_BLOQUEIO_DEVOLUCAO = 1 WHERE CODIGO_EMPRESA = 1");
  abre();
  for (const Digitado& d : kDigitados) {
    SCOPED_TRACE(std::string(d.edit) + " <- '" + d.texto + "'");
    screen.clearMessages();
    run(d.pagina, [&] {
      auto& edit = control<ui::Edit>(d.edit);
      ASSERT_TRUE(ui::user::typeText(edit, d.texto));
      const bool saiu = ui::user::leave(*editor);
      EXPECT_EQ(saiu, !d.recusa);
      EXPECT_EQ(valor(d.coluna), d.codigo);
      EXPECT_EQ(valor(d.colunaDescricao), d.descricao);
      if (d.recusa) {
        ASSERT_TRUE(ui::user::typeText(edit, ""));
      }
    });
    const auto& mensagens = screen.messages();
    if (*d.mensagem) {
      ASSERT_GE(mensagens.size(), 1u);
      EXPECT_EQ(mensagens.front().message.text, d.mensagem);
      EXPECT_EQ(mensagens.front().message.icon, d.icone);
    } else {
      for (const auto& m : mensagens) EXPECT_EQ(m.message.text, "Dados alterados. Deseja gravar o registro?");
    }
  }
}

TEST_F(AbaRecepcaoTest, TheDefaultWarehouseFollowsItsFlagAndIsClearedWhenTurnedOff) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, ALMOXARIFADO_PADRAO_RECEPCAO = 101 "
      "WHERE CODIGO_EMPRESA = 1");
  abre();
  run(kGeral, [&] {
    auto& flag = control<ui::CheckBox>("ckbUtilizaAlmoxarifadoPadrao");
    EXPECT_TRUE(control<ui::Edit>("edtAlmoxarifadoPadrao").enabled());
    ASSERT_TRUE(ui::user::setChecked(flag, false));
    EXPECT_FALSE(control<ui::Edit>("edtAlmoxarifadoPadrao").enabled());
    EXPECT_EQ(valor("ALMOXARIFADO_PADRAO_RECEPCAO"), "<null>");
    EXPECT_EQ(valor("DESCRICAO_ALMOX_DEFAULT"), "<null>");
    ASSERT_TRUE(ui::user::setChecked(flag, true));
    EXPECT_TRUE(control<ui::Edit>("edtAlmoxarifadoPadrao").enabled());
    EXPECT_EQ(valor("ALMOXARIFADO_PADRAO_RECEPCAO"), "<null>");
  });
}

struct CasoBloqueio {
  const char* observacao;  // stored ("NULL" for none)
  const char* depois;
};

const CasoBloqueio kCasosBloqueio[] = {
    {"NULL", "Bloqueado automaticamente na Devolução para análise da Qualidade"},
    {"'   '", "Bloqueado automaticamente na Devolução para análise da Qualidade"},
    {"'Conferir lote'", "Conferir lote"},
};

TEST_F(AbaRecepcaoTest, TheBlockingBoxFillsTheDefaultObservationOnlyWhenBlank) {
  for (const CasoBloqueio& c : kCasosBloqueio) {
    SCOPED_TRACE(c.observacao);
    admin(std::string("UPDATE ZAVRO_VEN.PARAMETROS SET ATIVA_BLOQUEIO_DEVOLUCAO = 1, OBSERVACAO = ") +
          c.observacao + " WHERE CODIGO_EMPRESA = 1");
    abre();
    run(kDevolucao, [&] {
      EXPECT_TRUE(control<ui::Edit>("Edit_CodigoSetor").enabled());
      auto& caixa = control<ui::CheckBox>("CkB_AtivaBloqueioAutomaticoEtiquetas");
      // Off and on again: the first click leaves the observation in edit.
      ASSERT_TRUE(ui::user::setChecked(caixa, false));
      EXPECT_FALSE(control<ui::Edit>("Edit_CodigoSetor").enabled());
      EXPECT_EQ(control<ui::Edit>("Edit_CodigoSetor").color(), ui::Color::ButtonFace);
      EXPECT_TRUE(control<ui::Memo>("Memo_ObservacaoBloqueioEtiquetas").readOnly());
      ASSERT_TRUE(ui::user::setChecked(caixa, true));
      EXPECT_TRUE(control<ui::Edit>("Edit_CodigoSetor").enabled());
      EXPECT_EQ(control<ui::Edit>("Edit_CodigoSetor").color(), ui::Color::Window);
      EXPECT_FALSE(control<ui::Memo>("Memo_ObservacaoBloqueioEtiquetas").readOnly());
      EXPECT_EQ(lista->Q_ObservacaoBloqueioDevolucao.fieldByName("OBSERVACAO").asString(), c.depois);
    });
  }
}

// The users allowed to receive products past a third of their shelf life: listed and
// written for the record's company alone, at once, apart from saving the record.
TEST_F(AbaRecepcaoTest, TheShelfLifeListAddsAndRemovesTheCompanysUsersAtOnce) {
  admin(
      "INSERT INTO ZAVRO_VEN.PERMISSAO_CONTROLE_VIDA_RECEP (ID_PERMIS_CONTROLE_VIDA_RECEP, CODIGO_EMPRESA, "
      "USUARIO) VALUES (900, 2, 'VENDEDOR')");
  const std::string conta =
      "SELECT COUNT(*) FROM ZAVRO_VEN.PERMISSAO_CONTROLE_VIDA_RECEP WHERE USUARIO = 'VENDEDOR' AND "
      "CODIGO_EMPRESA = ";
  abre();
  respostaPesquisa = db::Variant("VENDEDOR");
  run("tabPermissoesRecepcao", [&] {
    auto& grade = control<ui::DataGrid>("grdUsuarioPermissaoRecep");
    auto usuarios = [&] {
      std::vector<std::string> lidos;
      for (int r = 0; r < grade.rowCount(); ++r) lidos.push_back(grade.cellText(r, "USUARIO"));
      return lidos;
    };
    // The demo's GERENTE; company 2's VENDEDOR is not company 1's.
    EXPECT_EQ(usuarios(), std::vector<std::string>{"GERENTE"});
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("btnUsuarioPermissaoPedido")));
    ASSERT_EQ(pesquisas.size(), 1u);
    ASSERT_EQ(pesquisas[0].parametros.size(), 1u);
    EXPECT_EQ(pesquisas[0].parametros[0].first, "CODIGO_EMPRESA");
    EXPECT_EQ(pesquisas[0].parametros[0].second.asFloat(), 1);
    const std::vector<std::string> depois = usuarios();
    const auto vendedor = std::find(depois.begin(), depois.end(), "VENDEDOR");
    ASSERT_NE(vendedor, depois.end());
    EXPECT_EQ(depois.size(), 2u);
    EXPECT_EQ(stored(conta + "1"), "1");

    ASSERT_TRUE(ui::user::selectRow(grade, static_cast<int>(vendedor - depois.begin())));
    screen.queueAnswer(ui::MessageAnswer::Yes);
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("btnExcluiUsuarioRecep")));
    EXPECT_EQ(usuarios(), std::vector<std::string>{"GERENTE"});
    EXPECT_EQ(stored(conta + "1"), "0");
  });
  ASSERT_FALSE(screen.messages().empty());
  EXPECT_EQ(screen.messages().front().message.text, "Deseja excluir registro?");
  EXPECT_EQ(stored(conta + "2"), "1");
}

}  // namespace
}  // namespace zavro::parametros
