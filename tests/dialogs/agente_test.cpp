// The agent-type permission operations of the general tab with the real
// agent-permission dialog: the dialog edits Q_Permissao_Agente in place, each row
// reaches the database when the dialog saves it, and the record's
// VISUALIZAR_TIPO_AGENTE follows whether the company has rows.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/dialogs/f_detalhe_agente.h"
#include "parametros/editor/abas/geral.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;

// Passed to noDialogo together with the handler that drives the dialog while it is shown.
constexpr const char* kAgente = "TF_ParametrosVendaDetalheAgente";

// The agent types in the order the dialog shows them: flag column, check box caption.
struct TipoAgenteMostrado {
  const char* column;
  const char* caption;
};
// flagsGravados, descricoes and the check-box loops all build their 0/1 strings in this order, so
// position 5 is REVENDA and position 7 is PROMOTOR.
constexpr TipoAgenteMostrado kTipos[] = {
    {"GERENTE", "Gerente"},   {"SUPERVISOR", "Supervisor"},
    {"VENDEDOR", "Vendedor"}, {"REPRESENTANTE", "Representante"},
    {"REVENDA", "Revenda"},   {"SUPLENTE", "Suplente"},
    {"PROMOTOR", "Promotor"}, {"DEMONSTRADOR", "Demonstrador"},
};

class AgenteTest : public testing::DialogsTest {
 protected:
  // The tab's buttons sit on the "Permissões" page.
  static AbaGeral& permissoes(TF_ParametrosVendaDetalhe& e) {
    // PGC_Bottom is switched to the permissions sheet before the tab is handed back, so the clicks
    // that follow reach its buttons.
    e.pageControl("PGC_Bottom").setActivePage(&e.sheet("TBS_Permissoes"));
    return *e.aba<AbaGeral>();
  }
  void noAgente(std::function<void(TF_ParametrosVendaDetalheAgente&)> drive) {
    noDialogo<TF_ParametrosVendaDetalheAgente>(kAgente, std::move(drive));
  }
  // The eight stored flags of a row, in dialog order ("10100000").
  std::string flagsGravados(int64_t id) {
    std::string columns;
    // Joining the columns with the SQL || operator makes one row come back as one string of the
    // eight flags.
    for (const TipoAgenteMostrado& tipo : kTipos)
      columns += (columns.empty() ? "" : "||") + std::string(tipo.column);
    return stored(
        "SELECT " + columns +
        " FROM ZAVRO_VEN.PERMISSAO_TIPO_AGENTE WHERE ID_PERMISSAO_TIPO_AGENTE = " + std::to_string(id));
  }
  // The display columns of the query's current row, as the same kind of string.
  static std::string descricoes(db::Query& q) {
    std::string shown;
    for (const TipoAgenteMostrado& tipo : kTipos) {
      const std::string text = q.fieldByName(std::string("DESCRICAO_") + tipo.column).asString();
      // Any text other than Sim or Não becomes ?, so a stale or empty display column fails the
      // comparison instead of passing it.
      shown += text == "Sim" ? "1" : text == "Não" ? "0" : "?";
    }
    return shown;
  }
  std::string linhasDaEmpresa(int empresa) {
    return stored("SELECT COUNT(*) FROM ZAVRO_VEN.PERMISSAO_TIPO_AGENTE WHERE ID_PARAMETRO = " +
                  std::to_string(empresa));
  }
  // Reads the flag from the list's MainTable, not from the database, so it shows what the editor
  // has set before any save.
  int64_t visualizar() { return lista->MainTable.fieldByName("VISUALIZAR_TIPO_AGENTE").asInteger(); }
};

TEST_F(AgenteTest, AddingOpensTheDialogOnANewRowAndStoresItWhenSaved) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    AbaGeral& tab = permissoes(e);
    db::Query& q = tab.Q_Permissao_Agente;
    // Taken before the click, because the company's existing rows stay in the query.
    const int antes = q.recordCount();
    bool mostrado = false;
    noAgente([&](TF_ParametrosVendaDetalheAgente& d) {
      mostrado = true;
      // The add button has already appended the row in Insert when the dialog appears, so the
      // dialog edits that new row.
      EXPECT_EQ(q.state(), db::DatasetState::Insert);
      for (const TipoAgenteMostrado& tipo : kTipos) {
        SCOPED_TRACE(tipo.column);
        EXPECT_EQ(d.caixa(tipo.column).caption(), tipo.caption);
        EXPECT_EQ(d.caixa(tipo.column).state(), ui::CheckState::Unchecked);
      }
      EXPECT_TRUE(d.caixa("GERENTE").focused());
      EXPECT_TRUE(ui::user::click(d.caixa("REVENDA")));
      EXPECT_TRUE(ui::user::click(d.caixa("PROMOTOR")));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
      EXPECT_FALSE(d.isShowing());
    });
    // The click returns only after the modal dialog closes, so mostrado and the query state are
    // checked after the handler has run.
    ASSERT_TRUE(ui::user::click(tab.B_AddPermissaoAgente));
    ASSERT_TRUE(mostrado);
    EXPECT_EQ(q.recordCount(), antes + 1);
    EXPECT_EQ(q.state(), db::DatasetState::Browse);
    EXPECT_EQ(q.fieldByName("ID_PARAMETRO").asInteger(), 1);
    // Both the stored row and the query's display columns must show REVENDA and PROMOTOR set.
    EXPECT_EQ(flagsGravados(q.fieldByName("ID_PERMISSAO_TIPO_AGENTE").asInteger()), "00001010");
    EXPECT_EQ(descricoes(q), "00001010");
    EXPECT_EQ(visualizar(), 1);
  });
  // Company 1 starts with one row, so saving the new one leaves two in the database.
  EXPECT_EQ(linhasDaEmpresa(1), "2");
  EXPECT_TRUE(textosMostrados().empty());
}

TEST_F(AgenteTest, LeavingTheNewRowWithSairStoresNothingAndTheFlagFollowsTheRows) {
  naEdicao(2, [&](TF_ParametrosVendaDetalhe& e) {
    AbaGeral& tab = permissoes(e);
    // Set to 1 first, so the later 0 shows the flag was recomputed from the now empty rows.
    lista->MainTable.fieldByName("VISUALIZAR_TIPO_AGENTE").setValue(db::Variant(1));
    noAgente([&](TF_ParametrosVendaDetalheAgente& d) {
      EXPECT_TRUE(ui::user::click(d.caixa("VENDEDOR")));
      // Sair cancels the insert: nothing is posted and the query is back to empty.
      EXPECT_TRUE(ui::user::click(d.B_Sair));
    });
    ASSERT_TRUE(ui::user::click(tab.B_AddPermissaoAgente));
    EXPECT_TRUE(tab.Q_Permissao_Agente.isEmpty());
    EXPECT_EQ(visualizar(), 0);
  });
  EXPECT_EQ(linhasDaEmpresa(2), "0");
  EXPECT_TRUE(textosMostrados().empty());
}

TEST_F(AgenteTest, ModifyingEditsTheCurrentRowAndItsDisplayTexts) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    AbaGeral& tab = permissoes(e);
    db::Query& q = tab.Q_Permissao_Agente;
    ASSERT_EQ(q.recordCount(), 1);
    const int64_t id = q.fieldByName("ID_PERMISSAO_TIPO_AGENTE").asInteger();
    noAgente([&](TF_ParametrosVendaDetalheAgente& d) {
      // Changing opens the dialog with the current row already in Edit. That row starts as
      // 11110000, and toggling GERENTE and SUPLENTE gives 01110100.
      EXPECT_EQ(q.state(), db::DatasetState::Edit);
      std::string shown;
      for (const TipoAgenteMostrado& tipo : kTipos) shown += d.caixa(tipo.column).checked() ? "1" : "0";
      EXPECT_EQ(shown, "11110000");
      EXPECT_TRUE(ui::user::click(d.caixa("GERENTE")));
      EXPECT_TRUE(ui::user::click(d.caixa("SUPLENTE")));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
    });
    ASSERT_TRUE(ui::user::click(tab.B_AlteraPermissaoAgente));
    EXPECT_EQ(flagsGravados(id), "01110100");
    EXPECT_EQ(descricoes(q), "01110100");
  });
  EXPECT_TRUE(textosMostrados().empty());
}

TEST_F(AgenteTest, DeletingAsksAndRemovesTheRowAtOnce) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    AbaGeral& tab = permissoes(e);
    db::Query& q = tab.Q_Permissao_Agente;
    // Each queued answer is used by the next confirmation. No keeps the row. Yes deletes it from
    // the database while the editor is still open.
    screen.queueAnswer(MessageAnswer::No);
    ASSERT_TRUE(ui::user::click(tab.B_ExcluiPermissaoAgente));
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(linhasDaEmpresa(1), "1");
    EXPECT_EQ(visualizar(), 1);

    screen.queueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(ui::user::click(tab.B_ExcluiPermissaoAgente));
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(linhasDaEmpresa(1), "0");
    EXPECT_EQ(visualizar(), 0);
  });
  // Both clicks asked with the same Yes/No confirmation.
  ASSERT_EQ(mostradas.size(), 2u);
  for (const auto& shown : mostradas) {
    EXPECT_EQ(shown.message.text, "Deseja excluir registro?");
    EXPECT_EQ(shown.message.icon, ui::MessageIcon::Confirmation);
    EXPECT_EQ(shown.message.buttons, ui::MessageButtons::YesNo);
  }
}

TEST_F(AgenteTest, ModifyAndDeleteOnAnEmptyListDoNothing) {
  naEdicao(2, [&](TF_ParametrosVendaDetalhe& e) {
    AbaGeral& tab = permissoes(e);
    // No handler for the dialog: opening it would fail the click.
    EXPECT_TRUE(ui::user::click(tab.B_AlteraPermissaoAgente));
    EXPECT_TRUE(ui::user::click(tab.B_ExcluiPermissaoAgente));
    EXPECT_TRUE(tab.Q_Permissao_Agente.isEmpty());
  });
  // On the empty list neither button showed a confirmation.
  EXPECT_TRUE(mostradas.empty());
  EXPECT_EQ(linhasDaEmpresa(2), "0");
}

class AgenteNovoRegistroTest : public AgenteTest {
 protected:
  // The session company is set to 4 before the fixture runs, for the editor on a record still
  // being inserted.
  AgenteNovoRegistroTest() { empresaSessao = "4"; }
};

TEST_F(AgenteNovoRegistroTest, ARecordStillBeingInsertedIsSavedBeforeItsFirstAgentRow) {
  noNovoRegistroDaEmpresa4([&](TF_ParametrosVendaDetalhe& e) {
    AbaGeral& tab = permissoes(e);
    noAgente([&](TF_ParametrosVendaDetalheAgente& d) {
      // By the time the dialog shows, the new PARAMETROS record is already in the database, so the
      // agent row has a parent.
      EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4"), "1");
      EXPECT_TRUE(ui::user::click(d.caixa("VENDEDOR")));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
    });
    ASSERT_TRUE(ui::user::click(tab.B_AddPermissaoAgente));
    // After that early save the main record carries on in Edit, not Insert.
    EXPECT_EQ(e.lista().MainTable.state(), db::DatasetState::Edit);
    EXPECT_EQ(visualizar(), 1);
  });
  EXPECT_TRUE(textosMostrados().empty());
  EXPECT_EQ(linhasDaEmpresa(4), "1");
}

}  // namespace
}  // namespace zavro::parametros
