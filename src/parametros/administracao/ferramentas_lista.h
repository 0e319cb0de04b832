#pragma once
// The list form's entries for administering the group's parameters: toolbar buttons
// made here, so the list form itself only asks for them.

namespace zavro::parametros {

class TF_ParametrosVenda;

namespace administracao {

void adicionaFerramentas(TF_ParametrosVenda& lista);

// "&Verificar": checks every company, shows the report; a line chosen opens the editor on it.
void verificaParametros(TF_ParametrosVenda& lista);
// "C&omparar": the comparison of the group's companies, with copy.
void comparaParametros(TF_ParametrosVenda& lista);
// "E&xportar" / "I&mportar": the current company's parameters to or from a file asked for.
void exportaEmpresa(TF_ParametrosVenda& lista);
void importaEmpresa(TF_ParametrosVenda& lista);

}  // namespace administracao
}  // namespace zavro::parametros
