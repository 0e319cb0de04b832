/*
 * Keeps a single process-wide company text, set by DefineEmpresaDaBarraStatus. CriaBarraStatus
 * copies it into panel 0 of each bar it makes, so bars made before a change keep the old text.
 * EstadoDoRegistro gives the text for the second panel.
 */
#include "forms/barra_status.h"

#include "platform/db/dataset.h"
#include "platform/ui/form.h"

namespace zavro::forms {
namespace {

std::string& empresa() {
  static std::string texto;
  return texto;
}

}  // namespace

void DefineEmpresaDaBarraStatus(std::string texto) {
  empresa() = std::move(texto);
}

const std::string& EmpresaDaBarraStatus() {
  return empresa();
}

ui::StatusBar& CriaBarraStatus(ui::Form& form, bool comEstado) {
  auto& barra = form.make<ui::StatusBar>(&form, "StatusBar1", comEstado ? 2 : 1);
  barra.setPanelText(0, empresa());
  return barra;
}

std::string EstadoDoRegistro(const db::Dataset* registro, bool somenteConsulta) {
  // A null record or a view-only showing reads "Consultando" whatever the dataset's state.
  if (!registro || somenteConsulta) return "Consultando";
  switch (registro->state()) {
    case db::DatasetState::Insert:
      return "Incluindo";
    case db::DatasetState::Edit:
      return "Alterando";
    default:
      return "Consultando";
  }
}

}  // namespace zavro::forms
