/*
 * Turns each row written through a connection into journal rows. ligaDiario hooks the connection's
 * onRowWritten callback to registraNoDiario. That function skips tables outside the parameters,
 * binds the company, table, key and operation once, then runs the insert once for each column
 * entraNoDiario admits. Values are stored as text built by textoEstavel, and a column whose name
 * contains "SENHA" stores the mask instead of its value. Every name comparison goes through
 * maiusculas, so letter case never matters.
 */
#include "parametros/administracao/diario.h"

#include <algorithm>
#include <cctype>

#include "parametros/administracao/catalogo_colunas.h"
#include "platform/db/format.h"
#include "platform/db/query.h"

namespace zavro::parametros::administracao {

namespace {

// The sequence supplies the id, and the database's USER and SYSDATE supply the user and time, so
// only the seven named parameters are bound.
constexpr const char* kInsereSql =
    "INSERT INTO ZAVRO_VEN.PARAMETROS_HISTORICO (ID_PARAMETROS_HISTORICO, CODIGO_EMPRESA, NOME_TABELA, "
    "CHAVE_TABELA, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO, USUARIO, DATA_ALTERACAO) "
    "VALUES (ZAVRO_VEN.SQ_PARAMETROS_HISTORICO.NEXTVAL, :EMPRESA, :TABELA, :CHAVE, :CAMPO, :OPERACAO, "
    ":ANTERIOR, :NOVO, USER, SYSDATE)";

constexpr const char* kColunaEmpresa = "CODIGO_EMPRESA";

// Upper-cases byte by byte; taking the byte as unsigned char keeps toupper defined for bytes above
// 127.
std::string maiusculas(std::string_view texto) {
  std::string s(texto);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

bool mesmoNome(std::string_view a, std::string_view b) {
  return maiusculas(a) == maiusculas(b);
}

// Any status other than inserted or deleted is journaled as 'A'. These are the letters
// EntradaDiario documents for readers.
char operacao(db::RowStatus status) {
  switch (status) {
    case db::RowStatus::Inserted:
      return 'I';
    case db::RowStatus::Deleted:
      return 'E';
    default:
      return 'A';
  }
}

// A value as text that reads the same whatever the workstation's number and date
// settings: "2.5", "2026-12-15 06:00:00".
std::string textoEstavel(const db::Variant& valor) {
  switch (valor.type()) {
    case db::VariantType::Integer:
      return std::to_string(valor.asInteger());
    // floatToText follows the workstation's decimal separator; replacing it with '.' gives "2.5"
    // whether that separator is ',' or '.'.
    case db::VariantType::Float: {
      std::string texto = db::floatToText(valor.asFloat());
      std::replace(texto.begin(), texto.end(), db::formatSettings().decimalSeparator, '.');
      return texto;
    }
    case db::VariantType::DateTime:
      return db::formatDateTime("yyyy-mm-dd hh:nn:ss", valor.asDateTime());
    default:
      return valor.asText();
  }
}

// The value as the journal keeps it: its text, or the mask for a secret.
db::Variant valorDoDiario(const db::WrittenColumn& coluna, const db::Variant& valor) {
  // Null is checked before the secret test, so a cleared password is journaled as Null, not as the
  // mask.
  if (valor.isNull()) return {};
  if (colunaSecreta(coluna.name)) return db::Variant(std::string(kSegredoMascarado));
  return db::Variant(textoEstavel(valor));
}

// "ID_PARAM_NFE_CONTINGENCIA: 3", "CODIGO_EMPRESA: 1" (the key of the written row).
std::string chaveDaLinha(const db::RowWritten& linha) {
  std::string chave;
  for (const db::WrittenColumn& c : linha.columns) {
    if (!c.key) continue;
    // Takes the value before the write, or the one after when that is Null, so the key is filled
    // whichever side of the write holds it.
    const db::Variant& valor = c.before.isNull() ? c.after : c.before;
    chave += (chave.empty() ? "" : ", ") + maiusculas(c.name) + ": " + textoEstavel(valor);
  }
  return chave;
}

// Null when the row has no CODIGO_EMPRESA column, which the reader shows as a row the companies
// share.
db::Variant empresaDaLinha(const db::RowWritten& linha) {
  for (const db::WrittenColumn& c : linha.columns)
    if (mesmoNome(c.name, kColunaEmpresa)) return c.before.isNull() ? c.after : c.before;
  return {};
}

// A changed row journals its changed columns; an added or removed row every column
// holding a value (its company is the journal row's own column).
bool entraNoDiario(const db::RowWritten& linha, const db::WrittenColumn& c) {
  // A modified row journals each non-key column it carries. Added or removed rows skip
  // CODIGO_EMPRESA and any column that is Null on the side that exists: after for an insert,
  // before otherwise.
  if (linha.status == db::RowStatus::Modified) return !c.key;
  if (mesmoNome(c.name, kColunaEmpresa)) return false;
  return !(linha.status == db::RowStatus::Inserted ? c.after : c.before).isNull();
}

}  // namespace

// Case-insensitive; the journal table itself is left out, so its own rows are never journaled.
bool tabelaDoDiario(std::string_view tabela) {
  const std::string nome = maiusculas(tabela);
  return (nome.starts_with("ZAVRO_VEN.") && nome != "ZAVRO_VEN.PARAMETROS_HISTORICO") || nome == "DBA_JOBS";
}

// Matches any column whose upper-cased name contains "SENHA", e.g. WEB_SERVICE_SENHA.
bool colunaSecreta(std::string_view coluna) {
  return maiusculas(coluna).find("SENHA") != std::string::npos;
}

void registraNoDiario(db::Connection& conexao, const db::RowWritten& linha) {
  if (!tabelaDoDiario(linha.table)) return;
  // One query serves every column: the four row-level parameters are bound once, and only CAMPO,
  // ANTERIOR and NOVO change before each execSql.
  db::Query insere(&conexao);
  insere.setSql(kInsereSql);
  insere.paramByName("EMPRESA").setValue(empresaDaLinha(linha));
  insere.paramByName("TABELA").setValue(db::Variant(maiusculas(linha.table)));
  insere.paramByName("CHAVE").setValue(db::Variant(chaveDaLinha(linha)));
  insere.paramByName("OPERACAO").setValue(db::Variant(std::string(1, operacao(linha.status))));
  for (const db::WrittenColumn& c : linha.columns) {
    if (!entraNoDiario(linha, c)) continue;
    insere.paramByName("CAMPO").setValue(db::Variant(maiusculas(c.name)));
    insere.paramByName("ANTERIOR").setValue(valorDoDiario(c, c.before));
    insere.paramByName("NOVO").setValue(valorDoDiario(c, c.after));
    insere.execSql();
  }
}

// Assigning replaces any earlier onRowWritten handler. The lambda holds the connection by
// reference and is stored in that connection's own member.
void ligaDiario(db::Connection& conexao) {
  conexao.onRowWritten = [&conexao](const db::RowWritten& linha) { registraNoDiario(conexao, linha); };
}

}  // namespace zavro::parametros::administracao
