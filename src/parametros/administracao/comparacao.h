#pragma once
// Comparing and copying parameters between companies. A comparison lists only the
// columns whose stored values differ among the companies, in the tabs' order, with
// their tab and caption (secrets masked). A copy writes chosen columns of one company
// into others: each target is saved through the save's rules in a transaction of its
// own, so one refused target leaves the others saved. The preview lists what each
// target would change before anything is written.

#include <string>
#include <vector>

#include "parametros/administracao/catalogo_colunas.h"

namespace zavro::parametros {

class TF_ParametrosVenda;

namespace administracao {

struct Diferenca {
  const ColunaCatalogada* coluna = nullptr;
  std::vector<std::string> valores;  // as shown, one per company compared
};

struct Comparacao {
  std::vector<int> empresas;
  std::vector<Diferenca> diferencas;
};

// The values as shown: a secret masked, Null as "".
Comparacao comparaEmpresas(TF_ParametrosVenda& lista, const CatalogoColunas& catalogo,
                           const std::vector<int>& empresas);

// The columns of a comparison's differences on one tab path.
std::vector<std::string> colunasDaAba(const Comparacao& comparacao, const std::string& caminhoAbas);

struct Mudanca {
  int empresa = 0;
  const ColunaCatalogada* coluna = nullptr;
  std::string atual;
  std::string novo;
};

// What a copy would change: one line per target and column whose value differs.
std::vector<Mudanca> previaCopia(TF_ParametrosVenda& lista, const CatalogoColunas& catalogo, int origem,
                                 const std::vector<int>& destinos, const std::vector<std::string>& colunas);

struct ResultadoCopia {
  int empresa = 0;
  std::string recusa;  // "" when saved
};

// Copies the columns' values of `origem` into each target, each saved on its own.
std::vector<ResultadoCopia> copiaParametros(TF_ParametrosVenda& lista, int origem,
                                            const std::vector<int>& destinos,
                                            const std::vector<std::string>& colunas);

}  // namespace administracao
}  // namespace zavro::parametros
