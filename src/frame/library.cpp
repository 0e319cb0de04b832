#include "frame/library.h"

#include <memory>
#include <vector>

#include "forms/f_pesquisa_global7.h"
#include "forms/f_pesquisa_global_xe.h"
#include "frame/library_formats.h"
#include "session/global_library.h"

namespace zavro::frame {

namespace {

struct LibraryObjects {
  std::unique_ptr<session::TGlobal_Library> globalLibrary;
  ui::FormPtr<forms::TF_PesquisaGlobal7> pesquisaGlobal7;
  ui::FormPtr<forms::TF_PesquisaGlobalXE> pesquisaGlobalXE;
  std::vector<ui::FormPtr<parametros::TF_ParametrosVenda>> listForms;
};

// Lives from load to LibExit; a host that never calls LibExit leaves it to the process.
LibraryObjects* objects = nullptr;
// Set by the first load: a library released by LibExit is not made again behind the host's back.
bool everLoaded = false;

// Closes a list form as its close box would (its close handlers run), then releases it.
void closeAndRelease(ui::FormPtr<parametros::TF_ParametrosVenda>& form) {
  if (parametros::F_ParametrosVenda == form.get()) parametros::F_ParametrosVenda = nullptr;
  try {
    if (form->isShowing() && !form->close()) form->hide();
  } catch (...) {
    // The library is going away: a handler that fails cannot keep the form.
    form->hide();
  }
  form.reset();
}

}  // namespace

bool libraryLoaded() {
  return objects != nullptr;
}

void libraryLoad() {
  if (objects) return;
  everLoaded = true;
  auto made = std::make_unique<LibraryObjects>();
  made->globalLibrary = std::make_unique<session::TGlobal_Library>();
  session::Global_Library = made->globalLibrary.get();
  made->pesquisaGlobal7 = ui::makeForm<forms::TF_PesquisaGlobal7>();
  forms::F_PesquisaGlobal7 = made->pesquisaGlobal7.get();
  made->pesquisaGlobalXE = ui::makeForm<forms::TF_PesquisaGlobalXE>();
  forms::F_PesquisaGlobalXE = made->pesquisaGlobalXE.get();
  applyLibraryFormats();
  objects = made.release();
}

void loadOnFirstUse() {
  if (!everLoaded) libraryLoad();
}

void libraryRelease() {
  if (!objects) return;
  std::unique_ptr<LibraryObjects> going(objects);
  objects = nullptr;
  for (auto& form : going->listForms) closeAndRelease(form);
  going->listForms.clear();
  parametros::F_ParametrosVenda = nullptr;

  forms::F_PesquisaGlobalXE = nullptr;
  going->pesquisaGlobalXE.reset();
  forms::F_PesquisaGlobal7 = nullptr;
  going->pesquisaGlobal7.reset();
  session::Global_Library = nullptr;
  going->globalLibrary.reset();
}

void keepListForm(ui::FormPtr<parametros::TF_ParametrosVenda> form) {
  if (!objects) return;  // released with the caller's pointer
  objects->listForms.push_back(std::move(form));
}

int keptListFormCount() {
  return objects ? static_cast<int>(objects->listForms.size()) : 0;
}

}  // namespace zavro::frame
