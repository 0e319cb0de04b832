// The job sections of the save: the due-title reminder (job 200001), the jobs one
// job serves for every company (order cancellation, punctuality, inactivity, default
// blocking, greatest accumulation) and each company's greatest-exposure job.
//
// Every change of the queue and every propagated hour and number is written inside
// the save's transaction: an abort or a failed save undoes all of them.

#include <string>

#include "parametros/save/checks.h"
#include "parametros/save/hours.h"
#include "parametros/save/job_statements.h"
#include "parametros/save/jobs_do_registro.h"
#include "parametros/save/sections.h"
#include "platform/db/format.h"

namespace zavro::parametros::save {
namespace {

using ui::MessageIcon;

std::string codigoEmpresa(const Registro& r) {
  return std::to_string(r.get("CODIGO_EMPRESA").asInteger());
}

std::string corpoEmpresa(const Registro& r, const std::string& chamada) {
  return " begin      zavro.pkg_zavro.Set_Empresa(" + codigoEmpresa(r) + " ) ;  " + chamada +
         "    COMMIT;       " + " end;             ";
}

constexpr const char* kCorpoLembrete =
    " begin      ZAVRO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;        "
    "     ";

std::string corpoMaiorExposicao(const Registro& r) {
  return " begin         zavro.set_nls_parameters;     zavro.pkg_zavro.Set_Empresa(" + codigoEmpresa(r) +
         " ) ;  " + "    zavro_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1); " +
         "    COMMIT; " + " end;      ";
}

constexpr const char* kRotinaInvalida =
    "Rotina de bloqueio por inadimplência inválida! Informe somente o nome da rotina (ex.: "
    "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA).";

// The routine the default-blocking job calls: one to three dot-separated identifiers.
// Each identifier starts with a letter and goes on with letters, digits, "_", "$" or "#".
bool nomeDeRotina(const std::string& text) {
  auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  auto segue = [&](char c) { return letra(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#'; };
  int partes = 0;
  size_t i = 0;
  while (true) {
    if (i >= text.size() || !letra(text[i])) return false;
    for (++i; i < text.size() && segue(text[i]);) ++i;
    if (++partes > 3) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
  }
}

// The hour of a job from its "hh:mm" text, when the record carries the text; only a
// time of day is accepted.
void horaDoTexto(Registro& r, const Tela& tela, const char* hourColumn, const char* textColumn) {
  if (r.has(textColumn)) {
    const auto hora = horaDoDia(r.text(textColumn));
    if (!hora) recusa(tela, kHorarioInvalido, MessageIcon::Warning);
    if (round4(*hora) != round4(r.num(hourColumn))) r.set(hourColumn, *hora);
  }
  if (!r.empty(hourColumn) && !fracaoValida(r.num(hourColumn)))
    recusa(tela, kHorarioInvalido, MessageIcon::Warning);
}

// A job one job serves for every company with the switch on.
struct JobCompartilhado {
  char tipo;
  const char* nome;  // as the jobs health shows it
  const char* sw;
  const char* hora;
  const char* texto;
  const char* numero;
  const char* chamada;     // the company-bound call; nullptr: the order cancellation's own body
  const char* semHorario;  // warning when the hour is missing; nullptr: no check
  const char* cauda;       // tail of the question about another job's hour
  bool porEmpresa;         // the default blocking: a job of this company alone
};

constexpr const char* kCaudaPedido = "  , desejá realmente alterar o horário do JOB?";
constexpr const char* kCauda = "  , deseja realmente alterar o horário do JOB?";

constexpr JobCompartilhado kJobs[] = {
    {'P', "Cancelamento automático de pedidos", "CANCELAR_AUT_PEDIDOS", "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
     "DESC_HR_EXECUCAO_CANCEL_PED", "NUMERO_JOB_CANCEL_PEDIDO", nullptr,
     "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido.", kCaudaPedido,
     false},
    {'T', "Pontualidade de clientes", "ATIVA_POLITICA_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE",
     "DESC_HR_EXECUCAO_PONTUALIDADE", "NUMERO_JOB_PONTUALIDADE",
     "    zavro_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; ",
     "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio.",
     kCauda, false},
    {'I', "Bloqueio por inatividade", "PROCESSA_BLOQUEIO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE",
     "DESC_HR_EXECUCAO_INATIVIDADE", "NUMERO_JOB_INATIVIDADE",
     "    zavro_fin.pkg_cliente.bloqueio_inatividade; ", nullptr, kCauda, false},
    {'D', "Bloqueio por inadimplência", "PROCESSA_BLOQUEIO_AUTOMATICO", "HORA_BLOQUEIO_INADIMPLENCIA",
     "DESC_HR_EXECUCAO_INADIMPLE", "NUMERO_JOB_INADIMPLENCIA", nullptr,
     "É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / Desbloqueio.",
     kCauda, true},
    {'M', "Maior acúmulo", "PROCESSA_MAIOR_ACUMULO", "HR_EXECUCAO_MAIOR_ACUMULO", "DESC_HR_EXECUCAO_MAC",
     "NUMERO_JOB_MAIOR_ACUMULO",
     "    ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, SYSDATE-1, SYSDATE-1); ", nullptr,
     kCauda, false},
};

const JobCompartilhado& jobDoTipo(char tipo) {
  for (const JobCompartilhado& j : kJobs)
    if (j.tipo == tipo) return j;
  throw std::invalid_argument("unknown job type");
}

std::string corpoJob(const JobCompartilhado& j, const Registro& r, const std::string& rotina) {
  if (j.tipo == 'P')
    return " begin      ZAVRO_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;            "
           " ";
  if (j.tipo == 'D') return corpoEmpresa(r, rotina + ";");
  return corpoEmpresa(r, j.chamada);
}

// The job this record's kind already has: any company's, or this company's for the
// default blocking. 0 when there is none.
int64_t jobExistente(const JobCompartilhado& j, const Registro& r) {
  const std::string base = std::string(
                               "  SELECT JOB JOB                        FROM DBA_JOBS ,                    "
                               "      ZAVRO_VEN.PARAMETROS P        WHERE JOB =   P.") +
                           j.numero;
  auto q = j.porEmpresa ? consulta(base + " AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                                   {{"CODIGO_EMPRESA", r.get("CODIGO_EMPRESA")}})
                        : consulta(base + " ");
  return q->isEmpty() ? 0 : q->field(0).asInteger();
}

}  // namespace

std::vector<JobDoRegistro> jobsDoRegistro(const Registro& r) {
  std::vector<JobDoRegistro> jobs;
  auto numero = [&](const char* coluna) { return r.empty(coluna) ? int64_t{0} : r.get(coluna).asInteger(); };
  if (r.is("NOTIFICAR_TITULO_VENCENDO", 1))
    jobs.push_back({'N', "Lembrete de títulos a vencer", kJobLembrete, r.num("HORA_NOTIFICACAO_LEMBRETE_TIT"),
                    kCorpoLembrete, Pacote::Notificacao, true});
  for (const JobCompartilhado& j : kJobs)
    if (r.is(j.sw, 1))
      jobs.push_back({j.tipo, j.nome, numero(j.numero), r.num(j.hora),
                      corpoJob(j, r, r.text("ROTINA_BLOQUEIO_INADIMPLENCIA")), Pacote::Notificacao,
                      !j.porEmpresa, j.numero});
  if (r.is("PROCESSA_MAIOR_EXPOSICAO", 1))
    jobs.push_back({'X', "Maior exposição", numero("NUMERO_JOB_MAIOR_EXPOSICAO"),
                    r.num("HR_EXECUCAO_MAIOR_EXPOSICAO"), corpoMaiorExposicao(r), Pacote::MaiorExposicao,
                    false, "NUMERO_JOB_MAIOR_EXPOSICAO"});
  return jobs;
}

void jobLembrete(SaveContext&, Registro& r) {
  bool presente = jobPresente(kJobLembrete);
  const bool ligado = r.is("NOTIFICAR_TITULO_VENCENDO", 1);
  const double hora = r.num("HORA_NOTIFICACAO_LEMBRETE_TIT");
  const bool mudou =
      r.inserting() || round4(r.stored("HORA_NOTIFICACAO_LEMBRETE_TIT").isNull()
                                  ? 0
                                  : r.stored("HORA_NOTIFICACAO_LEMBRETE_TIT").asFloat()) != round4(hora);
  if (ligado && mudou) {
    // Every company with the reminder on runs at the one job's hour.
    propaga("notificar_titulo_vencendo", "hora_notificacao_lembrete_tit", nullptr, r.get("CODIGO_EMPRESA"),
            hora, 0);
    if (presente) {
      dropJob(Pacote::Notificacao, kJobLembrete, r.get("CODIGO_EMPRESA"));
      presente = false;
    }
  }
  if (!presente && ligado) {
    criaJob(Pacote::Notificacao, kJobLembrete, hora, kCorpoLembrete, r.get("CODIGO_EMPRESA"));
  } else if (presente && !ligado && Q_ValidaJob(r.get("CODIGO_EMPRESA"), 'N')->isEmpty()) {
    dropJob(Pacote::Notificacao, kJobLembrete, r.get("CODIGO_EMPRESA"));
  }
}

void jobCompartilhado(SaveContext& c, Registro& r, char tipo) {
  const JobCompartilhado& j = jobDoTipo(tipo);
  const Tela tela(c.editor);
  const bool ligado = r.is(j.sw, 1);
  const db::Variant empresa = r.get("CODIGO_EMPRESA");

  if (!ligado) {
    // Switched off: the job goes when no other company uses it.
    const int64_t numero = static_cast<int64_t>(r.num(j.numero));
    if (numero != 0 && Q_ValidaJob(empresa, tipo)->isEmpty() && jobPresente(numero))
      dropJob(Pacote::Notificacao, numero, empresa);
    r.clear(j.numero);
    return;
  }

  std::string rotina;
  if (j.tipo == 'D') {
    // The edit shows the column; the column is what the job calls.
    rotina = r.has("ROTINA_BLOQUEIO_INADIMPLENCIA") ? r.text("ROTINA_BLOQUEIO_INADIMPLENCIA")
                                                    : tela.controlText("edtRotinaInadimplencia").value_or("");
    if (!nomeDeRotina(rotina))
      recusa(tela, kRotinaInvalida, MessageIcon::Error, {}, "edtRotinaInadimplencia");
  }
  horaDoTexto(r, tela, j.hora, j.texto);
  if (j.semHorario) {
    const bool falta = j.tipo == 'P' ? r.num(j.hora) == 0 : r.empty(j.hora);
    if (falta) recusa(tela, j.semHorario, MessageIcon::Warning);
  }
  const double hora = r.num(j.hora);
  const db::Variant anterior = r.stored(j.hora);
  const double horaAnterior = !r.inserting() && !anterior.isNull() ? anterior.asFloat() : hora;

  // Another company's job at another hour: moving it moves every company.
  double horaDoJob = horaAnterior;
  bool reagendar = false;
  {
    auto outros = Q_ValidaJob(empresa, tipo);
    if (!outros->isEmpty()) {
      const db::Variant horario = outros->fieldByName("HORARIO_JOB").value();
      horaDoJob = horario.isNull() ? 0 : horario.asFloat();
      if (horaDoJob != hora) {
        if (!pergunta("Atenção! Já existe um outro JOB cadastrado no horário: " +
                      outros->fieldByName("DESC_HR_EXECUCAO_CANCEL_PED").asString() + j.cauda))
          abortar();
        reagendar = true;
      }
    }
  }
  int64_t existente = jobExistente(j, r);
  if (existente != 0 && (reagendar || round4(horaDoJob) != round4(hora))) {
    dropJob(Pacote::Notificacao, existente, empresa);
    existente = 0;
  }
  int64_t numero = existente;
  if (numero == 0) {
    numero = reservaNumeroJob();
    criaJob(Pacote::Notificacao, numero, hora, corpoJob(j, r, rotina), empresa);
  }
  r.set(j.numero, numero);
  // The other companies follow the job as it now is (the default blocking's job
  // belongs to this company alone).
  if (!j.porEmpresa) propaga(j.sw, j.hora, j.numero, empresa, hora, numero);
}

void AtualizaJobMaiorExposicao(SaveContext& c) {
  Registro r(c.record);
  AtualizaJobMaiorExposicao(r);
}

void AtualizaJobMaiorExposicao(Registro& r) {
  const bool temNumero = !r.empty("NUMERO_JOB_MAIOR_EXPOSICAO");
  const int64_t atual = temNumero ? r.get("NUMERO_JOB_MAIOR_EXPOSICAO").asInteger() : 0;
  if (temNumero && jobPresente(atual)) dropJob(Pacote::MaiorExposicao, atual, r.get("CODIGO_EMPRESA"));
  const int64_t numero = temNumero ? atual : reservaNumeroJob();
  const double hora = r.num("HR_EXECUCAO_MAIOR_EXPOSICAO");
  const db::DateTime proxima =
      criaJob(Pacote::MaiorExposicao, numero, hora, corpoMaiorExposicao(r), r.get("CODIGO_EMPRESA"));
  r.set("NUMERO_JOB_MAIOR_EXPOSICAO", numero);
  r.set("DESC_PROXIMA_EXEC_MEC", db::formatDateTime("dd/mm/yyyy hh:mm:ss", proxima));
}

void jobMaiorExposicao(SaveContext& c, Registro& r) {
  const Tela tela(c.editor);
  if (!r.is("PROCESSA_MAIOR_EXPOSICAO", 1)) {
    if (r.num("NUMERO_JOB_MAIOR_EXPOSICAO") > 0) {
      const int64_t proprio = [&] {
        auto q = consulta(
            "  SELECT JOB JOB                        FROM DBA_JOBS ,                          "
            "ZAVRO_VEN.PARAMETROS P   "
            "     WHERE JOB =   P.NUMERO_JOB_MAIOR_EXPOSICAO      AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA ",
            {{"CODIGO_EMPRESA", r.get("CODIGO_EMPRESA")}});
        return q->isEmpty() ? int64_t{0} : q->field(0).asInteger();
      }();
      if (proprio != 0) {
        dropJob(Pacote::Notificacao, proprio, r.get("CODIGO_EMPRESA"));
        r.clear("NUMERO_JOB_MAIOR_EXPOSICAO");
        r.clear("HR_EXECUCAO_MAIOR_EXPOSICAO");
      }
    }
    return;
  }
  horaDoTexto(r, tela, "HR_EXECUCAO_MAIOR_EXPOSICAO", "DESC_HR_EXECUCAO_MEC");
  if (r.empty("HR_EXECUCAO_MAIOR_EXPOSICAO"))
    recusa(tela,
           "É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior "
           "Acúmulo "
           "(CISP) / Maior Exposição Cliente\".",
           MessageIcon::Warning);
  AtualizaJobMaiorExposicao(r);
}

}  // namespace zavro::parametros::save
