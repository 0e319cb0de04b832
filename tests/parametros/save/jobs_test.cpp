// The scheduled jobs against the demo database's job queue: shared jobs created,
// shared, moved and dropped as companies switch them on and off, the reminder job
// 200001, the exposure job keeping its number, and an abort undoing every change.

#include <gmock/gmock.h>

#include <cmath>

#include "parametros/save/save_fixture.h"

namespace zavro::parametros::save::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kCancelamento = "%CANCELAR_PEDIDOS_PENDENTES%";

class JobsTest : public SaveTest {
 protected:
  void set(db::Query& q, const char* col, const db::Variant& v) { q.fieldByName(col).setValue(v); }

  // Saves the company with the order cancellation on at the hour ("hh:mm") or off.
  bool cancelamento(int empresa, const char* hora) {
    auto q = abre(empresa);
    set(*q, "CANCELAR_AUT_PEDIDOS", hora ? 1 : 0);
    if (hora) set(*q, "DESC_HR_EXECUCAO_CANCEL_PED", hora);
    return grava(*q);
  }
  std::string numero(int empresa, const char* col) {
    return valor(std::string("SELECT ") + col + " FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                 {{"E", empresa}});
  }
  std::vector<std::string> jobsLike(const char* pattern) {
    return suitedb::schema::test::column(*database->adminSession(),
                                         "SELECT JOB FROM DBA_JOBS WHERE WHAT LIKE :P ORDER BY JOB",
                                         {{"P", pattern}});
  }
  std::string fila() {
    std::string all;
    for (const auto& row : sql("SELECT JOB, NEXT_DATE, INTERVAL, WHAT FROM DBA_JOBS ORDER BY JOB"))
      for (const auto& v : row) all += (v.isNull() ? "<null>" : v.asText()) + "|";
    return all;
  }
  double proximaExecucao(const std::string& job) {
    return sql("SELECT NEXT_DATE FROM DBA_JOBS WHERE JOB = :J",
               {{"J", static_cast<int64_t>(std::stoll(job))}})
        .at(0)
        .at(0)
        .asDateTime()
        .days;
  }
  double amanha(double hora) { return std::floor(database->sysdate().days) + 1 + hora; }
};

TEST_F(JobsTest, OrderCancellationIsSharedMovedAndDroppedWithTheCompanies) {
  // Company 2 is the demo's only company with the job (101): switching it off drops it.
  ASSERT_TRUE(cancelamento(2, nullptr)) << ultimaMensagem();
  EXPECT_TRUE(jobsLike(kCancelamento).empty());
  EXPECT_EQ(numero(2, "NUMERO_JOB_CANCEL_PEDIDO"), "<null>");

  // The first company creates one job, one above the highest number, first run tomorrow.
  ASSERT_TRUE(cancelamento(1, "06:00")) << ultimaMensagem();
  ASSERT_EQ(jobsLike(kCancelamento), std::vector<std::string>{"200002"});
  EXPECT_EQ(numero(1, "NUMERO_JOB_CANCEL_PEDIDO"), "200002");
  EXPECT_NEAR(proximaExecucao("200002"), amanha(0.25), 1e-6);
  EXPECT_EQ(valor("SELECT INTERVAL FROM DBA_JOBS WHERE JOB = 200002"), "trunc(SYSDATE) + 1 +  0.25");

  // A second company at the same hour shares it; nothing else changes.
  const std::string antes = fila();
  ASSERT_TRUE(cancelamento(4, "06:00")) << ultimaMensagem();
  EXPECT_EQ(numero(4, "NUMERO_JOB_CANCEL_PEDIDO"), "200002");
  EXPECT_EQ(fila(), antes);
  EXPECT_TRUE(mensagens().empty());

  // A change of hour asks; No leaves everything as it was.
  headless.queueAnswer(ui::MessageAnswer::No);
  EXPECT_FALSE(cancelamento(4, "07:30"));
  ASSERT_EQ(mensagens().size(), 1u);
  EXPECT_EQ(mensagens()[0].message.icon, ui::MessageIcon::Confirmation);
  EXPECT_THAT(mensagens()[0].message.text,
              StartsWith("Atenção! Já existe um outro JOB cadastrado no horário: 06:00"));
  EXPECT_THAT(mensagens()[0].message.text, HasSubstr("  , desejá realmente alterar o horário do JOB?"));
  EXPECT_EQ(fila(), antes);
  EXPECT_EQ(numero(4, "HR_EXECUCAO_JOB_CANCEL_PEDIDO"), ".25");  // number as the database prints it

  // Yes moves every company to the one new job at the new hour.
  headless.queueAnswer(ui::MessageAnswer::Yes);
  ASSERT_TRUE(cancelamento(4, "07:30")) << ultimaMensagem();
  const auto jobs = jobsLike(kCancelamento);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(numero(1, "NUMERO_JOB_CANCEL_PEDIDO"), jobs[0]);
  EXPECT_EQ(numero(4, "NUMERO_JOB_CANCEL_PEDIDO"), jobs[0]);
  EXPECT_EQ(numero(1, "HR_EXECUCAO_JOB_CANCEL_PEDIDO"), numero(4, "HR_EXECUCAO_JOB_CANCEL_PEDIDO"));
  EXPECT_NEAR(proximaExecucao(jobs[0]), amanha(7.5 / 24), 1e-6);

  // Switching off one company keeps the job for the other; the last one drops it.
  ASSERT_TRUE(cancelamento(1, nullptr)) << ultimaMensagem();
  EXPECT_EQ(jobsLike(kCancelamento), jobs);
  EXPECT_EQ(numero(1, "NUMERO_JOB_CANCEL_PEDIDO"), "<null>");
  ASSERT_TRUE(cancelamento(4, nullptr)) << ultimaMensagem();
  EXPECT_TRUE(jobsLike(kCancelamento).empty());
}

TEST_F(JobsTest, SwitchingOnAtAnotherHourAndAnsweringYesReschedulesTheSharedJob) {
  // Company 2 runs job 101 at 06:00; company 1 switches on at 07:00 for the first time.
  headless.queueAnswer(ui::MessageAnswer::Yes);
  ASSERT_TRUE(cancelamento(1, "07:00")) << ultimaMensagem();
  const auto jobs = jobsLike(kCancelamento);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_NE(jobs[0], "101");
  EXPECT_NEAR(proximaExecucao(jobs[0]), amanha(7.0 / 24), 1e-6);
  // Company 2 holds the job that exists now, not the dropped 101.
  EXPECT_EQ(numero(2, "NUMERO_JOB_CANCEL_PEDIDO"), jobs[0]);
  EXPECT_EQ(numero(1, "NUMERO_JOB_CANCEL_PEDIDO"), jobs[0]);
}

TEST_F(JobsTest, ReminderJobIsRescheduledAndDroppedByTheLastCompany) {
  exec("UPDATE ZAVRO_VEN.PARAMETROS SET NOTIFICAR_TITULO_VENCENDO = 0 WHERE CODIGO_EMPRESA <> 1");
  auto q = abre(1);
  ASSERT_EQ(q->fieldByName("NOTIFICAR_TITULO_VENCENDO").asInteger(), 1);
  set(*q, "DESC_HORA_NOTIF_LEMBRETE_TIT", "08:00");
  ASSERT_TRUE(grava(*q)) << ultimaMensagem();
  EXPECT_NEAR(proximaExecucao("200001"), amanha(8.0 / 24), 1e-6);
  EXPECT_THAT(valor("SELECT WHAT FROM DBA_JOBS WHERE JOB = 200001"),
              HasSubstr("NOTIFICA_TITULOS_VENCENDO_DIA"));

  auto off = abre(1);
  set(*off, "NOTIFICAR_TITULO_VENCENDO", 0);
  ASSERT_TRUE(grava(*off)) << ultimaMensagem();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 200001"), "0");
}

TEST_F(JobsTest, ReminderJobStaysWhileAnotherCompanyUsesIt) {
  exec(
      "UPDATE ZAVRO_VEN.PARAMETROS SET NOTIFICAR_TITULO_VENCENDO = 1, HORA_NOTIFICACAO_LEMBRETE_TIT = 0.25 "
      "WHERE CODIGO_EMPRESA = 2");
  auto off = abre(1);
  set(*off, "NOTIFICAR_TITULO_VENCENDO", 0);
  ASSERT_TRUE(grava(*off)) << ultimaMensagem();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 200001"), "1");
}

TEST_F(JobsTest, ExposureJobKeepsItsNumberAcrossSaves) {
  auto q = abre(4);
  ASSERT_EQ(q->fieldByName("NUMERO_JOB_MAIOR_EXPOSICAO").asInteger(), 105);
  set(*q, "DESC_HR_EXECUCAO_MEC", "05:00");
  ASSERT_TRUE(grava(*q)) << ultimaMensagem();
  EXPECT_EQ(numero(4, "NUMERO_JOB_MAIOR_EXPOSICAO"), "105");
  EXPECT_EQ(jobsLike("%calcula_maior_exposicao%"), std::vector<std::string>{"105"});
  EXPECT_NEAR(proximaExecucao("105"), amanha(5.0 / 24), 1e-6);
  EXPECT_THAT(valor("SELECT WHAT FROM DBA_JOBS WHERE JOB = 105"), HasSubstr("Set_Empresa(4 )"));
}

TEST_F(JobsTest, DefaultBlockingJobCallsTheRoutineVerbatim) {
  auto q = abre(4);
  set(*q, "ROTINA_BLOQUEIO_INADIMPLENCIA", "ZAVRO_FIN.PKG_CLIENTE.OUTRO_BLOQUEIO");
  set(*q, "DESC_HR_EXECUCAO_INADIMPLE", "04:00");  // a change of hour re-creates the job
  ASSERT_TRUE(grava(*q)) << ultimaMensagem();
  const std::string job = numero(4, "NUMERO_JOB_INADIMPLENCIA");
  EXPECT_EQ(valor("SELECT WHAT FROM DBA_JOBS WHERE JOB = :J", {{"J", static_cast<int64_t>(std::stoll(job))}}),
            " begin      zavro.pkg_zavro.Set_Empresa(4 ) ;  ZAVRO_FIN.PKG_CLIENTE.OUTRO_BLOQUEIO;    COMMIT; "
            "       end; "
            "            ");
  EXPECT_EQ(valor("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 104"), "0");
}

TEST_F(JobsTest, InactivityJobIsKeptWhenTheHourDoesNotChange) {
  auto q = abre(1);
  set(*q, "PROCESSA_BLOQUEIO_INATIVIDADE", 1);
  set(*q, "QUANTIDADE_DIAS_DESBLOQUEADO", 30);
  set(*q, "ULTIMA_COMPRA_REALIZADA", 90);
  set(*q, "DESC_HR_EXECUCAO_INATIVIDADE", "05:00");
  ASSERT_TRUE(grava(*q)) << ultimaMensagem();
  const std::string job = numero(1, "NUMERO_JOB_INATIVIDADE");
  ASSERT_NE(job, "<null>");
  const std::string antes = fila();

  auto again = abre(1);
  set(*again, "OBSERVACAO_NOTA_FRETE", "outra");
  ASSERT_TRUE(grava(*again)) << ultimaMensagem();
  EXPECT_EQ(numero(1, "NUMERO_JOB_INATIVIDADE"), job);
  EXPECT_EQ(fila(), antes);
}

TEST_F(JobsTest, AnAbortRollsEveryJobChangeBack) {
  const std::string antes = fila();
  const std::string parametros2 =
      numero(2, "NUMERO_JOB_CANCEL_PEDIDO") + numero(2, "HR_EXECUCAO_JOB_CANCEL_PEDIDO");
  auto q = abre(1);
  set(*q, "CANCELAR_AUT_PEDIDOS", 1);
  set(*q, "DESC_HR_EXECUCAO_CANCEL_PED", "09:00");
  set(*q, "ATIVA_POLITICA_PONTUALIDADE", 1);
  set(*q, "DESC_HR_EXECUCAO_PONTUALIDADE", "10:00");
  // A closing rule fails after every job section has run.
  set(*q, "ATIVA_HORARIO_PEDIDOS", 1);
  set(*q, "HORA_INICIAL", db::DateTime{0.5});
  set(*q, "HORA_FINAL", db::DateTime{0.5});
  headless.queueAnswer(ui::MessageAnswer::Yes);
  headless.queueAnswer(ui::MessageAnswer::Yes);
  EXPECT_FALSE(grava(*q));
  EXPECT_EQ(ultimaMensagem(), "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!");
  EXPECT_EQ(fila(), antes);
  EXPECT_EQ(numero(2, "NUMERO_JOB_CANCEL_PEDIDO") + numero(2, "HR_EXECUCAO_JOB_CANCEL_PEDIDO"), parametros2);
}

}  // namespace
}  // namespace zavro::parametros::save::test
