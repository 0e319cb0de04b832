#pragma once
// Reading the change journal of the sales parameters: the entries of one company (or
// of every company the user may see), of one column or all, in a period, newest first.

#include <optional>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/variant.h"

namespace zavro::parametros::administracao {

struct FiltroDiario {
  db::Variant empresa;              // Null: every company the user may see
  std::string coluna;               // "": every column
  std::string tabela;               // "": every table (with `coluna`, the record's own column)
  std::optional<db::DateTime> de;   // from this day on
  std::optional<db::DateTime> ate;  // up to the end of this day
};

struct EntradaDiario {
  db::DateTime data;
  std::string usuario;
  db::Variant empresa;  // Null for a row the companies share
  std::string tabela;
  std::string chave;
  std::string coluna;
  char operacao = 'A';  // 'I' added, 'A' changed, 'E' removed
  db::Variant anterior;
  db::Variant novo;
};

// The entries the filter selects, newest first. Only companies the session user may
// see (ZAVRO.USUARIO_EMPRESA) and the rows the companies share are read.
std::vector<EntradaDiario> leDiario(db::Connection& conexao, const FiltroDiario& filtro);

}  // namespace zavro::parametros::administracao
