// Pictures of the readiness report, the comparison and the file dialog, rendered on the
// offscreen platform into <build>/administracao-screenshots, to be looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "editor/editor_fixture.h"
#include "parametros/administracao/f_arquivo.h"
#include "parametros/administracao/f_compara.h"
#include "parametros/administracao/f_prontidao.h"
#include "platform/ui/qt/application.h"
#include "platform/ui/qt/png_render.h"

namespace zavro::parametros::administracao {
namespace {

class ScreenshotsTest : public testing::EditorFixture {
 protected:
  static void SetUpTestSuite() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "administracao_screenshots";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    ui::qt::setupApplication(app);
  }
  void picture(ui::Form& form, const std::string& file) {
    const std::filesystem::path folder =
        std::filesystem::path(ZAVRO_BINARY_DIR) / "administracao-screenshots";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(ui::qt::renderToPng(form, (folder / file).string(), &error)) << error;
    EXPECT_TRUE(std::filesystem::file_size(folder / file) > 0);
  }
};

TEST_F(ScreenshotsTest, RelatorioComparacaoEArquivo) {
  admin(
      "UPDATE zavro_ven.parametros SET almoxarifado_padrao = 999, abatimento_titulo_devolucao = 1, "
      "codigo_baixa_devolucao = NULL, codigo_baixa_cancelamento_nota = NULL WHERE codigo_empresa = 2");
  open();
  auto relatorio = ui::makeForm<TF_ProntidaoParametros>(verificaProntidao(*lista));
  picture(*relatorio, "verificacao.png");
  auto comparacao = ui::makeForm<TF_ComparaParametros>(*lista, CatalogoColunas::daLista(*lista));
  picture(*comparacao, "comparacao.png");
  auto arquivo = ui::makeForm<TF_ArquivoParametros>("Exportar Parâmetros", "parametros_empresa_1.txt");
  picture(*arquivo, "arquivo.png");
}

}  // namespace
}  // namespace zavro::parametros::administracao
