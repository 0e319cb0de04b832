#pragma once
// The statements of the scheduled jobs: the job queue (DBA_JOBS) and the suite's
// create and drop procedures, the list form's Q_ValidaJob and the propagation blocks.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/db/query.h"
#include "platform/db/variant.h"

namespace zavro::parametros::save {

inline constexpr int64_t kJobLembrete = 200001;  // the due-title reminder's fixed number

// The two families of job procedures.
enum class Pacote { Notificacao, MaiorExposicao };

// Q_ValidaJob: the other companies' rows using a job of the type ("N", "P", "T",
// "I", "D", "M"), with HORARIO_JOB and DESC_HR_EXECUCAO_CANCEL_PED.
std::unique_ptr<db::Query> Q_ValidaJob(const db::Variant& empresa, char tipo);

// The propagation block of a shared job: every other company with the switch on
// gets the hour and, when `numberColumn` is given, the job number. `propaga` announces
// each other company's changed row on the session's connection.
std::string blocoPropagacao(const char* switchColumn, const char* hourColumn, const char* numberColumn);
void propaga(const char* switchColumn, const char* hourColumn, const char* numberColumn,
             const db::Variant& empresa, double hour, int64_t number);

// A new job number: one above the highest in the queue, never the reminder's. Read
// inside the save's transaction, which holds the database's write lock, so that a
// concurrent save waits and then sees this save's job.
int64_t reservaNumeroJob();
bool jobPresente(int64_t job);
// Creates a daily job: first run tomorrow at the hour (server date), then every day.
// Returns the first run. The queue changes of both are announced on the session's
// connection as rows of DBA_JOBS keyed by the job and the company whose save made them.
db::DateTime criaJob(Pacote pacote, int64_t job, double hour, const std::string& body,
                     const db::Variant& empresa);
void dropJob(Pacote pacote, int64_t job, const db::Variant& empresa);

}  // namespace zavro::parametros::save
