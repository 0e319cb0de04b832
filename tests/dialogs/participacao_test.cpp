// The credit tab's dialog buttons, and "Participa Crédito e Cobrança": the companies
// that are no branch of another, each "Incluir" change written to the company at
// once, nothing written for a user without update rights.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/dialogs/f_participa_credito_cobranca.h"
#include "parametros/dialogs/f_reprocessar.h"
#include "parametros/editor/abas/credito.h"
#include "platform/ui/buttons.h"

namespace zavro::parametros {
namespace {

using Participacao = TF_ParametrosVendaDetalheParticipaCreditoCobranca;

class ParticipacaoTest : public testing::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    admin(
        "UPDATE ZAVRO_VEN.PARAMETROS SET PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1 WHERE "
        "CODIGO_EMPRESA = 1");
    lista->btnLocalizaClick();
  }
  std::string participa(int empresa) {
    return stored(
        "SELECT NVL(TO_CHAR(PARTICIPA_CREDITO_COBRANCA), 'null') FROM ZAVRO_FIS.EMPRESA WHERE "
        "CODIGO_EMPRESA = " +
        std::to_string(empresa));
  }
  // Clicks the "Incluir" box of the company's row as the user does.
  static void alterna(Participacao& d, int empresa) {
    ASSERT_TRUE(d.Q_EmpresaFilial.locate("Codigo", db::Variant(empresa)));
    const bool marcado = d.Q_EmpresaFilial.fieldByName("PARTICIPA_CREDITO_COBRANCA").asString() == "1";
    EXPECT_TRUE(ui::dispatchEvent([&] { d.cxGrid1.userSetCell("Incluir", marcado ? "0" : "1"); }));
  }
};

TEST_F(ParticipacaoTest, EachButtonOpensItsDialog) {
  struct Caso {
    const char* botao;
    const char* classe;
  };
  const Caso casos[] = {
      {"btn_Empresas", "TF_ParametrosVendaDetalheParticipaCreditoCobranca"},
      {"btn_EmpresasMEC", "TF_ParametrosVendaDetalheParticipaCreditoCobranca"},
      {"btn_Reprocessar", "TF_ParametrosVendaDetalheReprocessarMaiorAcumulo"},
      {"btn_ReprocessarMEC", "TF_ParametrosVendaDetalheReprocessarMaiorExposicao"},
  };
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.botao);
      std::string aberto;
      screen.setModalHandler(c.classe, [&](ui::Form& f) {
        aberto = f.className();
        f.close();
      });
      EXPECT_TRUE(clica(e, c.botao));
      EXPECT_EQ(aberto, c.classe);
    }
  });
}

TEST_F(ParticipacaoTest, OnlyHeadOfficesAreListedAndEachToggleIsStoredAtOnce) {
  admin("UPDATE ZAVRO_FIS.EMPRESA SET PARTICIPA_CREDITO_COBRANCA = NULL WHERE CODIGO_EMPRESA = 4");
  struct Passo {
    int empresa;
    const char* armazenado;  // after the click
  };
  const Passo passos[] = {
      {4, "1"},  // Null reads as unchecked: the first click includes the company
      {4, "0"},
      {1, "0"},
      {1, "1"},  // twice on the same row: back to its first value
  };
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    noDialogo<Participacao>("TF_ParametrosVendaDetalheParticipaCreditoCobranca", [&](Participacao& d) {
      EXPECT_EQ(d.caption(), "Participa Crédito e Cobrança");
      std::vector<std::string> filiais;
      for (int r = 0; r < d.cxGrid1.rowCount(); ++r) filiais.push_back(d.cxGrid1.cellText(r, "Codigo"));
      EXPECT_EQ(filiais, (std::vector<std::string>{"1", "4"})) << "the branches 2 and 3 are not offered";
      EXPECT_EQ(d.cxGrid1.shownCellText(1, "Incluir"), "Não");
      for (const Passo& p : passos) {
        SCOPED_TRACE(std::to_string(p.empresa) + " -> " + p.armazenado);
        alterna(d, p.empresa);
        EXPECT_EQ(participa(p.empresa), p.armazenado) << "written at once";
        EXPECT_FALSE(d.Q_EmpresaFilial.updatesPending()) << "the grid keeps nothing to write";
        EXPECT_EQ(d.Q_EmpresaFilial.state(), db::DatasetState::Browse);
        EXPECT_EQ(d.Q_EmpresaFilial.fieldByName("PARTICIPA_CREDITO_COBRANCA").asString(), p.armazenado);
      }
      d.close();
    });
    EXPECT_TRUE(clica(e, "btn_Empresas"));
  });
  EXPECT_TRUE(screen.messages().empty());
  EXPECT_EQ(participa(2), "1") << "a branch is untouched";
}

class ParticipacaoSemDireitoTest : public ParticipacaoTest {
 protected:
  ParticipacaoSemDireitoTest() { usuario = "AUDITOR"; }
};

TEST_F(ParticipacaoSemDireitoTest, AUserWithoutUpdateRightsChangesNothing) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    // The editor is read-only: its buttons may not even be clickable; when a dialog
    // shows, it writes nothing.
    noDialogo<Participacao>("TF_ParametrosVendaDetalheParticipaCreditoCobranca", [&](Participacao& d) {
      EXPECT_TRUE(d.somenteLeitura);
      EXPECT_FALSE(d.cxGrid1Incluir.editable);
      ASSERT_TRUE(d.Q_EmpresaFilial.locate("Codigo", db::Variant(4)));
      d.Q_EmpresaFilial.edit();
      d.Q_EmpresaFilial.fieldByName("PARTICIPA_CREDITO_COBRANCA").setValue(db::Variant(1.0));
      EXPECT_FALSE(ui::dispatchEvent([&] { d.cxGrid1IncluirPropertiesEditValueChanged(); }));
      EXPECT_EQ(d.Q_EmpresaFilial.state(), db::DatasetState::Browse);
      d.close();
    });
    noDialogo<TF_ParametrosVendaDetalheReprocessarMaiorAcumulo>(
        "TF_ParametrosVendaDetalheReprocessarMaiorAcumulo",
        [&](TF_ParametrosVendaDetalheReprocessarMaiorAcumulo& d) {
          EXPECT_FALSE(d.B_OK.enabled());
          d.close();
        });
    e.aba<AbaCredito>()->dialogos.participacao();
    e.aba<AbaCredito>()->dialogos.reprocessaAcumulo();
  });
  EXPECT_EQ(participa(4), "0");
  EXPECT_EQ(stored("SELECT COUNT(*) FROM SUITEDB_ROUTINE_LOG"), "0");
}

}  // namespace
}  // namespace zavro::parametros
