// The sales returns tab on the headless editor, over the demo group, as GERENTE.

#include <gtest/gtest.h>

#include "codigo_digitado.h"
#include "dialogs/dialogs_fixture.h"
#include "parametros/editor/abas/devolucao.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

class AbaDevolucaoTest : public testing::DialogsTest {
 protected:
  static void mostraPagina(TF_ParametrosVendaDetalhe& e) {
    e.PageControl1.setActivePage(&e.sheet("TabSheet24"));
  }
  std::string campo(const char* coluna) {
    const db::Field& f = lista->MainTable.fieldByName(coluna);
    return f.isNull() ? "<null>" : f.asString();
  }
};

// Company 2's record has no cancellation code yet, so all of them can be typed.
using testing::CodigoDigitado;

const CodigoDigitado kDigitados[] = {
    {"DBEdit23", "1", "CODIGO_BAIXA_DEVOLUCAO", "1", "DESCRICAO_BAIXA_DEVOLUCAO", "LIQUIDAÇÃO NORMAL", "", "",
     ""},
    {"DBEdit23", "77", "CODIGO_BAIXA_DEVOLUCAO", "77", "DESCRICAO_BAIXA_DEVOLUCAO", "<null>", "", "", ""},
    // An empty commission-reversal flag counts as "no reversal".
    {"DBEdit95", "04", "INSTRUCAO_COB_CANCELAMENTO", "04", "DESC_CANC_COBRANCA_TITULO",
     "CONCESSÃO DE ABATIMENTO", "", "", ""},
    {"DBEdit95", "02", "INSTRUCAO_COB_CANCELAMENTO", "<null>", "DESC_CANC_COBRANCA_TITULO", "<null>", "", "",
     "Essa instrução esta configurada para gerar estorno na comissão do agente. Favor Verifique!"},
    {"DBEdit95", "06", "INSTRUCAO_COB_CANCELAMENTO", "<null>", "DESC_CANC_COBRANCA_TITULO", "<null>", "", "",
     "Instrução de cobrança inválida ou não cadastrada como abatimento!"},
    {"DBEdit96", "1", "OCORRENCIA_PAGAR_CANCELAMENTO", "1", "DESC_OCORRENCIA_CANCELAMENTO",
     "ABATIMENTO POR DEVOLUÇÃO", "", "", ""},
    {"DBEdit96", "2", "OCORRENCIA_PAGAR_CANCELAMENTO", "<null>", "DESC_OCORRENCIA_CANCELAMENTO", "<null>", "",
     "", "Ocorrência titulo pagar inválida ou não cadastrada como abatimento!"},
    {"DBEdit97", "COM", "codigo_especie_credito", "COM", "DESC_ESPECIE_CANCEL", "CRÉDITO DE COMISSÃO",
     "ESPECIE_COMISSAO_CANCELAMENTO", "1", ""},
    {"DBEdit97", "DEB", "codigo_especie_credito", "DEB", "DESC_ESPECIE_CANCEL", "<null>",
     "ESPECIE_COMISSAO_CANCELAMENTO", "<null>", "Espédie inválida ou não cadastrada como crédito!"},
    {"DBEDT_Conta", "778899", "CONTA_BANCARIA", "778899", "DESCRICAO_CONTA", "SICREDI - CUIABÁ",
     "CONTA_COMPENSACAO_DEV", "3", ""},
    // The head office's account is not company 2's.
    {"DBEDT_Conta", "123456", "CONTA_BANCARIA", "<null>", "DESCRICAO_CONTA", "<null>",
     "CONTA_COMPENSACAO_DEV", "<null>", "Conta Corrente não localizada ou não cadastrada!"},
    {"DBEDT_Conta", "", "CONTA_BANCARIA", "<null>", "DESCRICAO_CONTA", "<null>", "CONTA_COMPENSACAO_DEV",
     "<null>", ""},
    {"DBEDT_BaixaReceber", "3", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "3", "DESCRICAO_RECEBER",
     "COMPENSAÇÃO DE DEVOLUÇÃO A RECEBER", "", "", ""},
    {"DBEDT_BaixaReceber", "4", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "<null>", "DESCRICAO_RECEBER", "<null>", "",
     "", "Tipo de Baixa Receber não localizado ou não permitido para a Operação!"},
    {"DBEDT_BaixaPagar", "4", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "4", "DESCRICAO_PAGAR",
     "COMPENSAÇÃO DE DEVOLUÇÃO A PAGAR", "", "", ""},
    {"DBEDT_BaixaPagar", "3", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "<null>", "DESCRICAO_PAGAR", "<null>", "", "",
     "Tipo de Baixa Pagar não localizado ou não permitido para operação!"},
};

TEST_F(AbaDevolucaoTest, TypedCodesAreResolvedOrRefused) {
  for (const CodigoDigitado& d : kDigitados) {
    SCOPED_TRACE(std::string(d.edit) + " <- '" + d.texto + "'");
    screen.clearMessages();
    naEdicao(2, [&](TF_ParametrosVendaDetalhe& e) {
      mostraPagina(e);
      ASSERT_TRUE(ui::user::setChecked(e.get<ui::CheckBox>("DBCheckBox16"), true));
      testing::verificaDigitado(e, screen, d);
    });
  }
}

TEST_F(AbaDevolucaoTest, TheBankAccountLookupOffersTheRecordsCompanyAccountsOnly) {
  std::vector<std::string> oferecidas;
  naPesquisa(&oferecidas, "Número Conta", 0);
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    mostraPagina(e);
    ASSERT_TRUE(ui::user::click(e.get<ui::SpeedButton>("B_ContaBancaria")));
    EXPECT_EQ(campo("CONTA_BANCARIA"), "123456");
    EXPECT_EQ(campo("CONTA_COMPENSACAO_DEV"), "1");
    EXPECT_EQ(campo("DESCRICAO_CONTA"), "BANCO DO BRASIL - MATRIZ");
  });
  // Active accounts of company 1: the closed one and the other companies' are left out.
  EXPECT_EQ(oferecidas, std::vector<std::string>{"123456"});
}

struct Conta {
  double empresa;
  double numero;
  double sequencial;
};

TEST_F(AbaDevolucaoTest, AnAccountNumberIsResolvedWithinItsCompany) {
  const Conta casos[] = {{1, 123456, 1}, {1, 654321, 2}, {2, 778899, 3}, {2, 123456, 0}, {1, 1, 0}};
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    AbaDevolucao& aba = *e.aba<AbaDevolucao>();
    for (const Conta& c : casos)
      EXPECT_EQ(aba.retornaContaCorrente(c.empresa, c.numero), c.sequencial) << c.empresa << " " << c.numero;
  });
}

TEST_F(AbaDevolucaoTest, CancellationCodesStoredBeforeTheShowAreLocked) {
  // Company 1 has all three; company 2 none.
  struct Caso {
    int empresa;
    bool livres;
  };
  for (const Caso c : {Caso{1, false}, Caso{2, true}}) {
    SCOPED_TRACE(c.empresa);
    naEdicao(c.empresa, [&](TF_ParametrosVendaDetalhe& e) {
      mostraPagina(e);
      for (const auto& [edit, botao] :
           {std::pair{"DBEdit95", "SpeedButton44"}, std::pair{"DBEdit96", "b_OcorrenciaPagar"},
            std::pair{"DBEdit97", "b_EspeciedebitoComissao"}}) {
        EXPECT_EQ(e.get<ui::Edit>(edit).enabled(), c.livres) << edit;
        EXPECT_EQ(e.get<ui::Edit>(edit).color(), c.livres ? ui::Color::Window : ui::Color::ButtonFace)
            << edit;
        EXPECT_EQ(e.get<ui::SpeedButton>(botao).enabled(), c.livres) << botao;
      }
      if (!c.livres) return;
      // One chosen while the editor is open stays editable.
      auto& instrucao = e.get<ui::Edit>("DBEdit95");
      ASSERT_TRUE(ui::user::typeText(instrucao, "04"));
      ASSERT_TRUE(ui::user::leave(e));
      EXPECT_TRUE(instrucao.enabled());
    });
  }
}

TEST_F(AbaDevolucaoTest, NovoUnlocksTheCancellationCodesForTheNewRecord) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    mostraPagina(e);
    ASSERT_FALSE(e.get<ui::Edit>("DBEdit95").enabled()) << "company 1 has its codes stored";
    ASSERT_TRUE(ui::user::click(e.B_Novo));
    ASSERT_EQ(e.kit.registro().state(), db::DatasetState::Insert);
    for (const auto& [edit, botao] :
         {std::pair{"DBEdit95", "SpeedButton44"}, std::pair{"DBEdit96", "b_OcorrenciaPagar"},
          std::pair{"DBEdit97", "b_EspeciedebitoComissao"}}) {
      EXPECT_TRUE(e.get<ui::Edit>(edit).enabled()) << edit;
      EXPECT_EQ(e.get<ui::Edit>(edit).color(), ui::Color::Window) << edit;
      EXPECT_TRUE(e.get<ui::SpeedButton>(botao).enabled()) << botao;
    }
  });
}

TEST_F(AbaDevolucaoTest, TheWriteOffTypeShowsOnlyWithTheAbatementAndNotForTheOtherBox) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    mostraPagina(e);
    const char* alvos[] = {"Label30", "DBEdit23", "b_BaixaDev", "DBText14"};
    auto visiveis = [&](bool esperado) {
      for (const char* alvo : alvos) EXPECT_EQ(e.get<ui::Control>(alvo).visible(), esperado) << alvo;
    };
    visiveis(true);  // the record uses the abatement
    auto& abatimento = e.get<ui::CheckBox>("DBCheckBox16");
    auto& incluirNota = e.get<ui::CheckBox>("DBCheckBox43");
    ASSERT_TRUE(ui::user::setChecked(abatimento, false));
    visiveis(false);
    ASSERT_TRUE(ui::user::click(incluirNota));
    visiveis(false);
    ASSERT_TRUE(ui::user::click(incluirNota));
    visiveis(false);
    ASSERT_TRUE(ui::user::setChecked(abatimento, true));
    visiveis(true);
  });
}

TEST_F(AbaDevolucaoTest, ControlsCarryTheirCaptionsAndColumns) {
  struct Marcador {
    const char* nome;
    const char* legenda;
    const char* coluna;
  };
  const Marcador marcadores[] = {
      {"DBCheckBox16", "Utiliza Abatimento de Título", "ABATIMENTO_TITULO_DEVOLUCAO"},
      {"DBCheckBox43", "Incluir Número Nota Venda Na Observação do Registro de Entrada",
       "INCLUIR_NOTA_DEV_REG_ENTRADA"},
      {"DBCheckBox45", "Incluir Fretes", "INCLUIR_FRETES"},
      {"DBCheckBox77", "Manter a Rastreabilidade das Caixas Expedidas ao Refaturar",
       "RASTREABILIDADE_REFATURAMENTO"},
      {"chkPermitirNFeNaoAutorizada", "Permitir NFe's não autorizadas", "PERMITE_NFE_NAO_AUTORIZADA_DEV"},
      {"ckbDescontoAcordoComercial",
       "Realizar Automaticamente a Devolução de Desconto do Acordo Comercial (Nota de Entrada)",
       "GERA_DESC_TIT_ACORDO_COMERCIAL"},
      {"DBCheckBoxPermiteDevolucaoUmBoAberto",
       "Permite Expedir Etiquetas com um processo de Dovolução em Aberto", "EXPEDIR_COM_UMA_DEV_PENDENTE"},
      {"chkIncluirBODanfe", "Incluir Número do Boletim de Ocorrência nos Dados Adicionais do DANFE",
       "ADD_BO_INFORM_ADICIONAIS_NFE"},
  };
  naEdicao(2, [&](TF_ParametrosVendaDetalhe& e) {
    mostraPagina(e);
    for (const Marcador& m : marcadores) {
      SCOPED_TRACE(m.nome);
      auto& box = e.get<ui::CheckBox>(m.nome);
      EXPECT_EQ(box.caption(), m.legenda);
      EXPECT_EQ(box.dataField(), m.coluna);
      ASSERT_TRUE(ui::user::setChecked(box, true));
      EXPECT_EQ(campo(m.coluna), "1");
      ASSERT_TRUE(ui::user::setChecked(box, false));
      EXPECT_EQ(campo(m.coluna), "0");
    }
    EXPECT_EQ(e.get<ui::Edit>("DBEQuebraPeso").dataField(), "LIMITE_QUEBRA_PESO");
    EXPECT_EQ(e.get<ui::Label>("LBL_DBEQuebraPeso_Unidade").caption(), "KG");
    EXPECT_EQ(e.get<ui::Label>("Label30").caption(), "Tipo Baixa");
  });
}

}  // namespace
}  // namespace zavro::parametros
