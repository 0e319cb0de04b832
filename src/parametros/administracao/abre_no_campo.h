#pragma once
// Opens the editor on a company's record ("Altera") with the focus on a control: the
// tab sheets holding it are chosen from the outside in, as the user would choose
// them, and the control (or the vertical-grid row) takes the focus.

#include <string>

namespace zavro::parametros {

class TF_ParametrosVenda;

namespace administracao {

void abreEditorNoCampo(TF_ParametrosVenda& lista, int empresa, const std::string& controle);

}  // namespace administracao
}  // namespace zavro::parametros
