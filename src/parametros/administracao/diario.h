#pragma once
// The change journal of the sales parameters (ZAVRO_VEN.PARAMETROS_HISTORICO). Every row
// written to a parameter table (ZAVRO_VEN.PARAMETROS, the child tables the editor's lists
// and dialogs write, and the job queue the record drives) becomes one journal row per
// changed column: company, table, row key, column, operation, old and new value, user and
// time. The journal is written on the same connection right after the row, so it belongs
// to the row's transaction: a refused or rolled-back save leaves no entry.
//
//   ligaDiario(connection);  // from now on, every row written through it is journaled

#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "platform/db/row_written.h"

namespace zavro::parametros::administracao {

// Journals the parameter tables written through `conexao` from now on.
void ligaDiario(db::Connection& conexao);

// Writes the journal rows of one written row (nothing for a table outside the
// parameters). Runs on `conexao`, inside whatever transaction is open there.
void registraNoDiario(db::Connection& conexao, const db::RowWritten& linha);

// Whether the journal covers the table ("ZAVRO_VEN.*" and the job queue DBA_JOBS).
bool tabelaDoDiario(std::string_view tabela);

// A password column: its values are journaled masked.
bool colunaSecreta(std::string_view coluna);

}  // namespace zavro::parametros::administracao
