#pragma once
// A tab declared only through the kit, for the kit's tests: the editor is made with
// the build's tabs plus this one, which touches no frame file.

#include <span>
#include <vector>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"

namespace zavro::parametros::testing {

// Set by the test tab's step on each show.
inline int passosExecutados = 0;

extern const RegistroAba kAbaTeste;

// The build's registrations and the test tab's.
inline std::vector<const RegistroAba*> abasComTeste() {
  std::vector<const RegistroAba*> abas(abasRegistradas().begin(), abasRegistradas().end());
  abas.push_back(&kAbaTeste);
  return abas;
}

}  // namespace zavro::parametros::testing
