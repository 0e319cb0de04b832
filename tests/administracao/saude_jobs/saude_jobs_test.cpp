// The jobs health over the demo group: the queue matches the records; a job dropped,
// moved, changed or added behind the screen's back shows as drift and the repair puts
// the queue back as the save would have left it, journaled like a save.

#include "parametros/administracao/saude_jobs.h"

#include <gmock/gmock.h>

#include <cmath>

#include "editor/editor_fixture.h"
#include "parametros/administracao/f_saude_jobs.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

using administracao::SituacaoJob;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// "company|kind|number|situation" of a line.
std::string texto(const administracao::LinhaSaude& l) {
  return std::to_string(l.empresa) + "|" + l.tipo + "|" + std::to_string(l.numero) + "|" +
         administracao::textoDaSituacao(l.situacao);
}

std::vector<std::string> saude(const db::Variant& empresa = {}) {
  std::vector<std::string> linhas;
  for (const auto& l : administracao::saudeDosJobs(empresa)) linhas.push_back(texto(l));
  return linhas;
}

// The demo group as the save left it: the reminder for company 1, the shared jobs of
// company 2, the default blocking and the greatest exposure of company 4.
const std::vector<std::string> kDemo = {
    "1|N|200001|OK", "2|P|101|OK", "2|T|102|OK", "2|M|103|OK", "4|D|104|OK", "4|X|105|OK",
};

class SaudeJobsTest : public testing::EditorFixture {
 protected:
  std::string fila(int job) {
    return stored("SELECT TO_CHAR(NEXT_DATE, 'HH24:MI') || '|' || WHAT FROM DBA_JOBS WHERE JOB = " +
                  std::to_string(job));
  }
};

TEST_F(SaudeJobsTest, TheDemoGroupsQueueMatchesItsRecords) {
  connect();
  EXPECT_EQ(saude(), kDemo);
  EXPECT_THAT(saude(4), ElementsAre("4|D|104|OK", "4|X|105|OK"));
}

struct Deriva {
  const char* nome;
  const char* sql;    // run by an administrator behind the screen's back
  const char* linha;  // the line showing the drift
  int reparadas = 1;
};

TEST_F(SaudeJobsTest, DriftShowsAndTheRepairRestoresTheQueue) {
  const Deriva casos[] = {
      {"job dropped", "DELETE FROM DBA_JOBS WHERE JOB = 105", "4|X|105|Ausente da fila"},
      {"hour moved", "UPDATE DBA_JOBS SET NEXT_DATE = NEXT_DATE + 1/24 WHERE JOB = 104",
       "4|D|104|Horário diferente"},
      {"body changed", "UPDATE DBA_JOBS SET WHAT = 'begin null; end;' WHERE JOB = 104",
       "4|D|104|Rotina diferente"},
      {"both changed",
       "UPDATE DBA_JOBS SET WHAT = 'begin null; end;', NEXT_DATE = NEXT_DATE + 0.5 WHERE JOB = 105",
       "4|X|105|Horário e rotina diferentes"},
      {"surplus job",
       "INSERT INTO DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, NEXT_DATE, INTERVAL, WHAT) VALUES (500, "
       "'GERENTE', 'GERENTE', 'GERENTE', SYSDATE + 1, 'trunc(SYSDATE) + 1 +  0.5', ' begin      "
       "zavro.pkg_zavro.Set_Empresa(4 ) ;      zavro_fin.pkg_cliente.bloqueio_inatividade;     COMMIT;       "
       " end;             ')",
       "4| |500|Sobrando na fila"},
  };
  connect();
  const std::string antes104 = fila(104), antes105 = fila(105);
  for (const Deriva& caso : casos) {
    SCOPED_TRACE(caso.nome);
    admin(caso.sql);
    EXPECT_THAT(saude(), Contains(caso.linha));
    EXPECT_EQ(administracao::reparaJobs(4), caso.reparadas);
    EXPECT_EQ(saude(), kDemo);
    EXPECT_EQ(fila(104), antes104);
    EXPECT_EQ(fila(105), antes105);
    EXPECT_EQ(fila(500), "<no row>");
  }
  // A healthy company has nothing to repair.
  EXPECT_EQ(administracao::reparaJobs(4), 0);
}

// A shared job names the company whose save created it: another company using it is healthy.
TEST_F(SaudeJobsTest, ASharedJobServesEveryCompanyWithTheSwitchOn) {
  connect();
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET ATIVA_POLITICA_PONTUALIDADE = 1, NUMERO_JOB_PONTUALIDADE = 102, "
      "HR_EXECUCAO_JOB_PONTUALIDADE = (SELECT HR_EXECUCAO_JOB_PONTUALIDADE FROM ZAVRO_VEN.PARAMETROS "
      "WHERE CODIGO_EMPRESA = 2) WHERE CODIGO_EMPRESA = 4");
  EXPECT_THAT(saude(4), Contains("4|T|102|OK"));
}

// The job a save has just created is the job the health expects.
TEST_F(SaudeJobsTest, AJobTheSaveCreatesIsHealthy) {
  open();
  alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    lista->MainTable.fieldByName("PROCESSA_MAIOR_EXPOSICAO").setValue(1);
    lista->MainTable.fieldByName("DESC_HR_EXECUCAO_MEC").setValue("05:00");
    grava(e);
  });
  ASSERT_THAT(shownTexts(), IsEmpty());
  const std::string job =
      stored("SELECT NUMERO_JOB_MAIOR_EXPOSICAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  EXPECT_THAT(saude(1), ElementsAre("1|N|200001|OK", "1|X|" + job + "|OK"));
}

TEST_F(SaudeJobsTest, TheScreenFromTheListRepairsTheSelectedCompanyAndJournalsIt) {
  open();
  admin("DELETE FROM DBA_JOBS WHERE JOB = 105");
  std::vector<std::string> antes, depois;
  auto situacoes = [](administracao::TF_SaudeJobs& s) {
    std::vector<std::string> linhas;
    ui::DataGrid& g = s.jobs.grade;
    for (int i = 0; i < g.rowCount(); ++i)
      linhas.push_back(g.cellText(i, "CODIGO_EMPRESA") + "|" + g.cellText(i, "JOB") + "|" +
                       g.cellText(i, "HORA_PREVISTA") + "|" + g.cellText(i, "HORA_FILA") + "|" +
                       g.cellText(i, "SITUACAO"));
    return linhas;
  };
  screen.setModalHandler("TF_SaudeJobs", [&](ui::Form& form) {
    auto& s = dynamic_cast<administracao::TF_SaudeJobs&>(form);
    EXPECT_EQ(s.caption(), "Saúde dos Jobs");
    antes = situacoes(s);
    ASSERT_TRUE(s.selecionaEmpresa(4));
    screen.queueAnswer(ui::MessageAnswer::Yes);
    ui::user::click(s.B_Repara);
    depois = situacoes(s);
    form.close();
  });
  ASSERT_TRUE(ui::user::click(lista->get<ui::SpeedButton>("btnSaudeJobs")));
  EXPECT_THAT(antes, Contains("4|Maior exposição|04:00||Ausente da fila"));
  EXPECT_THAT(depois, Contains("4|Maior exposição|04:00|04:00|OK"));
  EXPECT_THAT(shownTexts(),
              ElementsAre("Deseja recriar os jobs da empresa 4?", "Jobs da empresa 4 recriados: 1."));
  // The re-created job is journaled as its save would journal it: number, next run, interval and body.
  EXPECT_EQ(
      stored("SELECT LISTAGG(NOME_CAMPO, ',') WITHIN GROUP (ORDER BY NOME_CAMPO) FROM "
             "ZAVRO_VEN.PARAMETROS_HISTORICO WHERE NOME_TABELA = 'DBA_JOBS' AND CHAVE_TABELA = 'JOB: 105, "
             "CODIGO_EMPRESA: 4' AND OPERACAO = 'I' AND USUARIO = 'GERENTE'"),
      "INTERVAL,JOB,NEXT_DATE,WHAT");
}

TEST_F(SaudeJobsTest, AUserWithoutUpdateRightsSeesButDoesNotRepair) {
  open("AUDITOR");
  admin("DELETE FROM DBA_JOBS WHERE JOB = 105");
  screen.setModalHandler("TF_SaudeJobs", [&](ui::Form& form) {
    auto& s = dynamic_cast<administracao::TF_SaudeJobs&>(form);
    ASSERT_TRUE(s.selecionaEmpresa(4));
    ui::user::click(s.B_Repara);
    form.close();
  });
  ASSERT_TRUE(ui::user::click(lista->get<ui::SpeedButton>("btnSaudeJobs")));
  EXPECT_THAT(shownTexts(), ElementsAre("Atenção! Usuário sem permissão para alterar registros."));
  EXPECT_EQ(stored("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 105"), "0");
}

}  // namespace
}  // namespace zavro::parametros
