#pragma once
// The status bar of the library's windows: the company the host chose in the
// first panel and, on forms that edit a record, what is being done to the record
// in the second ("Incluindo", "Alterando", "Consultando").

#include <string>

#include "platform/ui/status_bar.h"

namespace zavro::db {
class Dataset;
}

namespace zavro::forms {

// The company as the status bars show it ("Empresa 1 - NAME"); the frame sets it
// when the host chooses the company. Bars made afterwards show it.
void DefineEmpresaDaBarraStatus(std::string texto);
const std::string& EmpresaDaBarraStatus();

// A status bar docked to the bottom of the form: the company, and a state panel
// when `comEstado`.
ui::StatusBar& CriaBarraStatus(ui::Form& form, bool comEstado);

// The state panel's text for a record: "Consultando" when it is only shown (or no
// record is being changed), else "Incluindo" or "Alterando" by the dataset's state.
std::string EstadoDoRegistro(const db::Dataset* registro, bool somenteConsulta);

}  // namespace zavro::forms
