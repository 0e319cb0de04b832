// Pictures of the readiness report, the comparison and the file dialog, rendered on the
// offscreen platform into <build>/administracao-screenshots, to be looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "editor/editor_fixture.h"
#include "fixtures/offscreen_pictures.h"
#include "parametros/administracao/f_arquivo.h"
#include "parametros/administracao/f_compara.h"
#include "parametros/administracao/f_prontidao.h"

namespace zavro::parametros::administracao {
namespace {

class ScreenshotsTest : public testing::EditorFixture {
 protected:
  // Runs once before any test of the suite, so every test renders with the offscreen Qt
  // application already started under this name.
  static void SetUpTestSuite() { test_support::startOffscreenQt("administracao_screenshots"); }
  // Renders the form into the administracao-screenshots folder under the given file name and fails
  // unless a non-empty file exists there; an ASSERT failing inside this void helper leaves only
  // the helper, so the test goes on to its next picture.
  void picture(ui::Form& form, const std::string& file) {
    const std::string path = test_support::picture(form, "administracao-screenshots", file);
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 0u) << path;
  }
};

TEST_F(ScreenshotsTest, RelatorioComparacaoEArquivo) {
  // Changes company 2's parameters before open() so that the report and the comparison below are
  // built from these stored values.
  admin(
      "UPDATE zavro_ven.parametros SET almoxarifado_padrao = 999, abatimento_titulo_devolucao = 1, "
      "codigo_baixa_devolucao = NULL, codigo_baixa_cancelamento_nota = NULL WHERE codigo_empresa = 2");
  open();
  auto relatorio = ui::makeForm<TF_ProntidaoParametros>(verificaProntidao(*lista));
  picture(*relatorio, "verificacao.png");
  // The comparison is built over the same list and a column catalog taken from that list.
  auto comparacao = ui::makeForm<TF_ComparaParametros>(*lista, CatalogoColunas::daLista(*lista));
  picture(*comparacao, "comparacao.png");
  // The file dialog needs no database state: it gets only its caption and a suggested file name.
  auto arquivo = ui::makeForm<TF_ArquivoParametros>("Exportar Parâmetros", "parametros_empresa_1.txt");
  picture(*arquivo, "arquivo.png");
}

}  // namespace
}  // namespace zavro::parametros::administracao
