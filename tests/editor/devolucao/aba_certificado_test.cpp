// The sanitary certificate tab on the headless editor: its grid, buttons and menu
// reach the editor's certificate dialog.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/dialogs/f_detalhe_certificado_inspecao.h"
#include "parametros/editor/abas/certificado.h"
#include "parametros/editor/dialogos.h"
#include "platform/ui/keys.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

constexpr const char* kDialogo = "TF_ParametrosVendaDetalheCertificadoInspecao";

class AbaCertificadoTest : public testing::DialogsTest {
 protected:
  static AbaCertificado& aba(TF_ParametrosVendaDetalhe& e) {
    e.PageControl1.setActivePage(&e.sheet("TabSheet10"));
    return *e.aba<AbaCertificado>();
  }
  // The next showing of the certificate dialog: records the mode it opened in and
  // saves `geral` when given, else closes.
  void noCertificado(std::string geral = {}) {
    noDialogo<TF_ParametrosVendaDetalheCertificadoInspecao>(
        kDialogo, [this, geral](TF_ParametrosVendaDetalheCertificadoInspecao& d) {
          abertoEm = d.MainTable ? d.MainTable->state() : db::DatasetState::Inactive;
          if (!geral.empty()) {
            ui::user::typeText(d.DBMemo1, geral);
            ui::user::click(d.B_Grava);
          } else {
            d.close();
          }
        });
  }
  std::string observacoes(int empresa) {
    return stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_OBS_CERTIFICADO WHERE CODIGO_EMPRESA = " +
                  std::to_string(empresa));
  }
  db::DatasetState abertoEm = db::DatasetState::Inactive;
};

TEST_F(AbaCertificadoTest, TheGridListsTheCompanysObservations) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    AbaCertificado& a = aba(e);
    ASSERT_NE(a.DBGrid3.dataSource(), nullptr);
    EXPECT_EQ(a.DBGrid3.dataSource()->dataSet(), &e.query("Q_Certificado_Inspecao"));
    EXPECT_EQ(e.query("Q_Certificado_Inspecao").recordCount(), 1);
    std::vector<std::string> titulos;
    for (const ui::DbGridColumn& c : a.DBGrid3.columns()) titulos.push_back(c.title);
    EXPECT_EQ(titulos, (std::vector<std::string>{"Código", "Observação Geral", "Observação Corpo"}));
    EXPECT_EQ(a.DBGrid3.popupMenu(), &a.PopupMenu4);
  });
}

TEST_F(AbaCertificadoTest, ButtonsMenuAndDoubleClickOpenTheDialogInTheirMode) {
  struct Caso {
    const char* como;
    std::function<void(AbaCertificado&)> faz;
    db::DatasetState modo;
  };
  const Caso casos[] = {
      {"Adiciona", [](AbaCertificado& a) { ui::user::click(a.b_AdicionaObs); }, db::DatasetState::Insert},
      {"Modifica", [](AbaCertificado& a) { ui::user::click(a.b_ModificaObs); }, db::DatasetState::Edit},
      {"double click", [](AbaCertificado& a) { ui::user::doubleClick(a.DBGrid3); }, db::DatasetState::Edit},
      {"Ins", [](AbaCertificado& a) { ui::user::pressKey(a.DBGrid3, *ui::parseShortCut("Ins")); },
       db::DatasetState::Insert},
      {"menu Modi&fica", [](AbaCertificado& a) { ui::user::click(*a.PopupMenu4.items().at(1)); },
       db::DatasetState::Edit},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    abertoEm = db::DatasetState::Inactive;
    noCertificado();
    naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) { c.faz(aba(e)); });
    EXPECT_EQ(abertoEm, c.modo);
  }
}

TEST_F(AbaCertificadoTest, TheMenuCarriesItsCaptionsAndShortcuts) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    const auto& itens = aba(e).PopupMenu4.items();
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0]->caption(), "Ad&iciona");
    EXPECT_EQ(itens[0]->shortCut(), *ui::parseShortCut("Ins"));
    EXPECT_EQ(itens[1]->caption(), "Modi&fica");
    EXPECT_EQ(itens[1]->shortCut(), *ui::parseShortCut("Enter"));
    EXPECT_EQ(itens[2]->caption(), "Excl&ui");
    EXPECT_EQ(itens[2]->shortCut(), *ui::parseShortCut("Ctrl+Del"));
  });
}

TEST_F(AbaCertificadoTest, DeletingAsksFirstAndRemovesTheRowAtOnce) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    screen.queueAnswer(ui::MessageAnswer::Yes);
    ui::user::click(aba(e).b_ExcluiObs);
  });
  EXPECT_EQ(observacoes(1), "0");
}

class AbaCertificadoSemAlteracaoTest : public AbaCertificadoTest {
 protected:
  AbaCertificadoSemAlteracaoTest() { usuario = "AUDITOR"; }
};

TEST_F(AbaCertificadoSemAlteracaoTest, AUserWithoutUpdateRightsCannotAddOrDelete) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    AbaCertificado& a = aba(e);
    EXPECT_FALSE(a.b_AdicionaObs.enabled());
    EXPECT_FALSE(a.b_ExcluiObs.enabled());
    ui::user::pressKey(a.DBGrid3, *ui::parseShortCut("Ins"));
    screen.queueAnswer(ui::MessageAnswer::Yes);
    ui::user::pressKey(a.DBGrid3, *ui::parseShortCut("Ctrl+Del"));
  });
  EXPECT_EQ(observacoes(1), "1");
}

class AbaCertificadoNovoRegistroTest : public AbaCertificadoTest {
 protected:
  AbaCertificadoNovoRegistroTest() { empresaSessao = "4"; }
};

TEST_F(AbaCertificadoNovoRegistroTest, AddingToANewRecordSavesTheRecordFirst) {
  noNovoRegistroDaEmpresa4([&](TF_ParametrosVendaDetalhe& e) {
    noCertificado("Observação da filial");
    ui::user::click(aba(e).b_AdicionaObs);
    EXPECT_EQ(abertoEm, db::DatasetState::Insert);
    EXPECT_EQ(e.lista().MainTable.state(), db::DatasetState::Edit);
  });
  EXPECT_TRUE(textosMostrados().empty());
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4"), "1");
  EXPECT_EQ(
      stored("SELECT OBSERVACAO_GERAL FROM ZAVRO_VEN.PARAMETROS_OBS_CERTIFICADO WHERE CODIGO_EMPRESA = 4"),
      "Observação da filial");
}

}  // namespace
}  // namespace zavro::parametros
