// The ICMS tab on the headless editor: its code fields and refusals, the ST account,
// the cost-object lookups under the unified chart, the receivable-title options, the
// labels and group the configuration decides, and the supplier-by-state dialog.

#include <gtest/gtest.h>

#include "icms_fixture.h"
#include "parametros/dialogs/f_detalhe_fornecedor_uf.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"

namespace zavro::parametros {
namespace {

using testing::IcmsFixture;

// The ICMS tab is reached through the single sheet TabSheet8, and each edita call in this file
// gets this path together with the company whose record it edits.
const std::vector<std::string> kIcms = {"TabSheet8"};

class AbaIcmsTest : public IcmsFixture {};

TEST_F(AbaIcmsTest, CodesAreReadAndRefusedWithTheirMessages) {
  // Supplier 505's entity is made inactive; 503 is an inactive supplier.
  admin("UPDATE ZAVRO_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 2005");
  // Each row types one code into one edit of company 1's record. It then checks the stored code,
  // the stored description, the message and whether the focus stayed. The unknown account 9999999
  // and the closed account 3101009 both get "Conta Desativada!!", but only the closed one keeps
  // its name.
  const struct {
    const char* edit;
    const char* texto;
    const char* coluna;
    const char* codigo;
    const char* colunaDescricao;
    const char* descricao;
    const char* mensagem;  // "" : accepted
    ui::MessageIcon icone;
    // When true, the edit keeps the focus after the refusal, and digita is expected to return
    // false; otherwise digita is expected to return true.
    bool focoFica;
  } casos[] = {
      {"DBEdit12", "504", "FORNECEDOR_ICMS", "504", "RAZAO_SOCIAL_FORNECEDOR_ICMS",
       "SECRETARIA DE ESTADO DA ECONOMIA DE GOIÁS", "", ui::MessageIcon::None, false},
      {"DBEdit12", "503", "FORNECEDOR_ICMS", "<null>", "RAZAO_SOCIAL_FORNECEDOR_ICMS", "<null>",
       "Fornecedor inexistente ou inativo!", ui::MessageIcon::Error, false},
      {"DBEdit12", "505", "FORNECEDOR_ICMS", "505", "RAZAO_SOCIAL_FORNECEDOR_ICMS",
       "ANTÔNIO CARLOS RIBEIRO (FAZENDA RIO VERDE)",
       "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       ui::MessageIcon::Error, true},
      {"DBEdit17", "GIA", "CODIGO_ESPECIE", "GIA", "DESCRICAO_ESPECIE_ICMS", "GUIA DE ICMS", "",
       ui::MessageIcon::None, false},
      {"DBEdit88", "2", "EMPRESA_LOCAL_ICMSST_ANT", "2", "EMPRESA_ICMS_ANT",
       "FRIGORÍFICO BOI FORTE S.A. - FILIAL CUIABÁ", "", ui::MessageIcon::None, false},
      {"DBEdit87", "GNR", "CODIGO_ESPECIE_ANT", "GNR", "DESCRICAO_ESPECIE_ANT", "GNRE - ICMS ST", "",
       ui::MessageIcon::None, false},
      {"DBEdit85", "9999999", "CONTA", "9999999", "NOME_CONTA_ICMS_ANT", "<null>", "Conta Desativada!!",
       ui::MessageIcon::Warning, true},
      {"DBEdit85", "3101009", "CONTA", "3101009", "NOME_CONTA_ICMS_ANT", "FRETES - CONTA ENCERRADA",
       "Conta Desativada!!", ui::MessageIcon::Warning, true},
      {"DBEdit85", "3101010", "CONTA", "3101010", "NOME_CONTA_ICMS_ANT", "PROVISÕES CONTÁBEIS",
       "Conta não permitida para Financeiro!!", ui::MessageIcon::Warning, true},
      {"DBEdit85", "3101001", "CONTA", "3101001", "NOME_CONTA_ICMS_ANT", "FRETES SOBRE VENDAS", "",
       ui::MessageIcon::None, false},
  };
  // The list is opened once, and each row then runs in its own edita call on company 1.
  open();
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.texto);
    edita(1, kIcms, [&](TF_ParametrosVendaDetalhe& e) {
      EXPECT_EQ(digita(e, c.edit, c.texto), !c.focoFica);
      EXPECT_EQ(e.get<ui::Edit>(c.edit).focused(), c.focoFica);
      EXPECT_EQ(valor(e, c.coluna), c.codigo);
      EXPECT_EQ(valor(e, c.colunaDescricao), c.descricao);
      EXPECT_EQ(mensagem(), c.mensagem);
      // A row expecting no message has the empty text here, so its icon is not checked; otherwise
      // the icon is read from the first message shown.
      if (*c.mensagem) {
        EXPECT_EQ(screen.messages().front().message.icon, c.icone);
      }
    });
  }
}

// The ST account of another company is not the record's: company 4 has no 2103002.
TEST_F(AbaIcmsTest, StAccountIsThatOfTheRecordsCompanyAndEmptyingItClearsItsCostObject) {
  // Company 4 runs first and gets the refusal, while company 1 below accepts a neighbouring
  // account in the same tab.
  open();
  edita(4, kIcms, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_FALSE(digita(e, "DBEdit85", "2103002"));
    EXPECT_EQ(mensagem(), "Conta Desativada!!");
    EXPECT_EQ(valor(e, "NOME_CONTA_ICMS_ANT"), "<null>");
  });
  edita(1, kIcms, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_TRUE(digita(e, "DBEdit85", "2103001"));  // one cost object: filled and locked
    // The typed number 2103001 is stored as the key 22 and not as typed, and the one cost object
    // 10 goes into the record with it.
    EXPECT_EQ(valor(e, "CONTA_CONTABIL_ICMSST_ANT"), "22");
    EXPECT_EQ(valor(e, "OBJETO_CUSTO_ICMSST_ANT"), "10");
    EXPECT_FALSE(e.get<ui::Edit>("DBEdit86").enabled());
    // Typing empty text is accepted, and the cost object and both names drop to null with the
    // account.
    EXPECT_TRUE(digita(e, "DBEdit85", ""));
    for (const char* coluna : {"OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT", "NOME_CONTA_ICMS_ANT"})
      EXPECT_EQ(valor(e, coluna), "<null>") << coluna;
  });
}

// Commitment 3001's account has the single cost object 10, 3002's the cost objects 40
// and 50; the ST account 2103002 has 10 and 40, 2103001 only 10.
TEST_F(AbaIcmsTest, CostObjectLookupsFollowTheAccountUnderTheUnifiedChart) {
  // For a row whose restriction is the empty text, a list is still expected. Its account parameter
  // is either empty or absent, because the loop leaves the text empty when no
  // CODIGO_CONTA_CONTABIL parameter is passed. For 3002, the list is restricted to its account key
  // 31 and not to the typed number.
  const struct {
    const char* nome;
    int unificado;
    const char* botao;
    const char* edit;  // the account typed first
    const char* conta;
    const char* restrita;  // the account key the list is restricted to; "-" : no list
  } casos[] = {
      {"commitment with several objects", 1, "SpeedButton6", "DBEdit14", "3002", "31"},
      {"commitment with one object: filled, no list", 1, "SpeedButton6", "DBEdit14", "3001", "-"},
      {"commitment without the unified chart", 0, "SpeedButton6", "DBEdit14", "3002", ""},
      {"ST account with several objects", 1, "b_objeto_custo", "DBEdit85", "2103002", "23"},
      {"ST account with one object: filled, no list", 1, "b_objeto_custo", "DBEdit85", "2103001", "-"},
      {"ST account without the unified chart", 0, "b_objeto_custo", "DBEdit85", "2103002", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each row sets the chart setting and reopens the list before editing.
    configura(c.unificado);
    open();
    // Lookups from earlier rows are dropped, so the size check counts only this row's lookup.
    pesquisas.clear();
    // Every lookup answers with cost object 40, and the description check below expects that
    // object's "EXPEDIÇÃO".
    respostaPesquisa = db::Variant(40.0);
    edita(1, kIcms, [&](TF_ParametrosVendaDetalhe& e) {
      EXPECT_TRUE(digita(e, c.edit, c.conta));
      ui::user::click(e.get<ui::SpeedButton>(c.botao));
      // For a one-object account, the button opens no list, and the row ends before the
      // description check.
      if (std::string(c.restrita) == "-") {
        EXPECT_TRUE(pesquisas.empty());
        return;
      }
      ASSERT_EQ(pesquisas.size(), 1u);
      std::string restrita;
      for (const auto& [nome, v] : pesquisas.front().parametros)
        if (nome == "CODIGO_CONTA_CONTABIL") restrita = v.asText();
      EXPECT_EQ(restrita, c.restrita);
      // SpeedButton6 belongs to the commitment, whose object name goes to DESCRICAO_OBJETO_ICMS;
      // the ST button fills NOME_OBJETO_CST_ANT.
      EXPECT_EQ(
          valor(e, std::string(c.botao) == "SpeedButton6" ? "DESCRICAO_OBJETO_ICMS" : "NOME_OBJETO_CST_ANT"),
          "EXPEDIÇÃO");
    });
  }
}

TEST_F(AbaIcmsTest, ReceivableOptionsActOnTheRecordOnlyWithTheEditorOnScreen) {
  // Both options are stored on with due day 15, so the editor opens with the separate-title box
  // enabled and the due day shown.
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET INCLUI_ICMS_ANTECIPADO_RECEBER = 1, GERAR_TITULO_RECEBER_SEPARADO = "
      "1, "
      "DIA_VENCIMENTO_TITULO = 15 WHERE CODIGO_EMPRESA = 1");
  open();
  edita(1, kIcms, [&](TF_ParametrosVendaDetalhe& e) {
    auto& inclui = e.get<ui::CheckBox>("DBcheckIncluiICMSAntecipado");
    auto& separado = e.get<ui::CheckBox>("DBCheckBox68");
    EXPECT_TRUE(separado.enabled());
    EXPECT_TRUE(e.get<ui::Edit>("DBEdit98").visible());
    // Unchecking the separate title hides the due-day edit and its label and nulls the stored day.
    ASSERT_TRUE(ui::user::setChecked(separado, false));
    EXPECT_FALSE(e.get<ui::Edit>("DBEdit98").visible());
    EXPECT_FALSE(e.get<ui::Label>("LBL_DBEdit98").visible());
    EXPECT_EQ(valor(e, "DIA_VENCIMENTO_TITULO"), "<null>");
    ASSERT_TRUE(ui::user::setChecked(separado, true));
    EXPECT_TRUE(e.get<ui::Edit>("DBEdit98").visible());
    // Unchecking the anticipated ICMS disables the separate-title box, writes 0 to its column and
    // hides the due day again.
    ASSERT_TRUE(ui::user::setChecked(inclui, false));
    EXPECT_FALSE(separado.enabled());
    EXPECT_EQ(valor(e, "GERAR_TITULO_RECEBER_SEPARADO"), "0");
    EXPECT_FALSE(e.get<ui::Edit>("DBEdit98").visible());
  });
  // A record loaded with the options off: its stored values stay until the editor shows.
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET INCLUI_ICMS_ANTECIPADO_RECEBER = 0, GERAR_TITULO_RECEBER_SEPARADO = 1 "
      "WHERE "
      "CODIGO_EMPRESA = 1");
  // The list is searched again so that the stored change is read before company 1 is located.
  lista->btnLocalizaClick();
  ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
  // The form is built with makeForm and not passed to edita. So the box is already disabled while
  // the stored 1 is still read back.
  auto editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  EXPECT_FALSE(editor->get<ui::CheckBox>("DBCheckBox68").enabled());
  EXPECT_EQ(valor(*editor, "GERAR_TITULO_RECEBER_SEPARADO"), "1");
}

TEST_F(AbaIcmsTest, ConfigurationNamesTheCommitmentAndShowsTheStGroup) {
  const struct {
    int unificado;
    int icmsSt;
    const char* rotulo;
  } casos[] = {{1, 1, "Conta Contábil"}, {0, 0, "Empenho"}};
  for (const auto& c : casos) {
    configura(c.unificado, c.icmsSt);
    open();
    edita(1, kIcms, [&](TF_ParametrosVendaDetalhe& e) {
      EXPECT_EQ(legenda(e, "LBL_DBEdit14"), c.rotulo);
      EXPECT_EQ(e.get<ui::Control>("GroupBox20").visible(), c.icmsSt == 1);
    });
  }
}

// The button shows the suppliers by state of the record's company; it is disabled
// for a user without update rights.
TEST_F(AbaIcmsTest, ConfigureByStateOpensTheSupplierDialog) {
  for (const char* usuario : {"GERENTE", "AUDITOR"}) {
    SCOPED_TRACE(usuario);
    open(usuario);
    // GERENTE is the user with update rights, and AUDITOR is the one without.
    const bool altera = std::string(usuario) == "GERENTE";
    bool aberto = false;
    // The handler marks that the dialog opened and checks that it is bound to company 1 with its
    // add button enabled. It then closes the form.
    screen.setModalHandler("TF_ParametrosVendaDetalheFornecedorUF", [&](ui::Form& form) {
      aberto = true;
      auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheFornecedorUF&>(form);
      EXPECT_EQ(dialogo.Q_parametros_uf.paramByName("CODIGO_EMPRESA").value().asFloat(), 1.0);
      EXPECT_TRUE(dialogo.btnAdiciona.enabled());
      form.close();
    });
    edita(1, kIcms, [&](TF_ParametrosVendaDetalhe& e) {
      auto& botao = e.get<ui::Control>("b_configurarUF");
      EXPECT_EQ(botao.hint(), "Abre tela de Configuração de fornecedor por UF");
      // The button is clicked for both users, so for AUDITOR the disabled button must leave the
      // handler unreached.
      EXPECT_EQ(botao.effectivelyEnabled(), altera);
      ui::user::click(botao);
    });
    EXPECT_EQ(aberto, altera);
  }
}

}  // namespace
}  // namespace zavro::parametros
