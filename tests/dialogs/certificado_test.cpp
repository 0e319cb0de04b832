// The sanitary-certificate observation dialog through the editor's routines
// "NovoCertificado", "AlteraCertificado" and "ExcluiCertificado" on
// Q_Certificado_Inspecao: every row reaches the database when the dialog saves it.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/dialogs/f_detalhe_certificado_inspecao.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;

// Passed to noDialogo together with the handler that drives the observation dialog.
constexpr const char* kCertificado = "TF_ParametrosVendaDetalheCertificadoInspecao";

class CertificadoTest : public testing::DialogsTest {
 protected:
  void noCertificado(std::function<void(TF_ParametrosVendaDetalheCertificadoInspecao&)> drive) {
    noDialogo<TF_ParametrosVendaDetalheCertificadoInspecao>(kCertificado, std::move(drive));
  }
  // Sorting by id descending puts the company's newest observation first, which is the row the
  // checks read.
  std::string daEmpresa(const std::string& column, int empresa = 1) {
    return stored("SELECT " + column + " FROM ZAVRO_VEN.PARAMETROS_OBS_CERTIFICADO WHERE CODIGO_EMPRESA = " +
                  std::to_string(empresa) + " ORDER BY ID_PARAMETROS_OBS_CERTIFICADO DESC");
  }
  static db::Query& certificados(TF_ParametrosVendaDetalhe& e) { return e.query("Q_Certificado_Inspecao"); }
};

TEST_F(CertificadoTest, NewObservationIsTypedWithLineBreaksAndStoredWithKeyAndCompany) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    db::Query& q = certificados(e);
    ASSERT_EQ(q.recordCount(), 1);  // the demo observation, opened by the show
    bool mostrado = false;
    noCertificado([&](TF_ParametrosVendaDetalheCertificadoInspecao& d) {
      mostrado = true;
      // NovoCertificado puts the query in Insert before the dialog shows, and DBText1 already
      // displays the key the new row received.
      EXPECT_EQ(q.state(), db::DatasetState::Insert);
      EXPECT_TRUE(d.DBMemo1.focused());
      EXPECT_EQ(d.DBText1.caption(), q.fieldByName("ID_PARAMETROS_OBS_CERTIFICADO").asString());
      EXPECT_TRUE(ui::user::typeText(d.DBMemo1, "Linha um"));
      // Return in the memo must add a line break and keep focus there rather than act on the
      // dialog; the stored newline confirms it.
      EXPECT_TRUE(ui::user::pressKey(d.DBMemo1, ui::ShortCut{ui::vk::Return}));
      EXPECT_TRUE(d.DBMemo1.focused()) << "Enter stays in the memo";
      EXPECT_TRUE(ui::user::typeText(d.DBMemo2, "Corpo do certificado"));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
    });
    // dispatchEvent runs the routine as an event would, so the modal dialog and its handler finish
    // before the next line.
    ui::dispatchEvent([&] { e.dialogos().NovoCertificado(); });
    ASSERT_TRUE(mostrado);
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.state(), db::DatasetState::Browse);
  });
  EXPECT_TRUE(textosMostrados().empty());
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_OBS_CERTIFICADO WHERE CODIGO_EMPRESA = 1"),
            "2");
  EXPECT_EQ(daEmpresa("OBSERVACAO_CORPO"), "Corpo do certificado");
  const std::string geral = daEmpresa("OBSERVACAO_GERAL");
  // Only the start and the presence of a newline are checked, not the exact break characters.
  EXPECT_TRUE(geral.starts_with("Linha um")) << geral;
  EXPECT_NE(geral.find('\n'), std::string::npos) << geral;
}

TEST_F(CertificadoTest, ChangingTheGeneralObservationKeepsTheWholeLongBody) {
  const std::string corpo = daEmpresa("OBSERVACAO_CORPO");
  // The demo body is over 250 characters, so saving another field shows whether the body gets cut.
  ASSERT_GT(corpo.size(), 250u);
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    noCertificado([&](TF_ParametrosVendaDetalheCertificadoInspecao& d) {
      EXPECT_EQ(certificados(e).state(), db::DatasetState::Edit);
      // The memo must load the whole body, not only its first part.
      EXPECT_EQ(d.DBMemo2.text(), corpo);
      EXPECT_TRUE(ui::user::typeText(d.DBMemo1, "Produto inspecionado."));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
    });
    ui::dispatchEvent([&] { e.dialogos().AlteraCertificado(); });
  });
  EXPECT_EQ(daEmpresa("OBSERVACAO_GERAL"), "Produto inspecionado.");
  EXPECT_EQ(daEmpresa("OBSERVACAO_CORPO"), corpo);
}

TEST_F(CertificadoTest, ChangingTheBodyKeepsItsTextBeyondTheFirstCharacters) {
  const std::string corpo = daEmpresa("OBSERVACAO_CORPO");
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    noCertificado([&](TF_ParametrosVendaDetalheCertificadoInspecao& d) {
      // setText puts the whole long body plus a suffix into the memo at once.
      d.DBMemo2.setText(d.DBMemo2.text() + " Lote 7.");
      EXPECT_TRUE(ui::user::click(d.B_Grava));
    });
    ui::dispatchEvent([&] { e.dialogos().AlteraCertificado(); });
  });
  // The stored body must be the full old text followed by the suffix.
  EXPECT_EQ(daEmpresa("OBSERVACAO_CORPO"), corpo + " Lote 7.");
}

TEST_F(CertificadoTest, SairDiscardsTheChange) {
  const std::string geral = daEmpresa("OBSERVACAO_GERAL");
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    noCertificado([&](TF_ParametrosVendaDetalheCertificadoInspecao& d) {
      EXPECT_TRUE(ui::user::typeText(d.DBMemo1, "Rascunho"));
      // Sair cancels the edit, so the query and the database both keep the old text.
      EXPECT_TRUE(ui::user::click(d.B_Sair));
    });
    ui::dispatchEvent([&] { e.dialogos().AlteraCertificado(); });
    EXPECT_EQ(certificados(e).state(), db::DatasetState::Browse);
    EXPECT_EQ(certificados(e).fieldByName("OBSERVACAO_GERAL").asString(), geral);
  });
  EXPECT_EQ(daEmpresa("OBSERVACAO_GERAL"), geral);
  EXPECT_TRUE(textosMostrados().empty());
}

TEST_F(CertificadoTest, DeletingAsksAndRemovesTheRowAtOnce) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    // No keeps the row in both the query and the database. Yes removes it at once, and the final
    // count after the editor closes is 0.
    screen.queueAnswer(MessageAnswer::No);
    ui::dispatchEvent([&] { e.dialogos().ExcluiCertificado(); });
    EXPECT_EQ(certificados(e).recordCount(), 1);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_OBS_CERTIFICADO WHERE CODIGO_EMPRESA = 1"),
              "1");
    screen.queueAnswer(MessageAnswer::Yes);
    ui::dispatchEvent([&] { e.dialogos().ExcluiCertificado(); });
    EXPECT_TRUE(certificados(e).isEmpty());
  });
  EXPECT_EQ(textosMostrados(),
            (std::vector<std::string>{"Deseja excluir registro?", "Deseja excluir registro?"}));
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_OBS_CERTIFICADO WHERE CODIGO_EMPRESA = 1"),
            "0");
}

TEST_F(CertificadoTest, ChangeAndDeleteOnACompanyWithoutObservationsDoNothing) {
  naEdicao(2, [&](TF_ParametrosVendaDetalhe& e) {
    // The query is open but empty, so the routines meet an empty dataset, not a closed one.
    ASSERT_TRUE(certificados(e).active());
    EXPECT_TRUE(certificados(e).isEmpty());
    // No handler for the dialog: opening it would fail the routine.
    EXPECT_TRUE(ui::dispatchEvent([&] { e.dialogos().AlteraCertificado(); }));
    EXPECT_TRUE(ui::dispatchEvent([&] { e.dialogos().ExcluiCertificado(); }));
    EXPECT_TRUE(certificados(e).isEmpty());
  });
  EXPECT_TRUE(mostradas.empty());
}

class CertificadoSomenteLeituraTest : public CertificadoTest {
 protected:
  // User AUDITOR opens the record read-only, which the test asserts before calling the routines.
  CertificadoSomenteLeituraTest() { usuario = "AUDITOR"; }
};

TEST_F(CertificadoSomenteLeituraTest, AReadOnlyRecordNeitherAddsNorRemovesObservations) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    ASSERT_TRUE(e.SomenteLeitura());
    // No handler for the dialog and no answer queued: either would fail the routine.
    EXPECT_TRUE(ui::dispatchEvent([&] { e.dialogos().NovoCertificado(); }));
    EXPECT_TRUE(ui::dispatchEvent([&] { e.dialogos().ExcluiCertificado(); }));
    // The demo observation is still there.
    EXPECT_EQ(certificados(e).recordCount(), 1);
  });
  EXPECT_TRUE(mostradas.empty());
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_OBS_CERTIFICADO WHERE CODIGO_EMPRESA = 1"),
            "1");
}

class CertificadoNovoRegistroTest : public CertificadoTest {
 protected:
  CertificadoNovoRegistroTest() { empresaSessao = "4"; }
};

TEST_F(CertificadoNovoRegistroTest, ARecordStillBeingInsertedIsSavedBeforeItsFirstObservation) {
  noNovoRegistroDaEmpresa4([&](TF_ParametrosVendaDetalhe& e) {
    noCertificado([&](TF_ParametrosVendaDetalheCertificadoInspecao& d) {
      // The new PARAMETROS record for company 4 is saved before the dialog appears, so the
      // observation has a parent.
      EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4"), "1");
      EXPECT_TRUE(ui::user::typeText(d.DBMemo1, "Observação da filial"));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
    });
    ui::dispatchEvent([&] { e.dialogos().NovoCertificado(); });
    // After that save the main record stays in Edit.
    EXPECT_EQ(e.lista().MainTable.state(), db::DatasetState::Edit);
  });
  EXPECT_TRUE(textosMostrados().empty());
  // Still one PARAMETROS row: the early save and the editor's own handling did not add a second
  // one.
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4"), "1");
  EXPECT_EQ(daEmpresa("OBSERVACAO_GERAL", 4), "Observação da filial");
}

}  // namespace
}  // namespace zavro::parametros
