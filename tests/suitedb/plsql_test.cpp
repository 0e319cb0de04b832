// The anonymous blocks the plug-in sends (shapes A to K).

#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

class PlsqlTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    s = userSession();
  }
  int64_t count(const std::string& sql) { return scalar(*s, sql).asInteger(); }
  std::unique_ptr<Session> s;
};

TEST_F(PlsqlTest, ShapeA_SetEmpresaWithAFloatBindSetsTheSessionCompany) {
  auto st = s->prepare("BEGIN ZAVRO.PKG_ZAVRO.SET_EMPRESA(:empresa); END;");
  EXPECT_EQ(st->parameterNames(), std::vector<std::string>{"EMPRESA"});
  st->bind("EMPRESA", 2.0);
  st->step();
  EXPECT_EQ(s->currentCompany(), Value(2));
  EXPECT_EQ(scalar(*s, "select ZAVRO.PKG_ZAVRO.Get_Empresa EMPRESA from dual"), Value(2));
}

TEST_F(PlsqlTest, ShapeB_CallWithoutParentheses) {
  EXPECT_FALSE(s->nlsApplied());
  run(*s, "BEGIN ZAVRO.SET_NLS_PARAMETERS; END;");
  EXPECT_TRUE(s->nlsApplied());
}

TEST_F(PlsqlTest, ShapesCDE_JobProceduresWithBindsAndLiterals) {
  auto create = s->prepare(
      "  BEGIN\r\n     ZAVRO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job , :p_nextDate, :p_interval , "
      ":p_what); \r\n  END;");
  create->bind("JOB", 5.0);
  create->bind("P_NEXTDATE", DateTime{45000.25});
  create->bind("P_INTERVAL", "trunc(SYSDATE) + 1 +  0.25");
  create->bind("P_WHAT",
               " begin      ZAVRO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;  ");
  create->step();
  auto job = s->prepare("SELECT JOB, NEXT_DATE, INTERVAL, BROKEN, FAILURES, LOG_USER FROM DBA_JOBS");
  ASSERT_TRUE(job->step());
  EXPECT_EQ(job->value(0), Value(5));
  EXPECT_EQ(job->value(1), Value(DateTime{45000.25}));
  EXPECT_EQ(job->value(2), Value("trunc(SYSDATE) + 1 +  0.25"));
  EXPECT_EQ(job->value(3), Value("N"));
  EXPECT_EQ(job->value(4), Value(0));
  EXPECT_EQ(job->value(5), Value("GERENTE"));
  job.reset();

  auto reminder = s->prepare(
      "BEGIN ZAVRO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(200001, :p_nextDate, :p_interval, :p_what); END;");
  reminder->bind("p_nextDate", DateTime{45000.5});
  reminder->bind("p_interval", "trunc(SYSDATE) + 1 +  0.5");
  reminder->bind("p_what", "begin null; end;");
  reminder->step();
  EXPECT_EQ(count("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 200001"), 1);

  auto drop = s->prepare("BEGIN\n  ZAVRO.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:numero_job); \nEND;");
  drop->bind("NUMERO_JOB", 5.0);
  drop->step();
  run(*s, "BEGIN\n  ZAVRO.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001); \nEND;");
  EXPECT_EQ(count("SELECT COUNT(*) FROM DBA_JOBS"), 0);

  auto exposure = s->prepare(
      "BEGIN ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO(:job, :p_nextDate, :p_interval, "
      ":p_what); END;");
  exposure->bind("job", 9.0);
  exposure->bind("p_nextDate", DateTime{45000});
  exposure->bind("p_interval", "trunc(SYSDATE) + 1 +  0.25");
  exposure->bind("p_what", "begin null; end;");
  exposure->step();
  run(*s, "BEGIN\n  ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(9); \nEND;");
  EXPECT_EQ(count("SELECT COUNT(*) FROM DBA_JOBS"), 0);
}

TEST_F(PlsqlTest, ShapeF_CursorLoopUpdatesOtherCompaniesThroughTheRecord) {
  auto st = s->prepare(
      "begin  \n  for reg in (select codigo_empresa \n                from zavro_ven.parametros p \n"
      "              where p.codigo_empresa  <> :codigo_empresa \n               and p.CANCELAR_AUT_PEDIDOS "
      "= 1) loop\n"
      "    update zavro_ven.parametros\n       set HR_EXECUCAO_JOB_CANCEL_PEDIDO = "
      ":HR_EXECUCAO_JOB_CANCEL_PEDIDO ,\n"
      "           numero_job_cancel_pedido      = :numero_job_cancel_pedido\n"
      "     where codigo_empresa = reg.codigo_empresa ;             \n  end loop ;               \nend; ");
  st->bind("CODIGO_EMPRESA", 1.0);
  st->bind("HR_EXECUCAO_JOB_CANCEL_PEDIDO", 0.25);
  st->bind("NUMERO_JOB_CANCEL_PEDIDO", 41.0);
  st->step();
  EXPECT_EQ(count("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS WHERE NUMERO_JOB_CANCEL_PEDIDO = 41 "
                  "AND HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25 AND CODIGO_EMPRESA = 2"),
            1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS WHERE NUMERO_JOB_CANCEL_PEDIDO IS NOT NULL"), 1);
}

TEST_F(PlsqlTest, TheCursorReadsItsRowsBeforeTheBodyRuns) {
  run(*s,
      "begin for r in (select codigo_empresa from zavro_ven.parametros) loop "
      "insert into zavro_ven.parametros (codigo_empresa) values (r.codigo_empresa + 100); end loop; end;");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS"), 6);
  EXPECT_EQ(oraCodeOf([&] {
              run(*s,
                  "begin for r in (select codigo_empresa from zavro_ven.parametros) loop "
                  "update zavro_ven.parametros set cancelar_aut_pedidos = r.nao_existe; end loop; end;");
            }),
            6550);
}

TEST_F(PlsqlTest, ShapeG_UpdateWithCorrelatedNotExists) {
  auto st = s->prepare(
      "BEGIN\n  UPDATE ZAVRO_FIN.CLIENTE \n     SET ATIVO_SAFE_TRACE = 0 \n   WHERE ATIVO_SAFE_TRACE = 1 \n"
      "     AND NOT EXISTS (SELECT 1 \n                     FROM ZAVRO_VEN.PARAMETROS \n"
      "                    WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA \n                      AND "
      "INTEGRA_SAFE_TRACE = 1); \nEND;");
  st->bind("CODIGO_EMPRESA", 1.0);
  st->step();
  EXPECT_EQ(st->rowsAffected(), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ZAVRO_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1"), 0);
}

TEST_F(PlsqlTest, ShapeH_UpdateThenCommit) {
  auto st = s->prepare(
      "BEGIN\n  UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = :ATIVO_SAFE_TRACE WHERE CODIGO_CLIENTE = "
      ":CODIGO_CLIENTE;\n"
      "  COMMIT;\nEND;");
  st->bind("ATIVO_SAFE_TRACE", 1.0);
  st->bind("CODIGO_CLIENTE", 11.0);
  st->step();
  auto other = userSession();
  EXPECT_EQ(scalar(*other, "SELECT ATIVO_SAFE_TRACE FROM ZAVRO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 11"),
            Value(1));
}

TEST_F(PlsqlTest, ShapeI_StandInRoutinesRecordTheirRunsAndArguments) {
  run(*s, "BEGIN ZAVRO.PKG_ZAVRO.SET_EMPRESA(1); END;");
  auto copy = s->prepare(
      "BEGIN ZAVRO_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA,"
      ":P_ALCADA_APROVAR_AVFINANCEIRA,:P_APROVAR_DESBLOQUEIO_INATIVOS,:P_APROVAR_DESBLOQ_INADIMPLENTE); "
      "COMMIT; END;");
  copy->bind("P_CODIGO_EMPRESA", 1);
  copy->bind("P_ALCADA_APROVAR_AVFINANCEIRA", 0);
  copy->bind("P_APROVAR_DESBLOQUEIO_INATIVOS", 1);
  copy->bind("P_APROVAR_DESBLOQ_INADIMPLENTE", 0);
  copy->step();
  auto acumulo = s->prepare(
      " BEGIN ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, :DATA_INICIO, "
      ":DATA_FIM);\n"
      "  COMMIT; end;");
  acumulo->bind("CLIENTE", 10.0);
  acumulo->bind("DATA_INICIO", DateTime{45000});
  acumulo->bind("DATA_FIM", DateTime{45001});
  acumulo->step();
  auto log =
      admin->prepare("SELECT ROUTINE, ARGUMENTS, USERNAME, COMPANY FROM SUITEDB_ROUTINE_LOG ORDER BY ID");
  ASSERT_TRUE(log->step());
  EXPECT_EQ(log->value(0), Value("ZAVRO_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO"));
  EXPECT_EQ(log->value(1), Value("1, 0, 1, 0"));
  EXPECT_EQ(log->value(2), Value("GERENTE"));
  EXPECT_EQ(log->value(3), Value(1));
  ASSERT_TRUE(log->step());
  EXPECT_EQ(log->value(0), Value("ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE"));
  EXPECT_EQ(log->value(1),
            Value("10, " + Value(DateTime{45000}).asText() + ", " + Value(DateTime{45001}).asText()));
}

TEST_F(PlsqlTest, ShapeJ_InsertSelectTakesOneSequenceNumberPerRow) {
  run(*s,
      "BEGIN INSERT INTO ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, "
      "DIA_SEMANA) "
      "SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, 1, 1 FROM DUAL "
      "WHERE NOT EXISTS (SELECT 1 FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 1); "
      "INSERT INTO ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, "
      "DIA_SEMANA) "
      "SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, 1, 2 FROM DUAL; COMMIT; END;");
  auto copy = s->prepare(
      "BEGIN INSERT INTO ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, "
      "DIA_SEMANA, "
      "SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_LINHA) SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, "
      "CODIGO_EMPRESA, "
      "DIA_SEMANA, decode(:SEQUENCIAL_REGIAO_VENDA, 0 , null ,:SEQUENCIAL_REGIAO_VENDA ), "
      "decode(:SEQUENCIAL_LINHA , 0 , null , :SEQUENCIAL_LINHA ) FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED "
      "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SEQUENCIAL_REGIAO_VENDA IS NULL AND SEQUENCIAL_LINHA IS "
      "NULL; COMMIT; END;");
  copy->bind("SEQUENCIAL_REGIAO_VENDA", 4.0);
  copy->bind("SEQUENCIAL_LINHA", 0.0);
  copy->bind("CODIGO_EMPRESA", 1.0);
  copy->step();
  EXPECT_EQ(
      count("SELECT COUNT(DISTINCT ID_PARAMETROS_DT_ENTREGA_PED) FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED"),
      4);
  EXPECT_EQ(count("SELECT MAX(ID_PARAMETROS_DT_ENTREGA_PED) FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED"), 4);
  EXPECT_EQ(
      count("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE SEQUENCIAL_REGIAO_VENDA = 4 "
            "AND SEQUENCIAL_LINHA IS NULL"),
      2);
}

TEST_F(PlsqlTest, ShapeK_JobBodiesRunWithExpressionArguments) {
  DateTime now{45300.5};
  db->setFixedClock(&now);
  run(*s,
      " begin         zavro.set_nls_parameters;     zavro.pkg_zavro.Set_Empresa(7 ) ;  "
      "    zavro_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1); "
      "    COMMIT;  end;      ");
  EXPECT_EQ(s->currentCompany(), Value(7));
  auto log = admin->prepare("SELECT ARGUMENTS, COMPANY FROM SUITEDB_ROUTINE_LOG");
  ASSERT_TRUE(log->step());
  EXPECT_EQ(log->value(0), Value("0, " + Value(DateTime{45299.5}).asText()));
  EXPECT_EQ(log->value(1), Value(7));
  run(*s, "BEGIN NULL; END;");
}

// The original has no empty text: '' is NULL, also when it is bound into a block, where
// it reaches a routine's argument or a statement of the block.
TEST_F(PlsqlTest, AnEmptyTextBoundIntoABlockIsNull) {
  auto copy = s->prepare(
      "BEGIN ZAVRO_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:EMPRESA, :A, :B, :C); END;");
  copy->bind("EMPRESA", 1);
  copy->bind("A", "");
  copy->bind("B", " ");
  copy->bind("C", 0);
  copy->step();
  EXPECT_EQ(scalar(*admin, "SELECT ARGUMENTS FROM SUITEDB_ROUTINE_LOG"), Value("1, NULL,  , 0"));

  auto update =
      s->prepare("BEGIN UPDATE ZAVRO_FIS.EMPRESA SET CODIGO_TEXTO = :T WHERE CODIGO_EMPRESA = 1; END;");
  update->bind("T", "");
  update->step();
  EXPECT_EQ(count("SELECT COUNT(*) FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1 AND CODIGO_TEXTO IS NULL"),
            1);
}

TEST_F(PlsqlTest, UnknownRoutinesAndUnsupportedTextFailWithOra06550) {
  try {
    run(*s, "BEGIN ZAVRO.NAO_EXISTE(:A); END;");
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 6550);
    EXPECT_NE(std::string(e.what()).find("PLS-00201: identifier 'ZAVRO.NAO_EXISTE' must be declared"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(oraCodeOf([&] { run(*s, "BEGIN x := 1; END;"); }), 6550);
  EXPECT_EQ(oraCodeOf([&] { run(*s, "BEGIN ZAVRO.SET_NLS_PARAMETERS"); }), 6550);
  EXPECT_EQ(oraCodeOf([&] { run(*s, "BEGIN ZAVRO.PKG_ZAVRO.SET_EMPRESA(1, 2); END;"); }), 6550);
}

}  // namespace
}  // namespace suitedb::testing
