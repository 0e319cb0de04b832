// The credit tab's reprocessing dialogs ("Reprocessar Maior Acúmulo", "Reprocessar
// Maior Exposição Cliente"): the dates proposed by weekday of the server's date, the
// dates refused against the workstation's today, the customer field, the busy panel
// around the routine (also when the database fails) and the routine's arguments as
// the database recorded them.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/dialogs/f_reprocessar.h"
#include "platform/db/format.h"
#include "platform/ui/buttons.h"

namespace zavro::parametros {
namespace {

using Acumulo = TF_ParametrosVendaDetalheReprocessarMaiorAcumulo;
using Exposicao = TF_ParametrosVendaDetalheReprocessarMaiorExposicao;

constexpr const char* kRecusaAcumulo =
    "Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe outro período e "
    "repita a operação!";
constexpr const char* kRecusaExposicao =
    "Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema.";

db::DateTime dia(const char* texto) {
  return *db::textToDateTime(texto);
}

class ReprocessarTest : public testing::DialogsTest {
 protected:
  // Makes the dialog with the server on `servidor` and the workstation on `hoje`,
  // shows it and runs `drive` inside its modal run.
  template <class Dialogo>
  void noReprocessamento(const char* servidor, const char* hoje, const std::function<void(Dialogo&)>& drive) {
    auto dialogo = ui::makeForm<Dialogo>([this](const PedidoPesquisaDialogo& pedido) {
      pesquisas.push_back(pedido);
      return respostaPesquisa;
    });
    dialogo->dataServidor = [servidor] { return db::DateTime{dia(servidor).days + 0.6}; };  // 14:24
    dialogo->dataLocal = [hoje] { return db::DateTime{dia(hoje).days + 0.9}; };
    bool mostrado = false;
    noDialogo<Dialogo>(dialogo->className(), [&](Dialogo& d) {
      mostrado = true;
      drive(d);
    });
    dialogo->showModal();
    EXPECT_TRUE(mostrado);
  }
  std::string execucoes(const char* rotina) {
    return stored(
        std::string("SELECT COUNT(*) || ':' || MAX(ARGUMENTS) FROM SUITEDB_ROUTINE_LOG WHERE ROUTINE = "
                    "'ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.") +
        rotina + "'");
  }
  // Records the busy panel's visibility changes.
  static int observaPainel(ReprocessarCliente& d, std::vector<bool>& visivel) {
    return d.pnlReprocesso.addChangeHook([&visivel](ui::Control& c, ui::Property p) {
      if (p == ui::Property::Visible) visivel.push_back(c.visible());
    });
  }

  std::vector<PedidoPesquisaDialogo> pesquisas;
  db::Variant respostaPesquisa;
};

TEST_F(ReprocessarTest, TheAccumulationPeriodStartsByTheServersWeekday) {
  struct Caso {
    const char* servidor;
    const char* inicio;
  };
  const Caso casos[] = {
      {"13/12/2026", "10/12/2026"},  // Sunday: 3 days earlier
      {"14/12/2026", "10/12/2026"},  // Monday: the Thursday before
      {"15/12/2026", "11/12/2026"},  // Tuesday: 4 days earlier
      {"16/12/2026", "14/12/2026"},  // Wednesday: the Monday of the same week
      {"17/12/2026", "15/12/2026"},  // Thursday to Saturday: 2 days earlier
      {"18/12/2026", "16/12/2026"}, {"19/12/2026", "17/12/2026"},
      {"01/03/2027", "25/02/2027"},  // a Monday across a month's end
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.servidor);
    EXPECT_EQ(
        db::formatDateTime("dd/mm/yyyy", InicioPeriodoAcumulo(db::DateTime{dia(c.servidor).days + 0.75})),
        c.inicio);
  }
  for (const char* servidor : {"14/12/2026", "16/12/2026"}) {
    noReprocessamento<Acumulo>(servidor, "31/12/2026", [&](Acumulo& d) {
      EXPECT_EQ(d.caption(), "Reprocessar Maior Acúmulo");
      const std::string inicio = db::formatDateTime("dd/mm/yyyy", InicioPeriodoAcumulo(dia(servidor)));
      EXPECT_EQ(d.edtDataInicial.text(), inicio);
      EXPECT_EQ(d.edtDataFinal.text(), inicio) << "the end date is the start date";
      EXPECT_EQ(d.edtClienteMac.text(), "0");
      EXPECT_EQ(d.lblClienteMac.caption(), "<Todos>");
      EXPECT_FALSE(d.pnlReprocesso.visible());
      d.close();
    });
  }
}

TEST_F(ReprocessarTest, TheExposureBaseDateIsTheServersDate) {
  noReprocessamento<Exposicao>("14/12/2026", "14/12/2026", [&](Exposicao& d) {
    EXPECT_EQ(d.caption(), "Reprocessar Maior Exposição Cliente");
    EXPECT_EQ(d.edtDataBase.text(), "14/12/2026");
    EXPECT_EQ(d.B_OK.caption(), "&Reprocessar");
    d.close();
  });
  // Without a replacement the server's own clock proposes the date.
  auto d = ui::makeForm<Exposicao>([](const PedidoPesquisaDialogo&) { return db::Variant(); });
  noDialogo<Exposicao>("TF_ParametrosVendaDetalheReprocessarMaiorExposicao", [](Exposicao& e) { e.close(); });
  d->showModal();
  EXPECT_EQ(d->edtDataBase.text(), stored("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL"));
}

TEST_F(ReprocessarTest, DatesOfTodayOrLaterAreRefusedForAccumulation) {
  struct Caso {
    const char* inicial;
    const char* final_;
    bool aceito;
  };
  const Caso casos[] = {
      {"14/12/2026", "15/12/2026", true},  {"15/12/2026", "15/12/2026", true},
      {"15/12/2026", "16/12/2026", false},  // the end date is today
      {"16/12/2026", "15/12/2026", false},  // the start date is today
      {"14/12/2026", "20/12/2026", false},
  };
  int execucoesEsperadas = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicial) + " - " + c.final_);
    screen.clearMessages();
    noReprocessamento<Acumulo>("16/12/2026", "16/12/2026", [&](Acumulo& d) {
      EXPECT_TRUE(ui::user::typeText(d.edtDataInicial, c.inicial));
      EXPECT_TRUE(ui::user::typeText(d.edtDataFinal, c.final_));
      EXPECT_TRUE(ui::user::click(d.B_OK));
      EXPECT_TRUE(d.isShowing()) << "the dialog stays open for another run";
      d.close();
    });
    if (c.aceito) ++execucoesEsperadas;
    ASSERT_EQ(screen.messages().size(), 1u);
    EXPECT_EQ(screen.messages()[0].message.text, c.aceito ? kReprocessamentoConcluido : kRecusaAcumulo);
    EXPECT_EQ(screen.messages()[0].message.icon, ui::MessageIcon::Information);
    EXPECT_EQ(execucoes("CALCULA_ACUMULO_CLIENTE").substr(0, 2), std::to_string(execucoesEsperadas) + ":");
  }
}

TEST_F(ReprocessarTest, TodayIsAcceptedForExposureButNotALaterDate) {
  struct Caso {
    const char* base;
    bool aceito;
  };
  const Caso casos[] = {{"15/12/2026", true}, {"16/12/2026", true}, {"17/12/2026", false}};
  int execucoesEsperadas = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.base);
    screen.clearMessages();
    noReprocessamento<Exposicao>("16/12/2026", "16/12/2026", [&](Exposicao& d) {
      EXPECT_TRUE(ui::user::typeText(d.edtDataBase, c.base));
      EXPECT_TRUE(ui::user::click(d.B_OK));
      d.close();
    });
    if (c.aceito) ++execucoesEsperadas;
    ASSERT_EQ(screen.messages().size(), 1u);
    EXPECT_EQ(screen.messages()[0].message.text, c.aceito ? kReprocessamentoConcluido : kRecusaExposicao);
    EXPECT_EQ(execucoes("CALCULA_MAIOR_EXPOSICAO").substr(0, 2), std::to_string(execucoesEsperadas) + ":");
  }
}

TEST_F(ReprocessarTest, TheRoutinesGetTheCustomerAndTheDatesAndCommit) {
  noReprocessamento<Acumulo>("16/12/2026", "16/12/2026", [&](Acumulo& d) {
    EXPECT_TRUE(ui::user::typeText(d.edtDataInicial, "01/12/2026"));
    EXPECT_TRUE(ui::user::typeText(d.edtDataFinal, "10/12/2026"));
    EXPECT_TRUE(ui::user::click(d.B_OK));
    d.close();
  });
  noReprocessamento<Exposicao>("16/12/2026", "16/12/2026", [&](Exposicao& d) {
    EXPECT_TRUE(ui::user::typeText(d.edtClienteMac, "3"));
    EXPECT_TRUE(ui::user::click(d.B_OK));
    d.close();
  });
  // Read on another session: what the routines recorded was committed.
  EXPECT_EQ(execucoes("CALCULA_ACUMULO_CLIENTE"),
            "1:0, " + stored("SELECT TO_DATE('01/12/2026', 'DD/MM/YYYY') FROM DUAL") + ", " +
                stored("SELECT TO_DATE('10/12/2026', 'DD/MM/YYYY') FROM DUAL"));
  EXPECT_EQ(execucoes("CALCULA_MAIOR_EXPOSICAO"),
            "1:3, " + stored("SELECT TO_DATE('16/12/2026', 'DD/MM/YYYY') FROM DUAL"));
}

TEST_F(ReprocessarTest, TheCustomerFieldShowsTheTradeNameOrNothing) {
  struct Caso {
    const char* codigo;
    const char* rotulo;
  };
  const Caso casos[] = {
      {"0", "<Todos>"}, {"2", "FOGO DO CERRADO"}, {"999", ""},  // no such customer: no error, the code stays
  };
  const std::string fantasia2 =
      stored("SELECT NOME_FANTAZIA FROM ZAVRO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 2");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    screen.clearMessages();
    noReprocessamento<Exposicao>("16/12/2026", "16/12/2026", [&](Exposicao& d) {
      EXPECT_TRUE(ui::user::typeText(d.edtClienteMac, c.codigo));
      EXPECT_TRUE(ui::user::click(d.B_OK));
      EXPECT_EQ(d.lblClienteMac.caption(), std::string(c.codigo) == "2" ? fantasia2 : c.rotulo);
      EXPECT_EQ(d.edtClienteMac.text(), c.codigo);
      d.close();
    });
    ASSERT_EQ(screen.messages().size(), 1u);
    EXPECT_EQ(screen.messages().back().message.text, kReprocessamentoConcluido);
  }
  EXPECT_EQ(
      stored("SELECT MAX(ARGUMENTS) FROM SUITEDB_ROUTINE_LOG WHERE ARGUMENTS LIKE '999,%'").substr(0, 4),
      "999,");
}

TEST_F(ReprocessarTest, TheLookupPutsTheChosenCustomerIntoTheEdit) {
  respostaPesquisa = db::Variant(2.0);
  noReprocessamento<Acumulo>("16/12/2026", "16/12/2026", [&](Acumulo& d) {
    EXPECT_TRUE(ui::user::click(d.btn_ClienteMac));
    EXPECT_EQ(d.edtClienteMac.text(), "2");
    EXPECT_EQ(d.lblClienteMac.caption(),
              stored("SELECT NOME_FANTAZIA FROM ZAVRO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 2"));
    respostaPesquisa = db::Variant();
    EXPECT_TRUE(ui::user::pressKey(d.edtClienteMac, ui::ShortCut{ui::vk::F3}));
    EXPECT_EQ(d.edtClienteMac.text(), "2") << "a cancelled lookup changes nothing";
    d.close();
  });
  ASSERT_EQ(pesquisas.size(), 2u);
  EXPECT_EQ(pesquisas[0].colunaResultado, 1);
  EXPECT_EQ(pesquisas[0].colunaPesquisa, 2);
  EXPECT_EQ(pesquisas[0].operador, OperadorPesquisa::Contendo);
  EXPECT_NE(pesquisas[0].sql.find("FROM ZAVRO_FIN.CLIENTE C"), std::string::npos);
}

TEST_F(ReprocessarTest, TheBusyPanelShowsWhileTheDatabaseWorksAndHidesOnEveryPath) {
  std::vector<bool> visivel;
  noReprocessamento<Exposicao>("16/12/2026", "16/12/2026", [&](Exposicao& d) {
    observaPainel(d, visivel);
    EXPECT_TRUE(ui::user::click(d.B_OK));
    EXPECT_EQ(visivel, (std::vector<bool>{true, false}));
    // A database failure: the panel goes, the error reaches the user, the dialog stays.
    admin("DROP TABLE SUITEDB_ROUTINE_LOG");
    visivel.clear();
    screen.clearMessages();
    EXPECT_FALSE(ui::dispatchEvent([&] { d.B_OKClick(); }));
    EXPECT_EQ(visivel, (std::vector<bool>{true, false}));
    EXPECT_FALSE(d.pnlReprocesso.visible());
    EXPECT_TRUE(d.isShowing());
    ASSERT_EQ(screen.messages().size(), 1u);
    EXPECT_EQ(screen.messages()[0].message.icon, ui::MessageIcon::Error);
    // A refusal never shows the panel.
    visivel.clear();
    EXPECT_TRUE(ui::user::typeText(d.edtDataBase, "17/12/2026"));
    EXPECT_TRUE(ui::user::click(d.B_OK));
    EXPECT_TRUE(visivel.empty());
    d.close();
  });
}

TEST_F(ReprocessarTest, AReadOnlyDialogRunsNothing) {
  noReprocessamento<Acumulo>("16/12/2026", "16/12/2026", [&](Acumulo& d) {
    d.somenteLeitura = true;
    d.B_OKClick();
    d.close();
  });
  EXPECT_TRUE(screen.messages().empty());
  EXPECT_EQ(execucoes("CALCULA_ACUMULO_CLIENTE"), "0:");
}

}  // namespace
}  // namespace zavro::parametros
