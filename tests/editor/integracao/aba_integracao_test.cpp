// The integration tab's routing, monitoring and JCOM pages driven on the headless
// editor, over the demo group, as the user GERENTE of company 1 (monitoring layout
// "R", routing layout 1).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/aba_fixture.h"
#include "parametros/editor/abas/integracao.h"
#include "platform/ui/buttons.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

// The five monitoring sheets, in the order visiveis reports them; the page strings of
// kVisibilidades follow this order.
constexpr const char* kPaginasMonitoramento[] = {"tbsRavex", "tbsPathFind", "tbsTrafegus", "tbsRavex2",
                                                 "tbsApisul"};
// The route-planning panels compared; pnlRotaPedido is checked on its own, since it is always
// shown.
constexpr const char* kPaineis[] = {"pnlApiRavex",
                                    "pnlExportacao",
                                    "pnlWebservice",
                                    "pnlDespesaPedagio",
                                    "pnlAtualizaCoordenadasCliente",
                                    "pnlRoteirizacaoCrossdocking"};
// The import path's label, edit and button, expected all shown or all hidden.
constexpr const char* kCaminhoImportacao[] = {"lblCaminhoArqivoImportacao", "edtCaminhoArquivoImportacao",
                                              "btnCaminhoArquivoImportacao"};

class AbaIntegracaoTest : public testing::AbaFixture {
 protected:
  // The recorder is set after abre, on the editor that abre has opened.
  void abreComPesquisa() {
    abre();
    editor->kit.pesquisa = [this](const kit::PedidoPesquisa& pedido) {
      pesquisas.push_back(pedido);
      return respostaPesquisa;
    };
  }
  // The routine under test is called through this tab object.
  AbaIntegracao& aba() { return *editor->aba<AbaIntegracao>(); }
  // The names of the controls of `nomes` that are visible (tabs: whose tab is shown).
  template <std::size_t N>
  std::string visiveis(const char* const (&nomes)[N]) {
    // Sheets count by their tab being shown, other controls by their visibility. Names are joined
    // with "|" in array order, "" when none: for example, Ravex and Apisul shown give
    // "tbsRavex|tbsApisul".
    std::string lista;
    for (const char* nome : nomes) {
      auto* pagina = editor->find<ui::TabSheet>(nome);
      const bool visivel = pagina ? pagina->tabVisible() : control<ui::Control>(nome).visible();
      if (visivel) lista += (lista.empty() ? "" : "|") + std::string(nome);
    }
    return lista;
  }
  // Monitoring layout ("" : empty) and routing key (0 : empty), then the routine.
  void aplica(const char* layout, int chave) {
    // The layout goes straight into the record in edition. The key goes into the routing combo,
    // and the close-up handler then runs the routine, as a user's choice would end.
    db::Dataset& registro = editor->kit.registroEmEdicao();
    if (*layout)
      registro.fieldByName("LAYOUT_INTEGRACAO").setValue(db::Variant(layout));
    else
      registro.fieldByName("LAYOUT_INTEGRACAO").clear();
    // A zero key sends a null, which empties the combo.
    control<ui::LookupComboBox>("cbxLayoutIntegracao")
        .setKeyValue(chave ? db::Variant(static_cast<double>(chave)) : db::Variant());
    aba().cbxLayoutIntegracaoCloseUp();
  }

  // Lookups recorded by the editor opened with abreComPesquisa, answered with respostaPesquisa.
  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
};

// ---- the visibility routine

struct Visibilidade {
  // Each row applies a first layout and key, then a second, and checks only what holds after the
  // second run. The first run fixes what the second may leave in place.
  const char* layoutAntes;
  int chaveAntes;
  const char* layout;
  int chave;
  const char* paginas;  // monitoring pages whose tab is shown
  const char* paineis;  // route-planning panels shown (pnlRotaPedido always is)
  bool importacao;      // the import path's label, edit and button
};

// The expected strings follow the order of kPaginasMonitoramento and kPaineis.
const Visibilidade kVisibilidades[] = {
    {"R", 1, "R", 2, "tbsRavex", "pnlExportacao|pnlWebservice", false},
    {"R", 2, "R", 1, "tbsRavex", "pnlExportacao", true},
    // Another monitoring layout leaves the import path as the last "R" run left it.
    {"R", 2, "P", 2, "tbsPathFind", "pnlExportacao|pnlWebservice", false},
    {"R", 2, "P", 1, "tbsPathFind", "pnlExportacao", false},
    {"R", 1, "T", 3, "tbsTrafegus", "pnlExportacao|pnlDespesaPedagio|pnlAtualizaCoordenadasCliente", true},
    {"P", 1, "X", 4, "tbsRavex2", "pnlApiRavex", true},
    {"X", 1, "A", 5, "tbsApisul", "pnlExportacao|pnlRoteirizacaoCrossdocking", true},
    // An empty or unknown monitoring layout keeps the pages of the last run.
    {"P", 3, "", 3, "tbsPathFind", "pnlExportacao|pnlDespesaPedagio|pnlAtualizaCoordenadasCliente", true},
    {"T", 4, "Z", 4, "tbsTrafegus", "pnlApiRavex", true},
    // An empty routing key: only the order panel and the file paths.
    {"R", 4, "R", 0, "tbsRavex", "pnlExportacao", false},
    {"A", 2, "", 0, "tbsApisul", "pnlExportacao", true},
};

TEST_F(AbaIntegracaoTest, TheVisibilityRoutineFollowsLayoutAndKeyAndKeepsWhatItDoesNotDecide) {
  abre();
  for (const Visibilidade& v : kVisibilidades) {
    SCOPED_TRACE(std::string(v.layoutAntes) + "/" + std::to_string(v.chaveAntes) + " -> '" + v.layout + "'/" +
                 std::to_string(v.chave));
    // run shows the listed sheets, outermost first, and then runs the lambda.
    run({"tabRoteirizacao", "TabSheet1"}, [&] {
      // The first run sets a known state, so each row shows what the second run changes and what
      // it keeps.
      aplica(v.layoutAntes, v.chaveAntes);
      aplica(v.layout, v.chave);
      EXPECT_EQ(visiveis(kPaginasMonitoramento), v.paginas);
      EXPECT_EQ(visiveis(kPaineis), v.paineis);
      EXPECT_TRUE(control<ui::Panel>("pnlRotaPedido").visible());
      // The row panel holding the path stays visible even when its three parts are hidden.
      EXPECT_TRUE(control<ui::Panel>("pnlCaminhoImportacao").visible()) << "the row stays, empty or not";
      EXPECT_EQ(visiveis(kCaminhoImportacao),
                v.importacao
                    ? "lblCaminhoArqivoImportacao|edtCaminhoArquivoImportacao|btnCaminhoArquivoImportacao"
                    : "");
    });
  }
}

TEST_F(AbaIntegracaoTest,
       ARecordWithoutMonitoringLayoutShowsAllFivePagesAndTheKeyOfTheRecordDecidesThePanels) {
  // No monitoring layout and routing key 2 in the stored record.
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = NULL, LAYOUT_EXPORTACAO_DADOS = 2 "
      "WHERE CODIGO_EMPRESA = 1");
  abre();
  run({"tabRoteirizacao", "TabSheet4"}, [&] {
    // With the layout null from the start, all five tabs are shown. Running the routine with an
    // empty layout, by contrast, keeps the last run's pages.
    EXPECT_EQ(visiveis(kPaginasMonitoramento), "tbsRavex|tbsPathFind|tbsTrafegus|tbsRavex2|tbsApisul");
    // Key 2 gives the export and web-service panels, as in the first table row.
    EXPECT_EQ(visiveis(kPaineis), "pnlExportacao|pnlWebservice");
  });
}

TEST_F(AbaIntegracaoTest, TheCombosTheMonitoringPageAndTheFreightModeRunTheRoutine) {
  abre();
  run({"tabRoteirizacao", "TabSheet1"}, [&] {
    // Chosen by display text: Ravex 2.0 shows only the API panel, as key 4 does in the table.
    ASSERT_TRUE(ui::user::choose(control<ui::LookupComboBox>("cbxLayoutIntegracao"), "Ravex 2.0"));
    EXPECT_EQ(visiveis(kPaineis), "pnlApiRavex");
    // Roadnet gives the panels of key 5.
    ASSERT_TRUE(ui::user::choose(control<ui::LookupComboBox>("cbxLayoutIntegracao"), "Roadnet"));
    EXPECT_EQ(visiveis(kPaineis), "pnlExportacao|pnlRoteirizacaoCrossdocking");

    // The monitoring sheet must be showing before its combo can be chosen.
    editor->pageControl("PageControl8").setActivePage(&editor->sheet("TabSheet4"));
    ASSERT_TRUE(ui::user::choose(control<ui::LookupComboBox>("cmbLayoutIntegracao"), "PATHFIND"));
    EXPECT_EQ(visiveis(kPaginasMonitoramento), "tbsPathFind");
    // Choosing PATHFIND stores "P".
    EXPECT_EQ(editor->lista().MainTable.fieldByName("LAYOUT_INTEGRACAO").asString(), "P");

    // The monitoring page being shown runs it.
    editor->pageControl("PageControl8").setActivePage(&editor->sheet("TabSheet1"));
    // Set while another sheet shows, so only showing the monitoring sheet can run the routine
    // afterwards.
    editor->kit.registroEmEdicao().fieldByName("LAYOUT_INTEGRACAO").setValue(db::Variant("A"));
    editor->pageControl("PageControl8").setActivePage(&editor->sheet("TabSheet4"));
    EXPECT_EQ(visiveis(kPaginasMonitoramento), "tbsApisul");

    // So does the invoicing tab's freight mode.
    editor->kit.registroEmEdicao().fieldByName("LAYOUT_INTEGRACAO").setValue(db::Variant("T"));
    // Brings the invoicing tab and its freight sheets forward, each through its parent page
    // control, so the freight combo can be used.
    for (const char* pagina : {"TabSheet5", "tbFrete", "tbFreteGeral"}) {
      ui::TabSheet& folha = editor->sheet(pagina);
      dynamic_cast<ui::PageControl*>(folha.parent())->setActivePage(&folha);
    }
    auto& modalidade = control<ui::LookupComboBox>("dblkModalidadeFrete");
    ASSERT_FALSE(modalidade.listItems().empty());
    // After the freight choice, layout T leaves only the Trafegus tab shown.
    ASSERT_TRUE(ui::user::choose(modalidade, modalidade.listItems().back()));
    EXPECT_EQ(visiveis(kPaginasMonitoramento), "tbsTrafegus");
  });
}

TEST_F(AbaIntegracaoTest, TheListsOfTheThreeCombosInTheirOrder) {
  abre();
  run({"tabRoteirizacao", "TabSheet4"}, [&] {
    const std::vector<std::string> roteirizacao{"Roteirizador", "Roteirizador Visilog", "Pathfind",
                                                "Ravex 2.0", "Roadnet"};
    EXPECT_EQ(control<ui::LookupComboBox>("cbxLayoutIntegracao").listItems(), roteirizacao);
    const std::vector<std::string> tipos{"Distribuição", "Distribuição com gerenciamento de risco",
                                         "Transfência", "Transferência com gerenciamento de risco",
                                         "Apenas gerenciamento de risco"};
    EXPECT_EQ(control<ui::LookupComboBox>("cmbDistribuicao").listItems(), tipos);
    // Sorted, because this combo's order is not compared.
    auto monitoramento = control<ui::LookupComboBox>("cmbLayoutIntegracao").listItems();
    std::sort(monitoramento.begin(), monitoramento.end());
    EXPECT_EQ(monitoramento,
              (std::vector<std::string>{"Apisul", "PATHFIND", "RAVEX 1.0", "Ravex 2.0", "TRAFEGUS"}));
    // The stored distribution type shows as the second entry of the list.
    EXPECT_EQ(control<ui::LookupComboBox>("cmbDistribuicao").listText(),
              "Distribuição com gerenciamento de risco");
  });
}

TEST_F(AbaIntegracaoTest, ANewRecordStartsWithTheFirstRoutingLayout) {
  abre();
  bool ran = false;
  // Runs when the new record's form is shown modally; the checks sit inside because the form is
  // closed there.
  screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
    ran = true;
    EXPECT_EQ(valor("LAYOUT_EXPORTACAO_DADOS"), "1");
    EXPECT_EQ(control<ui::LookupComboBox>("cbxLayoutIntegracao").listText(), "Roteirizador");
    EXPECT_EQ(visiveis(kPaineis), "pnlExportacao");
    // No answers the closing form's save question, so nothing is written.
    screen.queueAnswer(ui::MessageAnswer::No);
    form.close();
  });
  editor->NovoRegistro(lista->MainTable);
  EXPECT_TRUE(ran);
  // Drops any answer the close left unused.
  screen.clearAnswers();
}

// ---- keys

struct Tecla {
  char32_t tecla;
  // The key as the handler leaves it.
  char32_t resta;  // 0: discarded
};

// Digits and the control codes 3, 8, 22 and 24 survive; letters, space, minus, comma and the codes
// 13, 27 and 1 are zeroed.
const Tecla kTeclasPgr[] = {
    {U'0', U'0'}, {U'7', U'7'}, {U'9', U'9'}, {3, 3},    {8, 8},  {22, 22}, {24, 24}, {U'a', 0},
    {U'Z', 0},    {U' ', 0},    {U'-', 0},    {U',', 0}, {13, 0}, {27, 0},  {1, 0},
};

TEST_F(AbaIntegracaoTest, ThePgrCodeTakesDigitsAndTheClipboardAndBackspaceKeysOnly) {
  // Layout T, so the Trafegus sheet holding the edit is shown.
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T' WHERE CODIGO_EMPRESA = 1");
  abre();
  auto& pgr = control<ui::Edit>("dbCodigoPGR_Padrao");
  for (const Tecla& t : kTeclasPgr) {
    char32_t tecla = t.tecla;
    // The handler gets the key by reference and sets it to 0 to discard it.
    pgr.onKeyPress(pgr, tecla);
    EXPECT_EQ(tecla, t.resta) << static_cast<int>(t.tecla);
  }
  run({"tabRoteirizacao", "TabSheet4", "tbsTrafegus"}, [&] {
    // Typed text goes through the same filter: "12ab-3" keeps "123".
    ASSERT_TRUE(ui::user::typeText(pgr, "12ab-3"));
    EXPECT_EQ(pgr.text(), "123");
    // Leaving the edit writes its text to the column.
    ASSERT_TRUE(ui::user::leave(*editor));
    EXPECT_EQ(valor("CODIGO_PGR_PADRAO"), "123");
  });
}

TEST_F(AbaIntegracaoTest, AnyKeyInTheXmlPathOpensTheFolderChooserOnlyWhileEditing) {
  // The padded value shows that the chooser starts at the trimmed folder.
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET CAMINHO_EXPORTACAO_XML = '  /tmp  ' WHERE CODIGO_EMPRESA = 1");
  abre();
  run({"tabRoteirizacao", "TabSheet4", "tbsRavex"}, [&] {
    auto& caminho = control<ui::Edit>("edtCaminhoExportacao");
    // An empty answer cancels the chooser.
    screen.queueFolder(std::nullopt);
    // Any ordinary key, here A, opens the chooser.
    ASSERT_TRUE(ui::user::pressKey(caminho, ui::ShortCut{'A', ui::ShiftNone}));
    ASSERT_EQ(screen.folderRequests().size(), 1u);
    EXPECT_EQ(screen.folderRequests().back().startFolder, "/tmp");
    EXPECT_TRUE(screen.folderRequests().back().allowCreate);
    EXPECT_EQ(valor("CAMINHO_EXPORTACAO_XML"), "  /tmp  ") << "a cancelled chooser changes nothing";
    // Tab only moves on.
    ASSERT_TRUE(ui::user::pressKey(caminho, ui::ShortCut{ui::vk::Tab, ui::ShiftNone}));
    EXPECT_EQ(screen.folderRequests().size(), 1u);
  });
}

// ---- code fields

struct ApiDigitada {
  const char* pagina;
  const char* edit;
  const char* texto;
  const char* coluna;
  const char* colunaDescricao;
  const char* descricao;
};

// A row gives the sheet holding the edit, the typed id and the expected description. The first two
// rows both write ID_API_RAVEX, and the last two show an unknown id and an empty one.
const ApiDigitada kApis[] = {
    {"TabSheet1", "dbIdApiRav2", "7", "ID_API_RAVEX", "DSC_API_RAVEX", "RAVEX 2.0"},
    {"tbsRavex2", "dbApiIntegracaoRavex2", "3", "ID_API_RAVEX", "DSC_API_RAVEX", "ROTEIRIZADOR PATHFIND"},
    {"tbsPathFind", "dbAPI_IntegracaoPathFind", "4", "ID_API_CARGA_PATHFIND", "DSC_API_CARGA_PATHFIND",
     "GERENCIADORA DE RISCO TRAFEGUS"},
    {"tbsTrafegus", "dbAPI_IntegracaoTrafegus", "5", "ID_API_CARGA_TRAFEGUS", "DSC_API_CARGA_TRAFEGUS",
     "APISUL"},
    {"tbsApisul", "dbApiIntegracaoApisul", "6", "ID_API_APISUL", "DSC_API_APISUL", "MULTI CT-E"},
    // An unknown id empties the name without a message; an empty one leaves it alone.
    {"tbsApisul", "dbApiIntegracaoApisul", "99", "ID_API_APISUL", "DSC_API_APISUL", "<null>"},
    {"tbsPathFind", "dbAPI_IntegracaoPathFind", "", "ID_API_CARGA_PATHFIND", "DSC_API_CARGA_PATHFIND",
     "ROTEIRIZADOR PATHFIND"},
};

TEST_F(AbaIntegracaoTest, ApiExitsWriteTheNameOfTheirOwnApiWithoutAMessage) {
  // Trafegus API id 4 is stored, so its name starts as id 4's. With no monitoring layout, every
  // monitoring tab is shown.
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = NULL, LAYOUT_EXPORTACAO_DADOS = 4, "
      "ID_API_CARGA_TRAFEGUS = 4 WHERE CODIGO_EMPRESA = 1");
  abre();
  for (const ApiDigitada& a : kApis) {
    SCOPED_TRACE(std::string(a.edit) + " <- '" + a.texto + "'");
    screen.clearMessages();
    // The routing sheet sits directly under the integration tab; the monitoring sheets sit under
    // TabSheet4.
    const bool rota = std::string(a.pagina) == "TabSheet1";
    run(rota ? std::vector<std::string>{"tabRoteirizacao", a.pagina}
             : std::vector<std::string>{"tabRoteirizacao", "TabSheet4", a.pagina},
        [&] {
          ASSERT_TRUE(ui::user::typeText(control<ui::Edit>(a.edit), a.texto));
          ASSERT_TRUE(ui::user::leave(*editor));
          EXPECT_EQ(valor(a.colunaDescricao), a.descricao);
          // Every row except the Trafegus one must leave the Trafegus name as id 4's.
          EXPECT_EQ(valor("DSC_API_CARGA_TRAFEGUS"), std::string(a.edit) == "dbAPI_IntegracaoTrafegus"
                                                         ? "APISUL"
                                                         : "GERENCIADORA DE RISCO TRAFEGUS")
              << "the Trafegus name belongs to the Trafegus API";
        });
    // The only box allowed is the save question; unknown ids raise none.
    for (const auto& m : screen.messages())
      EXPECT_EQ(m.message.text, "Dados alterados. Deseja gravar o registro?");
  }
}

TEST_F(AbaIntegracaoTest, BothRavexLabelsShowTheRavexApiAndTheTrafegusLabelItsOwn) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET ID_API_RAVEX = 7, ID_API_CARGA_TRAFEGUS = 4 WHERE CODIGO_EMPRESA = 1");
  abre();
  run({"tabRoteirizacao", "TabSheet1"}, [&] {
    // Both Ravex labels read the Ravex API's name; DBText52 reads the Trafegus one.
    EXPECT_EQ(control<ui::Label>("DBText71").caption(), "RAVEX 2.0");
    EXPECT_EQ(control<ui::Label>("DBText70").caption(), "RAVEX 2.0");
    EXPECT_EQ(control<ui::Label>("DBText52").caption(), "GERENCIADORA DE RISCO TRAFEGUS");
  });
}

TEST_F(AbaIntegracaoTest, TheLookupsOfferTheApisAndTheCreditExpenseTypes) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = NULL, LAYOUT_EXPORTACAO_DADOS = 3 "
      "WHERE CODIGO_EMPRESA = 1");
  abreComPesquisa();
  run({"tabRoteirizacao", "TabSheet4", "tbsApisul"}, [&] {
    respostaPesquisa = db::Variant(5.0);
    // F3 on this edit opens no lookup; only the button does.
    ASSERT_TRUE(ui::user::pressKey(control<ui::Edit>("dbApiIntegracaoApisul"), ui::ShortCut{ui::vk::F3, 0}));
    EXPECT_TRUE(pesquisas.empty()) << "this edit has no F3";
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("btAPI_IntegracaoApisul")));
    ASSERT_EQ(pesquisas.size(), 1u);
    // Compared whole, the double space before ORDER BY included.
    EXPECT_EQ(
        pesquisas[0].sql,
        "SELECT ID_INTEGRACAO_API \"Código\", NOME \"Nome\" FROM ZAVRO_MAT.INTEGRACAO_API  ORDER BY NOME ");
    // Operator 1 here, 2 for the expense lookup below.
    EXPECT_EQ(pesquisas[0].operador, 1);
    EXPECT_EQ(valor("DSC_API_APISUL"), "APISUL");

    editor->pageControl("PageControl8").setActivePage(&editor->sheet("TabSheet1"));
    // Answers with 102, the code the expense table below accepts.
    respostaPesquisa = db::Variant(102.0);
    ASSERT_TRUE(ui::user::pressKey(control<ui::Edit>("edtDespesaPedagio"), ui::ShortCut{ui::vk::F3, 0}));
    ASSERT_EQ(pesquisas.size(), 2u);
    EXPECT_NE(pesquisas[1].sql.find("WHERE tipo_despesa = 'C'"), std::string::npos);
    EXPECT_EQ(pesquisas[1].operador, 2);
    EXPECT_EQ(valor("DESCRICAO_DESPESA_PEDAGIO"), "PEDÁGIO");
    // The stored key is the expense's 3, not the typed 102.
    EXPECT_EQ(valor("ID_TIPO_DESPESA_PEDAGIO"), "3");
  });
}

struct Despesa {
  const char* texto;
  const char* descricao;
  const char* chave;
  const char* mensagem;  // "" accepted
};

// 200 exists but is not a credit type, 999 is unknown, and an empty text clears both columns
// without a box.
const Despesa kDespesas[] = {
    {"102", "PEDÁGIO", "3", ""},
    {"200", "<null>", "<null>", "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."},
    {"999", "<null>", "<null>", "Tipo Despesa inválido ou não cadastrado."},
    {"", "<null>", "<null>", ""},
};

TEST_F(AbaIntegracaoTest, TheTollExpenseTakesOnlyACreditTypeAndStoresItsKey) {
  // Key 1 is stored beforehand, so the empty text's clearing shows.
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3, ID_TIPO_DESPESA_PEDAGIO = 1 "
      "WHERE CODIGO_EMPRESA = 1");
  abre();
  for (const Despesa& d : kDespesas) {
    SCOPED_TRACE(std::string("edtDespesaPedagio <- '") + d.texto + "'");
    screen.clearMessages();
    run({"tabRoteirizacao", "TabSheet1"}, [&] {
      auto& edit = control<ui::Edit>("edtDespesaPedagio");
      ASSERT_TRUE(ui::user::typeText(edit, d.texto));
      // A refusal keeps the focus and leaves both columns null.
      const bool recusa = *d.mensagem != '\0';
      EXPECT_EQ(ui::user::leave(*editor), !recusa);
      EXPECT_EQ(edit.focused(), recusa);
      EXPECT_EQ(valor("DESCRICAO_DESPESA_PEDAGIO"), d.descricao);
      EXPECT_EQ(valor("ID_TIPO_DESPESA_PEDAGIO"), d.chave);
      if (recusa) {
        ASSERT_FALSE(screen.messages().empty());
        EXPECT_EQ(screen.messages().front().message.text, d.mensagem);
        EXPECT_EQ(screen.messages().front().message.icon, ui::MessageIcon::Warning);
        // Empties the edit so the focus can leave when run ends.
        ASSERT_TRUE(ui::user::typeText(edit, ""));
      }
    });
  }
}

// ---- free entry and secrets

TEST_F(AbaIntegracaoTest, PasswordsAreMaskedAndFreeEntriesHoldWhatTheirColumnHolds) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET SENHA_WS_VISILOG = 'segredo', WEB_SERVICE_SENHA = 'abc' "
      "WHERE CODIGO_EMPRESA = 1");
  abre();
  run({"tabRoteirizacao", "TabSheet4", "tbsRavex"}, [&] {
    // Seven stored characters show as seven asterisks, three as three.
    EXPECT_EQ(control<ui::Edit>("DBEdit34").displayText(), "*******");
    EXPECT_EQ(control<ui::Edit>("edtSenha").displayText(), "***");
    const std::pair<const char*, int> tamanhos[] = {{"edtHost", 255},
                                                    {"edtUrl", 255},
                                                    {"edtUsuario", 255},
                                                    {"edtSenha", 255},
                                                    {"DBEdit6", 100},
                                                    {"DBEdit34", 100},
                                                    {"DBEdit2", 40},
                                                    {"DBE_IdEmbacadorRavex", 40},
                                                    {"edtCodigoCancelamento", 10},
                                                    {"dbCodigoPGR_Padrao", 20}};
    // The edits' length limits, checked one by one.
    for (const auto& [nome, tamanho] : tamanhos)
      EXPECT_EQ(control<ui::Edit>(nome).maxLength(), tamanho) << nome;
    auto& codigo = control<ui::Edit>("edtCodigoCancelamento");
    // Fourteen letters are cut to the limit of 10.
    ASSERT_TRUE(ui::user::typeText(codigo, "ABCDEFGHIJKLMN"));
    EXPECT_EQ(codigo.text(), "ABCDEFGHIJ");
  });
}

TEST_F(AbaIntegracaoTest, TheJcomPageStoresItsChoices) {
  abre();
  run({"tabRoteirizacao", "tbsJCOM"}, [&] {
    // The radio choice is stored as "P" and the ticked box as "1".
    ASSERT_TRUE(ui::user::choose(control<ui::RadioGroup>("rgIntegracaoClienteJCOM"),
                                 "Gerar Pré-Cadastro de Cliente"));
    ASSERT_TRUE(ui::user::setChecked(control<ui::Control>("cbxAtualizaStatus"), true));
    EXPECT_EQ(valor("INTEGRACAO_CLIENTE_JCOM"), "P");
    EXPECT_EQ(valor("ATUALIZA_STATUS_PEDIDO_JCOM"), "1");
  });
}

}  // namespace
}  // namespace zavro::parametros
