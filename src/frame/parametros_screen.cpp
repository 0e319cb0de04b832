#include "frame/parametros_screen.h"

#include "frame/clock_check.h"
#include "frame/library.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::frame {

namespace {

// Clears F_ParametrosVenda when the form it names goes.
struct ClearReference {
  const parametros::TF_ParametrosVenda* form;
  ~ClearReference() {
    if (parametros::F_ParametrosVenda == form) parametros::F_ParametrosVenda = nullptr;
  }
};

}  // namespace

void abrirParametrosVenda(bool modal) {
  auto form = ui::makeForm<parametros::TF_ParametrosVenda>();
  parametros::F_ParametrosVenda = form.get();
  MostraParametrosVenda(std::move(form), modal);
}

void MostraParametrosVenda(ui::FormPtr<parametros::TF_ParametrosVenda> form, bool modal) {
  db::DateTime server;
  {
    ClearReference onFailure{form.get()};
    server = session::DataHoraServidor();
    onFailure.form = nullptr;  // read: the reference stays
  }
  const db::DateTime local = localNow();

  if (!modal) {
    form->show();
    keepListForm(std::move(form));
    return;
  }
  ClearReference afterwards{form.get()};
  if (clocksDifferTooMuch(server, local))
    ui::messageBox(kClockWarning, ui::MessageIcon::Warning, ui::MessageButtons::Ok);
  else
    form->showModal();
}

}  // namespace zavro::frame
