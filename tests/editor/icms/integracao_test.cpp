// The Safe Trace and Multi CT-e pages of the integration tab: the enable rules, the
// Safe Trace customers written at once outside the record, the Multi CT-e codes,
// and the save's stops that land on these pages.

#include <gtest/gtest.h>

#include "icms_fixture.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"

namespace zavro::parametros {
namespace {

using testing::IcmsFixture;

// Pages for edita, outermost first: the integration tab, then the Safe Trace sheet inside it.
// edita makes each one the active page of the page control that holds it.
const std::vector<std::string> kSafeTrace = {"tabRoteirizacao", "TabSheet32"};
// The same path, ending at the Multi CT-e sheet instead of the Safe Trace one.
const std::vector<std::string> kMultiCte = {"tabRoteirizacao", "tabMultiCTe"};

// Read with stored after edita has returned, so it counts only flags written outside the record,
// whose own changes edita discards.
constexpr const char* kClientesAtivos = "SELECT COUNT(*) FROM ZAVRO_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1";

// Adds nothing to IcmsFixture; every test here uses its lookup recorder, its sign-in and its
// discarding edita.
class IntegracaoTest : public IcmsFixture {};

TEST_F(IntegracaoTest, SafeTraceSwitchLocksTheEditsAndEmptiesTheCustomerList) {
  // Customer 2 is flagged beforehand, so the list opened by ticking the box holds exactly one row.
  admin("UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE = 2");
  // Host and password are stored while the integration flag stays off. The edits are then locked
  // but still show their values. The password's seven stored characters are shown as seven
  // asterisks.
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET HOST_SAFE_TRACE = 'st.example', SENHA_SAFE_TRACE = 'segredo' WHERE "
      "CODIGO_EMPRESA = 1");
  // Signs in again as GERENTE of company 1, so the editor reads the values written above.
  open();
  edita(1, kSafeTrace, [&](TF_ParametrosVendaDetalhe& e) {
    db::Query& clientes = e.query("Q_ClientesSafeTrace");
    EXPECT_FALSE(clientes.active());  // the record does not integrate
    EXPECT_TRUE(e.get<ui::Edit>("edtHostSafeTrace").isReadOnlyNow());
    EXPECT_FALSE(e.get<ui::SpeedButton>("btnIncluirClienteSafeTrace").enabled());
    EXPECT_EQ(e.get<ui::Edit>("edtSenhaSafeTrace").displayText(), "*******");
    // Ticking the box is what opens the customer query. ASSERT stops the case if the box could not
    // be ticked.
    ASSERT_TRUE(ui::user::setChecked(e.get<ui::CheckBox>("ckbRealizaIntegracaoSafeTrace"), true));
    ASSERT_TRUE(clientes.active());
    EXPECT_EQ(clientes.recordCount(), 1);
    EXPECT_FALSE(e.get<ui::Edit>("edtHostSafeTrace").isReadOnlyNow());
    EXPECT_TRUE(e.get<ui::SpeedButton>("btnIncluirClienteSafeTrace").enabled());
    EXPECT_TRUE(e.get<ui::SpeedButton>("btnAutoTextoSafeTrace").enabled());
    // Unticking closes the query again; the next check shows that the fields it locks keep what
    // they hold.
    ASSERT_TRUE(ui::user::setChecked(e.get<ui::CheckBox>("ckbRealizaIntegracaoSafeTrace"), false));
    EXPECT_FALSE(clientes.active());
    EXPECT_EQ(valor(e, "HOST_SAFE_TRACE"), "st.example");  // nothing cleared
  });
}

// Adding and removing write the customer's flag at once; discarding the record's
// changes keeps it. A user without update rights can do neither.
TEST_F(IntegracaoTest, CustomersAreAddedAndRemovedAtOnceOutsideTheRecord) {
  // The integration is on from the start, so the include and remove buttons are enabled.
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1 WHERE CODIGO_EMPRESA = 1");
  open();
  // The recorder will answer the include lookup with customer code 3, passed as a double.
  respostaPesquisa = db::Variant(3.0);
  edita(1, kSafeTrace, [&](TF_ParametrosVendaDetalhe& e) {
    // A record change that edita later discards; it shows that the customer flag is written apart
    // from the record.
    e.lista().MainTable.fieldByName("HOST_SAFE_TRACE").setValue(db::Variant("descartado"));
    ui::user::click(e.get<ui::SpeedButton>("btnIncluirClienteSafeTrace"));
    ASSERT_EQ(pesquisas.size(), 1u);
    // The include lookup offers only customers whose flag is still 0.
    EXPECT_NE(pesquisas.front().sql.find("cl.ativo_safe_trace = 0"), std::string::npos);
    EXPECT_EQ(pesquisas.front().colunaPesquisa, 3);
    // No customer was flagged before in this test, so the one just added is the list's only row.
    EXPECT_EQ(e.query("Q_ClientesSafeTrace").recordCount(), 1);
  });
  // Read after the record was discarded: customer 3's flag was written at once.
  EXPECT_EQ(stored("SELECT ATIVO_SAFE_TRACE FROM ZAVRO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 3"), "1");
  // The host change made in the same session was discarded with the record.
  EXPECT_EQ(stored("SELECT HOST_SAFE_TRACE FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "<null>");

  // First No keeps the customer (one still active), then Yes removes it (none). The second pass
  // needs the first to have left the customer in place.
  for (auto [resposta, ativos] :
       {std::pair{ui::MessageAnswer::No, "1"}, std::pair{ui::MessageAnswer::Yes, "0"}}) {
    edita(1, kSafeTrace, [&](TF_ParametrosVendaDetalhe& e) {
      // Queued before the click, because the confirmation box takes its answer from the queue
      // while the click runs.
      screen.queueAnswer(resposta);
      ui::user::click(e.get<ui::SpeedButton>("btnExcluirClienteSafeTrace"));
      EXPECT_EQ(mensagem(), "Deseja excluir o Cliente selecionado?");
    });
    // Read after each discard, so the removal also bypasses the record.
    EXPECT_EQ(stored(kClientesAtivos), ativos);
  }

  // AUDITOR is the user without update rights; open also drops the list form of the former
  // session.
  open("AUDITOR");
  // Clears the lookups recorded by earlier sessions, so the emptiness check below sees only this
  // one.
  pesquisas.clear();
  edita(1, kSafeTrace, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_FALSE(e.get<ui::SpeedButton>("btnIncluirClienteSafeTrace").enabled());
    EXPECT_FALSE(e.get<ui::SpeedButton>("btnExcluirClienteSafeTrace").enabled());
    // A click on the disabled button must not reach the lookup.
    ui::user::click(e.get<ui::SpeedButton>("btnIncluirClienteSafeTrace"));
    EXPECT_TRUE(pesquisas.empty());
  });
  // The removal done as GERENTE stands.
  EXPECT_EQ(stored(kClientesAtivos), "0");
}

// The save counts the customers the page lists.
TEST_F(IntegracaoTest, SaveNeedsACustomerListedOnThePage) {
  // The save's stop, compared whole by mensagem, trailing space included.
  constexpr const char* kIncompleto =
      "Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário preencher "
      "todos os "
      "campos referênte a Integração e adicionar os clientes que ativos na integração. ";
  // Every Safe Trace field is filled, so the only gap left is the customer list. Auto-text 23 is
  // the one the auto-text test accepts.
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET HOST_SAFE_TRACE = 'h', URL_SAFE_TRACE = 'u', USUARIO_SAFE_TRACE = "
      "'x', "
      "SENHA_SAFE_TRACE = 's', DESTINATARIO_SAFE_TRACE = 'd', ID_AUTO_TEXTO_SAFE_TRACE = 23 WHERE "
      "CODIGO_EMPRESA = 1");
  open();
  // The include lookup will answer with customer 2.
  respostaPesquisa = db::Variant(2.0);
  edita(1, kSafeTrace, [&](TF_ParametrosVendaDetalhe& e) {
    ASSERT_TRUE(ui::user::setChecked(e.get<ui::CheckBox>("ckbRealizaIntegracaoSafeTrace"), true));
    // First save: no customer is flagged, so it stops with kIncompleto and the editor stays open.
    grava(e);
    EXPECT_EQ(mensagem(), kIncompleto);
    // Cleared so that the second save's boxes are judged alone.
    screen.clearMessages();
    ui::user::click(e.get<ui::SpeedButton>("btnIncluirClienteSafeTrace"));
    // With one customer listed, the save shows no box and closes the editor. edita then skips its
    // discard, since it returns when the editor is not showing.
    grava(e);
    EXPECT_EQ(mensagem(), "");
    EXPECT_FALSE(e.isShowing());
  });
  // The saved integration flag reached the table.
  EXPECT_EQ(stored("SELECT INTEGRA_SAFE_TRACE FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "1");
}

TEST_F(IntegracaoTest, AutoTextMustBeOfTheSafeTraceProcess) {
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1 WHERE CODIGO_EMPRESA = 1");
  open();
  edita(1, kSafeTrace, [&](TF_ParametrosVendaDetalhe& e) {
    // Auto-text 1 is refused: the focus stays, so digita returns false, and the description stays
    // null.
    EXPECT_FALSE(digita(e, "edtAutoTextoSafeTrace", "1"));
    EXPECT_EQ(mensagem(), "ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
    EXPECT_EQ(valor(e, "DESC_AUTO_TEXTO_SAFE_TRACE"), "<null>");
    screen.clearMessages();
    // 23 is accepted and fills the description.
    EXPECT_TRUE(digita(e, "edtAutoTextoSafeTrace", "23"));
    EXPECT_EQ(valor(e, "DESC_AUTO_TEXTO_SAFE_TRACE"), "RASTREABILIDADE SAFE TRACE");
  });
}

// The eleven record columns that switching the integration off empties, descriptions included.
const char* const kColunasMultiCte[] = {
    "CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE",
    "DESCR_CATEGORIA_CTE_COMPL",     "DESCR_CATEGORIA_CTE",         "MULTICTE_CATEGORIA",
    "MULTICTE_COMP_CATEGORIA",       "MULTICTE_CONTA_CONTABIL",     "MULTICTE_OBJETO_CUSTO",
    "DESCR_CONTA_CONTABIL_MC",       "DESCR_OBJETO_CUSTO_MC",
};

// Gives company 1 values for the six columns of kColunasGravadas.
constexpr const char* kValoresMultiCte =
    "UPDATE ZAVRO_VEN.PARAMETROS SET CODIGO_FILIAL_INTEG_MULTI_CTE = 7, ID_INTEGRACAO_API_MULTI_CTE = 6, "
    "MULTICTE_CATEGORIA = 3, MULTICTE_COMP_CATEGORIA = 4, MULTICTE_CONTA_CONTABIL = 3101001, "
    "MULTICTE_OBJETO_CUSTO = 40 WHERE CODIGO_EMPRESA = 1";
// The columns the update above fills; the description columns are left out of this list.
const char* const kColunasGravadas[] = {
    "CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "MULTICTE_CATEGORIA",
    "MULTICTE_COMP_CATEGORIA",       "MULTICTE_CONTA_CONTABIL",     "MULTICTE_OBJETO_CUSTO"};

TEST_F(IntegracaoTest, MultiCteOffClearsItsElevenColumnsOnShowAndOnClick) {
  admin(kValoresMultiCte);
  // With the flag stored as 0, the page opens with the six codes already null and its fields
  // disabled. With 1, the codes show and the fields are enabled.
  for (int ativa : {0, 1}) {
    SCOPED_TRACE(ativa);
    admin("UPDATE ZAVRO_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = " + std::to_string(ativa) +
          " WHERE CODIGO_EMPRESA = 1");
    open();
    edita(1, kMultiCte, [&](TF_ParametrosVendaDetalhe& e) {
      for (const char* coluna : kColunasGravadas)
        EXPECT_EQ(valor(e, coluna) == "<null>", ativa == 0) << coluna;
      EXPECT_EQ(e.get<ui::Edit>("dbeCategoriaCTe").enabled(), ativa == 1);
      EXPECT_EQ(e.get<ui::SpeedButton>("sbObjetoCustoMultiCteDistribuicaoFinanceira").enabled(), ativa == 1);
      auto& ativar = e.get<ui::CheckBox>("ckbAtivarIntegracaoMultiCTe");
      // Unticking empties all eleven columns in both passes.
      ASSERT_TRUE(ui::user::setChecked(ativar, false));
      for (const char* coluna : kColunasMultiCte) EXPECT_EQ(valor(e, coluna), "<null>") << coluna;
      EXPECT_FALSE(e.get<ui::Edit>("edtAPIIntegracaoMultiCTe").enabled());
      // Ticking again enables the fields but does not bring back the emptied values.
      ASSERT_TRUE(ui::user::setChecked(ativar, true));
      EXPECT_TRUE(e.get<ui::Edit>("edtAPIIntegracaoMultiCTe").enabled());
      EXPECT_EQ(valor(e, "MULTICTE_CATEGORIA"), "<null>");
    });
  }
}

TEST_F(IntegracaoTest, MultiCteCodesAreReadAndRefused) {
  // A case gives the edit, the typed text, the code column, the description column with its
  // expected value, the expected box text ("" for none), and whether the focus must stay. Category
  // 5 is accepted although its description marks it inactive.
  const struct {
    const char* edit;
    const char* texto;
    const char* coluna;
    const char* colunaDescricao;
    const char* descricao;
    const char* mensagem;
    bool focoFica;
  } casos[] = {
      {"dbeCategoriaCTe", "5", "MULTICTE_CATEGORIA", "DESCR_CATEGORIA_CTE", "COMPRA DE EMBALAGENS (INATIVA)",
       "", false},
      {"dbeCategoriaCTe", "99", "MULTICTE_CATEGORIA", "DESCR_CATEGORIA_CTE", "<null>",
       "Categoria CTe não encontrada, por favor, verifique", true},
      {"dbeCategoriaCTeComplementar", "99", "MULTICTE_COMP_CATEGORIA", "DESCR_CATEGORIA_CTE_COMPL", "<null>",
       "Categoria CTe Complementar não encontrada, por favor, verifique", true},
      {"edtAPIIntegracaoMultiCTe", "6", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE",
       "MULTI CT-E", "", false},
      // The API only reports: the focus moves on, the id stays.
      {"edtAPIIntegracaoMultiCTe", "99", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE",
       "<null>", "ATENÇÃO! API Integração não localizad. Por favor verifique.", false},
  };
  // Signs in once; each case runs in its own edita, whose discard restores the record for the
  // next.
  open();
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.texto);
    edita(1, kMultiCte, [&](TF_ParametrosVendaDetalhe& e) {
      // The code edits are enabled only while the integration is on.
      ASSERT_TRUE(ui::user::setChecked(e.get<ui::CheckBox>("ckbAtivarIntegracaoMultiCTe"), true));
      // digita reports whether the focus could leave, so it is the opposite of focoFica.
      EXPECT_EQ(digita(e, c.edit, c.texto), !c.focoFica);
      EXPECT_EQ(e.get<ui::Edit>(c.edit).focused(), c.focoFica);
      // The typed code stays in its column even when refused.
      EXPECT_EQ(valor(e, c.coluna), c.texto);
      EXPECT_EQ(valor(e, c.colunaDescricao), c.descricao);
      EXPECT_EQ(mensagem(), c.mensagem);
    });
  }
}

// When the rule fails while switching the integration off (here a column it clears
// refuses the change), the fields are enabled again before the error is shown.
TEST_F(IntegracaoTest, MultiCteRuleThatFailsLeavesTheFieldsEnabledAndShowsTheError) {
  // Stored codes and the flag on, so unticking has values to empty.
  admin(kValoresMultiCte);
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 1");
  open();
  edita(1, kMultiCte, [&](TF_ParametrosVendaDetalhe& e) {
    db::Field& categoria = e.lista().MainTable.fieldByName("MULTICTE_CATEGORIA");
    // A read-only category makes the clearing fail partway.
    categoria.setReadOnly(true);
    auto& ativar = e.get<ui::CheckBox>("ckbAtivarIntegracaoMultiCTe");
    // Not asserted, since the rule is expected to fail here.
    ui::user::setChecked(ativar, false);
    // Made writable again before the checks and before edita discards the record.
    categoria.setReadOnly(false);
    for (const char* nome : {"edtAPIIntegracaoMultiCTe", "btnAPIIntegracaoMultiCTe", "dbeCategoriaCTe",
                             "btnCategoriaCTe", "sbObjetoCustoMultiCteDistribuicaoFinanceira"})
      EXPECT_TRUE(e.get<ui::Control>(nome).enabled()) << nome;
    // Exactly one box, and it is an error.
    ASSERT_EQ(screen.messages().size(), 1u);
    EXPECT_EQ(screen.messages().front().message.icon, ui::MessageIcon::Error);
    EXPECT_EQ(mensagem(), "Field 'MULTICTE_CATEGORIA' cannot be modified");
    // The category keeps its stored 3.
    EXPECT_EQ(valor(e, "MULTICTE_CATEGORIA"), "3");
  });
}

// The API button puts the record into edit before its list opens, whatever is chosen;
// a chosen API is described at once.
TEST_F(IntegracaoTest, MultiCteApiButtonPutsTheRecordIntoEdit) {
  // Integration on, so the API button is enabled.
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 1");
  open();
  // An empty choice (the lookup answers null) and API 6.
  for (const char* escolha : {"", "6"}) {
    SCOPED_TRACE(escolha);
    // An empty text gives a null answer, as a lookup with nothing chosen would.
    respostaPesquisa = *escolha ? db::Variant(escolha) : db::Variant();
    edita(1, kMultiCte, [&](TF_ParametrosVendaDetalhe& e) {
      db::Query& row = e.lista().MainTable;
      // Brings the record back to browse, so the click's own switch to edit can be seen.
      row.cancel();  // nothing was changed: the record is only browsed
      ASSERT_FALSE(row.isEditing());
      ASSERT_TRUE(ui::user::click(e.get<ui::SpeedButton>("btnAPIIntegracaoMultiCTe")));
      ASSERT_EQ(pesquisas.size(), 1u);
      // The API lookup searches with the containing operator.
      EXPECT_EQ(pesquisas.front().operador, static_cast<int>(kit::Operador::Contendo));
      // Edit state in both passes, even when nothing was chosen.
      EXPECT_EQ(row.state(), db::DatasetState::Edit);
      EXPECT_TRUE(e.get<ui::Edit>("edtAPIIntegracaoMultiCTe").focused());
      EXPECT_EQ(valor(e, "DESC_INTEGRACAO_API_MULTI_CTE"), *escolha ? "MULTI CT-E" : "<null>");
    });
    // The recorder is reset for the next pass.
    pesquisas.clear();
  }
}

// "&Grava" with the integration on and a category missing lands on that category.
TEST_F(IntegracaoTest, SaveWithoutCategoryFocusesTheMissingOne) {
  // Each case leaves one category empty and names the edit that must end up with the focus.
  const struct {
    const char* categoria;
    const char* complementar;
    const char* foco;
  } casos[] = {{"", "4", "dbeCategoriaCTe"}, {"1", "", "dbeCategoriaCTeComplementar"}};
  open();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.foco);
    // edita shows an unrelated sheet, so landing on the Multi CT-e page can only come from the
    // save.
    edita(1, {"TabSheet2"}, [&](TF_ParametrosVendaDetalhe& e) {
      db::Query& row = e.lista().MainTable;
      // Columns are set directly, so the checkbox's clearing rule does not run and the codes stay.
      row.fieldByName("ATIVAR_INTEGRACAO_MULTI_CTE").setValue(db::Variant(1.0));
      for (auto [coluna, v] :
           {std::pair{"MULTICTE_CATEGORIA", c.categoria}, {"MULTICTE_COMP_CATEGORIA", c.complementar}})
        row.fieldByName(coluna).setValue(*v ? db::Variant(v) : db::Variant{});
      grava(e);
      EXPECT_EQ(mensagem(),
                "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos "
                "\"Categoria "
                "CTe\" e \"Categoria CTe Complementar\".");
      // The save brings forward both the outer tab and the inner Multi CT-e page.
      EXPECT_EQ(e.PageControl1.activePage(), &e.sheet("tabRoteirizacao"));
      EXPECT_EQ(e.pageControl("PageControl8").activePage(), &e.sheet("tabMultiCTe"));
      EXPECT_TRUE(e.get<ui::Edit>(c.foco).focused());
    });
  }
}

}  // namespace
}  // namespace zavro::parametros
