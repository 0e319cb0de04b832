// The credit analysis page driven on the headless editor, over the demo group, as
// the user GERENTE of company 1. The demo ranges are 0-50000 (VENDEDOR, GERENTE),
// 50000.01-250000 (GERENTE) and 250000.01-5000000 (AUDITOR).

#include <gtest/gtest.h>

#include "editor/aba_fixture.h"
#include "parametros/editor/abas/analise_credito.h"
#include "platform/db/abort.h"
#include "platform/ui/choices.h"
#include "platform/ui/interaction.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;

class AbaAnaliseCreditoTest : public testing::AbaFixture {
 protected:
  void SetUp() override {
    AbaFixture::SetUp();
    connect("GERENTE", "1");
  }
  // Opens company 1's record (with `set` stored first) on the credit analysis page,
  // runs `drive`, and closes discarding the record's changes.
  void run(const std::string& set, std::function<void()> drive) {
    if (!set.empty()) admin("UPDATE ZAVRO_VEN.PARAMETROS SET " + set + " WHERE CODIGO_EMPRESA = 1");
    abreEditor();
    tab = editor->aba<AbaAnaliseCredito>();
    emAlteracao([&] {
      editor->PageControl1.setActivePage(&editor->sheet("TabSheet9"));
      ui::user::choose(editor->pageControl("pgCreditoCobranca"), "Análise Crédito");
      drive();
    });
  }
  ui::Control& control(const std::string& name) { return editor->get<ui::Control>(name); }
  // Appends a range with these values and posts it; true when it was stored.
  bool postaFaixa(const char* inicial, const char* final) {
    db::Query& q = tab->Qr_Alcada_Limite_Credito;
    q.append();
    if (*inicial) q.fieldByName("VALOR_INICIAL").setValue(db::Variant(std::stod(inicial)));
    if (*final) q.fieldByName("VALOR_FINAL").setValue(db::Variant(std::stod(final)));
    try {
      q.post();
    } catch (const db::Abort&) {
      q.cancel();
      return false;
    }
    return true;
  }

  AbaAnaliseCredito* tab = nullptr;
};

const char* const kNoveControles[] = {"btnAdicionaAnaliseCredito",
                                      "btnExcluiAnaliseCredito",
                                      "gridAnaliseCredito",
                                      "RG_AlcadaParaAprovacao",
                                      "RG_DesbloqueioManualInativos",
                                      "RG_DesbloqueioManualInadimplentes",
                                      "Grid_Alcadas",
                                      "Grid_UsuarioAutorizados",
                                      "SpB_CopiarRegrasAnaliseCredito"};

TEST_F(AbaAnaliseCreditoTest, TheSwitchEnablesTheNineControls) {
  run("ATIVAR_CONTROLE_ANALI_CREDITO = 0", [&] {
    for (const char* nome : kNoveControles) EXPECT_FALSE(control(nome).enabled()) << nome;
    ASSERT_TRUE(ui::user::setChecked(control("chkAtivarControleAnaliseCredito"), true));
    for (const char* nome : kNoveControles) EXPECT_TRUE(control(nome).enabled()) << nome;
  });
  run("ATIVAR_CONTROLE_ANALI_CREDITO = 1", [&] {
    for (const char* nome : kNoveControles) EXPECT_TRUE(control(nome).enabled()) << nome;
  });
}

TEST_F(AbaAnaliseCreditoTest, ApprovalGoesEitherByUserOrByRange) {
  run("ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 0", [&] {
    EXPECT_FALSE(control("Pn_AlcadaParaAprovacao").visible());
    EXPECT_TRUE(tab->gridAnaliseCredito.column("colAprovarCredito")->visible);
    EXPECT_FALSE(tab->Qr_Alcada_Limite_Credito.active());
    ASSERT_TRUE(ui::user::choose(editor->get<ui::RadioGroup>("RG_AlcadaParaAprovacao"), "Utiliza"));
    EXPECT_TRUE(control("Pn_AlcadaParaAprovacao").visible());
    EXPECT_FALSE(tab->gridAnaliseCredito.column("colAprovarCredito")->visible);
    ASSERT_TRUE(tab->Qr_Alcada_Limite_Credito.active());
    EXPECT_EQ(tab->Qr_Alcada_Limite_Credito.recordCount(), 3);
    // The users follow the current range.
    EXPECT_EQ(tab->Qr_Alcada_Limite_Credito_Usuario.recordCount(), 2);
    tab->Qr_Alcada_Limite_Credito.next();
    EXPECT_EQ(tab->Qr_Alcada_Limite_Credito_Usuario.recordCount(), 1);
  });
  run("ALCADA_APROVAR_AVFINANCEIRA = 1", [&] {
    EXPECT_TRUE(control("Pn_AlcadaParaAprovacao").visible()) << "the page's change reads the record";
    EXPECT_EQ(tab->Qr_Alcada_Limite_Credito.fieldByName("VALOR_FINAL").displayText(), "50.000,00");
  });
}

struct Faixa {
  const char* name;
  const char* inicial;
  const char* final;
  const char* message;  // "" : stored
};

const Faixa kFaixas[] = {
    {"no initial value", "", "10", "Atenção! É obrigatório informar o Valor Inicial da Alçada."},
    {"no final value", "6000000", "", "Atenção! É obrigatório informar o Valor Final da Alçada."},
    {"final below initial", "9000000", "7000000",
     "Atenção! O Valor Final [ 7000000 ] não pode ser Menor que Valor Inicial [ 9000000 ]."},
    {"touching the last range", "5000000", "9000000",
     "Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!"},
    {"covering a range", "40000", "60000000",
     "Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!"},
    {"just after the last range", "5000000.01", "9000000", ""},
};

TEST_F(AbaAnaliseCreditoTest, RangesAreCheckedBeforeTheyAreStored) {
  for (const Faixa& f : kFaixas) {
    SCOPED_TRACE(f.name);
    screen.clearMessages();
    run("ALCADA_APROVAR_AVFINANCEIRA = 1", [&] {
      const bool stored = postaFaixa(f.inicial, f.final);
      EXPECT_EQ(stored, *f.message == '\0');
      if (*f.message) {
        ASSERT_FALSE(screen.messages().empty());
        EXPECT_EQ(screen.messages().front().message.text, f.message);
        EXPECT_EQ(screen.messages().front().message.icon, ui::MessageIcon::Warning);
      }
    });
    EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.ALCADA_LIMITE_CREDITO"), *f.message ? "3" : "4");
  }
}

// A range posted while the record is changed writes both in one transaction.
TEST_F(AbaAnaliseCreditoTest, ARangeAndTheRecordAreWrittenTogetherOrNotAtAll) {
  run("ALCADA_APROVAR_AVFINANCEIRA = 1, MOTIVO_AUTO_BLOQUEIO = NULL", [&] {
    lista->MainTable.fieldByName("MOTIVO_AUTO_BLOQUEIO").setValue(db::Variant("ATRASO"));
    ASSERT_TRUE(postaFaixa("6000000", "7000000"));
    EXPECT_EQ(lista->MainTable.state(), db::DatasetState::Edit);
    EXPECT_FALSE(library->DBXConnection.inTransaction());
  });
  EXPECT_EQ(stored("SELECT MOTIVO_AUTO_BLOQUEIO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            "ATRASO");
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.ALCADA_LIMITE_CREDITO WHERE VALOR_INICIAL = 6000000"),
            "1");

  // A range whose write fails (its key is taken) takes the record's write with it.
  run("MOTIVO_AUTO_BLOQUEIO = NULL", [&] {
    lista->MainTable.fieldByName("MOTIVO_AUTO_BLOQUEIO").setValue(db::Variant("OUTRO"));
    db::Query& q = tab->Qr_Alcada_Limite_Credito;
    q.append();
    q.fieldByName("ID_ALCADA_LIMITE_CREDITO").setValue(db::Variant(1));  // overlaps only itself
    q.fieldByName("VALOR_INICIAL").setValue(db::Variant(10.0));
    q.fieldByName("VALOR_FINAL").setValue(db::Variant(20.0));
    EXPECT_ANY_THROW(q.post());
    EXPECT_FALSE(library->DBXConnection.inTransaction());
    EXPECT_TRUE(lista->MainTable.isEditing());
    if (q.isEditing()) q.cancel();
    q.cancelUpdates();
  });
  EXPECT_EQ(stored("SELECT COALESCE(MOTIVO_AUTO_BLOQUEIO, '<null>') FROM ZAVRO_VEN.PARAMETROS WHERE "
                   "CODIGO_EMPRESA = 1"),
            "<null>");
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.ALCADA_LIMITE_CREDITO"), "4");
}

TEST_F(AbaAnaliseCreditoTest, ARangeWithUsersIsNotDeleted) {
  run("ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1", [&] {
    EXPECT_FALSE(ui::user::click(editor->get<ui::MenuItem>("MenuItem6")));
    EXPECT_EQ(screen.messages().at(0).message.text,
              "Existe Usuários Autorizados Cadastrado para essa faixa.");
  });
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.ALCADA_LIMITE_CREDITO"), "3");
}

struct UsuarioFaixa {
  const char* usuario;
  const char* message;  // "" : stored
};

const UsuarioFaixa kUsuariosFaixa[] = {
    {"GERENTE", "Usuário GERENTE já cadastrado para a faixa 0 a 50000!"},
    {"gerente", "Usuário gerente já cadastrado para a faixa 0 a 50000!"},
    {"FULANO", "Usuário não cadastrado!"},
    {"AUDITOR", ""},
};

TEST_F(AbaAnaliseCreditoTest, RangeUsersAreEmployeesOncePerRange) {
  for (const UsuarioFaixa& u : kUsuariosFaixa) {
    SCOPED_TRACE(u.usuario);
    screen.clearMessages();
    run("ALCADA_APROVAR_AVFINANCEIRA = 1", [&] {
      db::Query& q = tab->Qr_Alcada_Limite_Credito_Usuario;
      q.append();
      EXPECT_EQ(q.fieldByName("OPERACAO").asString(), "A");
      q.fieldByName("USUARIO").setValue(db::Variant(u.usuario));
      if (*u.message) {
        EXPECT_THROW(q.post(), db::Abort);
        EXPECT_EQ(tab->UsuarioVerificado, "S");
        ASSERT_FALSE(screen.messages().empty());
        EXPECT_EQ(screen.messages().front().message.text, u.message);
        q.cancel();
      } else {
        q.post();
        EXPECT_EQ(tab->UsuarioVerificado, "N");
      }
    });
    EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.ALCADA_LIMITE_CREDITO_USUARIO WHERE "
                     "ID_ALCADA_LIMITE_CREDITO = 1"),
              *u.message ? "2" : "3");
  }
}

TEST_F(AbaAnaliseCreditoTest, PermissionUsersAreAddedOnce) {
  respostaPesquisa = db::Variant("vendedor");
  run("ATIVAR_CONTROLE_ANALI_CREDITO = 1", [&] {
    ASSERT_TRUE(ui::user::click(control("btnAdicionaAnaliseCredito")));
    EXPECT_EQ(screen.messages().at(0).message.text, "Usuário Já Selecionado, Selecione Outro!");
  });
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = 1"), "2");
  ASSERT_EQ(pesquisas.size(), 1u);
  ASSERT_EQ(pesquisas[0].parametros.size(), 1u);
  EXPECT_EQ(pesquisas[0].parametros[0].second.asInteger(), 1);

  respostaPesquisa = db::Variant("AUDITOR");
  run("", [&] { ASSERT_TRUE(ui::user::click(control("btnAdicionaAnaliseCredito"))); });
  EXPECT_EQ(
      stored("SELECT SOLICITAR_CREDITO || APROVAR_CREDITO FROM ZAVRO_VEN.PERMISSAO_ANALISE_CREDITO WHERE "
             "CODIGO_EMPRESA = 1 AND USUARIO = 'AUDITOR' AND ID_PERMISSAO_CREDITO IS NOT NULL"),
      "00");
}

TEST_F(AbaAnaliseCreditoTest, CopyingTheRulesAsksAndRunsTheRoutine) {
  for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    screen.clearMessages();
    run("ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1, APROVAR_DESBLOQUEIO_INATIVOS = "
        "2, "
        "APROVAR_DESBLOQ_INADIMPLENTE = 1",
        [&] {
          screen.queueAnswer(answer);
          ASSERT_TRUE(ui::user::click(control("SpB_CopiarRegrasAnaliseCredito")));
        });
    ASSERT_FALSE(screen.messages().empty());
    EXPECT_EQ(screen.messages().at(0).message.text,
              "Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?");
  }
  EXPECT_EQ(screen.messages().at(1).message.text, "Copia realizada com sucesso");
  EXPECT_EQ(screen.messages().at(1).message.icon, ui::MessageIcon::Information);
  EXPECT_EQ(stored("SELECT COUNT(*) || ':' || MAX(ARGUMENTS) FROM SUITEDB_ROUTINE_LOG WHERE ROUTINE = "
                   "'ZAVRO_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO'"),
            "1:1, 1, 2, 1");
}

TEST_F(AbaAnaliseCreditoTest, NothingToCopyIsReported) {
  admin("DELETE FROM ZAVRO_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = 1");
  run("ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 0",
      [&] { ASSERT_TRUE(ui::user::click(control("SpB_CopiarRegrasAnaliseCredito"))); });
  ASSERT_FALSE(screen.messages().empty());
  EXPECT_EQ(screen.messages().at(0).message.text, "Não existe parametrização para ser copiada.");
}

}  // namespace
}  // namespace zavro::parametros
