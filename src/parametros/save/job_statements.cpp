/*
 * Builds and runs the SQL of the job queue: the Q_ValidaJob union, the create and drop procedure
 * calls, the propagation block and the max-number read. criaJob and dropJob first execute their
 * package procedure and then announce a DBA_JOBS row through anunciaJob. propaga reads the rows
 * its block will touch before running it, and announces afterwards only those whose values
 * actually differ. All statements go through consulta and executa, so they share the session's
 * connection.
 */
#include "parametros/save/job_statements.h"

#include <cmath>

#include "parametros/save/hours.h"
#include "parametros/save/save_support.h"
#include "platform/db/row_written.h"
#include "session/global_library.h"
#include "session/helpers.h"

namespace zavro::parametros::save {
namespace {

// One select of Q_ValidaJob: other companies of the type, with their hour.
std::string validaJobSelect(char tipo, const std::string& hourColumn, const std::string& condition) {
  // Without an hour column the branch selects the constant 1 as HORARIO_JOB and NULL as the
  // description; with "HR_X" it selects P.HR_X and the first ten characters of its conversion to
  // hours text.
  const std::string hora = hourColumn.empty() ? "1" : "P." + hourColumn;
  const std::string texto =
      hourColumn.empty() ? "NULL" : "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(P." + hourColumn + "), 1, 10)";
  // The literal :TIPO = 'x' test means only the branch whose letter equals the bound TIPO can
  // return rows, so one statement serves every kind.
  return "SELECT " + hora + " HORARIO_JOB, " + texto +
         " DESC_HR_EXECUCAO_CANCEL_PED FROM ZAVRO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA <> :CODIGO_EMPRESA "
         "AND :TIPO = '" +
         std::string(1, tipo) + "' AND " + condition;
}

const std::string& validaJobSql() {
  // A function-local static, so the union is built once on first use and the same text is returned
  // on every later call.
  static const std::string sql =
      validaJobSelect('N', "", "P.NOTIFICAR_TITULO_VENCENDO = 1") + " UNION ALL " +
      validaJobSelect('P', "HR_EXECUCAO_JOB_CANCEL_PEDIDO", "P.CANCELAR_AUT_PEDIDOS = 1") + " UNION ALL " +
      validaJobSelect('T', "HR_EXECUCAO_JOB_PONTUALIDADE", "P.ATIVA_POLITICA_PONTUALIDADE = 1") +
      " UNION ALL " +
      validaJobSelect('I', "HORA_BLOQUEIO_INATIVIDADE", "P.PROCESSA_BLOQUEIO_INATIVIDADE = 1") +
      " UNION ALL " +
      validaJobSelect('D', "HORA_BLOQUEIO_INADIMPLENCIA",
                      "P.PROCESSA_BLOQUEIO_AUTOMATICO = 1 AND EXISTS (SELECT 1 FROM DBA_JOBS J WHERE J.JOB = "
                      "P.NUMERO_JOB_INADIMPLENCIA AND ZAVRO.so_numero(J.WHAT) = TO_CHAR(:CODIGO_EMPRESA))") +
      " UNION ALL " + validaJobSelect('M', "HR_EXECUCAO_MAIOR_ACUMULO", "P.PROCESSA_MAIOR_ACUMULO = 1");
  return sql;
}

// Any value other than Notificacao selects the greatest-exposure procedure; dropar makes the same
// choice.
const char* criar(Pacote p) {
  return p == Pacote::Notificacao
             ? "  BEGIN      ZAVRO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job , :p_nextDate, :p_interval , "
               ":p_what);   END;"
             : "  BEGIN      ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO(:job , "
               ":p_nextDate, "
               ":p_interval , :p_what);   END;";
}

const char* dropar(Pacote p) {
  return p == Pacote::Notificacao
             ? "BEGIN   ZAVRO.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:numero_job); END;"
             : "BEGIN   ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(:numero_job); END;";
}

// A change of the job queue, told to whoever listens on the session's connection.
void anunciaJob(db::RowStatus status, int64_t job, const db::Variant& empresa,
                std::vector<db::WrittenColumn> colunas) {
  // For an insert the JOB column goes from null to the job; for any other status it goes from the
  // job to null. CODIGO_EMPRESA carries the same value on both sides.
  const bool criado = status == db::RowStatus::Inserted;
  db::RowWritten linha{
      "DBA_JOBS",
      status,
      {{"JOB", criado ? db::Variant() : db::Variant(job), criado ? db::Variant(job) : db::Variant(), true},
       {"CODIGO_EMPRESA", empresa, empresa, true}}};
  // The caller's columns are moved in after the two fixed columns.
  for (db::WrittenColumn& c : colunas) linha.columns.push_back(std::move(c));
  session::sessionConnection().rowWritten(linha);
}

}  // namespace

std::unique_ptr<db::Query> Q_ValidaJob(const db::Variant& empresa, char tipo) {
  // TIPO is bound as a one-character string so it compares with each branch's literal letter.
  return consulta(validaJobSql(), {{"CODIGO_EMPRESA", empresa}, {"TIPO", std::string(1, tipo)}});
}

std::string blocoPropagacao(const char* switchColumn, const char* hourColumn, const char* numberColumn) {
  // Bind names equal the column names, which propaga relies on. For example, ("S","H",nullptr)
  // yields "set H = :H", and passing "N" adds ", N = :N".
  std::string set = std::string("       set ") + hourColumn + " = :" + hourColumn;
  if (numberColumn) set += std::string(" ,           ") + numberColumn + " = :" + numberColumn;
  return std::string(
             "begin    for reg in (select codigo_empresa                 from zavro_ven.parametros p "
             "              where p.codigo_empresa  <> :codigo_empresa                and p.") +
         switchColumn + " = 1) loop    update zavro_ven.parametros " + set +
         "     where codigo_empresa = reg.codigo_empresa ;               end loop ;               end; ";
}

void propaga(const char* switchColumn, const char* hourColumn, const char* numberColumn,
             const db::Variant& empresa, double hour, int64_t number) {
  // The rows the block changes, as they stand before it.
  std::vector<db::RowWritten> mudancas;
  {
    const std::string colunas =
        std::string(hourColumn) + (numberColumn ? std::string(", ") + numberColumn : "");
    // The filter repeats the block's loop condition (another company, switch = 1), so the rows
    // read here are exactly the ones the update will change.
    auto antes = consulta("SELECT CODIGO_EMPRESA, " + colunas +
                              " FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND " +
                              switchColumn + " = 1",
                          {{"CODIGO_EMPRESA", empresa}});
    for (antes->first(); !antes->eof(); antes->next()) {
      const db::Variant outra = antes->fieldByName("CODIGO_EMPRESA").value();
      db::RowWritten linha{
          "ZAVRO_VEN.PARAMETROS", db::RowStatus::Modified, {{"CODIGO_EMPRESA", outra, outra, true}}};
      auto muda = [&](const char* coluna, const db::Variant& novo) {
        const db::Variant anterior = antes->fieldByName(coluna).value();
        // A column is listed only when db::sameValue says the new value differs from the stored
        // one.
        if (!db::sameValue(anterior, novo)) linha.columns.push_back({coluna, anterior, novo});
      };
      muda(hourColumn, hour);
      if (numberColumn) muda(numberColumn, number);
      // The key column is always present, so a size of 1 means nothing changes and the row is not
      // announced.
      if (linha.columns.size() > 1) mudancas.push_back(std::move(linha));
    }
  }
  const std::string sql = blocoPropagacao(switchColumn, hourColumn, numberColumn);
  // The lowercase codigo_empresa matches the block's own :codigo_empresa placeholder.
  if (numberColumn)
    executa(sql, {{"codigo_empresa", empresa}, {hourColumn, hour}, {numberColumn, number}});
  else
    executa(sql, {{"codigo_empresa", empresa}, {hourColumn, hour}});
  // Announcements are sent only after the block has run, so a failing executa announces nothing.
  for (const db::RowWritten& linha : mudancas) session::sessionConnection().rowWritten(linha);
}

int64_t reservaNumeroJob() {
  auto q = consulta("  SELECT max(JOB) maior_job         FROM DBA_JOBS    ");
  // An empty queue or a null max yields 0, so the first number is 1. For example, a max of 200000
  // gives 200001, which equals kJobLembrete, so 200002 is returned.
  const int64_t maior = q->isEmpty() || q->field(0).isNull() ? 0 : q->field(0).asInteger();
  const int64_t novo = maior + 1;
  return novo == kJobLembrete ? novo + 1 : novo;
}

bool jobPresente(int64_t job) {
  return existe("  SELECT 1 QTDE          FROM DBA_JOBS       WHERE JOB = :JOB", {{"JOB", job}});
}

db::DateTime criaJob(Pacote pacote, int64_t job, double hour, const std::string& body,
                     const db::Variant& empresa) {
  // Flooring the server day count gives today's midnight; adding 1 and the day fraction gives
  // tomorrow at the hour. For example, 10.75 with an hour of 0.25 gives 11.25.
  const db::DateTime proxima{std::floor(session::DataHoraServidor().days) + 1 + hour};
  const std::string intervalo = intervaloDiario(hour);
  executa(criar(pacote), {{"job", static_cast<double>(job)},
                          {"p_nextDate", proxima},
                          {"p_interval", intervalo},
                          {"p_what", body}});
  // An inserted row has empty old values, so every listed column goes from nothing to its new
  // value.
  anunciaJob(db::RowStatus::Inserted, job, empresa,
             {{"NEXT_DATE", {}, proxima}, {"INTERVAL", {}, intervalo}, {"WHAT", {}, body}});
  return proxima;
}

void dropJob(Pacote pacote, int64_t job, const db::Variant& empresa) {
  std::vector<db::WrittenColumn> antes;
  {
    // The before-images are read before the drop. When the job is absent, no columns are captured,
    // but the drop still runs and is announced with the key columns only.
    auto q = consulta("SELECT NEXT_DATE, INTERVAL, WHAT FROM DBA_JOBS WHERE JOB = :JOB", {{"JOB", job}});
    if (!q->isEmpty())
      for (const char* coluna : {"NEXT_DATE", "INTERVAL", "WHAT"})
        antes.push_back({coluna, q->fieldByName(coluna).value(), {}});
  }
  executa(dropar(pacote), {{"numero_job", job}});
  anunciaJob(db::RowStatus::Deleted, job, empresa, std::move(antes));
}

}  // namespace zavro::parametros::save
