// The helper routines that read the database, against the substitute database.

#include "session/helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "platform/db/errors.h"
#include "platform/db/format.h"
#include "platform/ui/headless_interaction.h"
#include "session_fixture.h"

namespace zavro::testing {
namespace {

// Each test starts connected with company 1. Messages go to the headless screen while the scope is
// alive, and the scope is declared after the screen so that it is built with a screen that already
// exists.
class HelpersTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    connect("1");
  }
  ui::HeadlessInteraction screen;
  ui::InteractionScope scope{screen};
};

TEST_F(HelpersTest, RetornaUsuarioIsTheSessionUser) {
  EXPECT_EQ(session::RetornaUsuario(), "GERENTE");
}

TEST_F(HelpersTest, RetornaCampoReturnsTextOrNull) {
  using session::RetornaCampo;
  db::Variant nome = RetornaCampo("ZAVRO_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 7.0);
  EXPECT_EQ(nome, db::Variant("Cooperativa"));
  // A number comes back as its text, not as a number.
  db::Variant ativa = RetornaCampo("ZAVRO_VEN.ENTIDADE", "ATIVA", "ID_ENTIDADE", "", db::Variant(int64_t{7}));
  // The key is bound as an integer here, and the numeric column still comes back as the text "1".
  EXPECT_EQ(ativa, db::Variant("1"));
  EXPECT_TRUE(RetornaCampo("ZAVRO_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 99.0).isNull());
  // The extra condition narrows the row; the key is bound with its own type.
  EXPECT_TRUE(RetornaCampo("ZAVRO_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "ATIVA = 1", 8.0).isNull());
  EXPECT_EQ(RetornaCampo("ZAVRO_VEN.ENTIDADE E, ZAVRO_VEN.LAYOUT_EXP L", "L.DESCRICAO", "E.ID_ENTIDADE",
                         "L.ID_LAYOUT_EXP = 4", 7.0),
            db::Variant("Padrão"));
  // A key typed as text never becomes SQL text: compared with the number column it is
  // an invalid number, not a condition.
  EXPECT_THROW(RetornaCampo("ZAVRO_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", "7 OR 1=1"), db::DatabaseError);
}

TEST_F(HelpersTest, RetornaCampoBindsTheConditionsNamedValues) {
  using session::RetornaCampo;
  // Entity 7 is active: the condition's value travels as a bind, never as SQL text.
  const char* entidade = "ZAVRO_VEN.ENTIDADE";
  EXPECT_EQ(RetornaCampo(entidade, "NOME", "ID_ENTIDADE", "ATIVA = :ATIVA", 7.0, {{"ATIVA", 1.0}}),
            db::Variant("Cooperativa"));
  // The bind name matches despite its lower case. Entity 7 has ATIVA 1, so the bound 0 finds no
  // row and the result is null.
  EXPECT_TRUE(
      RetornaCampo(entidade, "NOME", "ID_ENTIDADE", "ATIVA = :ATIVA", 7.0, {{"ativa", 0.0}}).isNull());
}

TEST(RetornaCampoSql, OneLineWithoutConditionTwoWithIt) {
  EXPECT_EQ(session::RetornaCampoSql("T", "V", "K", ""),
            (std::vector<std::string>{"SELECT V FROM T WHERE K = :1"}));
  // The condition goes on its own line in parentheses, so an OR inside it cannot loosen the key
  // comparison.
  EXPECT_EQ(session::RetornaCampoSql("T", "V", "K", "A = 1"),
            (std::vector<std::string>{"SELECT V FROM T WHERE K = :1", "AND (A = 1)"}));
}

TEST_F(HelpersTest, RetornaConfiguracaoKeepsTheColumnType) {
  db::Variant plano = session::RetornaConfiguracao("PLANO_CONTAS_UNIFICADO");
  EXPECT_EQ(plano.type(), db::VariantType::Integer);
  EXPECT_EQ(plano.asInteger(), 1);
  EXPECT_EQ(session::RetornaConfiguracao("CALCULO_FATURAMENTO"), db::Variant("NORMAL"));
}

TEST_F(HelpersTest, RetornaEmpresaIsTheSessionCompany) {
  db::Variant empresa = session::RetornaEmpresa();
  EXPECT_EQ(empresa.type(), db::VariantType::Integer);
  EXPECT_EQ(empresa.asInteger(), 1);
}

// Surrounding spaces and tabs are stripped before use. Successive calls advance the sequence from
// 5 to 6, and a missing sequence is reported by its trimmed name.
TEST_F(HelpersTest, ProximoSequencialTrimsTheNameAndRewordsEveryError) {
  EXPECT_EQ(session::ProximoSequencial("  ZAVRO_VEN.SQ_TESTE \t"), 5);
  EXPECT_EQ(session::ProximoSequencial("ZAVRO_VEN.SQ_TESTE"), 6);
  try {
    session::ProximoSequencial(" ZAVRO_VEN.SQ_NADA ");
    FAIL();
  } catch (const session::SequenceError& e) {
    EXPECT_STREQ(e.what(), "Sequence ZAVRO_VEN.SQ_NADA não existe!");
  }
  connection().close();  // a lost connection reads the same way
  // A closed connection surfaces as the same SequenceError, not as a raw database error.
  EXPECT_THROW(session::ProximoSequencial("ZAVRO_VEN.SQ_TESTE"), session::SequenceError);
}

TEST_F(HelpersTest, DataHoraServidorFollowsTheDatabaseClock) {
  // An offset of -86400 seconds puts the database clock one day behind.
  database->setClockOffsetSeconds(-86400);
  connection().close();  // the offset is read when a session starts
  connection().setPassword(kPassword);
  connection().open();
  const double expected = database->sysdate().days;
  // The tolerance of 2.0 / 86400 days is two seconds.
  EXPECT_NEAR(session::DataHoraServidor().days, expected, 2.0 / 86400);
}

TEST_F(HelpersTest, CategoriaPedidoAtivaReportsUnknownAndDeactivatedCategories) {
  const struct {
    double key;
    bool result;
    const char* message;
    ui::MessageIcon icon;
  } cases[] = {
      {0, true, nullptr, {}},
      {1, true, nullptr, {}},
      {99, false, "Categoria não cadastrada!", ui::MessageIcon::Warning},
      {2, false, "Atenção! Esta categoria está desativada!", ui::MessageIcon::Error},
      {3, false, "Atenção! Esta categoria está desativada!", ui::MessageIcon::Error},  // Null reads as 0
  };
  for (const auto& c : cases) {
    // Messages are cleared for each case, so every count below covers only that case's call.
    screen.clearMessages();
    EXPECT_EQ(session::CategoriaPedidoAtiva(c.key), c.result) << c.key;
    if (!c.message) {
      EXPECT_TRUE(screen.messages().empty()) << c.key;
      continue;
    }
    ASSERT_EQ(screen.messages().size(), 1u) << c.key;
    const ui::Message& shown = screen.messages()[0].message;
    EXPECT_EQ(shown.text, c.message);
    EXPECT_EQ(shown.caption, "Atenção");
    EXPECT_EQ(shown.icon, c.icon);
    EXPECT_EQ(shown.buttons, ui::MessageButtons::Ok);
  }
}

// A missing row reads as 0, the same as an inactive one. The layout status comes back as a double.
TEST_F(HelpersTest, EntidadeAndLayoutStatusReadZeroWhenMissing) {
  EXPECT_EQ(session::EntidadeAtiva(7), 1);
  EXPECT_EQ(session::EntidadeAtiva(8), 0);
  EXPECT_EQ(session::EntidadeAtiva(99), 0);
  EXPECT_EQ(session::LayoutExpedicaoAtivo(4), 1.0);
  EXPECT_EQ(session::LayoutExpedicaoAtivo(5), 0.0);
  EXPECT_EQ(session::LayoutExpedicaoAtivo(99), 0.0);
}

// Errors from a missing table or a missing setting reach the caller as exceptions.
TEST_F(HelpersTest, DatabaseErrorsPropagate) {
  EXPECT_THROW(session::RetornaCampo("ZAVRO_VEN.NAO_EXISTE", "X", "Y", "", 1.0), std::exception);
  EXPECT_THROW(session::RetornaConfiguracao("NAO_EXISTE"), std::exception);
}

}  // namespace
}  // namespace zavro::testing
