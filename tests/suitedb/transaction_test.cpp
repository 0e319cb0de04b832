// Autocommit, explicit transactions, COMMIT inside blocks and sequences outside
// the transactions.

#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

class TransactionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    s = userSession();
    other = userSession();
  }
  Value safeTrace(int64_t cliente) {
    auto st = other->prepare("SELECT ATIVO_SAFE_TRACE FROM ZAVRO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C");
    st->bind("C", cliente);
    return st->step() ? st->value(0) : Value();
  }
  std::unique_ptr<Session> s;
  std::unique_ptr<Session> other;
};

TEST_F(TransactionTest, AutocommitMakesEveryStatementVisibleAtOnce) {
  run(*s, "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 5 WHERE CODIGO_CLIENTE = 10");
  EXPECT_FALSE(s->inTransaction());
  EXPECT_EQ(safeTrace(10), Value(5));
}

TEST_F(TransactionTest, ExplicitTransactionsCommitAndRollBack) {
  s->startTransaction();
  EXPECT_TRUE(s->inTransaction());
  EXPECT_EQ(oraCodeOf([&] { s->startTransaction(); }), 0);
  run(*s, "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 7 WHERE CODIGO_CLIENTE = 10");
  EXPECT_EQ(safeTrace(10), Value(1));  // not visible to others before the commit
  s->rollback();
  EXPECT_FALSE(s->inTransaction());
  EXPECT_EQ(safeTrace(10), Value(1));

  s->startTransaction();
  run(*s, "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 8 WHERE CODIGO_CLIENTE = 10");
  s->commit();
  EXPECT_EQ(safeTrace(10), Value(8));
}

TEST_F(TransactionTest, ClosingASessionUndoesItsOpenTransaction) {
  s->startTransaction();
  run(*s, "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 9 WHERE CODIGO_CLIENTE = 10");
  s.reset();
  EXPECT_EQ(safeTrace(10), Value(1));
}

TEST_F(TransactionTest, SequencesAreNotRolledBack) {
  const std::string next = "SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL SEQUENCIAL FROM DUAL";
  s->startTransaction();
  EXPECT_EQ(scalar(*s, next), Value(1));
  EXPECT_EQ(scalar(*s, next), Value(2));
  s->rollback();
  EXPECT_EQ(scalar(*s, next), Value(3));
  EXPECT_EQ(scalar(*other, next), Value(4));
  EXPECT_EQ(scalar(*s, "SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.CURRVAL FROM DUAL"), Value(3));
}

TEST_F(TransactionTest, AnOpenQueryTakingASequenceNumberDoesNotHoldOffOtherWriters) {
  auto st = s->prepare("SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL SEQUENCIAL FROM DUAL");
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), Value(1));
  run(*other, "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 3 WHERE CODIGO_CLIENTE = 10");
  EXPECT_FALSE(st->step());
  EXPECT_EQ(safeTrace(10), Value(3));
}

TEST_F(TransactionTest, CommitInsideABlockCommitsTheOpenTransaction) {
  s->startTransaction();
  run(*s, "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 2 WHERE CODIGO_CLIENTE = 10");
  auto block = s->prepare(
      "BEGIN\n  UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = :ATIVO_SAFE_TRACE WHERE CODIGO_CLIENTE = "
      ":CODIGO_CLIENTE;\n"
      "  COMMIT;\nEND;");
  block->bind("ATIVO_SAFE_TRACE", 3.0);
  block->bind("CODIGO_CLIENTE", 11.0);
  block->step();
  EXPECT_FALSE(s->inTransaction());
  s->rollback();  // nothing left to undo
  EXPECT_EQ(safeTrace(10), Value(2));
  EXPECT_EQ(safeTrace(11), Value(3));
}

TEST_F(TransactionTest, AFailingBlockUndoesOnlyItsOwnWork) {
  s->startTransaction();
  run(*s, "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 4 WHERE CODIGO_CLIENTE = 10");
  EXPECT_EQ(oraCodeOf([&] {
              run(*s,
                  "BEGIN UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 6 WHERE CODIGO_CLIENTE = 11; "
                  "ZAVRO.NAO_EXISTE(1); END;");
            }),
            6550);
  EXPECT_TRUE(s->inTransaction());
  s->commit();
  EXPECT_EQ(safeTrace(10), Value(4));
  EXPECT_EQ(safeTrace(11), Value(0));
}

TEST_F(TransactionTest, AFailingBlockInAutocommitLeavesNothing) {
  EXPECT_EQ(oraCodeOf([&] {
              run(*s,
                  "BEGIN UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 6 WHERE CODIGO_CLIENTE = 11; "
                  "ZAVRO.NAO_EXISTE; END;");
            }),
            6550);
  EXPECT_FALSE(s->inTransaction());
  EXPECT_EQ(safeTrace(11), Value(0));
}

TEST_F(TransactionTest, AFailingAutocommittedStatementLeavesNothingAndTheNextOneRuns) {
  // 12 is written before 11 collides with the row already there.
  EXPECT_NE(
      oraCodeOf([&] {
        run(*s,
            "INSERT INTO ZAVRO_FIN.CLIENTE (CODIGO_CLIENTE, ATIVO_SAFE_TRACE) SELECT CODIGO_CLIENTE + 1, 0 "
            "FROM ZAVRO_FIN.CLIENTE ORDER BY CODIGO_CLIENTE DESC");
      }),
      -1);
  EXPECT_FALSE(s->inTransaction());
  EXPECT_EQ(safeTrace(12), Value());
  EXPECT_EQ(run(*s, "INSERT INTO ZAVRO_FIN.CLIENTE (CODIGO_CLIENTE, ATIVO_SAFE_TRACE) VALUES (13, 1)"), 1);
  EXPECT_EQ(safeTrace(13), Value(1));
}

TEST_F(TransactionTest, AFailingAutocommittedInsertKeepsTheSequenceNumbersItTook) {
  // The second row takes number 2 and then breaks NOT NULL.
  EXPECT_NE(
      oraCodeOf([&] {
        run(*s,
            "INSERT INTO ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA) "
            "SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, CASE WHEN CODIGO_CLIENTE = 11 THEN NULL "
            "ELSE 1 END FROM ZAVRO_FIN.CLIENTE ORDER BY CODIGO_CLIENTE");
      }),
      -1);
  EXPECT_FALSE(s->inTransaction());
  EXPECT_EQ(scalar(*other, "SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED"), Value(0));
  EXPECT_EQ(scalar(*other, "SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL SEQUENCIAL FROM DUAL"),
            Value(3));
}

}  // namespace
}  // namespace suitedb::testing
