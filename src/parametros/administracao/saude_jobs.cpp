/*
 * Compares the jobs implied by every parameters record (save::jobsDoRegistro) with the DBA_JOBS
 * queue, and repairs one company's jobs. saudeDosJobs reads all records, the queue and the session
 * user's visible companies, and collects every implied job number. For each visible company (or
 * the one asked for), it lists the implied jobs with their queue state. It then lists the queue
 * jobs whose body names that company but that no record implies. reparaJobs computes these lines
 * again, then in one transaction drops the surplus jobs and re-creates each kind that differs,
 * through the save's drop and create routines.
 */
#include "parametros/administracao/saude_jobs.h"

#include <cmath>
#include <map>
#include <set>

#include "parametros/save/jobs_do_registro.h"
#include "platform/db/query.h"
#include "session/global_library.h"
#include "session/transient_query.h"

namespace zavro::parametros::administracao {

namespace {

constexpr const char* kRegistrosSql = "SELECT * FROM ZAVRO_VEN.PARAMETROS ORDER BY CODIGO_EMPRESA";
constexpr const char* kEmpresasVisiveisSql =
    "SELECT CODIGO_EMPRESA FROM ZAVRO.USUARIO_EMPRESA WHERE USERNAME = USER";
constexpr const char* kFilaSql = "SELECT JOB, NEXT_DATE, LAST_DATE, FAILURES, BROKEN, WHAT FROM DBA_JOBS";
constexpr const char* kMarcaEmpresa = "Set_Empresa(";

// The company a body names ("Set_Empresa(4 )"), or nullopt.
std::optional<int64_t> empresaDoCorpo(const std::string& corpo) {
  // Only the first marker counts, and digits must follow it directly. "Set_Empresa(4 )" gives 4;
  // "Set_Empresa( 4)" has a space first and gives nullopt.
  const size_t marca = corpo.find(kMarcaEmpresa);
  if (marca == std::string::npos) return std::nullopt;
  size_t i = marca + std::string_view(kMarcaEmpresa).size();
  int64_t codigo = 0;
  bool temDigito = false;
  for (; i < corpo.size() && corpo[i] >= '0' && corpo[i] <= '9'; ++i, temDigito = true)
    codigo = codigo * 10 + (corpo[i] - '0');
  return temDigito ? std::optional(codigo) : std::nullopt;
}

// A shared job's body names whichever company created it: compare it with that name left out.
std::string semEmpresa(const std::string& corpo) {
  const size_t marca = corpo.find(kMarcaEmpresa);
  if (marca == std::string::npos) return corpo;
  size_t fim = marca + std::string_view(kMarcaEmpresa).size();
  while (fim < corpo.size() && corpo[fim] >= '0' && corpo[fim] <= '9') ++fim;
  // The parentheses stay: "x;Set_Empresa(12);" becomes "x;Set_Empresa();".
  return corpo.substr(0, marca) + corpo.substr(fim);
}

std::map<int64_t, JobNaFila> leFila() {
  session::TransientQuery q{kFilaSql};
  q.open();
  std::map<int64_t, JobNaFila> fila;
  for (q.first(); !q.eof(); q.next()) {
    JobNaFila job;
    job.numero = q.fieldByName("JOB").value().asInteger();
    job.proxima = q.fieldByName("NEXT_DATE").value().asDateTime();
    job.ultima = q.fieldByName("LAST_DATE").value();
    job.falhas = q.fieldByName("FAILURES").value().asInteger();
    // Only "Y" marks a job as broken.
    job.quebrado = q.fieldByName("BROKEN").asString() == "Y";
    job.corpo = q.fieldByName("WHAT").asString();
    // Keyed by job number for the lookups below; emplace keeps the first row of a repeated number.
    fila.emplace(job.numero, std::move(job));
  }
  return fila;
}

std::set<int64_t> empresasVisiveis() {
  session::TransientQuery q{kEmpresasVisiveisSql};
  q.open();
  std::set<int64_t> empresas;
  for (q.first(); !q.eof(); q.next()) empresas.insert(q.field(0).value().asInteger());
  return empresas;
}

struct JobsDaEmpresa {
  int64_t empresa;
  std::vector<save::JobDoRegistro> jobs;
};

// Every company's implied jobs (a surplus job is one no company implies).
std::vector<JobsDaEmpresa> jobsDeCadaEmpresa() {
  session::TransientQuery q{kRegistrosSql};
  q.open();
  std::vector<JobsDaEmpresa> todas;
  for (q.first(); !q.eof(); q.next()) {
    const save::Registro r(q);
    todas.push_back({r.get("CODIGO_EMPRESA").asInteger(), save::jobsDoRegistro(r)});
  }
  return todas;
}

SituacaoJob compara(const save::JobDoRegistro& job, const std::optional<JobNaFila>& fila) {
  if (!fila) return SituacaoJob::Ausente;
  // Both hours pass through save::round4 before comparing, the same rounding the save applies.
  const bool hora = save::round4(fila->hora()) != save::round4(job.hora);
  const bool corpo =
      job.compartilhado ? semEmpresa(fila->corpo) != semEmpresa(job.corpo) : fila->corpo != job.corpo;
  // Both differences give the combined state; otherwise the hour takes precedence over the body.
  if (hora && corpo) return SituacaoJob::HoraECorpoDiferentes;
  if (hora) return SituacaoJob::HoraDiferente;
  return corpo ? SituacaoJob::CorpoDiferente : SituacaoJob::Ok;
}

// One company's lines: its implied jobs, then the queue's jobs naming it that no record implies.
void linhasDaEmpresa(const JobsDaEmpresa& empresa, const std::map<int64_t, JobNaFila>& fila,
                     const std::set<int64_t>& previstos, std::vector<LinhaSaude>& linhas) {
  for (const save::JobDoRegistro& job : empresa.jobs) {
    std::optional<JobNaFila> naFila;
    // Number 0 means the record holds no job number yet. Such a job is never looked up and reads
    // as Ausente.
    if (auto it = fila.find(job.numero); job.numero != 0 && it != fila.end()) naFila = it->second;
    linhas.push_back(
        {empresa.empresa, job.tipo, job.nome, job.numero, job.hora, naFila, compara(job, naFila)});
  }
  // previstos spans all companies, so a queue job that any record implies is never surplus, even
  // when its body names this company.
  for (const auto& [numero, job] : fila)
    if (!previstos.contains(numero) && empresaDoCorpo(job.corpo) == empresa.empresa)
      linhas.push_back(
          {empresa.empresa, ' ', "Não previsto", numero, std::nullopt, job, SituacaoJob::Sobrando});
}

// Writes a new job number into the record's column; the write is journaled like the editor's.
void gravaNumero(int64_t empresa, const char* coluna, int64_t numero) {
  session::TransientQuery q;
  q.setSql("SELECT CODIGO_EMPRESA, " + std::string(coluna) +
           " FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q.paramByName("CODIGO_EMPRESA").setValue(empresa);
  q.setCachedUpdates(true);
  // The update target keyed by CODIGO_EMPRESA is what applyUpdates uses to write the edited column
  // back to that one row.
  q.setUpdateTarget({"ZAVRO_VEN.PARAMETROS", {"CODIGO_EMPRESA"}, {}});
  q.open();
  q.edit();
  q.fieldByName(coluna).setValue(numero);
  q.post();
  q.applyUpdates(0);
  q.commitUpdates();
}

void recria(const save::JobDoRegistro& job, int64_t empresa) {
  int64_t numero = job.numero;
  // Number 0 gets a freshly reserved number. It is written to the record only when the kind names
  // a column.
  if (numero == 0) {
    numero = save::reservaNumeroJob();
    if (job.colunaNumero) gravaNumero(empresa, job.colunaNumero, numero);
  }
  // A job already holding the number is dropped first, so criaJob creates it anew under that
  // number.
  if (save::jobPresente(numero)) save::dropJob(job.pacote, numero, empresa);
  save::criaJob(job.pacote, numero, job.hora, job.corpo, empresa);
}

}  // namespace

double JobNaFila::hora() const {
  // The fractional part of the day count: 45000.75 gives 0.75, which is 18:00.
  return proxima.days - std::floor(proxima.days);
}

const char* textoDaSituacao(SituacaoJob situacao) {
  switch (situacao) {
    case SituacaoJob::Ok:
      return "OK";
    case SituacaoJob::Ausente:
      return "Ausente da fila";
    case SituacaoJob::HoraDiferente:
      return "Horário diferente";
    case SituacaoJob::CorpoDiferente:
      return "Rotina diferente";
    case SituacaoJob::HoraECorpoDiferentes:
      return "Horário e rotina diferentes";
    case SituacaoJob::Sobrando:
      return "Sobrando na fila";
  }
  return "";
}

std::vector<LinhaSaude> saudeDosJobs(const db::Variant& empresa) {
  const std::vector<JobsDaEmpresa> todas = jobsDeCadaEmpresa();
  const std::map<int64_t, JobNaFila> fila = leFila();
  const std::set<int64_t> visiveis = empresasVisiveis();
  std::set<int64_t> previstos;
  for (const JobsDaEmpresa& e : todas)
    for (const save::JobDoRegistro& job : e.jobs) previstos.insert(job.numero);
  std::vector<LinhaSaude> linhas;
  for (const JobsDaEmpresa& e : todas)
    if (visiveis.contains(e.empresa) && (empresa.isNull() || empresa.asInteger() == e.empresa))
      linhasDaEmpresa(e, fila, previstos, linhas);
  return linhas;
}

int reparaJobs(int64_t empresa) {
  const std::vector<LinhaSaude> linhas = saudeDosJobs(empresa);
  std::vector<save::JobDoRegistro> jobs;
  // If no record matches, jobs stays empty, and only the surplus lines lead to any action.
  for (const JobsDaEmpresa& e : jobsDeCadaEmpresa())
    if (e.empresa == empresa) jobs = e.jobs;
  db::Connection& conexao = session::sessionConnection();
  conexao.startTransaction();
  int reparados = 0;
  try {
    for (const LinhaSaude& linha : linhas) {
      if (linha.situacao == SituacaoJob::Ok) continue;
      // Counts every line that is not Ok, including a line whose kind matches no job.
      ++reparados;
      if (linha.situacao == SituacaoJob::Sobrando) {
        // The package is chosen by body text: a body containing "maior_exposicao" goes to
        // MaiorExposicao, any other to Notificacao.
        const bool exposicao = linha.fila->corpo.find("maior_exposicao") != std::string::npos;
        save::dropJob(exposicao ? save::Pacote::MaiorExposicao : save::Pacote::Notificacao, linha.numero,
                      empresa);
        continue;
      }
      for (const save::JobDoRegistro& job : jobs)
        if (job.tipo == linha.tipo) recria(job, empresa);
    }
    conexao.commit();
  } catch (...) {
    // Rolls back everything dropped or created so far, then rethrows to the caller.
    conexao.rollback();
    throw;
  }
  return reparados;
}

}  // namespace zavro::parametros::administracao
