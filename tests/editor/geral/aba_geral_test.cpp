// The general parameters tab driven on the headless editor, over the demo group,
// as the user GERENTE of company 1.

#include <gtest/gtest.h>

#include <algorithm>

#include "parametros/editor/abas/geral.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/interaction.h"
#include "platform/ui/labels.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;

// Each test gets the list form positioned on company 1's record, a detail editor built over that
// list, the editor's general tab, and a stubbed lookup. The stub records every lookup request and
// answers with respostaPesquisa. A test that never sets respostaPesquisa gets the default Variant,
// which CancelledUserLookupAddsNothing treats as a cancelled lookup.
class AbaGeralTest : public testing::ParametrosTest {
 protected:
  // The order matters: the session is connected before any form is made, and the list must be
  // shown and positioned before the editor is built from it. An ASSERT failure in SetUp stops the
  // test before any body runs.
  void SetUp() override {
    ParametrosTest::SetUp();
    connect("GERENTE", "1");
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
    // The editor is created from the list, so it edits the list's current record. The field helper
    // reads values back from that same table.
    editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
    tab = editor->aba<AbaGeral>();
    // The editor's lookup hook is replaced after the editor is built. No dialog appears, and tests
    // can check each request's SQL, search column, operator and parameters afterwards.
    editor->kit.pesquisa = [this](const kit::PedidoPesquisa& pedido) {
      pesquisas.push_back(pedido);
      return respostaPesquisa;
    };
  }
  // Teardown runs in reverse order of setup. The tab pointer, which belongs to the editor, is
  // cleared first, and the editor is released before the list it was built over.
  void TearDown() override {
    tab = nullptr;
    editor.reset();
    lista.reset();
    ParametrosTest::TearDown();
  }
  // Opens the record of company 1 for change and runs `drive` in the modal run;
  // the editor is then closed discarding the record's changes.
  void run(std::function<void()> drive) {
    bool ran = false;
    // AlteraRegistro shows the editor modally, so `drive` runs inside the modal loop through this
    // handler, which is keyed by the form's class name. `ran` then proves the modal form actually
    // opened.
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
      ran = true;
      drive();
      // Queued before closing so that, if the close asks whether to save, the answer is No and the
      // record's pending changes are dropped.
      screen.queueAnswer(MessageAnswer::No);
      form.close();
    });
    editor->AlteraRegistro(lista->MainTable);
    EXPECT_TRUE(ran);
    screen.clearAnswers();  // the closing question is asked only when something changed
  }
  // Makes the permissions sheet the active page of PGC_Bottom; the permission tests call this
  // before clicking any permission button.
  void mostraPermissoes() {
    editor->pageControl("PGC_Bottom").setActivePage(&editor->sheet("TBS_Permissoes"));
  }
  // Reads the list's main table, which is the record the editor edits. A value typed or chosen in
  // the editor shows up here before anything is saved.
  db::Field& field(const std::string& name) { return lista->MainTable.fieldByName(name); }
  template <class T>
  T& control(const std::string& name) {
    return editor->get<T>(name);
  }
  // Uses a separate admin session, so it sees only what reached the database, not the editor's
  // pending edits. It returns "<null>" for a null first column and "<no row>" when the query
  // returns nothing.
  std::string stored(const std::string& sql) {
    auto s = database->adminSession();
    auto st = s->prepare(sql);
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }
  // Walks the child list's query from its first row to the end, collecting USUARIO in query order.
  // This leaves the query's cursor at eof.
  std::vector<std::string> usuarios(const kit::ListaFilha& l) {
    std::vector<std::string> names;
    for (l.consulta->first(); !l.consulta->eof(); l.consulta->next())
      names.push_back(l.consulta->fieldByName("USUARIO").asString());
    return names;
  }

  ui::FormPtr<TF_ParametrosVenda> lista;
  ui::FormPtr<TF_ParametrosVendaDetalhe> editor;
  AbaGeral* tab = nullptr;  // the editor's own
  // One entry per lookup the editor asked for, in call order. The entries persist across run()
  // calls within a test.
  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
};

// One data-aware check box: its control name, its caption, the record column it stores into, and
// the sheet it sits on.
struct Bound {
  const char* name;
  const char* caption;  // "" where the control has none
  const char* column;
  const char* sheet;
};

// Eleven boxes sit on TabSheet2 and two on TBS_PreCad. DBCHK_LimitarDias has an empty caption
// because its text is carried by the separate label LBL_DBCHK_LimitarDias.
const Bound kChecks[] = {
    {"DBCheckBox5", "Disponibilizar Pedidos de Troca no Romaneio", "PEDIDO_TROCA_ROMANEIO", "TabSheet2"},
    {"DBCheckBox7", "Verifica Peso Mínimo na Expedição", "UTILIZA_PESO_MINIMO", "TabSheet2"},
    {"AdrockDBCheckBox1", "Utiliza Custo da Tabela de Preço", "UTILIZA_CUSTO_TABELA", "TabSheet2"},
    {"AdrockDBCheckBox4", "Exibir Observações do Cliente na Digitação do Pedido",
     "EXIBE_OBS_DO_CLIENTE_PEDIDO", "TabSheet2"},
    {"DBCheckBox33", "Imprime Desconto/Abatimento nos Boletos Bancários", "DESCONTO_ABATIMENTO_BOLETO",
     "TabSheet2"},
    {"DBCheckBox35", "Atualizar Preço da Tabela", "ATUALIZA_PRECO_MARGEM_COMISSAO", "TabSheet2"},
    {"DBCheckBox39", "Bloqueia Tabela de Preço na Alteração", "BLOQUEIO_TABELA_PRECO", "TabSheet2"},
    {"DBCHK_UtilizaContaCorrente", "Utiliza Conta Corrente de Acordo Comercial",
     "UTILIZA_CONTA_CORRENTE_ACORDO", "TabSheet2"},
    {"DBCheckBox1", "Obrigatório informar Horário Recebimento nas Preferências do Cliente",
     "OBRIGA_INF_HORARIO_RECEBIMENTO", "TabSheet2"},
    {"chkControleLogsEtiquetas", "Ativar Controle de Log de Leitura de Etiquetas",
     "ATIVA_CONTROLE_LOG_ETIQUETA", "TabSheet2"},
    {"DBCHK_LimitarDias", "", "LIMITA_DATA_ROMANEIO", "TabSheet2"},
    {"chkInformacoesObrigatoriasPrecadastro",
     "Informações Comerciais Obrigatórias no Pré Cadastro de Cliente", "OBRIG_INF_ADIC_PRE_CADASTRO",
     "TBS_PreCad"},
    {"CHK_EmailObrigatorio", "Cadastro do e-mail de Faturamento Obrigatório", "OBRIGA_EMAIL_PRECADASTRO",
     "TBS_PreCad"},
};

// Edit, caption label, code column, description label, description column, sheet.
struct Codigo {
  const char* edit;
  // The speed button that opens this code's lookup; its existence is checked with find.
  const char* button;
  // Compared exactly, trailing space included, against the label named "LBL_" followed by the
  // edit's name.
  const char* caption;
  const char* column;
  const char* label;
  const char* description;
  const char* sheet;
};

// The first three codes live on TabSheet2, the last three on TBS_Transferencia. The two transport
// entries differ in caption only by the trailing space.
const Codigo kCodigos[] = {
    {"DBEdit5", "SpeedButton1", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", "DBText3",
     "RAZAO_SOCIAL_TRANSPORTADORA", "TabSheet2"},
    {"DBEdit9", "b_almoxarifado", "Almoxarifado Padrão Venda", "ALMOXARIFADO_PADRAO", "DBText5",
     "DESCRICAO_ALMOXARIFADO", "TabSheet2"},
    {"DBEdit46", "SpeedButton24", "Tabela de Preço do Estoque", "NUMERO_TABELA", "DBText28",
     "DESC_TABELA_PRECO", "TabSheet2"},
    {"DBEdit16", "SpeedButton11", "Transportadora ", "TRANSPORTADORA_TRANSFERENCIA", "DBText1",
     "DESC_TRANSPORTADORA_TRANSF", "TBS_Transferencia"},
    {"DBEdit10", "b_CategoriaEntrada", "Categoria Entrada", "CATEGORIA_ENTRADA", "DBText12",
     "DESCRICAO_CATEGORIA_ENTRADA", "TBS_Transferencia"},
    {"DBEdit57", "SpeedButton27", "Categoria Saída", "CATEGORIA_TRANSFERENCIA", "DBText32",
     "DESC_CATEGORIA_TRANSF", "TBS_Transferencia"},
};

// This test checks only structure, without opening the editor modally. It covers the bound
// columns, the captions held either on the control or on its LBL_ label, the parent sheets, the
// radio group item/value pairs, and the single-column user grids of both permission lists.
TEST_F(AbaGeralTest, ControlsCarryTheirCaptionsAndColumns) {
  for (const Bound& b : kChecks) {
    SCOPED_TRACE(b.name);
    auto& box = control<ui::CheckBox>(b.name);
    EXPECT_EQ(box.caption(), b.caption);
    EXPECT_EQ(box.dataField(), b.column);
    EXPECT_EQ(box.parent(), &editor->sheet(b.sheet));
  }
  for (const Codigo& c : kCodigos) {
    SCOPED_TRACE(c.edit);
    EXPECT_EQ(control<ui::Edit>(c.edit).dataField(), c.column);
    EXPECT_EQ(control<ui::Edit>(c.edit).parent(), &editor->sheet(c.sheet));
    EXPECT_EQ(control<ui::Label>(std::string("LBL_") + c.edit).caption(), c.caption);
    EXPECT_EQ(control<ui::Label>(c.label).dataField(), c.description);
    EXPECT_NE(editor->find<ui::SpeedButton>(c.button), nullptr);
  }
  EXPECT_EQ(control<ui::Edit>("DBEdit4").dataField(), "PERCENTUAL_LIMITE_TROCA");
  EXPECT_EQ(control<ui::Label>("LBL_DBEdit4").caption(), "Limite Troca");
  EXPECT_EQ(control<ui::Label>("LBL_DBEdit4_Unidade").caption(), "%");
  EXPECT_EQ(control<ui::Edit>("DBEDT_DiasLimiteRomaneio").dataField(), "DIAS_DATA_ROMANEIO");
  EXPECT_EQ(control<ui::Label>("LBL_DBCHK_LimitarDias").caption(), "Limitar Data do Romaneio até");
  EXPECT_EQ(control<ui::Label>("LBL_DBEDT_DiasLimiteRomaneio_Unidade").caption(), "Dias");

  auto& comissao = control<ui::RadioGroup>("AdrockDBRadioGroup2");
  EXPECT_EQ(comissao.dataField(), "ALTERA_COMISSAO_ITEM_PEDIDO");
  // Items and values pair up by position, so choosing "Sim" stores "1" and choosing "Não" stores
  // "0".
  EXPECT_EQ(comissao.items(), (std::vector<std::string>{"Sim", "Não"}));
  EXPECT_EQ(comissao.values(), (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(comissao.columns(), 2);
  EXPECT_EQ(control<ui::Label>("LBL_AdrockDBRadioGroup2").caption(),
            "Alteração da comissão no item do Pedido");
  auto& desconto = control<ui::RadioGroup>("DBRG_CondicaoDesconto");
  EXPECT_EQ(desconto.dataField(), "CONDICAO_DESCONTO");
  EXPECT_EQ(desconto.items(), (std::vector<std::string>{"Detalhado", "Por Cliente"}));
  EXPECT_EQ(desconto.values(), (std::vector<std::string>{"D", "C"}));
  EXPECT_EQ(control<ui::Label>("LBL_DBRG_CondicaoDesconto").caption(), "Condição Desconto");

  for (auto* l : {&tab->RemocaoPedido, &tab->CancelamentoRomaneio}) {
    ASSERT_EQ(l->grade->columns().size(), 1u);
    EXPECT_EQ(l->grade->columns()[0]->caption, "Usuário");
    EXPECT_EQ(l->grade->columns()[0]->fieldName, "USUARIO");
    EXPECT_EQ(l->grupo->parent(), &editor->sheet("TBS_Permissoes"));
  }
  EXPECT_EQ(control<ui::GroupBox>("GBX_RemocaoPedidos").caption(), "Remoção Pedidos Romaneio");
  EXPECT_EQ(control<ui::GroupBox>("GBX_CancelRomaneio").caption(), "Cancelamento de Romaneio");
  EXPECT_EQ(tab->RemocaoPedido.grade->name(), "CXG_RemocaoPedido");
  EXPECT_EQ(tab->CancelamentoRomaneio.grade->name(), "CXG_CancelamentoRomaneio");
}

// In change mode, focus starts on the exchange limit edit, and each permission group takes half of
// PGC_Bottom's height. Integer division applies, so a height of 301 gives 150 for each group.
TEST_F(AbaGeralTest, ChangeModeStartsInTheExchangeLimitAndSplitsThePermissionPage) {
  run([&] {
    EXPECT_TRUE(control<ui::Edit>("DBEdit4").focused());
    const int metade = editor->pageControl("PGC_Bottom").height() / 2;
    // Without this check, a zero height would give 0 / 2 = 0 and both equalities would pass
    // trivially.
    EXPECT_GT(metade, 0);
    EXPECT_EQ(tab->RemocaoPedido.grupo->height(), metade);
    EXPECT_EQ(tab->CancelamentoRomaneio.grupo->height(), metade);
  });
}

TEST_F(AbaGeralTest, CheckBoxesAndRadioGroupsStoreTheirValues) {
  run([&] {
    // Makes the pre-registration sheet the active page before the loop drives its two boxes. The
    // ASSERTs require every user action to succeed.
    editor->pageControl("PGC_Bottom").setActivePage(&editor->sheet("TBS_PreCad"));
    for (const Bound& b : kChecks) {
      SCOPED_TRACE(b.name);
      auto& box = control<ui::CheckBox>(b.name);
      // Checking a box must store "1" and unchecking it "0", for every box in kChecks.
      ASSERT_TRUE(ui::user::setChecked(box, true));
      EXPECT_EQ(field(b.column).asString(), "1");
      ASSERT_TRUE(ui::user::setChecked(box, false));
      EXPECT_EQ(field(b.column).asString(), "0");
    }
    // A radio group stores the value paired with the chosen item: "Por Cliente" stores "C".
    ASSERT_TRUE(ui::user::choose(control<ui::RadioGroup>("DBRG_CondicaoDesconto"), "Por Cliente"));
    EXPECT_EQ(field("CONDICAO_DESCONTO").asString(), "C");
    ASSERT_TRUE(ui::user::choose(control<ui::RadioGroup>("AdrockDBRadioGroup2"), "Não"));
    EXPECT_EQ(field("ALTERA_COMISSAO_ITEM_PEDIDO").asString(), "0");
  });
}

TEST_F(AbaGeralTest, RomaneioDaysEditFollowsTheLimitCheckBox) {
  // The flag is set directly in the database, then the list table is closed and reopened so the
  // record reloads with it. Reopening moves the cursor, so company 1 is located again.
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET LIMITA_DATA_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1");
  lista->MainTable.close();
  lista->MainTable.open();
  ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
  // Looked up before the modal run; the reference stays valid because the editor lives for the
  // whole test.
  auto& dias = control<ui::Edit>("DBEDT_DiasLimiteRomaneio");
  run([&] {
    auto& limitar = control<ui::CheckBox>("DBCHK_LimitarDias");
    // Checked before any click: enabling must already follow the value loaded from the record.
    // Checked means enabled and White, unchecked means disabled and ButtonFace.
    EXPECT_TRUE(dias.enabled()) << "the loaded value runs the rule";
    EXPECT_EQ(dias.color(), ui::Color::White);
    ASSERT_TRUE(ui::user::setChecked(limitar, false));
    EXPECT_FALSE(dias.enabled());
    EXPECT_EQ(dias.color(), ui::Color::ButtonFace);
    ASSERT_TRUE(ui::user::setChecked(limitar, true));
    EXPECT_TRUE(dias.enabled());
    EXPECT_EQ(dias.color(), ui::Color::White);
  });
}

// A code typed into a field and the field left.
struct Digitado {
  const char* edit;
  const char* text;
  const char* column;
  const char* expectedCode;  // "<null>" for none
  // The second column checked after leaving. For DBEdit46 this is either the table's description
  // or TABELA_PRECO_ESTOQUE.
  const char* description;
  const char* expectedDescription;
  const char* message;  // "" for none
};

// Cases covered: a valid code fills its description, and an inactive transport keeps code and
// description but refuses with a message. An unknown transport (99) or category (4) keeps the code
// with a null description and no message. An unknown storeroom (999) clears both and refuses,
// while an empty storeroom clears both silently.
const Digitado kDigitados[] = {
    {"DBEdit5", "1", "SEQUENCIAL_TRANSPORTADORA", "1", "RAZAO_SOCIAL_TRANSPORTADORA",
     "TRANSPORTES RODOFRIO LTDA", ""},
    {"DBEdit5", "2", "SEQUENCIAL_TRANSPORTADORA", "2", "RAZAO_SOCIAL_TRANSPORTADORA",
     "TRANSPORTADORA SERRA AZUL LTDA",
     "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
     "Verificar o Cadastro de Entidades! "},
    {"DBEdit5", "99", "SEQUENCIAL_TRANSPORTADORA", "99", "RAZAO_SOCIAL_TRANSPORTADORA", "<null>", ""},
    {"DBEdit16", "2", "TRANSPORTADORA_TRANSFERENCIA", "2", "DESC_TRANSPORTADORA_TRANSF",
     "TRANSPORTADORA SERRA AZUL LTDA",
     "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no "
     "Sistema. Verificar o Cadastro de Entidades! "},
    {"DBEdit16", "4", "TRANSPORTADORA_TRANSFERENCIA", "4", "DESC_TRANSPORTADORA_TRANSF",
     "EXPRESSO PANTANAL CARGAS LTDA", ""},
    {"DBEdit9", "102", "ALMOXARIFADO_PADRAO", "102", "DESCRICAO_ALMOXARIFADO", "CÂMARA FRIA GOIÂNIA", ""},
    {"DBEdit9", "999", "ALMOXARIFADO_PADRAO", "<null>", "DESCRICAO_ALMOXARIFADO", "<null>",
     "Atenção! Almoxarifado não cadastrado ou inativo no sistema! "},
    {"DBEdit9", "", "ALMOXARIFADO_PADRAO", "<null>", "DESCRICAO_ALMOXARIFADO", "<null>", ""},
    // Resolved against every company's tables: number 5 is company 3's.
    {"DBEdit46", "5", "NUMERO_TABELA", "5", "DESC_TABELA_PRECO", "VAREJO CAMPINAS", ""},
    {"DBEdit46", "5", "NUMERO_TABELA", "5", "TABELA_PRECO_ESTOQUE", "4", ""},
    {"DBEdit46", "88", "NUMERO_TABELA", "88", "TABELA_PRECO_ESTOQUE", "<null>", ""},
    {"DBEdit10", "2", "CATEGORIA_ENTRADA", "2", "DESCRICAO_CATEGORIA_ENTRADA", "COMPRA DE INSUMOS", ""},
    {"DBEdit57", "3", "CATEGORIA_TRANSFERENCIA", "3", "DESC_CATEGORIA_TRANSF", "TRANSFERÊNCIA ENTRE FILIAIS",
     ""},
    {"DBEdit57", "4", "CATEGORIA_TRANSFERENCIA", "4", "DESC_CATEGORIA_TRANSF", "<null>", ""},
};

// Maps null to "<null>", the same text stored() uses, so table rows can name an empty field.
std::string shown(const db::Field& f) {
  return f.isNull() ? "<null>" : f.asString();
}

TEST_F(AbaGeralTest, TypedCodesAreResolvedOrRefused) {
  for (const Digitado& d : kDigitados) {
    SCOPED_TRACE(std::string(d.edit) + " <- '" + d.text + "'");
    // Messages are cleared per row so that front() below belongs to this row's run.
    screen.clearMessages();
    run([&] {
      auto& edit = control<ui::Edit>(d.edit);
      // Transfer-sheet edits are driven only after their sheet is made the active page.
      const bool transferencia = edit.parent() == &editor->sheet("TBS_Transferencia");
      if (transferencia) editor->pageControl("PGC_Bottom").setActivePage(&editor->sheet("TBS_Transferencia"));
      ASSERT_TRUE(ui::user::typeText(edit, d.text));
      // leave() reports whether focus could move on. A row with a message must refuse, keeping
      // focus on the edit, and a row without one must let it go.
      const bool left = ui::user::leave(*editor);
      const bool refused = *d.message != '\0';
      EXPECT_EQ(left, !refused);
      EXPECT_EQ(edit.focused(), refused) << "a refusal keeps the focus";
      EXPECT_EQ(shown(field(d.column)), d.expectedCode);
      EXPECT_EQ(shown(field(d.description)), d.expectedDescription);
      // Emptied, so that closing (which runs the focused edit's exit) is not refused again.
      if (refused) {
        ASSERT_TRUE(ui::user::typeText(edit, ""));
      }
    });
    const auto& messages = screen.messages();
    // For a refused row, the first message must be the row's text, shown with the Error icon.
    // Otherwise, the only message allowed is the save question asked on closing, since the record
    // changed.
    if (*d.message) {
      ASSERT_GE(messages.size(), 1u);
      EXPECT_EQ(messages.front().message.text, d.message);
      EXPECT_EQ(messages.front().message.icon, ui::MessageIcon::Error);
    } else {
      for (const auto& m : messages) EXPECT_EQ(m.message.text, "Dados alterados. Deseja gravar o registro?");
    }
  }
}

// The stubbed lookup answers 103. Clicking the storeroom button must fill the code and its
// description and leave focus on DBEdit9.
TEST_F(AbaGeralTest, CompanyRestrictedLookupsBindTheRecordsCompany) {
  respostaPesquisa = db::Variant(103);
  run([&] {
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("b_almoxarifado")));
    EXPECT_EQ(field("ALMOXARIFADO_PADRAO").asInteger(), 103);
    EXPECT_EQ(field("DESCRICAO_ALMOXARIFADO").asString(), "EXPEDIÇÃO GOIÂNIA");
    EXPECT_TRUE(control<ui::Edit>("DBEdit9").focused());
  });
  ASSERT_EQ(pesquisas.size(), 1u);
  // The lookup SQL restricts rows by :CODIGO_EMPRESA, which must be bound to the record's company,
  // 1. The search column and operator are pinned as 2 and 1.
  EXPECT_EQ(pesquisas[0].sql,
            "SELECT codigo_almoxarifado \"Código\", nome \"Descrição\"  FROM zavro_mat.v_almoxarifado  WHERE "
            "codigo_empresa = :CODIGO_EMPRESA");
  EXPECT_EQ(pesquisas[0].colunaPesquisa, 2);
  EXPECT_EQ(pesquisas[0].operador, 1);
  ASSERT_EQ(pesquisas[0].parametros.size(), 1u);
  EXPECT_EQ(pesquisas[0].parametros[0].first, "CODIGO_EMPRESA");
  EXPECT_EQ(pesquisas[0].parametros[0].second.asInteger(), 1);
}

// For company 1 both permission lists hold only GERENTE. The cancel list's query text is pinned
// exactly, newlines included.
TEST_F(AbaGeralTest, PermissionListsShowTheCompanysUsers) {
  run([&] {
    EXPECT_EQ(usuarios(tab->RemocaoPedido), (std::vector<std::string>{"GERENTE"}));
    EXPECT_EQ(usuarios(tab->CancelamentoRomaneio), (std::vector<std::string>{"GERENTE"}));
    EXPECT_EQ(tab->CancelamentoRomaneio.consulta->sql().text(),
              "SELECT P.ID_PERMISSAO_CANCELAR_ROMANEIO,\nP.CODIGO_EMPRESA,\nP.USUARIO\n"
              "FROM ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO P,\nZAVRO_VEN.PARAMETROS PP\n"
              "WHERE P.CODIGO_EMPRESA = PP.CODIGO_EMPRESA\nAND   P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  });
}

TEST_F(AbaGeralTest, AddingAUserWritesItAtOnceAndTheLookupOffersOnlyOthers) {
  // The stub answers AUDITOR, which the add button appends after the existing GERENTE.
  respostaPesquisa = db::Variant("AUDITOR");
  run([&] {
    mostraPermissoes();
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("B_AddUserRemovePedido")));
    EXPECT_EQ(usuarios(tab->RemocaoPedido), (std::vector<std::string>{"GERENTE", "AUDITOR"}));
    // What the dialog lists: users with a name, not yet in the company's list.
    db::Query offered(&library->DBXConnection);
    // Re-runs the recorded lookup SQL with its recorded company parameter. AUDITOR and GERENTE are
    // absent because both are already listed for the company when the query runs. A name made only
    // of spaces passes IS NOT NULL and is offered.
    offered.setSql(pesquisas.at(0).sql);
    offered.paramByName("CODIGO_EMPRESA").setValue(pesquisas.at(0).parametros.at(0).second);
    offered.open();
    std::vector<std::string> names;
    for (; !offered.eof(); offered.next()) names.push_back(offered.field(0).asString());
    // Sorted so the comparison does not depend on the order the database returns rows.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"   ", "MTEIXEIRA", "VENDEDOR"}));
  });
  ASSERT_EQ(pesquisas.size(), 1u);
  EXPECT_EQ(pesquisas[0].sql,
            "SELECT F.USERNAME \"Usuário\" FROM ZAVRO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL  AND NOT "
            "EXISTS "
            "(SELECT 1 FROM ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM PR WHERE PR.USUARIO = F.USERNAME AND "
            "PR.CODIGO_EMPRESA = :CODIGO_EMPRESA)");
  // This lookup searches on its single column, 1, with operator 1.
  EXPECT_EQ(pesquisas[0].colunaPesquisa, 1);
  EXPECT_EQ(pesquisas[0].operador, 1);
  // Kept although the record's changes were discarded when closing.
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM WHERE CODIGO_EMPRESA = 1 AND "
                   "USUARIO = 'AUDITOR' AND ID_PERMISSAO_REMOV_PEDIDO_ROM IS NOT NULL"),
            "1");
}

// respostaPesquisa is left at its default, so the single lookup returns nothing and no user is
// added, either on screen or in the table.
TEST_F(AbaGeralTest, CancelledUserLookupAddsNothing) {
  run([&] {
    mostraPermissoes();
    ASSERT_TRUE(ui::user::click(*tab->CancelamentoRomaneio.adiciona));
    EXPECT_EQ(usuarios(tab->CancelamentoRomaneio), (std::vector<std::string>{"GERENTE"}));
  });
  EXPECT_EQ(pesquisas.size(), 1u);
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO WHERE CODIGO_EMPRESA = 1"),
            "1");
}

TEST_F(AbaGeralTest, DeletingAUserAsksAndRemovesItAtOnce) {
  // The iterations share the database within this test, because deletes are written at once. The
  // No pass leaves the one row in place so the Yes pass has something to delete.
  for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
    screen.clearMessages();
    run([&] {
      mostraPermissoes();
      // Queued before the click so it answers the delete confirmation.
      screen.queueAnswer(answer);
      // A click answered No may report no action, so its false result is accepted only in that
      // case.
      ASSERT_TRUE(ui::user::click(*tab->CancelamentoRomaneio.exclui) || answer == MessageAnswer::No);
      EXPECT_EQ(usuarios(tab->CancelamentoRomaneio).size(), answer == MessageAnswer::Yes ? 0u : 1u);
    });
    // Every pass must ask first, with a Warning icon and Yes/No buttons. The row count left in the
    // database follows the answer: 1 after No, 0 after Yes.
    ASSERT_FALSE(screen.messages().empty());
    const ui::Message& asked = screen.messages().front().message;
    EXPECT_EQ(asked.text, "Deseja excluir registro?");
    EXPECT_EQ(asked.icon, ui::MessageIcon::Warning);
    EXPECT_EQ(asked.buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO WHERE CODIGO_EMPRESA = 1"),
              answer == MessageAnswer::Yes ? "0" : "1");
  }
  // An empty list asks nothing.
  screen.clearMessages();
  // After the Yes pass the list is empty, and a delete click must then succeed without asking
  // anything.
  run([&] {
    mostraPermissoes();
    ASSERT_TRUE(ui::user::click(*tab->CancelamentoRomaneio.exclui));
    EXPECT_TRUE(screen.messages().empty());
  });
}

TEST_F(AbaGeralTest, AgentPermissionButtonsWaitForTheirDialog) {
  // The editor installs its agent dialog when it is created; without one the
  // buttons are off and the operations do nothing.
  tab->setDialogoPermissaoAgente({});
  // With an empty dialog, all three agent buttons must be disabled, and calling
  // AdicionaPermissaoAgente directly must leave the row count unchanged.
  run([&] {
    EXPECT_FALSE(tab->B_AddPermissaoAgente.enabled());
    EXPECT_FALSE(tab->B_AlteraPermissaoAgente.enabled());
    EXPECT_FALSE(tab->B_ExcluiPermissaoAgente.enabled());
    const int before = tab->Q_Permissao_Agente.recordCount();
    tab->AdicionaPermissaoAgente();
    EXPECT_EQ(tab->Q_Permissao_Agente.recordCount(), before);
  });
}

TEST_F(AbaGeralTest, AgentPermissionRowsGetKeyCompanyFlagsAndDisplayTexts) {
  int aberturas = 0;
  // The stub asserts it is opened for a new row. It appends, checks the defaults the tab supplies
  // (parameter id 1, a non-null key, GERENTE 0), sets REVENDA to 1 and posts.
  tab->setDialogoPermissaoAgente({.abre =
                                      [&](db::Query& q, bool novo) {
                                        ++aberturas;
                                        EXPECT_TRUE(novo);
                                        q.append();
                                        EXPECT_EQ(q.fieldByName("ID_PARAMETRO").asInteger(), 1);
                                        EXPECT_FALSE(q.fieldByName("ID_PERMISSAO_TIPO_AGENTE").isNull());
                                        EXPECT_EQ(q.fieldByName("GERENTE").asInteger(), 0);
                                        q.fieldByName("REVENDA").setValue(db::Variant(1));
                                        q.post();
                                      },
                                  .exclui = [](db::Query& q) { q.deleteRecord(); }});
  run([&] {
    db::Query& q = tab->Q_Permissao_Agente;
    EXPECT_TRUE(tab->B_AddPermissaoAgente.enabled());
    mostraPermissoes();
    // The agent query is opened when the permissions sheet is shown, filtered by the record's
    // company.
    ASSERT_TRUE(q.active()) << "opened by the show with the company";
    const int before = q.recordCount();
    ASSERT_TRUE(ui::user::click(tab->B_AddPermissaoAgente));
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(q.recordCount(), before + 1);
    // Display texts are derived from the flags: REVENDA 1 reads "Sim" and GERENTE 0 reads "Não".
    EXPECT_EQ(q.fieldByName("DESCRICAO_REVENDA").asString(), "Sim");
    EXPECT_EQ(q.fieldByName("DESCRICAO_GERENTE").asString(), "Não");
    // VISUALIZAR_TIPO_AGENTE on the record goes to 1 once a row exists and back to 0 when the last
    // row is deleted.
    EXPECT_EQ(field("VISUALIZAR_TIPO_AGENTE").asInteger(), 1);
    while (!q.isEmpty()) ASSERT_TRUE(ui::user::click(tab->B_ExcluiPermissaoAgente));
    EXPECT_EQ(field("VISUALIZAR_TIPO_AGENTE").asInteger(), 0);
  });
}

}  // namespace
}  // namespace zavro::parametros
