/*
 * Runs one parameterised select on the journal and turns each row into an EntradaDiario, keeping
 * the query's order (highest id first). Each filter field left unset is bound as Null, so its
 * condition matches every row.
 */
#include "parametros/administracao/diario_leitura.h"

#include <cmath>

#include "platform/db/query.h"

namespace zavro::parametros::administracao {

namespace {

// The subquery keeps only companies linked to the session USER in ZAVRO.USUARIO_EMPRESA, while
// rows with a Null company always pass; each ":X IS NULL OR" turns an unset filter into no
// condition.
constexpr const char* kLeituraSql =
    "SELECT H.DATA_ALTERACAO, H.USUARIO, H.CODIGO_EMPRESA, H.NOME_TABELA, H.CHAVE_TABELA, H.NOME_CAMPO, "
    "H.OPERACAO, H.VALOR_ANTERIOR, H.VALOR_NOVO "
    "FROM ZAVRO_VEN.PARAMETROS_HISTORICO H "
    "WHERE (H.CODIGO_EMPRESA IS NULL OR H.CODIGO_EMPRESA IN "
    "(SELECT U.CODIGO_EMPRESA FROM ZAVRO.USUARIO_EMPRESA U WHERE U.USERNAME = USER)) "
    "AND (:EMPRESA IS NULL OR H.CODIGO_EMPRESA = :EMPRESA) "
    "AND (:COLUNA IS NULL OR H.NOME_CAMPO = :COLUNA) "
    "AND (:TABELA IS NULL OR H.NOME_TABELA = :TABELA) "
    "AND (:DE IS NULL OR H.DATA_ALTERACAO >= :DE) "
    "AND (:ATE IS NULL OR H.DATA_ALTERACAO < :ATE) "
    "ORDER BY H.ID_PARAMETROS_HISTORICO DESC";

// An empty filter text is bound as Null, which the select reads as no filter.
db::Variant textoOuNulo(const std::string& texto) {
  return texto.empty() ? db::Variant{} : db::Variant(texto);
}

}  // namespace

std::vector<EntradaDiario> leDiario(db::Connection& conexao, const FiltroDiario& filtro) {
  db::Query q(&conexao);
  q.setSql(kLeituraSql);
  q.paramByName("EMPRESA").setValue(filtro.empresa);
  q.paramByName("COLUNA").setValue(textoOuNulo(filtro.coluna));
  q.paramByName("TABELA").setValue(textoOuNulo(filtro.tabela));
  // Days are truncated: "de" becomes midnight of its day, and "ate" becomes midnight of the next
  // day, compared with a strict "<". E.g. ate at day 45000.4 binds 45001, so all of day 45000 is
  // included.
  q.paramByName("DE").setValue(filtro.de ? db::Variant(db::DateTime{std::floor(filtro.de->days)})
                                         : db::Variant{});
  q.paramByName("ATE").setValue(filtro.ate ? db::Variant(db::DateTime{std::floor(filtro.ate->days) + 1})
                                           : db::Variant{});
  q.open();
  std::vector<EntradaDiario> entradas;
  for (q.first(); !q.eof(); q.next()) {
    const std::string operacao = q.fieldByName("OPERACAO").asString();
    entradas.push_back({q.fieldByName("DATA_ALTERACAO").value().asDateTime(),
                        q.fieldByName("USUARIO").asString(), q.fieldByName("CODIGO_EMPRESA").value(),
                        q.fieldByName("NOME_TABELA").asString(), q.fieldByName("CHAVE_TABELA").asString(),
                        q.fieldByName("NOME_CAMPO").asString(), operacao.empty() ? 'A' : operacao[0],
                        q.fieldByName("VALOR_ANTERIOR").value(), q.fieldByName("VALOR_NOVO").value()});
  }
  return entradas;
}

}  // namespace zavro::parametros::administracao
