// The user time-exception dialog "Detalhe Exceções", opened by the order tab's
// "Inclui Exceção", "Altera Item" and "Exclui Exceção" on Q_ExcecoesUsuarioPedidos:
// the user lookup, the exit check of the user edit, the two hour edits and the
// query's own checks, each row reaching the database when the dialog saves it.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/dialogs/f_detalhe_excecoes_horario.h"
#include "platform/ui/buttons.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;
using Dialogo = TF_ParametrosVendaDetalheExcecoesHorario;

// The class name that the fixture's modal handler matches this dialog by. If it were wrong, the
// dialog would find no handler when shown.
constexpr const char* kDialogo = "TF_ParametrosVendaDetalheExcecoesHorario";

// Every test starts from company 1 with its typing-hour rule switched on in the database. The list
// form is read again after that change, so the editor that naEdicao opens sees the flag.
class ExcecoesHorarioTest : public testing::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The typing-hour rule of company 1 on, so that its exception buttons work.
    admin("UPDATE ZAVRO_VEN.PARAMETROS SET ATIVA_HORARIO_PEDIDOS = 1 WHERE CODIGO_EMPRESA = 1");
    // The base SetUp showed the list before the UPDATE above. Reading it again puts
    // ATIVA_HORARIO_PEDIDOS = 1 into MainTable, which the editor works on, so the order tab's
    // exception buttons are usable.
    lista->btnLocalizaClick();
  }
  // noDialogo registers a handler for the next showing only. A test that opens the dialog several
  // times, like the loop of cases below, calls this once per opening.
  void noDialogoExcecoes(std::function<void(Dialogo&)> drive) {
    noDialogo<Dialogo>(kDialogo, std::move(drive));
  }
  // Reads the committed value through the admin session, not the editor's query. The default
  // column gives "HH:MI-HH:MI", e.g. "07:30-19:15". The result is "<no row>" when the user has no
  // exception in company 1. The user name is spliced into the SQL text as is.
  std::string excecaoDe(
      const std::string& usuario,
      const std::string& coluna =
          "TO_CHAR(HORARIO_INICIAL, 'HH24:MI') || '-' || TO_CHAR(HORARIO_FINAL, 'HH24:MI')") {
    return stored("SELECT " + coluna +
                  " FROM ZAVRO_VEN.USUARIO_EXCECAO_HORARIO WHERE CODIGO_EMPRESA = 1 AND USUARIO = '" +
                  usuario + "'");
  }
};

// Covers the whole path of a new exception: the lookup offers only AUDITOR, row 0 is picked, and
// "0730" and "1915" are typed as bare digits. The stored pair then reads "07:30-19:15".
TEST_F(ExcecoesHorarioTest, NewExceptionPicksTheUserTypesTheHoursAndIsStored) {
  std::vector<std::string> oferecidos;
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    bool mostrado = false;
    noDialogoExcecoes([&](Dialogo& d) {
      mostrado = true;
      EXPECT_EQ(d.caption(), "Detalhe Exceções");
      EXPECT_TRUE(d.edtUsuario.focused());
      // Row 0 is chosen with OK. `oferecidos` keeps the "Usuário" column of every offered row, so
      // the list can be checked after the editor has closed.
      naPesquisa(&oferecidos, "Usuário", 0);
      EXPECT_TRUE(ui::user::click(d.btnUsuario));
      EXPECT_EQ(d.edtUsuario.text(), "AUDITOR");
      EXPECT_TRUE(ui::user::typeText(d.edtHoraInicial, "0730"));
      EXPECT_TRUE(ui::user::typeText(d.edtHoraFinal, "1915"));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
    });
    // The dialog handler above runs inside this click. clica first brings the button's tab sheet
    // to the front, so the click is made as a user could make it.
    EXPECT_TRUE(clica(e, "btnAdicionarHorarioPedido"));
    EXPECT_TRUE(mostrado);
    // After the save, the editor's exception query is back in Browse. Its DESC_HORARIO_INICIAL
    // holds "07:30", which only a fresh read of the list gives.
    db::Query& q = e.query("Q_ExcecoesUsuarioPedidos");
    EXPECT_EQ(q.state(), db::DatasetState::Browse);
    ASSERT_TRUE(q.locate("USUARIO", db::Variant("AUDITOR")));
    EXPECT_EQ(q.fieldByName("DESC_HORARIO_INICIAL").asString(), "07:30") << "the list was read again";
  });
  // Company 1's employees with a database user and no exception yet: GERENTE is
  // excepted (in company 2), the employee without a user is not offered.
  EXPECT_EQ(oferecidos, (std::vector<std::string>{"AUDITOR"}));
  // `mostradas` was copied by naEdicao before the editor closed. Empty means the lookup, the
  // typing and the save raised no message box.
  EXPECT_TRUE(textosMostrados().empty());
  EXPECT_EQ(excecaoDe("AUDITOR"), "07:30-19:15");
  // The expression is read back as text. "1" means the saved row got a key in
  // ID_USUARIO_EXCECAO_HORARIO.
  EXPECT_EQ(excecaoDe("AUDITOR", "ID_USUARIO_EXCECAO_HORARIO IS NOT NULL"), "1");
}

// Each case opens the dialog afresh and types into the user edit. The empty case types nothing.
// Moving the focus to the start-hour edit then fires the user edit's exit check.
TEST_F(ExcecoesHorarioTest, LeavingTheUserEditChecksTheEmployeeUser) {
  struct Caso {
    const char* digitado;
    const char* mensagem;  // "" when accepted
    const char* gravado;   // USUARIO after leaving
  };
  // Only an unknown name raises the error. "  AUDITOR  " is stored trimmed, while blanks alone are
  // kept as typed. An untouched edit leaves USUARIO null. VENDEDOR is accepted even though the
  // editor is on company 1.
  const Caso casos[] = {
      {"", "", "<null>"},
      {"   ", "", "   "},
      {"NINGUEM", "Usuário náo encontrado, por favor verifique", "NINGUEM"},
      {"  AUDITOR  ", "", "AUDITOR"},
      {"VENDEDOR", "", "VENDEDOR"},  // an employee of another company is still a user
  };
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string("typed [") + c.digitado + "]");
      // Cleared per case, so the size check below counts only this case's message.
      screen.clearMessages();
      noDialogoExcecoes([&](Dialogo& d) {
        if (*c.digitado) {
          EXPECT_TRUE(ui::user::typeText(d.edtUsuario, c.digitado));
        }
        // For the refused name the test only needs the focus not to land in the start hour. So it
        // accepts either a failed dispatch or a focus that stayed put.
        const bool saiu = ui::dispatchEvent([&] { d.edtHoraInicial.setFocus(); });
        // The edit writes into the editor's query field as it is left. Even a refused name is
        // already in the field, as the NINGUEM case shows.
        const db::Field& usuario = e.query("Q_ExcecoesUsuarioPedidos").fieldByName("USUARIO");
        EXPECT_EQ(usuario.isNull() ? std::string("<null>") : usuario.asString(), c.gravado);
        if (*c.mensagem) {
          EXPECT_FALSE(saiu && d.edtHoraInicial.focused());
          EXPECT_TRUE(d.edtUsuario.focused()) << "the focus stays in the user edit";
          ASSERT_EQ(screen.messages().size(), 1u);
          EXPECT_EQ(screen.messages()[0].message.text, c.mensagem);
          EXPECT_EQ(screen.messages()[0].message.icon, ui::MessageIcon::Error);
        } else {
          EXPECT_TRUE(d.edtHoraInicial.focused());
          EXPECT_TRUE(screen.messages().empty());
        }
        // The dialog is closed without saving. No case writes a row, which the count after the
        // editor closes confirms.
        d.close();
      });
      EXPECT_TRUE(clica(e, "btnAdicionarHorarioPedido"));
    }
  });
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.USUARIO_EXCECAO_HORARIO WHERE CODIGO_EMPRESA = 1"), "0");
}

// A start equal to the end is refused by the query's own checks. The click returns false and one
// message is shown. The dialog stays open with what was typed, so the same row can be fixed and
// saved.
TEST_F(ExcecoesHorarioTest, SavingRunsTheQueryChecksAndKeepsTheDialogOpen) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    noDialogoExcecoes([&](Dialogo& d) {
      EXPECT_TRUE(ui::user::typeText(d.edtUsuario, "AUDITOR"));
      EXPECT_TRUE(ui::user::typeText(d.edtHoraInicial, "0800"));
      EXPECT_TRUE(ui::user::typeText(d.edtHoraFinal, "0800"));
      EXPECT_FALSE(ui::user::click(d.B_Grava)) << "the save is refused";
      EXPECT_TRUE(d.isShowing()) << "a refused row stays in the dialog";
      ASSERT_EQ(screen.messages().size(), 1u);
      EXPECT_EQ(screen.messages()[0].message.text,
                "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!");
      // Only the end is typed again. The user and the start typed before are still in the row, so
      // the stored pair becomes "08:00-10:00".
      EXPECT_TRUE(ui::user::typeText(d.edtHoraFinal, "1000"));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
      EXPECT_FALSE(d.isShowing());
    });
    EXPECT_TRUE(clica(e, "btnAdicionarHorarioPedido"));
  });
  EXPECT_EQ(excecaoDe("AUDITOR"), "08:00-10:00");
}

// One exception for AUDITOR is written before the editor opens, so it is the current row of the
// editor's query when change is clicked.
TEST_F(ExcecoesHorarioTest, ChangingAndDeletingActOnTheCurrentException) {
  admin(
      "INSERT INTO ZAVRO_VEN.USUARIO_EXCECAO_HORARIO (ID_USUARIO_EXCECAO_HORARIO, CODIGO_EMPRESA, USUARIO, "
      "HORARIO_INICIAL, HORARIO_FINAL) VALUES (ZAVRO_VEN.SQ_USUARIO_EXCECAO_HORARIO.NEXTVAL, 1, 'AUDITOR', "
      "0.25, "
      "0.5)");
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    noDialogoExcecoes([&](Dialogo& d) {
      EXPECT_EQ(d.edtUsuario.text(), "AUDITOR");
      // The dialog opened by change shows the current row's values: the seeded start reads
      // "06:00".
      EXPECT_EQ(d.edtHoraInicial.text(), "06:00");
      EXPECT_TRUE(ui::user::typeText(d.edtHoraFinal, "2230"));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
    });
    EXPECT_TRUE(clica(e, "btnAtualizaHorarioPedido"));
    // Read while the editor is still open: the change reached the database through the dialog's
    // save, not through the record's.
    EXPECT_EQ(excecaoDe("AUDITOR"), "06:00-22:30");

    // The first delete is answered No and leaves the stored row. The Yes that follows removes it
    // and empties the query. Each click asks once, hence the two texts checked below.
    screen.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(clica(e, "btnExcluirHorarioPedido"));
    EXPECT_EQ(excecaoDe("AUDITOR"), "06:00-22:30");
    screen.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(clica(e, "btnExcluirHorarioPedido"));
    EXPECT_TRUE(e.query("Q_ExcecoesUsuarioPedidos").isEmpty());
  });
  EXPECT_EQ(textosMostrados(),
            (std::vector<std::string>{"Deseja excluir registro?", "Deseja excluir registro?"}));
  EXPECT_EQ(excecaoDe("AUDITOR"), "<no row>");
}

class ExcecoesHorarioSemDireitoTest : public ExcecoesHorarioTest {
 protected:
  // The constructor runs before SetUp, so the fixture's connect uses AUDITOR for the whole test.
  ExcecoesHorarioSemDireitoTest() { usuario = "AUDITOR"; }
};

// AUDITOR has no update rights, so add and delete do nothing. No message is shown, and the seeded
// row stays in both the query and the table.
TEST_F(ExcecoesHorarioSemDireitoTest, AUserWithoutUpdateRightsAddsAndDeletesNothing) {
  admin(
      "INSERT INTO ZAVRO_VEN.USUARIO_EXCECAO_HORARIO (ID_USUARIO_EXCECAO_HORARIO, CODIGO_EMPRESA, USUARIO, "
      "HORARIO_INICIAL, HORARIO_FINAL) VALUES (ZAVRO_VEN.SQ_USUARIO_EXCECAO_HORARIO.NEXTVAL, 1, 'AUDITOR', "
      "0.25, "
      "0.5)");
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    // No handler for the dialog: showing it would fail the click.
    clica(e, "btnAdicionarHorarioPedido");
    clica(e, "btnExcluirHorarioPedido");
    // The seeded row is still the query's only row after the delete click. No confirmation was
    // asked either, as the empty `mostradas` below shows.
    EXPECT_EQ(e.query("Q_ExcecoesUsuarioPedidos").recordCount(), 1);
  });
  EXPECT_TRUE(textosMostrados().empty());
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.USUARIO_EXCECAO_HORARIO WHERE CODIGO_EMPRESA = 1"), "1");
}

}  // namespace
}  // namespace zavro::parametros
