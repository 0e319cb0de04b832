// Pictures of the editor's child and reprocessing dialogs as the tabs open them,
// rendered on the offscreen platform into <build>/dialogs-screenshots, to be looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "dialogs/dialogs_fixture.h"
#include "fixtures/offscreen_pictures.h"
#include "platform/ui/buttons.h"

namespace zavro::parametros {
namespace {

class DialogsScreenshotsTest : public testing::DialogsTest {
 protected:
  static void SetUpTestSuite() { test_support::startOffscreenQt("dialogs_screenshots"); }
  void picture(ui::Form& form, const std::string& file) {
    const std::string path = test_support::picture(form, "dialogs-screenshots", file);
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 2000u) << path;
  }
};

TEST_F(DialogsScreenshotsTest, EachDialogAsItsButtonOpensIt) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET ATIVA_HORARIO_PEDIDOS = 1, PROCESSA_MAIOR_ACUMULO = 1, "
      "PROCESSA_MAIOR_EXPOSICAO = 1 WHERE CODIGO_EMPRESA = 1");
  admin(
      "INSERT INTO ZAVRO_VEN.USUARIO_EXCECAO_HORARIO (ID_USUARIO_EXCECAO_HORARIO, CODIGO_EMPRESA, USUARIO, "
      "HORARIO_INICIAL, HORARIO_FINAL) VALUES (ZAVRO_VEN.SQ_USUARIO_EXCECAO_HORARIO.NEXTVAL, 1, 'AUDITOR', "
      "0.3125, 0.75)");
  lista->btnLocalizaClick();
  struct Caso {
    const char* botao;
    const char* classe;
  };
  const Caso casos[] = {
      {"btnAtualizaHorarioPedido", "TF_ParametrosVendaDetalheExcecoesHorario"},
      {"btnAdicionaModalidade", "TF_ParametrosVendaDetalheModalidadeFrete"},
      {"btn_Reprocessar", "TF_ParametrosVendaDetalheReprocessarMaiorAcumulo"},
      {"btn_ReprocessarMEC", "TF_ParametrosVendaDetalheReprocessarMaiorExposicao"},
      {"btn_Empresas", "TF_ParametrosVendaDetalheParticipaCreditoCobranca"},
  };
  int mostrados = 0;
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    for (const Caso& c : casos) {
      screen.setModalHandler(c.classe, [&](ui::Form& f) {
        ++mostrados;
        picture(f, std::string(c.classe) + ".png");
        if (auto* painel = f.find<ui::Control>("pnlReprocesso")) {
          painel->setVisible(true);
          picture(f, std::string(c.classe) + "-ocupado.png");
          painel->setVisible(false);
        }
        screen.queueAnswer(ui::MessageAnswer::No);
        f.close();
      });
      EXPECT_TRUE(clica(e, c.botao)) << c.botao;
    }
  });
  EXPECT_EQ(mostrados, 5);
}

}  // namespace
}  // namespace zavro::parametros
