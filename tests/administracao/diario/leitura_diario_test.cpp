// Reading the change journal: by company, period and column, only the companies the
// user may see; the journal screen from the list (its filter) and the field history
// from the editor's menu (Ctrl+H on the focused field).

#include <gmock/gmock.h>

#include "diario_fixture.h"
#include "parametros/administracao/diario_leitura.h"
#include "parametros/administracao/f_diario_parametros.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

using testing::DiarioFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Four journal rows in January 2026: company 1 on the 10th and the 15th, the shared
// approval levels on the 11th, company 4 on the 12th.
constexpr const char* kLinhas[] = {
    "1, 'ZAVRO_VEN.PARAMETROS', 'CODIGO_EMPRESA: 1', 'PERCENTUAL_LIMITE_TROCA', 'A', '2.5', '7', "
    "'GERENTE', TO_DATE('10/01/2026 10:00', 'DD/MM/YYYY HH24:MI')",
    "NULL, 'ZAVRO_VEN.ALCADA_LIMITE_CREDITO', 'ID_ALCADA_LIMITE_CREDITO: 3', 'VALOR_LIMITE', 'A', '1000', "
    "'2000', 'GERENTE', TO_DATE('11/01/2026 08:30', 'DD/MM/YYYY HH24:MI')",
    "4, 'ZAVRO_VEN.PARAMETROS', 'CODIGO_EMPRESA: 4', 'PERCENTUAL_LIMITE_TROCA', 'A', '0', '3', 'GERENTE', "
    "TO_DATE('12/01/2026 23:59', 'DD/MM/YYYY HH24:MI')",
    "1, 'ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM', 'ID_PERMISSAO_REMOV_PEDIDO_ROM: 9', 'USUARIO', 'I', NULL, "
    "'AUDITOR', 'VENDEDOR', TO_DATE('15/01/2026 14:00', 'DD/MM/YYYY HH24:MI')",
};

// Each test starts from the base fixture plus four journal rows (kLinhas), and reads the journal
// back as "company|column|operation" strings through le().
class LeituraDiarioTest : public DiarioFixture {
 protected:
  void SetUp() override {
    // The base SetUp runs before any admin() call, so the inserts below run on the fixture's
    // prepared database.
    DiarioFixture::SetUp();
    // Pre-incremented in the loop, so the rows get ids 1 to 4 in array order. Each kLinhas entry
    // supplies every column after the id.
    int id = 0;
    for (const char* linha : kLinhas)
      admin(
          "INSERT INTO ZAVRO_VEN.PARAMETROS_HISTORICO (ID_PARAMETROS_HISTORICO, CODIGO_EMPRESA, NOME_TABELA, "
          "CHAVE_TABELA, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO, USUARIO, DATA_ALTERACAO) VALUES "
          "(" +
          std::to_string(++id) + ", " + linha + ")");
  }
  // "company|column|operation" of each entry read, newest first.
  std::vector<std::string> le(const administracao::FiltroDiario& filtro) {
    std::vector<std::string> lidas;
    // leDiario reads through the fixture's current connection, so what comes back depends on the
    // user passed to connect(). A NULL company becomes an empty first part, so the shared approval
    // row reads "|VALOR_LIMITE|A".
    for (const auto& e : administracao::leDiario(library->DBXConnection, filtro))
      lidas.push_back((e.empresa.isNull() ? "" : e.empresa.asText()) + "|" + e.coluna + "|" + e.operacao);
    return lidas;
  }
  // Midnight of the given day in January 2026. The "11th to 12th" case still expects the 23:59 row
  // of the 12th, so the upper bound of the period must cover the whole day.
  static db::DateTime dia(int d) { return db::encodeDate(2026, 1, d); }
};

TEST_F(LeituraDiarioTest, ReadsByCompanyPeriodAndColumnNewestFirst) {
  // GERENTE sees every company, so the "everything" case returns all four rows: 15th, 12th, 11th,
  // 10th.
  connect("GERENTE");
  const struct {
    const char* nome;
    administracao::FiltroDiario filtro;
    std::vector<std::string> lidas;
  } casos[] = {
      {"everything",
       {},
       {"1|USUARIO|I", "4|PERCENTUAL_LIMITE_TROCA|A", "|VALOR_LIMITE|A", "1|PERCENTUAL_LIMITE_TROCA|A"}},
      {"company 1", {.empresa = 1}, {"1|USUARIO|I", "1|PERCENTUAL_LIMITE_TROCA|A"}},
      // Both days whole: 08:30 on the 11th and 23:59 on the 12th.
      {"11th to 12th", {.de = dia(11), .ate = dia(12)}, {"4|PERCENTUAL_LIMITE_TROCA|A", "|VALOR_LIMITE|A"}},
      {"from the 13th", {.de = dia(13)}, {"1|USUARIO|I"}},
      {"the record's column",
       {.coluna = "PERCENTUAL_LIMITE_TROCA", .tabela = "ZAVRO_VEN.PARAMETROS"},
       {"4|PERCENTUAL_LIMITE_TROCA|A", "1|PERCENTUAL_LIMITE_TROCA|A"}},
      {"company 2", {.empresa = 2}, {}},
  };
  // Table-driven: the company filter drops the NULL-company row, "from the 13th" keeps only the
  // 15th, and company 2 has no rows at all.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The vectors are compared in order, so this also checks newest-first ordering, not just which
    // rows are returned.
    EXPECT_EQ(le(caso.filtro), caso.lidas);
  }
}

TEST_F(LeituraDiarioTest, AUserReadsOnlyTheCompaniesHeMaySee) {
  connect("VENDEDOR");
  // VENDEDOR gets company 1 and the shared row but not company 4. Asking for company 4 explicitly
  // gives an empty result, not an error.
  EXPECT_THAT(le({}), ElementsAre("1|USUARIO|I", "|VALOR_LIMITE|A", "1|PERCENTUAL_LIMITE_TROCA|A"));
  EXPECT_THAT(le({.empresa = 4}), IsEmpty());
}

TEST_F(LeituraDiarioTest, TheListOpensTheJournalOfItsCompanyWithTabAndCaption) {
  open();
  // With the list on company 1, the journal opens with that company already in its filter.
  ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
  bool abriu = false;
  // The handler runs when the list opens the journal modally. abriu shows it really ran, since its
  // EXPECTs would otherwise be silently skipped.
  screen.setModalHandler("TF_DiarioParametros", [&](ui::Form& form) {
    abriu = true;
    auto& diario = dynamic_cast<administracao::TF_DiarioParametros&>(form);
    EXPECT_EQ(diario.caption(), "Histórico de Alterações dos Parâmetros");
    // The company of the list and the last 30 days: January's entries are out of it.
    EXPECT_EQ(diario.edtEmpresa.text(), "1");
    EXPECT_EQ(diario.diario.grade.rowCount(), 0);

    // Clearing the company and widening the period to all of January brings in all four rows,
    // company 4 included.
    diario.edtEmpresa.setText("");
    diario.edtDe.setText("01/01/2026");
    diario.edtAte.setText("31/01/2026");
    ui::user::click(diario.B_Pesquisa);
    ui::DataGrid& grade = diario.diario.grade;
    // ASSERT, not EXPECT, so the cell checks below never index a missing row.
    ASSERT_EQ(grade.rowCount(), 4);
    const struct {
      int linha;
      const char* coluna;
      const char* texto;
    } celulas[] = {
        {0, "CAMPO", "USUARIO"},
        {0, "NOME_TABELA", "ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM"},
        {0, "OPERACAO", "Inclusão"},
        {0, "VALOR_NOVO", "AUDITOR"},
        {0, "USUARIO", "VENDEDOR"},
        {0, "DATA_ALTERACAO", "15/01/2026 14:00:00"},
        {3, "ABA", "Parâmetros Gerais"},
        {3, "CAMPO", "Limite Troca"},
        {3, "NOME_CAMPO", "PERCENTUAL_LIMITE_TROCA"},
        {3, "OPERACAO", "Alteração"},
        {3, "VALOR_ANTERIOR", "2.5"},
        {3, "VALOR_NOVO", "7"},
        {3, "CODIGO_EMPRESA", "1"},
    };
    // Row 0 is the newest (15th) and row 3 the oldest (10th). 'I' is shown as "Inclusão" and 'A'
    // as "Alteração". Tab and caption appear for the PARAMETROS row.
    for (const auto& c : celulas)
      EXPECT_EQ(grade.cellText(c.linha, c.coluna), c.texto) << c.linha << c.coluna;

    // A date that is none is refused and the lines stay.
    diario.edtDe.setText("31/02/2026");
    // An impossible date keeps the previous four rows. Its message is checked after the dialog
    // closes.
    ui::user::click(diario.B_Pesquisa);
    EXPECT_EQ(grade.rowCount(), 4);
    // Closing lets the modal call return, so the click below can finish.
    form.close();
  });
  ASSERT_TRUE(ui::user::click(lista->get<ui::SpeedButton>("btnHistorico")));
  EXPECT_TRUE(abriu);
  // Exactly one message over the whole flow: the refused date and nothing else.
  EXPECT_THAT(shownTexts(), ElementsAre("Data inválida! Informe a data no formato dd/mm/aaaa."));
}

TEST_F(LeituraDiarioTest, TheListsEntriesComeBeforeItsCloseButton) {
  open();
  std::vector<std::string> nomes;
  for (const ui::Control* c : lista->ToolBar1().controls()) nomes.push_back(c->name());
  // Guards the nomes.end() - 4 below against a toolbar with fewer than four controls.
  ASSERT_GE(nomes.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(nomes.end() - 4, nomes.end()),
              ElementsAre("btnHistorico", "btnSaudeJobs", "Template_Separator3", "btnSair"));
}

TEST_F(LeituraDiarioTest, CtrlHInTheEditorShowsTheHistoryOfTheFocusedField) {
  open();
  std::vector<std::string> historico;
  std::string legenda;
  screen.setModalHandler("TF_DiarioParametros", [&](ui::Form& form) {
    auto& diario = dynamic_cast<administracao::TF_DiarioParametros&>(form);
    legenda = diario.caption();
    EXPECT_FALSE(diario.pnlFiltro.visible());
    // Collects company and new value of each grid row.
    for (int i = 0; i < diario.diario.grade.rowCount(); ++i)
      historico.push_back(diario.diario.grade.cellText(i, "CODIGO_EMPRESA") + "|" +
                          diario.diario.grade.cellText(i, "VALOR_NOVO"));
    form.close();
  });
  alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    // DBEdit4 is the control of PERCENTUAL_LIMITE_TROCA. For company 1 only the row of the 10th
    // (new value 7) matches; company 4's change to the same column is left out.
    ui::user::pressKey(e.get<ui::Control>("DBEdit4"), *ui::parseShortCut("Ctrl+H"));
    // Without a field in focus there is no history to show.
    ui::user::pressKey(e.get<ui::Control>("PageControl1"), *ui::parseShortCut("Ctrl+H"));
    sai(e);
  });
  // The caption uses the field's catalogue caption, not its column name.
  EXPECT_EQ(legenda, "Histórico do Campo: Limite Troca");
  EXPECT_THAT(historico, ElementsAre("1|7"));
  EXPECT_THAT(shownTexts(), ElementsAre("Selecione um campo do registro para ver o seu histórico."));
}

// Reading the history changes nothing: a user without update rights reads it too.
TEST_F(LeituraDiarioTest, AUserWhoOnlyConsultsTheRecordReadsTheFieldsHistory) {
  open("AUDITOR");
  // Starts at -1 so a dialog that never opens fails the check, distinct from one that opens empty.
  int linhas = -1;
  screen.setModalHandler("TF_DiarioParametros", [&](ui::Form& form) {
    linhas = dynamic_cast<administracao::TF_DiarioParametros&>(form).diario.grade.rowCount();
    form.close();
  });
  alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    ui::user::pressKey(e.get<ui::Control>("DBEdit4"), *ui::parseShortCut("Ctrl+H"));
    sai(e);
  });
  // AUDITOR gets the same single row of company 1 that GERENTE sees.
  EXPECT_EQ(linhas, 1);
}

}  // namespace
}  // namespace zavro::parametros
