// The account checks of the ICMS cost objects under the unified chart of
// accounts: what they derive into the record, what they do to the cost-object
// controls, when the editor runs them, and the save rule that reads their account.

#include "parametros/editor/abas/contas_icms.h"

#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"

namespace zavro::parametros {
namespace {

using testing::EditorFixture;

constexpr const char* kObjetoNaoPermitido =
    "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";

// The cost object's edit and button of one of the two checks, on the ICMS tab.
struct Controles {
  ui::Edit& edit;
  ui::SpeedButton& botao;
};

Controles criaControles(TF_ParametrosVendaDetalhe& e, const char* edit, const char* botao) {
  return {e.get<ui::Edit>(edit), e.get<ui::SpeedButton>(botao)};
}

std::string texto(const db::Dataset& row, const char* column) {
  const db::Field& f = row.fieldByName(column);
  return f.isNull() ? "<null>" : f.asString();
}

class ContasIcmsTest : public EditorFixture {};

// Demo accounts: commitment 3001 -> account 22 (cost centre, one cost object 10
// "ADMINISTRATIVO"); 3002 -> 31 (cost centre, cost objects 40 and 50); 3003 -> 32
// (no cost centre).
TEST_F(ContasIcmsTest, CommitmentAccountDerivesTheIcmsCostObjectAndLocksItsControls) {
  const struct {
    const char* name;
    db::Variant empenho;
    const char* objeto;     // expected OBJETO_CUSTO_ICMS (starting at 40)
    const char* descricao;  // expected DESCRICAO_OBJETO_ICMS
    bool habilitado;
  } cases[] = {
      {"one cost object", db::Variant(3001), "10", "ADMINISTRATIVO", false},
      {"several cost objects", db::Variant(3002), "40", "EXPEDIÇÃO", true},
      {"no cost centre", db::Variant(3003), "<null>", "<null>", false},
      {"no commitment", db::Variant{}, "<null>", "<null>", false},
      {"unknown commitment", db::Variant(999999), "<null>", "<null>", false},
  };
  open();
  alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    Controles ctl = criaControles(e, "DBEdit15", "SpeedButton6");
    db::Query& row = e.lista().MainTable;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      row.fieldByName("OBJETO_CUSTO_ICMS").setValue(db::Variant(40));
      row.fieldByName("DESCRICAO_OBJETO_ICMS").setValue(db::Variant("EXPEDIÇÃO"));
      verifica_conta_contabil(e, c.empenho);
      EXPECT_EQ(texto(row, "OBJETO_CUSTO_ICMS"), c.objeto);
      EXPECT_EQ(texto(row, "DESCRICAO_OBJETO_ICMS"), c.descricao);
      EXPECT_EQ(ctl.edit.enabled(), c.habilitado);
      EXPECT_EQ(ctl.botao.enabled(), c.habilitado);
      EXPECT_EQ(ctl.edit.color(), c.habilitado ? ui::Color::Window : ui::Color::Menu);
    }
    e.lista().MainTable.cancel();
    sai(e);
  });
}

// Demo accounts by number: 2103001 is account 22 of company 1 (one cost object 10)
// and account 41 of company 4; 2103002 is account 23 of company 1 (cost objects
// 10 and 40); 3101002 is account 32 of company 1 (no cost centre). Company 2 is a
// branch of company 1 and uses its accounts.
TEST_F(ContasIcmsTest, StAccountIsLookedUpForTheRecordsCompanyAndDerivesItsCostObject) {
  const struct {
    int company;
    db::Variant conta;
    const char* chave;   // expected CONTA_CONTABIL_ICMSST_ANT (starting at 99)
    const char* objeto;  // expected OBJETO_CUSTO_ICMSST_ANT (starting at 40)
    bool habilitado;
  } cases[] = {
      {1, db::Variant(2103001), "22", "10", false},
      {4, db::Variant(2103001), "41", "10", false},
      {2, db::Variant(2103001), "22", "10", false},
      {1, db::Variant(2103002), "23", "40", true},
      {1, db::Variant(3101002), "32", "<null>", false},
      {4, db::Variant(2103002), "<null>", "<null>", false},  // not an account of company 4
      {1, db::Variant(0), "99", "<null>", false},            // no account number: the key stays
      {1, db::Variant{}, "99", "<null>", false},
  };
  open();
  for (int company : {1, 2, 4}) {
    alter(company, [&](TF_ParametrosVendaDetalhe& e) {
      Controles ctl = criaControles(e, "DBEdit86", "b_objeto_custo");
      db::Query& row = e.lista().MainTable;
      for (const auto& c : cases) {
        if (c.company != company) continue;
        SCOPED_TRACE(std::to_string(company) + " " + (c.conta.isNull() ? "null" : c.conta.asText()));
        row.fieldByName("CONTA_CONTABIL_ICMSST_ANT").setValue(db::Variant(99));
        row.fieldByName("OBJETO_CUSTO_ICMSST_ANT").setValue(db::Variant(40));
        verifica_conta_contabil_st_antecipado(e, c.conta);
        EXPECT_EQ(texto(row, "CONTA_CONTABIL_ICMSST_ANT"), c.chave);
        EXPECT_EQ(texto(row, "OBJETO_CUSTO_ICMSST_ANT"), c.objeto);
        EXPECT_EQ(ctl.edit.enabled(), c.habilitado);
        EXPECT_EQ(ctl.botao.enabled(), c.habilitado);
      }
      row.cancel();
      sai(e);
    });
  }
}

TEST_F(ContasIcmsTest, ChecksWorkWithoutTheIcmsTabsControls) {
  open();
  alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    db::Query& row = e.lista().MainTable;
    verifica_conta_contabil(e, db::Variant(3001));
    EXPECT_EQ(texto(row, "OBJETO_CUSTO_ICMS"), "10");
    verifica_conta_contabil_st_antecipado(e, db::Variant(2103002));
    EXPECT_EQ(texto(row, "CONTA_CONTABIL_ICMSST_ANT"), "23");
    row.cancel();
    sai(e);
  });
}

// Company 1's record holds commitment 3001, whose account has the single cost
// object 10; the stored cost object is set to 20 before the editor opens.
TEST_F(ContasIcmsTest, ShowingARecordForChangeRunsTheChecksOnlyWithTheUnifiedChart) {
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET OBJETO_CUSTO_ICMS = 20 WHERE CODIGO_EMPRESA = 1");
  const struct {
    int unificado;
    const char* objeto;
  } cases[] = {{1, "10"}, {0, "20"}};
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unificado);
    admin("UPDATE ZAVRO.CONFIG_ZAVRO SET PLANO_CONTAS_UNIFICADO = " + std::to_string(c.unificado));
    alter(1, [&](TF_ParametrosVendaDetalhe& e) {
      EXPECT_EQ(e.PlanoContasUnificado, c.unificado);
      EXPECT_EQ(texto(e.lista().MainTable, "OBJETO_CUSTO_ICMS"), c.objeto);
      EXPECT_EQ(e.query("Q_ContaContabil").active(), c.unificado == 1);
      e.lista().MainTable.cancel();
      sai(e);
    });
  }
}

// "&Grava" on company 1's record with a commitment and a cost object: the save
// derives the cost object through the editor's check and refuses one the account
// does not allow.
TEST_F(ContasIcmsTest, SaveChecksTheIcmsCostObjectAgainstTheEditorsAccount) {
  const struct {
    const char* name;
    int empenho;
    int objeto;
    const char* message;  // "" saves
    const char* stored;   // EMPENHO_ICMS/OBJETO_CUSTO_ICMS afterwards
  } cases[] = {
      {"single cost object replaces the typed one", 3001, 20, "", "3001/10"},
      {"allowed cost object", 3002, 50, "", "3002/50"},
      {"cost object the account does not allow", 3002, 10, kObjetoNaoPermitido, "3001/10"},
  };
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen.clearMessages();
    admin(
        "UPDATE ZAVRO_VEN.PARAMETROS SET EMPENHO_ICMS = 3001, OBJETO_CUSTO_ICMS = 10 WHERE CODIGO_EMPRESA = "
        "1");
    lista->btnLocalizaClick();
    alter(1, [&](TF_ParametrosVendaDetalhe& e) {
      db::Query& row = e.lista().MainTable;
      row.fieldByName("EMPENHO_ICMS").setValue(db::Variant(c.empenho));
      row.fieldByName("OBJETO_CUSTO_ICMS").setValue(db::Variant(c.objeto));
      grava(e);
      if (e.isShowing()) {
        screen.queueAnswer(ui::MessageAnswer::No);
        sai(e);
      }
    });
    if (*c.message) {
      ASSERT_FALSE(screen.messages().empty());
      EXPECT_EQ(screen.messages().front().message.text, c.message);
      EXPECT_EQ(screen.messages().front().message.icon, ui::MessageIcon::Error);
    } else {
      EXPECT_TRUE(shownTexts().empty());
    }
    EXPECT_EQ(stored("SELECT EMPENHO_ICMS || '/' || OBJETO_CUSTO_ICMS FROM ZAVRO_VEN.PARAMETROS WHERE "
                     "CODIGO_EMPRESA = 1"),
              c.stored);
  }
}

}  // namespace
}  // namespace zavro::parametros
