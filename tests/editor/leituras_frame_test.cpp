// What the editor reads for the expedition tab when it shows (the workstation's
// chamber addressing, the tendal exceptions text) and the hour check of "&Grava".

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "editor_fixture.h"
#include "parametros/editor/abas/hora_maior_acumulo.h"
#include "platform/ui/edits.h"
#include "session/helpers.h"

namespace zavro::parametros {
namespace {

using testing::EditorFixture;

// The workstation name the session reads, for one test.
class ClientNameScope {
 public:
  explicit ClientNameScope(const char* name) {
    if (const char* old = getenv("ClientName")) previous_ = old;
    setenv("ClientName", name, 1);
  }
  ~ClientNameScope() {
    if (previous_)
      setenv("ClientName", previous_->c_str(), 1);
    else
      unsetenv("ClientName");
  }

 private:
  std::optional<std::string> previous_;
};

class LeiturasFrameTest : public EditorFixture {};

// A workstation name with a quote: it reaches the database as a bound value.
constexpr const char* kEstacao = "EXP-D'AGUA-01";

TEST_F(LeiturasFrameTest, ChamberAddressingIsTheWorkstationsOwnForTheRecordsCompany) {
  const struct {
    const char* name;
    const char* rows;  // scale parameters inserted before opening ("" none)
    int company;
    int expected;
  } cases[] = {
      {"allowed", "(901, 'EXP-D''AGUA-01', 1, 1)", 1, 1},
      {"not allowed", "(901, 'EXP-D''AGUA-01', 1, 0)", 1, 0},
      {"empty value", "(901, 'EXP-D''AGUA-01', 1, NULL)", 1, 0},
      {"allowed for another company only", "(901, 'EXP-D''AGUA-01', 2, 1)", 1, 0},
      {"another workstation only", "(901, 'EXP-D''AGUA-02', 1, 1)", 1, 0},
      {"allowed for the edited company", "(901, 'EXP-D''AGUA-01', 2, 1)", 2, 1},
      {"no scale parameters", "", 1, 0},
  };
  ClientNameScope station(kEstacao);
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    admin("DELETE FROM ZAVRO_PCP.PARAMETRO_BALANCA WHERE ID_PARAMETRO_BALANCA = 901");
    if (*c.rows)
      admin(std::string(
                "INSERT INTO ZAVRO_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
                "PERMITE_ENDERECAR_CAMARA) VALUES ") +
            c.rows);
    alter(c.company, [&](TF_ParametrosVendaDetalhe& e) {
      EXPECT_EQ(e.NomeEstacao, kEstacao);
      EXPECT_EQ(e.PermiteEnderecarCamara, c.expected);
      sai(e);
    });
  }
  EXPECT_TRUE(shownTexts().empty());
}

TEST_F(LeiturasFrameTest, ExceptionsTextListsEveryExceptionOfTheRecordsCompanyByName) {
  // Company 4 gets one exception whose description holds a comma.
  admin(
      "INSERT INTO ZAVRO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA, "
      "TIPO_CLASSIFICACAO, ATIVO) VALUES (9001, '90001', 'COSTELA, PONTA', 0, 'CCO', 'D')");
  admin(
      "INSERT INTO ZAVRO_VEN.PARAMETRO_EXPEDICAO_TENDAL (ID_PARAMETRO_EXPEDICAO_TENDAL, CODIGO_EMPRESA, "
      "SEQUENCIAL_PRODUTO) VALUES (9001, 4, 9001)");
  const struct {
    int company;
    const char* expected;
  } cases[] = {
      {1, "10001-CARCAÇA BOVINA INTEIRA;10002-QUARTO TRASEIRO BOVINO"},  // both of its exceptions
      {2, ""},                                                           // none
      {4, "90001-COSTELA, PONTA"},                                       // a comma inside a name stays
  };
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.company);
    alter(c.company, [&](TF_ParametrosVendaDetalhe& e) {
      EXPECT_EQ(e.ExcecoesExpedicao, c.expected);
      sai(e);
    });
  }
  EXPECT_TRUE(shownTexts().empty());
}

// "&Grava" on company 2's record with a greatest-accumulation hour edit on the
// credit tab in the given state.
TEST_F(LeiturasFrameTest, GravaAsksForTheGreatestAccumulationHourOnlyWhileItsEditIsOnAndEmpty) {
  const struct {
    const char* name;
    bool withEdit;
    bool enabled;
    const char* text;  // "" : no hour
    bool refused;
  } cases[] = {
      {"switched on, no hour", true, true, "", true},
      {"switched on, an hour", true, true, "06:30", false},
      {"switched off, no hour", true, false, "", false},
      {"switched off, an hour", true, false, "07:00", false},
  };
  const std::string limite =
      "SELECT PERCENTUAL_LIMITE_TROCA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2";
  open();
  double novo = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen.clearMessages();
    const std::string antes = stored(limite);
    novo += 1;  // a value the record does not hold yet
    bool stillOpen = false;
    alter(2, [&](TF_ParametrosVendaDetalhe& e) {
      if (c.withEdit) {
        auto& hora = e.get<ui::Edit>("edtHrExec");  // the credit tab's
        hora.setEnabled(c.enabled);
        if (*c.text)
          hora.setText(c.text);
        else
          e.lista().MainTable.fieldByName("DESC_HR_EXECUCAO_MAC").clear();  // no hour shown
      }
      e.lista().MainTable.fieldByName("PERCENTUAL_LIMITE_TROCA").setValue(db::Variant(novo));
      grava(e);
      stillOpen = e.isShowing();
      if (stillOpen) {
        screen.queueAnswer(ui::MessageAnswer::No);
        sai(e);
      }
    });
    EXPECT_EQ(stillOpen, c.refused);
    if (c.refused) {
      ASSERT_FALSE(screen.messages().empty());
      const ui::Message& m = screen.messages().front().message;
      EXPECT_EQ(m.text, "informe uma hora");
      EXPECT_EQ(m.icon, ui::MessageIcon::None);
      EXPECT_EQ(m.buttons, ui::MessageButtons::Ok);
    } else {
      EXPECT_TRUE(shownTexts().empty());
    }
    EXPECT_EQ(stored(limite), c.refused ? antes : std::to_string(static_cast<int>(novo)));
  }
}

}  // namespace
}  // namespace zavro::parametros
