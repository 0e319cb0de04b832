#pragma once
// How a dialog asks for a code through the lookup dialog: the statement with its
// binds, the result and default search columns and the default operator. The
// dialog's owner answers (the editor through its own lookup, tests with a recorder);
// Null when the user cancels.

#include <functional>
#include <string>
#include <vector>

#include "forms/pesquisa_global.h"
#include "platform/db/variant.h"

namespace zavro::parametros {

// Operators of the lookup dialog, as it numbers them.
enum class OperadorPesquisa { Iniciado = 1, Finalizado = 2, Contendo = 3 };

struct PedidoPesquisaDialogo {
  std::string sql;
  int colunaResultado = 1;
  int colunaPesquisa = 1;
  OperadorPesquisa operador = OperadorPesquisa::Iniciado;
  std::vector<forms::ParametroPesquisa> parametros;
};

using PesquisaDialogo = std::function<db::Variant(const PedidoPesquisaDialogo&)>;

}  // namespace zavro::parametros
