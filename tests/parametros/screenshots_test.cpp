// Pictures of the list and of every top-level tab of the editor, rendered on the
// offscreen platform into <build>/parametros-screenshots, to be looked at.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>

#include "fixtures/offscreen_pictures.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "parametros_fixture.h"

namespace zavro::parametros {
namespace {

class ScreenshotsTest : public testing::ParametrosTest {
 protected:
  static void SetUpTestSuite() { test_support::startOffscreenQt("parametros_screenshots"); }
  std::string picture(ui::Form& form, const std::string& file, QSize size = {}) {
    return test_support::picture(form, "parametros-screenshots", file, size);
  }
};

TEST_F(ScreenshotsTest, ListAndEveryTopLevelTab) {
  connect();
  auto lista = ui::makeForm<TF_ParametrosVenda>();
  lista->show();
  std::vector<std::string> files{picture(*lista, "00-lista.png", QSize(lista->width(), lista->height()))};
  screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
    auto& editor = dynamic_cast<TF_ParametrosVendaDetalhe&>(form);
    for (int i = 0; i < editor.PageControl1.pageCount(); ++i) {
      editor.PageControl1.setActivePageIndex(i);
      files.push_back(picture(
          editor,
          (i < 9 ? "0" : "") + std::to_string(i + 1) + "-" + editor.PageControl1.page(i)->name() + ".png",
          QSize(editor.width(), editor.height())));
    }
    form.close();
  });
  lista->btnAltera.click();
  ASSERT_EQ(files.size(), 13u);
  for (const std::string& f : files) EXPECT_GT(std::filesystem::file_size(f), 2000u) << f;
}

// The editor in a window of 1280 x 800: the top-level tabs in rows, the general
// tab with the days limit of the loading list on one row.
TEST_F(ScreenshotsTest, EditorAt1280x800) {
  connect();
  auto lista = ui::makeForm<TF_ParametrosVenda>();
  lista->show();
  std::string file;
  screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
    file = picture(form, "editor-1280x800.png", QSize(1280, 800));
    form.close();
  });
  lista->btnAltera.click();
  ASSERT_FALSE(file.empty());
  EXPECT_GT(std::filesystem::file_size(file), 2000u);
}

}  // namespace
}  // namespace zavro::parametros
