#pragma once
// One company's parameters as a plain text file, sorted by column, one line each:
//
//   # Parâmetros Módulo de Vendas - empresa 2
//   DIAS_DATA_ROMANEIO=3
//   OBSERVACAO_CTRC="Linha 1\nLinha 2 com = e \"aspas\""
//   WEB_SERVICE_SENHA="********"
//   ZONA_PADRAO=
//
// A text is quoted, with \\, \", \n, \r and \t escaped; a number or a date (its day
// count) is written with a point; an empty value is Null. Secrets are written masked,
// and an import leaves a secret alone when it reads the mask. The import sets every
// column of the file on the company's record and saves it through the save's rules in
// one transaction; a file that cannot be read is refused whole, naming the line.

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/db/dataset.h"

namespace zavro::parametros {

class TF_ParametrosVenda;

namespace administracao {

class CatalogoColunas;

// The text of the record's stored columns (the company's key left out).
std::string textoExportado(const db::Dataset& registro, const CatalogoColunas& catalogo, int empresa);

// The values a text gives by column (Null for an empty value), or the refusal naming
// the first line that cannot be read. Types come from the record's fields; secrets
// written masked are left out.
using ValoresImportados = std::map<std::string, db::Variant>;
std::variant<ValoresImportados, std::string> leTextoImportado(const std::string& texto,
                                                              const db::Dataset& registro,
                                                              const CatalogoColunas& catalogo);

// Writes the company's parameters into `caminho`; "" when written, else the refusal.
std::string exportaParametros(TF_ParametrosVenda& lista, int empresa, const std::string& caminho);
// Reads `caminho` into the company's parameters through the save; "" when saved, else the refusal.
std::string importaParametros(TF_ParametrosVenda& lista, int empresa, const std::string& caminho);

}  // namespace administracao
}  // namespace zavro::parametros
