#pragma once
// The jobs health of the group: for each company, the jobs its parameters record
// implies (built by the save's own code, save/jobs_do_registro.h) against the job queue
// (DBA_JOBS: next and last run, failures), and the repair that re-creates a company's
// jobs in one transaction through the statements the save uses.
//
// Everything runs on the session's connection, as the save does.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/variant.h"

namespace zavro::parametros::administracao {

enum class SituacaoJob {
  Ok,
  Ausente,               // the record implies it; the queue does not hold it
  HoraDiferente,         // held, at another hour
  CorpoDiferente,        // held, running something else
  HoraECorpoDiferentes,  // both
  Sobrando,              // held for this company, implied by no record
};

// What the user reads: "OK", "Ausente da fila", ...
const char* textoDaSituacao(SituacaoJob situacao);

struct JobNaFila {
  int64_t numero = 0;
  db::DateTime proxima;
  db::Variant ultima;  // Null before the first run
  int64_t falhas = 0;
  bool quebrado = false;
  std::string corpo;
  double hora() const;  // the time of day of the next run
};

struct LinhaSaude {
  int64_t empresa = 0;
  char tipo = ' ';   // the kind (save/jobs_do_registro.h); ' ' for a job no record implies
  std::string nome;  // the kind's name, or "Não previsto"
  int64_t numero = 0;
  std::optional<double> horaPrevista;  // none for a job no record implies
  std::optional<JobNaFila> fila;       // none when the queue lacks it
  SituacaoJob situacao = SituacaoJob::Ok;
};

// The lines of every company the session user may see (or of one company), by company
// and in the order the save runs the jobs, a company's surplus jobs last.
std::vector<LinhaSaude> saudeDosJobs(const db::Variant& empresa = {});

// Re-creates the company's jobs that are missing or differ and drops its surplus ones,
// in one transaction (rolled back on any error). A job the record implies without a
// number gets a new number, written to the record. Returns the lines repaired.
int reparaJobs(int64_t empresa);

}  // namespace zavro::parametros::administracao
