// The electronic invoice page of the invoicing tab, on the headless editor over the
// demo group, as GERENTE of company 1.

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "parametros/editor/abas/faturamento.h"
#include "parametros/editor/abas/nfe.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

TEST(Contingencia, ChecksRunInOrderAndTheRangeMustGrow) {
  struct Caso {
    const char* autorizacao;
    const char* inicio;
    const char* inicial;
    const char* final_;
    const char* recusa;
  };
  const Caso casos[] = {
      {"", "", "", "", "É necessário informar o Número de Autorização"},
      {"77", "", "", "", "É necessário informar a Data Início"},
      {"77", "01/12/2026", "", "", "É necessário informar o Número Inicial"},
      {"77", "01/12/2026", "1", "", "É necessário informar o Número Final"},
      {"77", "01/12/2026", "50", "50", "O Número Inicial deve ser menor que o Número Final"},
      {"77", "01/12/2026", "100", "9", "O Número Inicial deve ser menor que o Número Final"},
      {"77", "01/12/2026", "1", "100", ""},
      {"77", "01/12/2026", "9", "10", ""},
  };
  auto v = [](const char* t) { return *t ? db::Variant(std::string(t)) : db::Variant(); };
  for (const Caso& c : casos)
    EXPECT_EQ(RecusaContingencia(v(c.autorizacao), v(c.inicio), v(c.inicial), v(c.final_)), c.recusa)
        << c.inicial << ".." << c.final_;
}

class AbaNfeTest : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    admin(
        "update zavro_ven.parametros set tipo_emissor = '2', identificacao_ambiente_nfe = '2' "
        "where codigo_empresa = 1");
    open();
  }
  void altera(std::function<void(TF_ParametrosVendaDetalhe&, AbaNfe&)> drive) {
    alter(1, [&](TF_ParametrosVendaDetalhe& e) {
      e.kit.pesquisa = [this](const kit::PedidoPesquisa& p) {
        pesquisas.push_back(p);
        return respostaPesquisa;
      };
      ui::user::choose(e.PageControl1, "Faturamento");
      ui::user::choose(e.pageControl("PageControl4"), "Nota Fiscal Eletrônica");
      drive(e, *e.aba<AbaNfe>());
      e.lista().MainTable.cancel();
      e.close();
    });
  }
  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
};

TEST_F(AbaNfeTest, OwnEmitterQuestionYesLocksNoStoresTheStateEmitterBack) {
  struct Caso {
    ui::MessageAnswer resposta;
    const char* guardado;
    bool habilitado;
  };
  for (const Caso& c : {Caso{ui::MessageAnswer::Yes, "1", false}, Caso{ui::MessageAnswer::No, "2", true}}) {
    altera([&](TF_ParametrosVendaDetalhe& e, AbaNfe&) {
      auto& emissor = e.get<ui::RadioGroup>("cxDBRadioGroup4");
      screen.queueAnswer(c.resposta);
      ui::user::choose(emissor, "1 - Zavro");
      EXPECT_EQ(e.lista().MainTable.fieldByName("TIPO_EMISSOR").asString(), c.guardado);
      EXPECT_EQ(emissor.value(), c.guardado);
      EXPECT_EQ(emissor.enabled(), c.habilitado);
    });
  }
}

TEST_F(AbaNfeTest, ServiceInvoiceOnPaperOnlyForNfeInProduction) {
  altera([&](TF_ParametrosVendaDetalhe& e, AbaNfe&) {
    auto& papel = e.get<ui::CheckBox>("CB_Imprime_NSServicoFormulario");
    EXPECT_FALSE(papel.enabled());  // homologation
    ui::user::choose(e.get<ui::RadioGroup>("cxDBRadioGroup1"), "1 - Produção");
    EXPECT_TRUE(papel.enabled());
    ui::user::setChecked(papel, true);
    ui::user::setChecked(e.get<ui::CheckBox>("DBCheckBox47"), false);
    EXPECT_FALSE(e.get<ui::GroupBox>("GroupBox17").enabled());
    EXPECT_EQ(e.lista().MainTable.fieldByName("IMPRIME_NOTA_AVULSA_PAPEL").asString(), "0");
  });
}

TEST_F(AbaNfeTest, XmlAuthorisationLookupOffersOnlyEntitiesNotYetAuthorisedAndReturnsTheId) {
  respostaPesquisa = db::Variant(1001.0);
  altera([&](TF_ParametrosVendaDetalhe& e, AbaNfe& aba) {
    aba.AdicionaAutorizacaoXml();
    ASSERT_EQ(pesquisas.size(), 1u);
    EXPECT_EQ(pesquisas[0].colunaResultado, 4);
    EXPECT_NE(pesquisas[0].sql.find(":CODIGO_EMPRESA"), std::string::npos);
    db::Query& q = e.query("Q_Autorizacao_Download_XML");
    ASSERT_TRUE(q.locate("ID_ENTIDADE", db::Variant(1001.0)));
    EXPECT_EQ(q.fieldByName("NOME").asString(), "TRANSPORTES RODOFRIO LTDA");
  });
  EXPECT_EQ(stored("select count(*) from zavro_ven.parametros_autoriza_xml where codigo_empresa = 1 and "
                   "id_entidade = 1001"),
            "1");
}

}  // namespace
}  // namespace zavro::parametros

namespace zavro::parametros {
namespace {

class SemDireitoTest : public testing::EditorFixture {};

// A user without update rights cannot reach the buttons that write shared tables at once.
TEST_F(SemDireitoTest, ButtonsThatWriteAtOnceAreDisabled) {
  open("AUDITOR", "1");
  alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    for (const char* nome :
         {"btnMarcarTodos", "btnDesmarcarTodos", "btnInverterSelecao", "btnAdicionaVolumeProduto",
          "btnExcluiVolumeProduto", "btnAdicionaModalidade", "btnExcluiModalidade", "SpeedButton41",
          "SpeedButton39", "btnAdicionaAutorizacaoDownloadXML", "btnExcluiAutorizacaoDownloadXML"})
      EXPECT_FALSE(e.get<ui::Control>(nome).enabled()) << nome;
    e.aba<AbaFaturamento>()->MarcaGrupos(0);
    e.close();
  });
  EXPECT_EQ(stored("select count(*) from zavro_mat.grupo where baixa_estoque_importacao_nota = 1"), "2");
}

}  // namespace
}  // namespace zavro::parametros
