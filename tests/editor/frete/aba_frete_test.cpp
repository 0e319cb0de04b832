// The freight tab driven on the headless editor, over the demo group, as GERENTE.

#include <gtest/gtest.h>

#include "codigo_digitado.h"
#include "editor_fixture.h"
#include "parametros/editor/abas/frete.h"
#include "platform/ui/check_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

using testing::EditorFixture;

class AbaFreteTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // A carrier that issues bills of lading but whose entity is inactive.
    admin(
        "INSERT INTO ZAVRO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA, TIPO_ENTIDADE, "
        "CPF_CNPJ) VALUES (1090, 1090, 'TRANSPORTES CERRADO LTDA', 'CERRADO', 0, 'J', '44555666000190')");
    admin(
        "INSERT INTO ZAVRO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, "
        "GERAR_CONHECIMENTO_TRANSPORTE) VALUES (90, 'TRANSPORTES CERRADO LTDA', 1090, 1)");
    open();
  }
  // Opens company 1's record for change and runs `drive`; the changes are discarded.
  void run(std::function<void(TF_ParametrosVendaDetalhe&)> drive) {
    alter(1, [&](TF_ParametrosVendaDetalhe& e) {
      e.kit.pesquisa = [this](const kit::PedidoPesquisa& pedido) {
        pesquisas.push_back(pedido);
        return respostaPesquisa;
      };
      drive(e);
      screen.queueAnswer(ui::MessageAnswer::No);
      sai(e);
    });
    screen.clearAnswers();
  }
  // Brings the pages holding a control to the front, as the user would click them.
  static void mostra(TF_ParametrosVendaDetalhe& e, ui::Control& c) {
    std::vector<ui::TabSheet*> folhas;
    for (ui::Control* p = c.parent(); p; p = p->parent())
      if (auto* folha = dynamic_cast<ui::TabSheet*>(p)) folhas.insert(folhas.begin(), folha);
    for (ui::TabSheet* folha : folhas) folha->pageControl().setActivePage(folha);
    (void)e;
  }
  std::string campo(const char* coluna) {
    const db::Field& f = lista->MainTable.fieldByName(coluna);
    return f.isNull() ? "<null>" : f.asString();
  }

  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
};

TEST_F(AbaFreteTest, TheSavePipelineFindsTheControlsItReadsByName) {
  run([](TF_ParametrosVendaDetalhe& e) {
    for (const char* nome : {"edtEmitente", "edtDespesaDescarga", "edtDespesaTaxaEntrega",
                             "Edt_CategoriaEntradaFrete", "Edit_TipoDespesaComplemento", "DBEdit58"})
      EXPECT_NE(e.find<ui::Edit>(nome), nullptr) << nome;
    EXPECT_EQ(e.get<ui::Label>("Lbl_CategoriaEntrada").caption(), "Categoria de Entrada");
    EXPECT_EQ(e.get<ui::Label>("Lbl_TipoDespesaComplemento").caption(), "Tipo Despesa Complemento");
    EXPECT_EQ(e.get<ui::Edit>("edtDespesaDescarga").dataField(), "CODIGO_DESPESA_DESCARGA");
    EXPECT_EQ(e.get<ui::Edit>("Edit_TipoDespesaComplemento").dataField(), "CODIGO_DESPESA_FRETE");
  });
}

// A code typed into a field and the field left, after checking the box `liga` ("" none).
struct Digitado {
  const char* liga;
  testing::CodigoDigitado caso;
};

const Digitado kDigitados[] = {
    {"",
     {"DBEdit21", "5101", "CFOP_FRETE_DE", "5101", "DESC_NATUREZA_DE", "Venda de produção do estabelecimento",
      "", "", ""}},
    {"", {"DBEdit21", "9999", "CFOP_FRETE_DE", "9999", "DESC_NATUREZA_DE", "<null>", "", "", ""}},
    {"",
     {"DBEdit35", "", "CODIGO_EMPRESA_LOCAL", "<null>", "EMPRESA_LOCAL",
      "A Empresa Local será a mesma do título", "", "", ""}},
    {"",
     {"DBEdit71", "", "CODIGO_EMPRESA_LOCAL_RECEBER", "<null>", "EMPRESA_LOCAL_RECEBER",
      "A Empresa Local será a mesma do título", "", "", ""}},
    {"",
     {"DBEdit36", "", "CODIGO_CATEGORIA_VIAGEM", "<null>", "DESC_CATEGORIA_VIAGEM", "<null>", "", "", ""}},
    {"",
     {"DBEdit36", "3", "CODIGO_CATEGORIA_VIAGEM", "3", "DESC_CATEGORIA_VIAGEM", "TRANSFERÊNCIA ENTRE FILIAIS",
      "", "", ""}},
    // Monitoring takes any expense type and keeps its sequence.
    {"",
     {"DBEdit75", "200", "CODIGO_DESPESA", "200", "DESCRICAO_DESPESA", "COMBUSTÍVEL",
      "SEQUENCIAL_TIPO_DESPESA", "5", ""}},
    {"",
     {"DBEdit75", "", "CODIGO_DESPESA", "<null>", "DESCRICAO_DESPESA", "<null>", "SEQUENCIAL_TIPO_DESPESA",
      "<null>", ""}},
    {"",
     {"edtDespesaDescarga", "100", "CODIGO_DESPESA_DESCARGA", "100", "DESCRICAO_DESPESA_DESCARGA", "DESCARGA",
      "SEQUENCIAL_TIPO_DESPESA_DESCAR", "1", ""}},
    {"",
     {"edtDespesaDescarga", "200", "CODIGO_DESPESA_DESCARGA", "200", "DESCRICAO_DESPESA_DESCARGA", "<null>",
      "SEQUENCIAL_TIPO_DESPESA_DESCAR", "<null>",
      "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."}},
    {"",
     {"edtDespesaDescarga", "999", "CODIGO_DESPESA_DESCARGA", "999", "DESCRICAO_DESPESA_DESCARGA", "<null>",
      "SEQUENCIAL_TIPO_DESPESA_DESCAR", "<null>", "Tipo Despesa inválido ou não cadastrado."}},
    {"ckbCalcularTaxaEntregaSetor",
     {"edtDespesaTaxaEntrega", "101", "CODIGO_DESPESA_TAXA_ENTREGA", "101", "DESCRICAO_DESPESA_TAXA_ENTREGA",
      "TAXA DE ENTREGA", "DESPESA_TAXA_ENTREGA", "2", ""}},
    {"ckbCalcularTaxaEntregaSetor",
     {"edtDespesaTaxaEntrega", "201", "CODIGO_DESPESA_TAXA_ENTREGA", "201", "DESCRICAO_DESPESA_TAXA_ENTREGA",
      "<null>", "DESPESA_TAXA_ENTREGA", "<null>",
      "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."}},
    {"ckbCalcularTaxaEntregaSetor",
     {"edtDespesaTaxaEntrega", "999", "CODIGO_DESPESA_TAXA_ENTREGA", "999", "DESCRICAO_DESPESA_TAXA_ENTREGA",
      "<null>", "DESPESA_TAXA_ENTREGA", "<null>", "Tipo Despesa Taxa Entrega inválido ou não cadastrado."}},
    {"",
     {"edtAutoTextoEmail", "10", "ID_AUTO_TEXTO_LOGISTICA", "10", "DESC_AUTO_TEXTO_EMAIL",
      "FECHAMENTO DE FRETE DE VENDAS", "", "", ""}},
    {"",
     {"edtAutoTextoEmail", "0", "ID_AUTO_TEXTO_LOGISTICA", "0", "DESC_AUTO_TEXTO_EMAIL", "<null>", "", "",
      ""}},
    {"",
     {"edtAutoTextoEmail", "5", "ID_AUTO_TEXTO_LOGISTICA", "5", "DESC_AUTO_TEXTO_EMAIL", "<null>", "", "",
      "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo "
      "Logística."}},
    {"",
     {"edtAutoTextoEmail", "99", "ID_AUTO_TEXTO_LOGISTICA", "99", "DESC_AUTO_TEXTO_EMAIL", "<null>", "", "",
      "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado."}},
    {"CkB_ValidarFretePrevRealizado",
     {"Edt_CategoriaEntradaFrete", "3", "CATEGORIA_ENTRADA_FRETE", "3", "DESCRICAO_CATEGORIA_FRETE",
      "FRETE SOBRE COMPRAS", "", "", ""}},
    {"CkB_ValidarFretePrevRealizado",
     {"Edt_CategoriaEntradaFrete", "99", "CATEGORIA_ENTRADA_FRETE", "99", "DESCRICAO_CATEGORIA_FRETE",
      "<null>", "", "", "Categoria de Entrada inválida ou não cadastrada."}},
    {"CkB_ValidarFretePrevRealizado",
     {"Edit_TipoDespesaComplemento", "200", "CODIGO_DESPESA_FRETE", "200", "DESCRICAO_DESPESA_FRETE",
      "COMBUSTÍVEL", "TIPO_DESPESA_COMPLEMENTO", "5", ""}},
    {"CkB_ValidarFretePrevRealizado",
     {"Edit_TipoDespesaComplemento", "999", "CODIGO_DESPESA_FRETE", "999", "DESCRICAO_DESPESA_FRETE",
      "<null>", "TIPO_DESPESA_COMPLEMENTO", "<null>",
      "Tipo Tipo Despesa Complemento inválido ou não cadastrado."}},
    // Inactive entities: an error, the code and its name stay.
    {"",
     {"DBEdit32", "503", "FORNECEDOR_FRETE", "503", "DESC_FORNECEDOR_FRETE", "CARVOARIA BOA VISTA LTDA", "",
      "",
      "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de "
      "Entidades! ",
      ui::MessageIcon::Error}},
    {"",
     {"DBEdit33", "503", "FORNECEDOR_TITULO_FRETE", "503", "DESC_FORNECEDOR_TITULO_FRETE",
      "CARVOARIA BOA VISTA LTDA", "", "",
      "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de "
      "Entidades! ",
      ui::MessageIcon::Error}},
    {"",
     {"DBEdit53", "503", "FORNECEDOR_IMPORT_FRETE", "503", "DESC_FORNECEDOR_IMPORT_FRETE",
      "CARVOARIA BOA VISTA LTDA", "", "",
      "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de "
      "Entidades! ",
      ui::MessageIcon::Error}},
    {"",
     {"DBEdit32", "501", "FORNECEDOR_FRETE", "501", "DESC_FORNECEDOR_FRETE", "SAL MINERAL GOIÁS LTDA", "", "",
      ""}},
    {"",
     {"DBEdit64", "33", "CODIGO_AGENTE_RECEBER_FRETE", "33", "NOME_AGENTE_RECEBER_FRETE",
      "PAULO ROBERTO LIMA", "", "",
      "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de "
      "Entidades! ",
      ui::MessageIcon::Error}},
    {"",
     {"DBEdit64", "31", "CODIGO_AGENTE_RECEBER_FRETE", "31", "NOME_AGENTE_RECEBER_FRETE",
      "JOÃO CARLOS PEREIRA", "", "", ""}},
    {"",
     {"DBEdit58", "2", "CATEGORIA_FRETE_SAIDA", "2", "DESC_CATEGORIA_FRETE_SAIDA", "VENDA ATACADO", "", "",
      ""}},
    {"",
     {"DBEdit89", "3", "SEQUENCIAL_ESPECIE_TIT_FRETE", "3", "DESC_ESPECIE_COB_TIT_FRETE", "GUIA DE ICMS", "",
      "", ""}},
    // Only carriers that issue bills of lading; an unknown one warns and keeps the code.
    {"",
     {"edtEmitente", "1003", "CODIGO_EMITENTE", "1003", "RAZAO_EMITENTE", "FROTA PRÓPRIA BOI FORTE", "", "",
      ""}},
    {"",
     {"edtEmitente", "1001", "CODIGO_EMITENTE", "1001", "RAZAO_EMITENTE", "<null>", "", "",
      "ATENÇÃO! Emitente não localizado, por favor verifique!", ui::MessageIcon::Warning, false}},
    // An inactive issuer: an error, the code and its name stay.
    {"",
     {"edtEmitente", "1090", "CODIGO_EMITENTE", "1090", "RAZAO_EMITENTE", "TRANSPORTES CERRADO LTDA", "", "",
      "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de "
      "Entidades! ",
      ui::MessageIcon::Error}},
    {"",
     {"edtInstCobranca", "cf", "CODIGO_INSTRUCAO_COBRANCA", "CF", "DESC_INSTRUCAO_COBRANCA",
      "COBRANÇA DE FRETE", "", "", ""}},
    {"",
     {"edtInstCobranca", "04", "CODIGO_INSTRUCAO_COBRANCA", "04", "DESC_INSTRUCAO_COBRANCA", "<null>", "", "",
      "Instrução de Cobrança inválida ou não cadastrada.", ui::MessageIcon::Warning, false}},
};

TEST_F(AbaFreteTest, TypedCodesAreResolvedOrRefused) {
  for (const Digitado& d : kDigitados) {
    SCOPED_TRACE(std::string(d.caso.edit) + " <- '" + d.caso.texto + "'");
    screen.clearMessages();
    run([&](TF_ParametrosVendaDetalhe& e) {
      if (*d.liga) {
        auto& box = e.get<ui::CheckBox>(d.liga);
        mostra(e, box);
        ASSERT_TRUE(ui::user::setChecked(box, true));
      }
      mostra(e, e.get<ui::Edit>(d.caso.edit));
      testing::verificaDigitado(e, screen, d.caso);
    });
  }
}

// Each code edit's F3 opens its own lookup; the series of the CT-e has none.
struct Pesquisa {
  const char* edit;
  const char* trecho;  // a part of its statement that no other field of the tab shares with it
  int operador;
  const char* liga;
};

const Pesquisa kPesquisas[] = {
    {"DBEdit21", "natureza_operacao", 1, ""},
    {"DBEdit31", "ZAVRO_ger.empenho", 2, ""},
    {"DBEdit60", "ZAVRO_ger.empenho", 1, ""},
    {"DBEdit35", "zavro_fis.empresa", 2, ""},
    {"DBEdit29", "c.sequencial_categoria_entrada", 2, ""},
    {"DBEdit32", "f.codigo_fornecedor", 2, ""},
    {"DBEdit53", "F.codigo_fornecedor", 2, ""},
    {"DBEdit59", "ZAVRO_FIN.INDICE", 1, ""},
    {"DBEdit62", "objeto_custo", 1, ""},
    {"DBEdit63", "ESPECIE_COBRANCA", 1, ""},
    {"DBEdit64", "REPRESENTANTE", 1, ""},
    {"DBEdit89", "codigo_especie \"Espécie\"", 1, ""},
    {"DBEdit58", "categoria_pedido", 2, ""},
    {"DBEdit36", "categoria_viagem", 2, ""},
    {"DBEdit75", "SELECT /*PRG#4512*/ codigo_despesa", 2, ""},
    {"edtDespesaDescarga", "WHERE tipo_despesa = 'C'", 2, ""},
    {"edtDespesaTaxaEntrega", "WHERE tipo_despesa = 'C'", 2, "ckbCalcularTaxaEntregaSetor"},
    {"Edit_TipoDespesaComplemento", "tipo_despesa   ORDER BY", 2, "CkB_ValidarFretePrevRealizado"},
    {"Edt_CategoriaEntradaFrete", "Categoria_Nota_Entrada  WHERE", 2, "CkB_ValidarFretePrevRealizado"},
    {"edtAutoTextoEmail", "ATXT.ASSUNTO", 1, ""},
    {"edtEmitente", "GERAR_CONHECIMENTO_TRANSPORTE = 1", 3, ""},
    {"edtInstCobranca", "atualiza_titulo = 1", 3, ""},
};

TEST_F(AbaFreteTest, F3OpensTheFieldsOwnLookupAndNothingInTheSeries) {
  run([&](TF_ParametrosVendaDetalhe& e) {
    for (const Pesquisa& p : kPesquisas) {
      SCOPED_TRACE(p.edit);
      if (*p.liga) {
        auto& box = e.get<ui::CheckBox>(p.liga);
        mostra(e, box);
        ui::user::setChecked(box, true);
      }
      auto& edit = e.get<ui::Edit>(p.edit);
      mostra(e, edit);
      pesquisas.clear();
      ui::user::pressKey(edit, {.key = ui::vk::F3});
      ASSERT_EQ(pesquisas.size(), 1u);
      EXPECT_NE(pesquisas[0].sql.find(p.trecho), std::string::npos) << pesquisas[0].sql;
      EXPECT_EQ(pesquisas[0].operador, p.operador);
      EXPECT_EQ(pesquisas[0].colunaResultado, 1);
      EXPECT_EQ(pesquisas[0].colunaPesquisa, 2);
    }
    pesquisas.clear();
    auto& serie = e.get<ui::Edit>("DBEdit84");
    mostra(e, serie);
    ui::user::pressKey(serie, {.key = ui::vk::F3});
    EXPECT_TRUE(pesquisas.empty());
  });
}

TEST_F(AbaFreteTest, AChosenRowFillsCodeAndDescriptionAndACancelChangesNothing) {
  run([&](TF_ParametrosVendaDetalhe& e) {
    auto& botao = e.get<ui::SpeedButton>("SpeedButton10");
    mostra(e, botao);
    const std::string antes = campo("CFOP_FRETE_FE");
    ASSERT_TRUE(ui::user::click(botao));  // cancelled
    EXPECT_EQ(campo("CFOP_FRETE_FE"), antes);
    respostaPesquisa = db::Variant(1202);
    ASSERT_TRUE(ui::user::click(botao));
    EXPECT_EQ(campo("CFOP_FRETE_FE"), "1202");
    EXPECT_EQ(campo("DESC_NATUREZA_FE"), "Devolução de venda de produção do estabelecimento");
    EXPECT_TRUE(e.get<ui::Edit>("DBEdit22").focused());
  });
}

// A lookup button puts the focus in its edit first; the collection instruction's
// leaves it where it was.
TEST_F(AbaFreteTest, ALookupButtonFocusesItsEditExceptTheCollectionInstructions) {
  struct Caso {
    const char* botao;
    const char* edit;
    const char* antes;  // focused before the click
    bool focaEdit;
  };
  const Caso casos[] = {
      {"SpeedButton10", "DBEdit22", "DBEdit21", true},
      {"btnEmitente", "edtEmitente", "edtInstCobranca", true},
      {"btnInstCobranca", "edtInstCobranca", "edtEmitente", false},
  };
  run([&](TF_ParametrosVendaDetalhe& e) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.botao);
      auto& antes = e.get<ui::Edit>(c.antes);
      mostra(e, antes);
      ASSERT_TRUE(antes.setFocus());
      pesquisas.clear();
      ASSERT_TRUE(ui::user::click(e.get<ui::SpeedButton>(c.botao)));  // the lookup is cancelled
      EXPECT_EQ(pesquisas.size(), 1u);
      EXPECT_EQ(e.get<ui::Edit>(c.edit).focused(), c.focaEdit);
      EXPECT_EQ(antes.focused(), !c.focaEdit);
    }
  });
}

TEST_F(AbaFreteTest, TheCteSwitchDisablesItsGroupAndKeepsTheValues) {
  run([&](TF_ParametrosVendaDetalhe& e) {
    auto& cte = e.get<ui::CheckBox>("DBCheckBox57");
    mostra(e, cte);
    auto& grupo = e.get<ui::GroupBox>("GroupBox25");
    EXPECT_TRUE(grupo.enabled()) << "the record uses the CT-e";
    const std::string versao = campo("VERSAO_LAYOUT_CTE");
    ASSERT_TRUE(ui::user::setChecked(cte, false));
    EXPECT_FALSE(grupo.enabled());
    EXPECT_FALSE(e.get<ui::Edit>("DBEdit84").effectivelyEnabled());
    EXPECT_EQ(campo("VERSAO_LAYOUT_CTE"), versao);
    for (const char* livre : {"edtEmitente", "edtInstCobranca", "DBCheccValidaMotorista", "DBCheckBox75"})
      EXPECT_TRUE(e.get<ui::Control>(livre).effectivelyEnabled()) << livre;
    ASSERT_TRUE(ui::user::setChecked(cte, true));
    EXPECT_TRUE(grupo.enabled());
  });
}

TEST_F(AbaFreteTest, TheDeliveryFeeIsEmptiedWhenItsSwitchGoesOff) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET TAXA_ENTREGA_SETOR = 1, DESPESA_TAXA_ENTREGA = 2 WHERE CODIGO_EMPRESA "
      "= 1");
  lista->MainTable.close();
  lista->MainTable.open();
  run([&](TF_ParametrosVendaDetalhe& e) {
    auto& taxa = e.get<ui::CheckBox>("ckbCalcularTaxaEntregaSetor");
    auto& edit = e.get<ui::Edit>("edtDespesaTaxaEntrega");
    mostra(e, taxa);
    EXPECT_FALSE(edit.readOnly());
    EXPECT_EQ(edit.color(), ui::Color::Window);
    EXPECT_EQ(campo("CODIGO_DESPESA_TAXA_ENTREGA"), "101");
    ASSERT_TRUE(ui::user::setChecked(taxa, false));
    EXPECT_TRUE(edit.readOnly());
    EXPECT_EQ(edit.color(), ui::Color::ButtonFace);
    EXPECT_FALSE(e.get<ui::SpeedButton>("btnDespesaTaxaEntrega").enabled());
    for (const char* coluna :
         {"CODIGO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "DESCRICAO_DESPESA_TAXA_ENTREGA"})
      EXPECT_EQ(campo(coluna), "<null>") << coluna;
    ASSERT_TRUE(ui::user::setChecked(taxa, true));
    EXPECT_EQ(campo("DESPESA_TAXA_ENTREGA"), "<null>") << "not restored";
  });
}

TEST_F(AbaFreteTest, AStoredDeliveryFeeWithItsSwitchOffIsEmptiedWhenOpenedForChange) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET TAXA_ENTREGA_SETOR = 0, DESPESA_TAXA_ENTREGA = 2 WHERE CODIGO_EMPRESA "
      "= 1");
  lista->MainTable.close();
  lista->MainTable.open();
  run([&](TF_ParametrosVendaDetalhe&) {
    for (const char* coluna :
         {"CODIGO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "DESCRICAO_DESPESA_TAXA_ENTREGA"})
      EXPECT_EQ(campo(coluna), "<null>") << coluna;
  });
}

TEST_F(AbaFreteTest, ThePlannedFreightCheckDisablesButKeepsItsFields) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET VALIDAR_FRETE_PREV_REALIZADO = 1, CATEGORIA_ENTRADA_FRETE = 3 WHERE "
      "CODIGO_EMPRESA = 1");
  lista->MainTable.close();
  lista->MainTable.open();
  run([&](TF_ParametrosVendaDetalhe& e) {
    auto& validar = e.get<ui::CheckBox>("CkB_ValidarFretePrevRealizado");
    mostra(e, validar);
    const char* alvos[] = {"Edt_CategoriaEntradaFrete",  "SpB_CategoriaEntradaFrete",
                           "Txt_CategoriaEntradaFrete",  "Edit_TipoDespesaComplemento",
                           "SpB_TipoDespesaComplemento", "Txt_TipoDespesaComplemento",
                           "CkB_AprovarFreteDivergente"};
    for (const char* alvo : alvos) EXPECT_TRUE(e.get<ui::Control>(alvo).enabled()) << alvo;
    EXPECT_EQ(e.get<ui::Edit>("Edt_CategoriaEntradaFrete").color(), ui::Color::Window);
    ASSERT_TRUE(ui::user::setChecked(validar, false));
    for (const char* alvo : alvos) EXPECT_FALSE(e.get<ui::Control>(alvo).enabled()) << alvo;
    EXPECT_EQ(e.get<ui::Edit>("Edit_TipoDespesaComplemento").color(), ui::Color::ButtonFace);
    EXPECT_EQ(campo("CATEGORIA_ENTRADA_FRETE"), "3");
  });
}

struct Rotulos {
  const char* configuracao;
  const char* label35;
  const char* label65;
  const char* label66;
};

TEST_F(AbaFreteTest, CommitmentLabelsFollowTheUnifiedChartOfAccounts) {
  const Rotulos casos[] = {
      {"1", "Conta Contábil", "Conta Contábil Dentro do Estado", "Conta Contábil Fora do Estado"},
      {"0", "Empenho", "Empenho Dentro do Estado", "Empenho Fora do Estado"},
      {"2", "Empenho", "Empenho Dentro do Estado", "Empenho Fora do Estado"},
  };
  for (const Rotulos& c : casos) {
    SCOPED_TRACE(c.configuracao);
    admin(std::string("UPDATE ZAVRO.CONFIG_ZAVRO SET PLANO_CONTAS_UNIFICADO = ") + c.configuracao);
    run([&](TF_ParametrosVendaDetalhe& e) {
      EXPECT_EQ(e.get<ui::Label>("Label35").caption(), c.label35);
      EXPECT_EQ(e.get<ui::Label>("Label65").caption(), c.label65);
      EXPECT_EQ(e.get<ui::Label>("Label66").caption(), c.label66);
    });
  }
}

TEST_F(AbaFreteTest, TheEditorOpensOnTheFirstPagesOfTheTab) {
  run([&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(e.pageControl("PageControl2").activePage(), &e.sheet("TabSheet11"));
    EXPECT_EQ(e.pageControl("PageControl3").activePage(), &e.sheet("TabSheet25"));
    EXPECT_EQ(e.pageControl("PageControl6").activePage(), &e.sheet("TabSheet16"));
    EXPECT_EQ(e.pageControl("PageControl10").activePage(), &e.sheet("tabFechamentoFreteVenda"));
  });
}

}  // namespace
}  // namespace zavro::parametros
