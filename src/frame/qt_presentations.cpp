// The presentations of a build with the Qt rendering: real windows, PNG pictures
// under the offscreen platform, and scripts. This is the one file of the library
// that meets Qt, and only to own the application object the windows need.

#include <QApplication>
#include <QByteArray>
#include <QSize>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/host_presentation.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_interaction.h"
#include "platform/ui/pages.h"
#include "platform/ui/qt/application.h"
#include "platform/ui/qt/message_filter.h"
#include "platform/ui/qt/png_render.h"
#include "platform/ui/qt/qt_interaction.h"
#include "platform/ui/user_input.h"

namespace zavro::frame {

namespace {

// The application object of the library's windows (the host has none of its own).
class QtApplication {
 public:
  QtApplication() {
    if (!QApplication::instance()) {
      ui::qt::installMessageFilter();
      owned_ = std::make_unique<QApplication>(argc_, argv_);
      ui::qt::setupApplication(*owned_);
    }
  }

 private:
  int argc_ = 1;
  char name_[16] = "zavro-host";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> owned_;
};

class WindowPresentation : public HostPresentation {
 public:
  using HostPresentation::HostPresentation;
  bool run() override {
    ui::qt::runWhileFormsShow();
    return true;
  }

 private:
  QtApplication app_;
  ui::qt::QtInteraction windows_;
  ui::InteractionScope scope_{windows_};
};

class ScreenshotPresentation : public HostPresentation {
  // Windows as they show on a common desktop screen.
  static constexpr QSize kPictureSize{1280, 800};

 public:
  explicit ScreenshotPresentation(ZavroHostSession& s)
      : HostPresentation(s), folder_(s.folder ? s.folder : ".") {
    screen_.setModalHandler("TF_ParametrosVenda", [this](ui::Form& form) { picture(form); });
  }
  bool run() override {
    for (ui::Form* form : ui::Form::showingForms()) picture(*form);
    return session_.lastError[0] == '\0';
  }

 private:
  static bool offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
  }

  // Writes the list form's picture, then the editor's on its current record, then
  // closes the list (a modal run ends there).
  void picture(ui::Form& form) {
    write(form, form.className());
    if (auto* altera = form.find<ui::Control>("btnAltera"); altera && altera->enabled())
      pictureEditor(*altera);
    pictureTools(form);
    if (form.isShowing() && !form.close()) form.hide();
  }
  // The tools the list offers on its toolbar besides its record commands: the window
  // each one opens, pictured and closed.
  void pictureTools(ui::Form& list) {
    static constexpr std::string_view kCommands[] = {"btnNovo",     "btnAltera", "btnExclui",  "btnLocaliza",
                                                     "btnPesquisa", "btnFiltro", "btnImprime", "btnSair"};
    auto* toolbar = list.find<ui::Toolbar>("ToolBar1");
    if (!toolbar) return;
    screen_.setDefaultModalHandler([this](ui::Form& tool) {
      write(tool, tool.className());
      tool.close();
    });
    const std::vector<ui::Control*> buttons = toolbar->controls();
    for (ui::Control* button : buttons) {
      const bool command =
          std::find(std::begin(kCommands), std::end(kCommands), button->name()) != std::end(kCommands);
      if (!command && dynamic_cast<ui::SpeedButton*>(button) && button->visible() && button->enabled())
        ui::user::click(*button);
    }
    screen_.setDefaultModalHandler(nullptr);
  }

  // The editor opened as "Altera" opens it, one picture per page a user can reach.
  void pictureEditor(ui::Control& altera) {
    screen_.setModalHandler("TF_ParametrosVendaDetalhe", [this](ui::Form& editor) {
      if (auto* pages = editor.find<ui::PageControl>("PageControl1"))
        picturePages(editor, *pages, editor.className());
      editor.close();
    });
    ui::user::click(altera);
  }

  // Depth first: each visible page, then the pages of the page controls on it.
  void picturePages(ui::Form& form, ui::PageControl& pages, const std::string& prefix) {
    for (ui::TabSheet* sheet : pages.pages()) {
      if (!sheet->tabVisible()) continue;
      pages.setActivePage(sheet);
      const std::string name = prefix + "-" + sheet->name();
      write(form, name);
      for (ui::PageControl* inner : pageControlsOn(*sheet)) picturePages(form, *inner, name);
    }
  }

  // The page controls on a sheet, not those nested in them.
  static std::vector<ui::PageControl*> pageControlsOn(const ui::Control& control) {
    std::vector<ui::PageControl*> found;
    for (ui::Control* child : control.controls()) {
      if (auto* pages = dynamic_cast<ui::PageControl*>(child)) {
        if (pages->visible()) found.push_back(pages);
      } else {
        const auto inner = pageControlsOn(*child);
        found.insert(found.end(), inner.begin(), inner.end());
      }
    }
    return found;
  }

  void write(ui::Form& form, const std::string& name) {
    ++count_;
    std::string number = std::to_string(count_);
    number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
    const std::string path = folder_ + "/" + number + "-" + name + ".png";
    std::string error;
    if (ui::qt::renderToPng(form, path, &error, kPictureSize))
      ++session_.screenshots;
    else
      fail("cannot write " + path + ": " + error);
  }

  bool offscreen_ = offscreen();
  QtApplication app_;
  std::string folder_;
  int count_ = 0;
  ui::HeadlessInteraction screen_;
  ui::InteractionScope scope_{screen_};
};

}  // namespace

std::unique_ptr<HostPresentation> makeHostPresentation(ZavroHostSession& session) {
  switch (session.presentation) {
    case ZAVRO_PRESENT_SCRIPT:
      return makeScriptPresentation(session);
    case ZAVRO_PRESENT_WINDOWS:
      return std::make_unique<WindowPresentation>(session);
    case ZAVRO_PRESENT_SCREENSHOTS:
      return std::make_unique<ScreenshotPresentation>(session);
    default:
      return nullptr;
  }
}

}  // namespace zavro::frame
