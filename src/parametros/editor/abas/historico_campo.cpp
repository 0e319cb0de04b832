// The field history entry of the editor's menu (parametros/administracao/historico_campo.h):
// a piece of the editor that is not a page, made after every tab.

#include "parametros/administracao/historico_campo.h"

namespace zavro::parametros {

extern const RegistroAba aba_historico_campo;
const RegistroAba aba_historico_campo{.ordem = 1000, .cria = &administracao::criaHistoricoDoCampo};

}  // namespace zavro::parametros
