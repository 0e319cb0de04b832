// The supplier-by-state dialog through the editor's routine "ConfiguraFornecedorUF":
// one supplier per state and company, chosen through the lookup dialog, written to
// ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF at once.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/dialogs/f_detalhe_fornecedor_uf.h"
#include "platform/db/abort.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;

// The class name that the modal handler matches the supplier-by-state dialog by.
constexpr const char* kFornecedorUF = "TF_ParametrosVendaDetalheFornecedorUF";

// noDialogoDaEmpresa1 nests three modal runs. naEdicao opens company 1 for change. Inside that,
// the dialog's handler is registered, and then ConfiguraFornecedorUF is dispatched as an event.
// The dialog's own run, and any lookup it opens, happen within the editor's.
class FornecedorUFTest : public testing::DialogsTest {
 protected:
  // Shows the dialog for company 1 and runs `drive` in it; the dialog then closes.
  void noDialogoDaEmpresa1(std::function<void(TF_ParametrosVendaDetalheFornecedorUF&)> drive) {
    bool mostrado = false;
    naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
      noDialogo<TF_ParametrosVendaDetalheFornecedorUF>(kFornecedorUF,
                                                       [&](TF_ParametrosVendaDetalheFornecedorUF& d) {
                                                         mostrado = true;
                                                         drive(d);
                                                         // A `drive` that left the dialog open has it closed
                                                         // with Sair, so the dialog's modal run returns and
                                                         // naEdicao can close the editor.
                                                         if (d.isShowing()) {
                                                           EXPECT_TRUE(ui::user::click(d.B_Sair));
                                                         }
                                                       });
      // The routine runs as a dispatched event, like a user action, so the dialog it shows reaches
      // the handler registered just above.
      ui::dispatchEvent([&] { e.dialogos().ConfiguraFornecedorUF(); });
    });
    EXPECT_TRUE(mostrado);
  }
  // The grid's rows as "UF código razão".
  static std::vector<std::string> linhas(TF_ParametrosVendaDetalheFornecedorUF& d) {
    std::vector<std::string> rows;
    for (int r = 0; r < d.cxGrid1.rowCount(); ++r)
      rows.push_back(d.cxGrid1.cellText(r, "UF") + " " + d.cxGrid1.cellText(r, "CODIGO_FORNECEDOR") + " " +
                     d.cxGrid1.cellText(r, "RAZAO_SOCIAL"));
    return rows;
  }
  // The stored rows of the company as "UF=supplier", by state.
  std::string gravados(int empresa = 1) {
    auto s = database->adminSession();
    auto st = s->prepare(
        "SELECT UF, CODIGO_FORNECEDOR FROM ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF WHERE CODIGO_EMPRESA = " +
        std::to_string(empresa) + " ORDER BY UF");
    std::string rows;
    while (st->step())
      rows += (rows.empty() ? "" : ",") + st->value(0).asText() + "=" + st->value(1).asText();
    return rows;
  }
  // Lives in the fixture so that it outlives the nested lambdas naPesquisa stores. It is read
  // after the editor has closed.
  std::vector<std::string> oferecidos;
};

// Opening without any action: the caption, the company's two states and the toolbar. Every toolbar
// button but Sair is hidden, and Sair is first.
TEST_F(FornecedorUFTest, ShowsTheCompanysStatesWithOnlyTheExitButton) {
  noDialogoDaEmpresa1([&](TF_ParametrosVendaDetalheFornecedorUF& d) {
    EXPECT_EQ(d.caption(), "Fornecedores por UF");
    EXPECT_EQ(linhas(d), (std::vector<std::string>{"GO 501 SAL MINERAL GOIÁS LTDA",
                                                   "SP 502 EMBALAGENS PLASTIPACK LTDA"}));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d.B_Visualiza, &d.B_Imprime, &d.B_Exportar,
                                                              &d.B_Envia, &d.ToolButton1})
      EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(d.B_Sair.visible());
    EXPECT_EQ(d.strip.toolbar->controls().front(), &d.B_Sair);
    EXPECT_EQ(d.btnAdiciona.hint(), "Adiciona Fornecedor de UF ainda não utilizada");
    EXPECT_EQ(d.btnExcluir.hint(), "Exclui Fornecedor");
    EXPECT_TRUE(d.btnAdiciona.enabled());
  });
}

// The first add takes lookup row 0 (505, MT) and writes it at once: the query is in Browse with no
// pending updates. The second add cancels. `depois` ends empty because no supplier is offered.
TEST_F(FornecedorUFTest, AddingOffersOnlySuppliersOfFreeStatesAndStoresTheChoiceAtOnce) {
  std::vector<std::string> depois;
  noDialogoDaEmpresa1([&](TF_ParametrosVendaDetalheFornecedorUF& d) {
    naPesquisa(&oferecidos, "Código", 0);
    EXPECT_TRUE(ui::user::click(d.btnAdiciona));
    // GO and SP are taken; 503 (MT) belongs to an inactive entity.
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"505"}));
    EXPECT_EQ(linhas(d).size(), 3u);
    EXPECT_EQ(d.Q_parametros_uf.state(), db::DatasetState::Browse);
    EXPECT_FALSE(d.Q_parametros_uf.updatesPending());
    // Every state of the active suppliers is now taken: nothing more is offered.
    naPesquisa(&depois, "Código");
    EXPECT_TRUE(ui::user::click(d.btnAdiciona));
  });
  EXPECT_TRUE(depois.empty());
  // The new MT row sorts between GO and SP in the stored string, next to the two demo rows.
  EXPECT_EQ(gravados(), "GO=501,MT=505,SP=502");
  EXPECT_TRUE(textosMostrados().empty());
}

// With no row chosen, naPesquisa clicks Cancel. The click on add still completes, and neither the
// grid nor the table gains a row.
TEST_F(FornecedorUFTest, CancellingTheLookupAddsNothing) {
  noDialogoDaEmpresa1([&](TF_ParametrosVendaDetalheFornecedorUF& d) {
    naPesquisa(nullptr, "Código");
    EXPECT_TRUE(ui::user::click(d.btnAdiciona));
    EXPECT_EQ(linhas(d).size(), 2u);
  });
  EXPECT_EQ(gravados(), "GO=501,SP=502");
}

TEST_F(FornecedorUFTest, ASupplierOfAnInactiveEntityIsRefusedBeforeAnyRow) {
  noDialogoDaEmpresa1([&](TF_ParametrosVendaDetalheFornecedorUF& d) {
    // Written directly instead of through naPesquisa, so the database can change after the lookup
    // has loaded its rows and before the choice is confirmed.
    screen.setModalHandler("TF_PesquisaGlobalXE", [&](ui::Form&) {
      // The supplier's entity is switched off while the lookup is open.
      admin("UPDATE ZAVRO_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 2005");
      // The lookup read its rows before the UPDATE, so 505 is still offered and can be chosen.
      ui::user::selectRow(pesquisa->DBGrid1, 0);  // 505
      ui::user::click(pesquisa->B_OK);
    });
    EXPECT_TRUE(ui::user::click(d.btnAdiciona));
    EXPECT_EQ(d.Q_parametros_uf.state(), db::DatasetState::Browse);
    EXPECT_EQ(linhas(d).size(), 2u);
  });
  // Read from `mostradas`, which naEdicao copied before closing the editor. The dialog's own Sair
  // adds no message.
  ASSERT_EQ(mostradas.size(), 1u);
  EXPECT_EQ(mostradas[0].message.text,
            "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  EXPECT_EQ(mostradas[0].message.icon, ui::MessageIcon::Error);
  EXPECT_EQ(gravados(), "GO=501,SP=502");
  // No row was begun, so no key was drawn from the sequence.
  EXPECT_EQ(stored("SELECT ZAVRO_VEN.SEQ_PARAMETROS_FORNECEDOR_UF.NEXTVAL FROM DUAL"), "3");
}

// A row for MT is committed by the admin session while the lookup is open. The dialog's post then
// meets a taken state and is refused. Only the competing row is stored.
TEST_F(FornecedorUFTest, AStateTakenInTheDatabaseMeanwhileRefusesThePost) {
  noDialogoDaEmpresa1([&](TF_ParametrosVendaDetalheFornecedorUF& d) {
    screen.setModalHandler("TF_PesquisaGlobalXE", [&](ui::Form&) {
      // Another session gives MT a supplier while the lookup is open.
      admin(
          "INSERT INTO ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF (ID_PARAMETROS_FORNECEDOR_UF, CODIGO_EMPRESA, UF, "
          "CODIGO_FORNECEDOR) VALUES (ZAVRO_VEN.SEQ_PARAMETROS_FORNECEDOR_UF.NEXTVAL, 1, 'MT', 503)");
      ui::user::selectRow(pesquisa->DBGrid1, 0);  // 505, of MT
      ui::user::click(pesquisa->B_OK);
    });
    // The click returns false because the refused post ends it. The query is still left in Browse
    // with nothing pending.
    EXPECT_FALSE(ui::user::click(d.btnAdiciona)) << "the refused post ends the click";
    // The refused row is gone; the grid shows what it showed.
    EXPECT_EQ(d.Q_parametros_uf.state(), db::DatasetState::Browse);
    EXPECT_FALSE(d.Q_parametros_uf.updatesPending());
    EXPECT_EQ(linhas(d).size(), 2u);
  });
  ASSERT_EQ(mostradas.size(), 1u);
  EXPECT_EQ(mostradas[0].message.text,
            "Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!");
  EXPECT_EQ(mostradas[0].message.icon, ui::MessageIcon::Error);
  EXPECT_EQ(gravados(), "GO=501,MT=503,SP=502");
}

// The row is posted on the query directly, bypassing the lookup. Supplier 505 with state RS is
// refused, and the message names both states. The failed post leaves the query in Insert.
TEST_F(FornecedorUFTest, ASupplierOfAnotherStateIsRefusedWithBothStates) {
  noDialogoDaEmpresa1([&](TF_ParametrosVendaDetalheFornecedorUF& d) {
    db::Query& q = d.Q_parametros_uf;
    EXPECT_FALSE(ui::dispatchEvent([&] {
      q.insert();
      q.fieldByName("CODIGO_FORNECEDOR").setValue(db::Variant(505));
      q.fieldByName("UF").setValue(db::Variant("RS"));
      q.post();
    }));
    EXPECT_EQ(q.state(), db::DatasetState::Insert);
    // Discards the refused insert before `drive` returns, so the dialog is left with no row in
    // progress.
    q.cancel();
  });
  EXPECT_EQ(
      textosMostrados(),
      std::vector<std::string>{"UF escolhida RS é diferente da UF MT do Fornecedor! Por Favor Verifique!"});
  EXPECT_EQ(gravados(), "GO=501,SP=502");
}

// Delete is clicked twice on GO: No keeps it, Yes removes it from the grid and the table at once.
// With GO free, the next lookup offers more suppliers than the first test's lookup did.
TEST_F(FornecedorUFTest, RemovingAsksAndFreesTheStateForTheNextLookup) {
  noDialogoDaEmpresa1([&](TF_ParametrosVendaDetalheFornecedorUF& d) {
    ASSERT_TRUE(ui::user::selectRow(d.cxGrid1, 0));  // GO
    screen.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(ui::user::click(d.btnExcluir));
    EXPECT_EQ(linhas(d).size(), 2u);
    EXPECT_EQ(gravados(), "GO=501,SP=502");

    screen.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(ui::user::click(d.btnExcluir));
    EXPECT_EQ(linhas(d), std::vector<std::string>{"SP 502 EMBALAGENS PLASTIPACK LTDA"});
    EXPECT_EQ(gravados(), "SP=502");

    naPesquisa(&oferecidos, "Código");
    EXPECT_TRUE(ui::user::click(d.btnAdiciona));
  });
  // 501 and 504 are offered again once GO is free. 505 stays on offer because MT is still untaken.
  EXPECT_EQ(oferecidos, (std::vector<std::string>{"501", "504", "505"}));
  // One confirmation per delete click, both answered from the queue.
  ASSERT_EQ(mostradas.size(), 2u);
  for (const auto& shown : mostradas) {
    EXPECT_EQ(shown.message.text, "Deseja Realmente excluir este fornecedor?");
    EXPECT_EQ(shown.message.icon, ui::MessageIcon::Confirmation);
    EXPECT_EQ(shown.message.buttons, ui::MessageButtons::YesNo);
  }
}

// With the company's rows deleted, the grid is empty. Delete still completes its click but asks
// nothing.
TEST_F(FornecedorUFTest, RemovingFromAnEmptyListAsksNothing) {
  admin("DELETE FROM ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF WHERE CODIGO_EMPRESA = 1");
  noDialogoDaEmpresa1([&](TF_ParametrosVendaDetalheFornecedorUF& d) {
    EXPECT_TRUE(d.cxGrid1.rowCount() == 0);
    EXPECT_TRUE(ui::user::click(d.btnExcluir));
  });
  EXPECT_TRUE(mostradas.empty());
}

class FornecedorUFSomenteLeituraTest : public FornecedorUFTest {
 protected:
  // Set before SetUp runs, so the session connects as AUDITOR, who has no update rights.
  FornecedorUFSomenteLeituraTest() { usuario = "AUDITOR"; }
};

// The read-only user still sees the two rows, but add and delete are disabled.
TEST_F(FornecedorUFSomenteLeituraTest, AReadOnlyRecordOffersNoChange) {
  noDialogoDaEmpresa1([&](TF_ParametrosVendaDetalheFornecedorUF& d) {
    EXPECT_EQ(linhas(d).size(), 2u);
    EXPECT_FALSE(d.btnAdiciona.enabled());
    EXPECT_FALSE(d.btnExcluir.enabled());
  });
}

}  // namespace
}  // namespace zavro::parametros
