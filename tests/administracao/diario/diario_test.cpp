// The change journal written with the data: a save journals each changed column with its
// old and new value in the save's transaction (a refused or rolled-back save journals
// nothing), secrets are masked, child-list rows added and removed are journaled.

#include "parametros/administracao/diario.h"

#include <gmock/gmock.h>

#include "diario_fixture.h"
#include "parametros/administracao/catalogo_colunas.h"
#include "parametros/editor/abas/geral.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

using testing::DiarioFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DiarioTest : public DiarioFixture {
 protected:
  void SetUp() override {
    DiarioFixture::SetUp();
    open();
  }
};

TEST_F(DiarioTest, ASaveJournalsEachChangedColumnWithItsOldAndNewValueUserAndTime) {
  altera(1, {{"PERCENTUAL_LIMITE_TROCA", 7.25}, {"WEB_SERVICE_USUARIO", "integrador"}});
  EXPECT_THAT(shownTexts(), IsEmpty());
  EXPECT_THAT(diario(), ElementsAre("1|ZAVRO_VEN.PARAMETROS|PERCENTUAL_LIMITE_TROCA|A|2.5|7.25|GERENTE",
                                    "1|ZAVRO_VEN.PARAMETROS|WEB_SERVICE_USUARIO|A||integrador|GERENTE"));
  EXPECT_EQ(
      stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_HISTORICO WHERE CHAVE_TABELA = 'CODIGO_EMPRESA: 1' "
             "AND DATA_ALTERACAO BETWEEN SYSDATE - 1/1440 AND SYSDATE"),
      "2");

  // Saving again without a change journals nothing more.
  altera(1, {});
  EXPECT_EQ(diario().size(), 2u);
}

// The hour and job number a shared job's move gives the other companies (written by a
// statement of the save) are journaled as theirs, and the queue's change as the saving company's.
TEST_F(DiarioTest, AMovedSharedJobIsJournaledForEveryCompanyItServes) {
  screen.queueAnswer(ui::MessageAnswer::Yes);  // move the order cancellation job to 07:30
  altera(1, {{"CANCELAR_AUT_PEDIDOS", 1}, {"DESC_HR_EXECUCAO_CANCEL_PED", "07:30"}});
  EXPECT_THAT(
      shownTexts(),
      ElementsAre("Atenção! Já existe um outro JOB cadastrado no horário: 06:00  , desejá realmente alterar "
                  "o horário do JOB?"));
  EXPECT_THAT(diario("CODIGO_EMPRESA = 2"),
              ElementsAre("2|ZAVRO_VEN.PARAMETROS|HR_EXECUCAO_JOB_CANCEL_PEDIDO|A|0.25|0.3125|GERENTE",
                          "2|ZAVRO_VEN.PARAMETROS|NUMERO_JOB_CANCEL_PEDIDO|A|101|200002|GERENTE"));
  EXPECT_THAT(diario("NOME_TABELA = 'DBA_JOBS' AND NOME_CAMPO = 'JOB'"),
              ElementsAre("1|DBA_JOBS|JOB|E|101||GERENTE", "1|DBA_JOBS|JOB|I||200002|GERENTE"));
}

struct SaveRecusado {
  const char* nome;
  std::vector<std::pair<const char*, db::Variant>> valores;
  const char* mensagem;
};

TEST_F(DiarioTest, ARefusedOrRolledBackSaveJournalsNothing) {
  const std::string filaAntes = stored("SELECT COUNT(*) FROM DBA_JOBS");
  const SaveRecusado casos[] = {
      {"refused before anything is written",
       {{"PERCENTUAL_LIMITE_TROCA", 9}, {"CODIGO_BAIXA_CANCELAMENTO_NOTA", db::Variant("")}},
       "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"},
      // The greatest-exposure job is created, then a closing rule refuses: the detail
      // form rolls the job and its journal entry back.
      {"refused after the job was created",
       {{"PROCESSA_MAIOR_EXPOSICAO", 1},
        {"DESC_HR_EXECUCAO_MEC", "05:00"},
        {"COTA_FATURAMENTO_ATE", 1},
        {"COTA_QUANTIDADE_DIAS", db::Variant()}},
       "ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor "
       "verifique."},
  };
  for (const SaveRecusado& caso : casos) {
    SCOPED_TRACE(caso.nome);
    screen.clearMessages();
    altera(1, caso.valores);
    ASSERT_FALSE(shownTexts().empty());
    EXPECT_EQ(shownTexts().front(), caso.mensagem);
    EXPECT_THAT(diario(), IsEmpty());
    EXPECT_EQ(stored("SELECT COUNT(*) FROM DBA_JOBS"), filaAntes);
  }

  // The same job change, saved, journals the record's columns and the new job.
  screen.clearMessages();
  altera(1, {{"PROCESSA_MAIOR_EXPOSICAO", 1}, {"DESC_HR_EXECUCAO_MEC", "05:00"}});
  EXPECT_THAT(shownTexts(), IsEmpty());
  const std::string job =
      stored("SELECT NUMERO_JOB_MAIOR_EXPOSICAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  EXPECT_THAT(diario("NOME_TABELA = 'DBA_JOBS' AND NOME_CAMPO = 'INTERVAL'"),
              ElementsAre("1|DBA_JOBS|INTERVAL|I||trunc(SYSDATE) + 1 +  0.208333333333333|GERENTE"));
  EXPECT_EQ(stored("SELECT CHAVE_TABELA FROM ZAVRO_VEN.PARAMETROS_HISTORICO WHERE NOME_TABELA = 'DBA_JOBS'"),
            "JOB: " + job + ", CODIGO_EMPRESA: 1");
  EXPECT_THAT(diario("NOME_CAMPO IN ('PROCESSA_MAIOR_EXPOSICAO', 'NUMERO_JOB_MAIOR_EXPOSICAO')"),
              ElementsAre("1|ZAVRO_VEN.PARAMETROS|PROCESSA_MAIOR_EXPOSICAO|A|0|1|GERENTE",
                          "1|ZAVRO_VEN.PARAMETROS|NUMERO_JOB_MAIOR_EXPOSICAO|A||" + job + "|GERENTE"));
}

// A write rolled back by whoever opened the transaction takes its journal with it.
TEST_F(DiarioTest, TheJournalBelongsToTheTransactionOfTheWrite) {
  db::Connection& conexao = library->DBXConnection;
  db::Query q(&conexao);
  q.setSql(
      "SELECT CODIGO_EMPRESA, PERCENTUAL_LIMITE_TROCA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2");
  q.setCachedUpdates(true);
  q.setUpdateTarget({"ZAVRO_VEN.PARAMETROS", {"CODIGO_EMPRESA"}, {}});
  q.open();
  conexao.startTransaction();
  q.edit();
  q.fieldByName("PERCENTUAL_LIMITE_TROCA").setValue(12);
  q.post();
  q.applyUpdates();
  db::Query conta(&conexao);
  conta.setSql("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_HISTORICO WHERE CODIGO_EMPRESA = 2");
  conta.open();
  EXPECT_EQ(conta.field(0).asString(), "1");
  conexao.rollback();
  EXPECT_THAT(diario(), IsEmpty());
}

TEST_F(DiarioTest, SecretsAreJournaledMasked) {
  altera(1, {{"WEB_SERVICE_SENHA", "n0va-Senha"}, {"SENHA_WS_VISILOG", "0utra"}});
  EXPECT_THAT(diario("NOME_CAMPO LIKE '%SENHA%'"),
              ElementsAre("1|ZAVRO_VEN.PARAMETROS|SENHA_WS_VISILOG|A||********|GERENTE",
                          "1|ZAVRO_VEN.PARAMETROS|WEB_SERVICE_SENHA|A||********|GERENTE"));
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_HISTORICO WHERE VALOR_NOVO LIKE '%0va-Senha%' "
                   "OR VALOR_NOVO LIKE '%0utra%'"),
            "0");
}

// Every column the catalogue calls a secret (its edit shows "*") is one the journal masks.
TEST_F(DiarioTest, EverySecretColumnOfTheCatalogueIsMasked) {
  const auto catalogo = administracao::CatalogoColunas::daLista(*lista);
  int segredos = 0;
  for (const auto& c : catalogo.colunas()) {
    if (!c.segredo) continue;
    ++segredos;
    EXPECT_TRUE(administracao::colunaSecreta(c.coluna)) << c.coluna;
  }
  EXPECT_GE(segredos, 2);
}

TEST_F(DiarioTest, AChildListRowAddedAndRemovedIsJournaled) {
  alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    e.kit.pesquisa = [](const kit::PedidoPesquisa&) { return db::Variant("AUDITOR"); };
    e.pageControl("PGC_Bottom").setActivePage(&e.sheet("TBS_Permissoes"));
    kit::ListaFilha& lista = e.aba<AbaGeral>()->RemocaoPedido;
    ASSERT_TRUE(ui::user::click(*lista.adiciona));
    ASSERT_TRUE(lista.consulta->locate("USUARIO", db::Variant("AUDITOR")));
    screen.queueAnswer(ui::MessageAnswer::Yes);
    ASSERT_TRUE(ui::user::click(*lista.exclui));
    sai(e);
  });
  const std::string id =
      stored("SELECT MAX(ID_PERMISSAO_REMOV_PEDIDO_ROM) + 1 FROM ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM");
  EXPECT_THAT(
      diario(),
      ElementsAre(
          "1|ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM|ID_PERMISSAO_REMOV_PEDIDO_ROM|I||" + id + "|GERENTE",
          "1|ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM|USUARIO|I||AUDITOR|GERENTE",
          "1|ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM|ID_PERMISSAO_REMOV_PEDIDO_ROM|E|" + id + "||GERENTE",
          "1|ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM|USUARIO|E|AUDITOR||GERENTE"));
}

TEST(DiarioTabelasTest, CoversTheParameterTablesAndTheJobQueueOnly) {
  const std::pair<const char*, bool> casos[] = {
      {"zavro_ven.parametros", true},
      {"ZAVRO_VEN.PARAMETROS_AUTORIZA_XML", true},
      {"ZAVRO_VEN.ALCADA_LIMITE_CREDITO", true},
      {"DBA_JOBS", true},
      {"ZAVRO.PARAMETRO_LOG", false},
      {"ZAVRO_FIN.CLIENTE", false},
      {"ZAVRO_VEN.PARAMETROS_HISTORICO", false},
  };
  for (const auto& [tabela, coberta] : casos)
    EXPECT_EQ(administracao::tabelaDoDiario(tabela), coberta) << tabela;
}

}  // namespace
}  // namespace zavro::parametros
