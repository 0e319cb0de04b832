// The demo company group answers the questions the screens ask, and its parameters rows
// are as the parameters screen would have saved them.
#include "platform/suitedb/schema/demo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/suitedb/error.h"
#include "schema_fixture.h"

namespace suitedb::schema::test {
namespace {

// One demo database is shared by every test of this fixture. It is built once before the first
// test and released after the last. Tests only read it, except PasswordsAreStoredOnlyAsHashes,
// which closes it and opens it again. Changes that write rows run on a database of their own
// instead.
class DemoGroup : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The directory is held through a static pointer so that it lives across all tests of the
    // suite, not just one test body.
    dir_ = new TempDir;
    db_ = createDatabase(dir_->file("demo.db"), true);
  }
  // This undoes SetUpTestSuite in reverse order: the database handle is dropped before the
  // directory object that holds its file is deleted.
  static void TearDownTestSuite() {
    db_.reset();
    delete dir_;
  }
  // Both members are static inline, so there is one copy for the whole suite, set only by the
  // suite hooks and by the password test.
  static inline TempDir* dir_ = nullptr;
  static inline std::shared_ptr<Database> db_;
};

using Texts = std::vector<std::string>;

// Two filters must give the same companies for each user: the screen's function call and the
// permitted-companies view.
TEST_F(DemoGroup, EachUserSeesTheCompaniesGrantedToIt) {
  struct Case {
    const char* user;
    Texts companies;
  };
  // GERENTE and AUDITOR see all four companies; VENDEDOR sees only 1 and 2, so a filter that
  // ignored the user would fail on VENDEDOR.
  for (const Case& c : {Case{"GERENTE", {"1", "2", "3", "4"}}, Case{"AUDITOR", {"1", "2", "3", "4"}},
                        Case{"VENDEDOR", {"1", "2"}}}) {
    SCOPED_TRACE(c.user);
    auto session = connectWithRole(*db_, c.user);
    // Only the first selected column, the company code, is compared. The uf and label columns only
    // have to prepare and run.
    EXPECT_EQ(
        column(
            *session,
            "select codigo_empresa, uf, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social "
            "from zavro_fis.empresa where zavro.permissao_empresa(codigo_empresa) = 1 order by "
            "codigo_empresa"),
        c.companies);
    // The view has to list exactly what the function filter admits, in the same order, for the
    // same user.
    EXPECT_EQ(column(*session, "SELECT CODIGO_EMPRESA FROM ZAVRO.EMPRESAS_PERMITIDAS ORDER BY 1"),
              c.companies);
  }
}

// Each of the three flags is read through the package getters in the user's own session, so each
// user's restriction row is checked separately.
TEST_F(DemoGroup, RestrictionsFollowTheUser) {
  struct Case {
    const char* user;
    const char* noInsert;
    const char* noUpdate;
    const char* noDelete;
  };
  // Each user differs in one flag at most: AUDITOR may not update, VENDEDOR may not delete, and no
  // user is barred from inserting.
  for (const Case& c :
       {Case{"GERENTE", "0", "0", "0"}, Case{"AUDITOR", "0", "1", "0"}, Case{"VENDEDOR", "0", "0", "1"}}) {
    SCOPED_TRACE(c.user);
    auto session = connectWithRole(*db_, c.user);
    // NVL turns an unset getter into 0, so "0" means either no restriction or no value at all.
    auto r =
        rows(*session,
             "SELECT NVL(zavro.pkg_zavro.get_NO_INSERT,0) NO_INSERT, NVL(zavro.pkg_zavro.get_NO_UPDATE,0) "
             "NO_UPDATE, NVL(zavro.pkg_zavro.get_NO_DELETE,0) NO_DELETE from DUAL");
    // A query on DUAL returns exactly one row. Asserting this first keeps r[0] from being read
    // when it does not exist.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].asText(), c.noInsert);
    EXPECT_EQ(r[0][1].asText(), c.noUpdate);
    EXPECT_EQ(r[0][2].asText(), c.noDelete);
  }
}

// The carrier lookup joins through v_entidade and leaves carrier 2 out. The base table still holds
// it, so the save can find it and reject it.
TEST_F(DemoGroup, InactiveCarrierIsKnownButNotOffered) {
  auto session = connectWithRole(*db_, "GERENTE");
  const Texts offered =
      column(*session,
             "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\" FROM "
             "zavro_ven.Transportadora t, zavro_ven.v_entidade e where t.id_entidade = e.id_entidade "
             "order by razao_social");
  // The order 4, 3, 1 comes from sorting by company name, not by code.
  EXPECT_EQ(offered, (Texts{"4", "3", "1"}));
  // The carrier 2 exists; its entity is inactive, which the save's active-party check reads.
  EXPECT_EQ(column(*session,
                   "select id_entidade from ZAVRO_VEN.transportadora WHERE Sequencial_Transportadora = :1",
                   {{"1", Value(2)}}),
            Texts{"1002"});
  // The same id is bound by name here and as a double. An integer bind was used by position with
  // ":1" just above, so both bind styles are exercised.
  EXPECT_EQ(column(*session, "select ativa from zavro_ven.entidade where id_entidade = :id_entidade",
                   {{"id_entidade", Value(1002.0)}}),
            Texts{"0"});
  // Suppliers and agents have inactive ones too.
  EXPECT_EQ(column(*session,
                   "SELECT COUNT(1) FROM ZAVRO_MAT.FORNECEDOR F, ZAVRO_VEN.ENTIDADE E "
                   "WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.ATIVA = 0"),
            Texts{"1"});
  // Like the supplier count, this expects exactly one agent whose entity is inactive.
  EXPECT_EQ(column(*session,
                   "SELECT COUNT(1) FROM ZAVRO_FIN.REPRESENTANTE R, ZAVRO_VEN.ENTIDADE E "
                   "WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND E.ATIVA = 0"),
            Texts{"1"});
}

// COUNT over a partition by table number counts how many rows share each number. The outer query
// keeps rows where that count is above 1.
TEST_F(DemoGroup, PriceTableNumberRepeatsAcrossCompaniesOnly) {
  auto session = connectWithRole(*db_, "GERENTE");
  // DECODE picks the filter. With :descentralizada = 1 only :codigo_empresa's rows remain. Any
  // other value turns the condition into codigo_empresa = codigo_empresa, so :codigo_empresa is
  // ignored and every row with a company code is counted.
  const std::string check =
      "SELECT /*PRG#4512*/ * FROM( SELECT tb.codigo_empresa, (tb.numero_tabela||' - '||tb.descricao) tabela, "
      "COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) qtd_tabelas FROM zavro_ven.tabela_preco "
      "tb "
      "WHERE tb.codigo_empresa = decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa) ) WHERE "
      "qtd_tabelas > 1 "
      "ORDER BY codigo_empresa";
  // Centralised: number 1 is used by companies 1, 2 and 4.
  EXPECT_EQ(column(*session, check, {{"descentralizada", Value(0)}, {"codigo_empresa", Value(1)}}),
            (Texts{"1", "2", "4"}));
  // Decentralised: each company's own numbers are distinct.
  for (int company : {1, 2, 3, 4}) {
    // With one company per run, number 1 appears once in each run, so qtd_tabelas is 1 and no row
    // survives the outer filter.
    SCOPED_TRACE(company);
    EXPECT_TRUE(
        column(*session, check, {{"descentralizada", Value(1)}, {"codigo_empresa", Value(company)}}).empty());
  }
}

// The job columns of every parameters row must point at jobs that exist. Then the shared,
// reminder, blocking and daily-schedule details are checked one by one.
TEST_F(DemoGroup, JobNumbersOfTheParametersExistInTheJobQueue) {
  auto session = connectWithRole(*db_, "GERENTE");
  for (const char* jobColumn :
       {"NUMERO_JOB_CANCEL_PEDIDO", "NUMERO_JOB_PONTUALIDADE", "NUMERO_JOB_INADIMPLENCIA",
        "NUMERO_JOB_INATIVIDADE", "NUMERO_JOB_MAIOR_ACUMULO", "NUMERO_JOB_MAIOR_EXPOSICAO"}) {
    SCOPED_TRACE(jobColumn);
    const std::string c = jobColumn;
    // Column names cannot be bound, so each name is spliced into the text. The result is the count
    // of rows whose job number has no queue entry; it must be "0".
    EXPECT_EQ(column(*session, "SELECT COUNT(1) FROM ZAVRO_VEN.PARAMETROS P WHERE P." + c +
                                   " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM DBA_JOBS J WHERE J.JOB = P." +
                                   c + ")"),
              Texts{"0"});
  }
  // The shared cancellation job, as the save looks it up.
  EXPECT_EQ(
      column(*session,
             "SELECT JOB JOB FROM DBA_JOBS , ZAVRO_VEN.PARAMETROS P WHERE JOB = P.NUMERO_JOB_CANCEL_PEDIDO"),
      Texts{"101"});
  // The reminder job of the company with the reminder on.
  EXPECT_EQ(
      column(*session, "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE NOTIFICAR_TITULO_VENCENDO = 1"),
      Texts{"1"});
  // The reminder job of company 1 has this fixed number in the queue.
  EXPECT_EQ(column(*session, "SELECT 1 FROM DBA_JOBS WHERE JOB = 200001"), Texts{"1"});
  // The default-blocking job is company 4's own: the digits of its body are the company.
  EXPECT_EQ(
      column(*session,
             "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.PROCESSA_BLOQUEIO_AUTOMATICO = 1 "
             "AND EXISTS (SELECT 1 FROM DBA_JOBS J WHERE J.JOB = P.NUMERO_JOB_INADIMPLENCIA "
             "AND ZAVRO.so_numero(J.WHAT) = TO_CHAR(:CODIGO_EMPRESA))",
             {{"CODIGO_EMPRESA", Value(4.0)}}),
      Texts{"4"});
  // Every job runs daily at its row's hour.
  for (const DemoJob& job : demoJobs()) {
    // The expected interval is built by dailyInterval from the same demoJobs row that made the
    // job, so the test and the demo data use one format for each hour.
    SCOPED_TRACE(job.job);
    EXPECT_EQ(column(*session, "SELECT INTERVAL FROM DBA_JOBS WHERE JOB = :J", {{"J", Value(job.job)}}),
              Texts{dailyInterval(job.hour)});
  }
}

// Rules of the parameters save, each as the companies whose row would break it.
struct SaveRule {
  // The rule name is also the key by which ARuleNamesTheCompanyWhoseRowBreaksIt finds a rule, so
  // both tables must spell it the same way.
  const char* rule;
  // This query returns the company code of each row breaking the rule, so an empty result means
  // every row passes. Where it joins to several referenced rows, one company can be listed more
  // than once.
  const char* violators;
};
// Each rule follows SQL NULL logic. A comparison with a NULL column is unknown, so such a row is
// not listed; for example, a NULL rural series is not flagged by NOT BETWEEN. Rules that check "IS
// NOT NULL AND NOT EXISTS" skip unset references on purpose. Rules using NVL(...,0) treat unset as
// switched off.
const SaveRule kSaveRules[] = {
    {"write-off and instruction of cancelled invoices",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_BAIXA_CANCELAMENTO_NOTA IS NULL "
     "OR CODIGO_INSTRUCAO_CANCELAMENTO IS NULL"},
    {"rural producer series 920 to 969",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE TO_NUMBER(SERIE_NFE_ENT_PRODUTOR_RURAL) NOT "
     "BETWEEN 920 AND 969 "
     "OR TO_NUMBER(SERIE_NFE_SAI_PRODUTOR_RURAL) NOT BETWEEN 920 AND 969"},
    {"transfer category active and of operation R",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.CATEGORIA_TRANSFERENCIA IS NOT NULL AND "
     "NOT EXISTS "
     "(SELECT 1 FROM ZAVRO_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = "
     "P.CATEGORIA_TRANSFERENCIA "
     "AND C.OPERACAO = 'R' AND C.ATIVA = 1)"},
    {"outgoing freight category active",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE NVL(P.CATEGORIA_FRETE_SAIDA,0) <> 0 AND NOT "
     "EXISTS "
     "(SELECT 1 FROM ZAVRO_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = "
     "P.CATEGORIA_FRETE_SAIDA AND C.ATIVA = 1)"},
    {"entry category active",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.CATEGORIA_ENTRADA IS NOT NULL AND NOT "
     "EXISTS "
     "(SELECT 1 FROM ZAVRO_MAT.CATEGORIA_NOTA_ENTRADA C WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = "
     "P.CATEGORIA_ENTRADA AND C.ATIVA = 1)"},
    {"carriers with active entities",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P, ZAVRO_VEN.TRANSPORTADORA T, ZAVRO_VEN.ENTIDADE E "
     "WHERE T.SEQUENCIAL_TRANSPORTADORA IN (P.SEQUENCIAL_TRANSPORTADORA, P.TRANSPORTADORA_TRANSFERENCIA) "
     "AND E.ID_ENTIDADE = T.ID_ENTIDADE AND E.ATIVA = 0"},
    {"ICMS and freight suppliers with active entities",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P, ZAVRO_MAT.FORNECEDOR F, ZAVRO_VEN.ENTIDADE E "
     "WHERE F.CODIGO_FORNECEDOR IN (P.FORNECEDOR_ICMS, P.FORNECEDOR_FRETE, P.FORNECEDOR_TITULO_FRETE, "
     "P.FORNECEDOR_IMPORT_FRETE) "
     "AND E.ID_ENTIDADE = F.ID_ENTIDADE AND E.ATIVA = 0"},
    {"CT-e issuer is an active carrier that issues transport documents",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.EMITENTE_ID_ENTIDADE IS NOT NULL AND NOT "
     "EXISTS "
     "(SELECT 1 FROM ZAVRO_VEN.ENTIDADE E, ZAVRO_VEN.TRANSPORTADORA TR WHERE E.ID_ENTIDADE = "
     "P.EMITENTE_ID_ENTIDADE "
     "AND E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1 AND E.ATIVA = 1)"},
    {"reminder with auto text and hour",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE NOTIFICAR_TITULO_VENCENDO = 1 "
     "AND (NVL(ID_AUTO_TEXTO,0) = 0 OR NVL(HORA_NOTIFICACAO_LEMBRETE_TIT,0) = 0)"},
    {"order cancellation with an hour",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE CANCELAR_AUT_PEDIDOS = 1 "
     "AND NVL(HR_EXECUCAO_JOB_CANCEL_PEDIDO,0) = 0"},
    {"default blocking with routine and hour",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE PROCESSA_BLOQUEIO_AUTOMATICO = 1 "
     "AND (ROTINA_BLOQUEIO_INADIMPLENCIA IS NULL OR HORA_BLOQUEIO_INADIMPLENCIA IS NULL)"},
    {"reception stock room of the company",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.UTILIZA_ALMOX_PADRAO_RECEPCAO = 1 AND NOT "
     "EXISTS "
     "(SELECT 1 FROM ZAVRO_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO_RECEPCAO "
     "AND A.CODIGO_EMPRESA = P.CODIGO_EMPRESA)"},
    {"discount by customer only without repeated customers",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.CONDICAO_DESCONTO = 'C' AND EXISTS "
     "(SELECT CODIGO_CLIENTE FROM ZAVRO_VEN.CONDICAO_DESCONTO D WHERE D.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
     "GROUP BY CODIGO_CLIENTE HAVING COUNT(CODIGO_CLIENTE) > 1)"},
    {"stock movement of cancellations is an entry without cost",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.TIPO_MOV_ESTOQUE_CANCELAMENTO IS NOT NULL "
     "AND NOT EXISTS "
     "(SELECT 1 FROM ZAVRO_MAT.TIPO_MOVIMENTACAO T, ZAVRO_MAT.ESPECIE E WHERE T.CODIGO_ESPECIE = "
     "E.CODIGO_ESPECIE "
     "AND T.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_ESTOQUE_CANCELAMENTO AND T.OPERACAO = 'E' "
     "AND E.INCIDE_VALOR_CUSTO = 0 AND E.SOBREPOR_VALOR_CUSTO = 0)"},
    {"ICMS commitment financial and active, cost object allowed for its account",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.EMPENHO_ICMS IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM ZAVRO_GER.EMPENHO E, ZAVRO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO WHERE E.CODIGO_EMPENHO = "
     "P.EMPENHO_ICMS "
     "AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND CO.CODIGO_CONTA_CONTABIL = E.ID_CONTA_CONTABIL "
     "AND CO.CODIGO_OBJETO_CUSTO = P.OBJETO_CUSTO_ICMS)"},
    {"returns blocking with active sector, blocking reason and observation",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.ATIVA_BLOQUEIO_DEVOLUCAO = 1 AND "
     "(TRIM(P.OBSERVACAO) IS NULL "
     "OR NOT EXISTS (SELECT 1 FROM ZAVRO_PCP.SETOR_INDUSTRIA S WHERE S.ID_SETOR_INDUSTRIA = "
     "P.ID_SETOR_INDUSTRIA AND S.ATIVO = 1) "
     "OR NOT EXISTS (SELECT 1 FROM ZAVRO_PCP.MOTIVO_BLOQUEIO M WHERE M.ID_MOTIVO_BLOQUEIO = "
     "P.ID_MOTIVO_BLOQUEIO "
     "AND M.ATIVO = 1 AND M.TIPO = 'B'))"},
    {"price-release notification text of the commercial process",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.ID_AUTO_TEXTO_LIBERACAO_PRECO IS NOT NULL "
     "AND NOT EXISTS "
     "(SELECT 1 FROM ZAVRO.AUTO_TEXTO AT WHERE AT.ID_PROCESSO_NOTIFICACAO = 7 AND AT.ID_AUTO_TEXTO = "
     "P.ID_AUTO_TEXTO_LIBERACAO_PRECO)"},
    {"freight-closing e-mail text of the logistics process",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.ID_AUTO_TEXTO_LOGISTICA IS NOT NULL AND "
     "NOT EXISTS "
     "(SELECT 1 FROM ZAVRO.AUTO_TEXTO AT WHERE AT.ID_PROCESSO_NOTIFICACAO = 5 AND AT.ID_AUTO_TEXTO = "
     "P.ID_AUTO_TEXTO_LOGISTICA)"},
    {"Fundeinfra payable complete",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE GERAR_CONTRIBUICAO_FUNDEINFRA = 1 AND "
     "(EMPRESA_LOCAL_FUNDEINFRA IS NULL "
     "OR ESPECIE_FUNDEINFRA IS NULL OR FORNECEDOR_FUNDEINFRA IS NULL OR CONTA_CONTABIL_FUNDEINFRA IS NULL)"},
    {"compulsory pre-registration data complete",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE OBRIG_INF_ADIC_PRE_CADASTRO = 1 AND "
     "(SEQUENCIAL_TIPO_CLIENTE IS NULL "
     "OR ID_CLIENTE_TAMANHO IS NULL OR ID_CLIENTE_METRAGEM IS NULL OR ID_CLIENTE_NIVEIS IS NULL "
     "OR ID_CLIENTE_FUNCIONARIOS IS NULL OR ID_PUBLICO_VENDAS IS NULL OR ID_TIPO_ATENDIMENTO IS NULL)"},
    {"order-typing hours set and ordered",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE ATIVA_HORARIO_PEDIDOS = 1 AND (HORA_INICIAL IS "
     "NULL "
     "OR HORA_FINAL IS NULL OR HORA_INICIAL >= HORA_FINAL)"},
    {"departure hour by hand only with billing method M",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE HORA_SAIDA_FATURAMENTO = 1 AND NOT EXISTS "
     "(select calculo_faturamento from zavro.config_zavro t where calculo_faturamento = 'METODO_M')"},
    {"Multi CT-e integration complete",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.ATIVAR_INTEGRACAO_MULTI_CTE = 1 AND "
     "(NVL(P.CODIGO_FILIAL_INTEG_MULTI_CTE,0) <= 0 OR NOT EXISTS (SELECT 1 FROM ZAVRO_MAT.INTEGRACAO_API IA "
     "WHERE IA.ID_INTEGRACAO_API = P.ID_INTEGRACAO_API_MULTI_CTE))"},
    {"collection kind of the last sale",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE BUSCA_ESPECIE_COBRANCA_VENDA <> 0 "
     "AND ID_ESPECIE_COBRANCA_PADRAO IS NULL"},
    {"Safe Trace off with its settings empty",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE INTEGRA_SAFE_TRACE = 0 AND (HOST_SAFE_TRACE IS "
     "NOT NULL "
     "OR SENHA_SAFE_TRACE IS NOT NULL OR ID_AUTO_TEXTO_SAFE_TRACE IS NOT NULL)"},
    {"expedition and reception layouts active",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P, ZAVRO_VEN.LAYOUT_EXP L WHERE L.ID_LAYOUT_EXP IN "
     "(P.ID_LAYOUT_TESTEIRA_RECEPCAO, P.ID_LAYOUT_TENDAL_RECEPCAO, P.LAYOUT_ETQ_CLIENTE_EXPEDICAO) AND "
     "L.ATIVO = 0"},
    {"freight commitments active and financial",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P, ZAVRO_GER.EMPENHO E WHERE E.CODIGO_EMPENHO IN "
     "(P.EMPENHO_ICMS, P.EMPENHO_FRETE, P.EMPENHO_RECEBER_DE_FRETE, P.EMPENHO_RECEBER_FE_FRETE) "
     "AND (E.ATIVO <> 1 OR E.TIPO_EMPENHO_FINANCEIRO <> 1)"},
    {"returns write-off type with rebate",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE ABATIMENTO_TITULO_DEVOLUCAO = 1 "
     "AND CODIGO_BAIXA_DEVOLUCAO IS NULL"},
    {"commission reversal kind with payable occurrence",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE OCORRENCIA_PAGAR_CANCELAMENTO IS NOT NULL "
     "AND ESPECIE_COMISSAO_CANCELAMENTO IS NULL"},
    {"unloading expense is a credit",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.SEQUENCIAL_TIPO_DESPESA_DESCAR IS NOT NULL "
     "AND NOT EXISTS "
     "(SELECT 1 FROM ZAVRO_FRO.TIPO_DESPESA T WHERE T.SEQUENCIAL_TIPO_DESPESA = "
     "P.SEQUENCIAL_TIPO_DESPESA_DESCAR "
     "AND T.TIPO_DESPESA = 'C')"},
    {"switched-off jobs hold no number",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE (NVL(CANCELAR_AUT_PEDIDOS,0) = 0 AND "
     "NUMERO_JOB_CANCEL_PEDIDO IS NOT NULL) "
     "OR (NVL(ATIVA_POLITICA_PONTUALIDADE,0) = 0 AND NUMERO_JOB_PONTUALIDADE IS NOT NULL) "
     "OR (NVL(PROCESSA_BLOQUEIO_AUTOMATICO,0) = 0 AND NUMERO_JOB_INADIMPLENCIA IS NOT NULL) "
     "OR (NVL(PROCESSA_BLOQUEIO_INATIVIDADE,0) = 0 AND NUMERO_JOB_INATIVIDADE IS NOT NULL) "
     "OR (NVL(PROCESSA_MAIOR_ACUMULO,0) = 0 AND NUMERO_JOB_MAIOR_ACUMULO IS NOT NULL) "
     "OR (NVL(PROCESSA_MAIOR_EXPOSICAO,0) = 0 AND NUMERO_JOB_MAIOR_EXPOSICAO IS NOT NULL)"},
    {"agent-type visibility matches the permissions",
     "SELECT P.CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS P WHERE P.VISUALIZAR_TIPO_AGENTE <> "
     "(SELECT CASE WHEN COUNT(1) > 0 THEN 1 ELSE 0 END FROM ZAVRO_VEN.PERMISSAO_TIPO_AGENTE A WHERE "
     "A.ID_PARAMETRO = P.CODIGO_EMPRESA)"},
};

// First pin down that companies 1, 2 and 4 have parameter rows and company 3 has none. Without
// this, an empty violator list could just mean the table is empty.
TEST_F(DemoGroup, ParametersRowsPassTheSaveRules) {
  auto session = connectWithRole(*db_, "GERENTE");
  EXPECT_EQ(column(*session, "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS ORDER BY 1"),
            (Texts{"1", "2", "4"}));
  for (const SaveRule& r : kSaveRules) {
    SCOPED_TRACE(r.rule);
    // An empty Texts is expected, so any company listed shows up in the failure message with its
    // rule name from SCOPED_TRACE.
    EXPECT_EQ(column(*session, r.violators), Texts{});
  }
}

// The rules above do find a broken row: each change below breaks one rule for one company.
TEST(DemoSaveRules, ARuleNamesTheCompanyWhoseRowBreaksIt) {
  // Each record holds a rule name, an UPDATE that breaks that rule, and the one company the rule
  // should then report.
  struct Breakage {
    const char* rule;
    const char* change;
    const char* company;
  };
  // The changes pile up in one database and are never undone. Each later rule's expected list
  // therefore holds only if earlier changes leave it alone; company 1 is changed twice, for two
  // unrelated rules.
  const Breakage breakages[] = {
      {"carriers with active entities",
       "UPDATE ZAVRO_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 2 WHERE CODIGO_EMPRESA = 4", "4"},
      {"reminder with auto text and hour",
       "UPDATE ZAVRO_VEN.PARAMETROS SET HORA_NOTIFICACAO_LEMBRETE_TIT = 0 WHERE CODIGO_EMPRESA = 1", "1"},
      {"rural producer series 920 to 969",
       "UPDATE ZAVRO_VEN.PARAMETROS SET SERIE_NFE_SAI_PRODUTOR_RURAL = '970' WHERE CODIGO_EMPRESA = 2", "2"},
      {"discount by customer only without repeated customers",
       "UPDATE ZAVRO_VEN.PARAMETROS SET CONDICAO_DESCONTO = 'C' WHERE CODIGO_EMPRESA = 1", "1"},
  };
  // A database of its own is used because these updates would make ParametersRowsPassTheSaveRules
  // fail on the shared one.
  TempDir dir;
  auto db = createDatabase(dir.file("broken.db"), true);
  auto session = db->adminSession();
  for (const Breakage& b : breakages) {
    SCOPED_TRACE(b.rule);
    // The rule is looked up by its text. ASSERT_NE stops the test if a breakage names a rule that
    // kSaveRules does not hold.
    const SaveRule* rule = nullptr;
    for (const SaveRule& r : kSaveRules)
      if (std::string(r.rule) == b.rule) rule = &r;
    ASSERT_NE(rule, nullptr);
    // Example: setting company 4's carrier to 2 points it at entity 1002, which has ativa 0. The
    // carriers rule then joins one inactive row and returns {"4"}. Likewise, series '970' lies
    // above 969 and so flags company 2.
    execute(*session, b.change);
    EXPECT_EQ(column(*session, rule->violators), Texts{b.company});
  }
}

// The companies must differ in their switches, so that screens reading one company's row cannot
// pass while reading another's.
TEST_F(DemoGroup, ConfigurationsDifferBetweenTheCompanies) {
  auto session = connectWithRole(*db_, "GERENTE");
  EXPECT_EQ(column(*session,
                   "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE CANCELAR_AUT_PEDIDOS = 1 "
                   "AND ATIVA_POLITICA_PONTUALIDADE = 1"),
            Texts{"2"});
  EXPECT_EQ(
      column(*session, "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE PROCESSA_MAIOR_EXPOSICAO = 1"),
      Texts{"4"});
  // Branches and head office as the account lookups read them.
  EXPECT_EQ(
      column(*session, "SELECT E.CODIGO_EMPRESA FROM ZAVRO_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = 2"),
      Texts{"1"});
  // Companies not listed as anyone's branch are the head offices. The result {1, 4} shows that 2
  // and 3 are both branches. The outer join to S filters no rows out.
  EXPECT_EQ(
      column(
          *session,
          "SELECT * FROM ( SELECT E.CODIGO_EMPRESA \"Codigo\" FROM ZAVRO_FIS.EMPRESA E, ZAVRO_FIS.EMPRESA S "
          "WHERE S.CODIGO_EMPRESA (+) = E.EMPRESA_PLANO_CONTAS_ESPELHO AND NOT EXISTS (SELECT 1 FROM "
          "ZAVRO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA ) ORDER BY E.CODIGO_EMPRESA "
          ")"),
      (Texts{"1", "4"}));
  // Auto texts of several notification processes.
  EXPECT_EQ(column(*session, "SELECT COUNT(DISTINCT ID_PROCESSO_NOTIFICACAO) FROM ZAVRO.AUTO_TEXTO"),
            Texts{"4"});
}

// Every demo user name must be both an employee row and a database account, each counted exactly
// once.
TEST_F(DemoGroup, DemoUsersAreEmployeesAndDatabaseUsers) {
  auto session = connectWithRole(*db_, "GERENTE");
  for (std::string_view user : demoUserNames()) {
    SCOPED_TRACE(user);
    // One bind set is reused for both counts. The name is copied into a std::string because the
    // view does not own its text.
    const Binds b = {{"U", Value(std::string(user))}};
    EXPECT_EQ(column(*session, "SELECT COUNT(1) FROM ZAVRO_RH.FUNCIONARIO WHERE USERNAME = :U", b),
              Texts{"1"});
    EXPECT_EQ(column(*session, "SELECT COUNT(1) FROM ALL_USERS WHERE USERNAME = :U", b), Texts{"1"});
  }
  // USER is the logged-on GERENTE. Only the first column of that employee's row is compared, and
  // it must be "1".
  EXPECT_EQ(column(*session, "SELECT * FROM ZAVRO_RH.FUNCIONARIO WHERE USERNAME = USER"), Texts{"1"});
}

TEST_F(DemoGroup, LogonNeedsTheGivenPasswords) {
  // A wrong logon password must raise an Error carrying 1017. Reaching ADD_FAILURE means the logon
  // was accepted.
  try {
    db_->connect("GERENTE", "outra-senha");
    ADD_FAILURE() << "a wrong password logged on";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 1017);
  }
  // A session of VENDEDOR with the correct shared test password, used to try enabling the role
  // with a wrong role password.
  auto session = db_->connect("VENDEDOR", kTestUsersPassword);
  try {
    // The try covers both prepare and step, so the 1979 error may be raised by either call.
    session->prepare("SET ROLE ZAVRO_USER IDENTIFIED BY ERRADA")->step();
    ADD_FAILURE() << "a wrong role password was accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 1979);
  }
}

// The database is closed and the raw bytes of the main file and its "-wal" file are searched for
// the plain passwords.
TEST_F(DemoGroup, PasswordsAreStoredOnlyAsHashes) {
  // Resetting the shared handle closes the database, so pending writes reach the files before they
  // are read.
  db_.reset();  // close, so that everything written is in the files
  std::string bytes;
  for (const char* suffix : {"", "-wal"}) {
    // If a "-wal" file does not exist, the stream fails and appends nothing. The main file alone
    // then has to supply the bytes.
    std::ifstream in(dir_->file("demo.db") + suffix, std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // This guards against a passing search on no data, for example a wrong path that reads nothing.
  ASSERT_FALSE(bytes.empty());
  // Neither test password may appear anywhere in the bytes as plain text.
  EXPECT_EQ(bytes.find(kTestUsersPassword), std::string::npos);
  EXPECT_EQ(bytes.find(kTestRolePassword), std::string::npos);
  // The handle is opened again so that any later test of the suite, and TearDownTestSuite, find
  // db_ set.
  db_ = Database::open(dir_->file("demo.db"));
}

}  // namespace
}  // namespace suitedb::schema::test
