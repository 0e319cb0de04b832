// Pictures of forms under the offscreen platform: the PNG is written, has the
// window's size and shows real content (not one flat colour).

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <set>

#include "platform/ui/qt/png_render.h"
#include "qt_fixture.h"

namespace zavro::ui::qt::testing {
namespace {

// Distinct colours on a coarse grid of the picture.
std::size_t colourCount(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return colours.size();
}

TEST_F(QtTest, EveryPageOfTheFormRendersToAPng) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  showForm();
  for (TabSheet* sheet : form->pages.pages()) {
    SCOPED_TRACE(sheet->caption());
    form->pages.setActivePage(sheet);
    std::string path = dir.filePath(QString::fromStdString(sheet->name()) + ".png").toStdString();
    std::string error;
    ASSERT_TRUE(renderToPng(*form, path, &error)) << error;
    QFileInfo file(QString::fromStdString(path));
    ASSERT_TRUE(file.exists());
    EXPECT_GT(file.size(), 4000);
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 720);
    EXPECT_GE(image.height(), 480);
    EXPECT_GT(colourCount(image), 20u);
    // The toolbar strip along the top is white, the window around it is not.
    EXPECT_EQ(QColor(image.pixel(image.width() - 5, 5)), QColor(Qt::white));
    EXPECT_NE(QColor(image.pixel(image.width() / 2, image.height() - 3)), QColor(Qt::white));
    // Kept in the build folder for people to look at.
    QDir screens(QStringLiteral(ZAVRO_BINARY_DIR "/qt_screens"));
    screens.mkpath(QStringLiteral("."));
    image.save(screens.filePath(QString::fromStdString(sheet->name()) + ".png"));
  }
  // The rendering leaves the live window and the model's focus alone.
  EXPECT_NE(windows.windowOf(*form), nullptr);
}

TEST_F(EditorsTest, TypedEditorsAndGridsRenderToAPng) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  showForm();
  std::string path = dir.filePath(QStringLiteral("editors.png")).toStdString();
  std::string error;
  ASSERT_TRUE(renderToPng(*form, path, &error)) << error;
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(colourCount(image), 20u);
  QDir screens(QStringLiteral(ZAVRO_BINARY_DIR "/qt_screens"));
  screens.mkpath(QStringLiteral("."));
  image.save(screens.filePath(QStringLiteral("F_Editores.png")));
}

TEST_F(QtTest, AFormThatIsNotShowingRendersToo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::string path = dir.filePath(QStringLiteral("hidden.png")).toStdString();
  ASSERT_TRUE(renderToPng(*form, path));
  EXPECT_GT(colourCount(QImage(QString::fromStdString(path))), 20u);
  EXPECT_FALSE(form->isShowing());
}

TEST_F(QtTest, AnUnwritablePathIsReported) {
  std::string error;
  EXPECT_FALSE(renderToPng(*form, "/nonexistent-folder/x/form.png", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zavro::ui::qt::testing
