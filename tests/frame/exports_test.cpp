// The four exports against the substitute database: connecting, the company,
// opening the screen with the clock check, and the release of the library.

#include <gtest/gtest.h>

#include <ctime>

#include "forms/f_pesquisa_global7.h"
#include "forms/f_pesquisa_global_xe.h"
#include "frame/parametros_screen.h"
#include "frame_fixture.h"
#include "parametros/f_parametros_venda.h"
#include "session/global_library.h"
#include "session/helpers.h"

namespace zavro::testing {
namespace {

db::Connection& mainConnection() {
  return session::Global_Library->DBXConnection;
}

TEST_F(FrameTest, DBSyncXEConnectsAndSetsTheDefaultCompany) {
  connect("2");
  EXPECT_TRUE(shownTexts().empty());
  ASSERT_TRUE(mainConnection().connected());
  EXPECT_EQ(session::RetornaEmpresa().asInteger(), 2);
  EXPECT_EQ(session::RetornaUsuario(), "GERENTE");
}

TEST_F(FrameTest, MissingDefaultCompanyGivesCompanyZero) {
  connect("");
  ASSERT_TRUE(mainConnection().connected());
  EXPECT_FALSE(mainConnection().hasParam("DEFAULT COMPANY"));
  EXPECT_EQ(session::RetornaEmpresa().asInteger(), 0);
}

TEST_F(FrameTest, SetEmpresaChangesTheSessionCompanyOnly) {
  connect("2");
  SetEmpresa(5);
  EXPECT_EQ(session::RetornaEmpresa().asInteger(), 5);
  EXPECT_EQ(mainConnection().param("DEFAULT COMPANY"), "2");
}

TEST_F(FrameTest, WrongRolePasswordFailsAlthoughUserAndPasswordAreRight) {
  setenv("ZAVRO_ROLE_PASSWORD", "WRONG0PASSWORD0123456789ABCDE", 1);
  connect();
  EXPECT_FALSE(mainConnection().connected());
  ASSERT_EQ(screen.messages().size(), 1u);
  const ui::Message& box = screen.messages()[0].message;
  EXPECT_EQ(box.icon, ui::MessageIcon::Error);
  EXPECT_EQ(box.text.find("WRONG0PASSWORD"), std::string::npos) << box.text;
  EXPECT_EQ(box.text.find(kPassword), std::string::npos) << box.text;
}

TEST_F(FrameTest, WrongUserPasswordIsShownWithoutThePassword) {
  DBSyncXE(nullptr, nullptr, settings("1", "Tentativa=Errada").c_str());
  EXPECT_FALSE(mainConnection().connected());
  ASSERT_EQ(screen.messages().size(), 1u);
  EXPECT_EQ(screen.messages()[0].message.text.find("Tentativa=Errada"), std::string::npos);
}

TEST_F(FrameTest, ServerNameWithABlankBeforeTheEqualsSignIsNotFound) {
  const std::string text =
      "SERVER NAME =" + dir.file("suite.db") + "\nUSER NAME=GERENTE\nPASSWORD=" + kPassword;
  DBSyncXE(nullptr, nullptr, text.c_str());
  EXPECT_FALSE(mainConnection().connected());
  EXPECT_EQ(mainConnection().database(), "");
  EXPECT_EQ(screen.messages().size(), 1u);
  const std::string lower =
      "server name=" + dir.file("suite.db") + "\nUSER NAME=GERENTE\nPASSWORD=" + kPassword;
  DBSyncXE(nullptr, nullptr, lower.c_str());
  EXPECT_TRUE(mainConnection().connected());
}

TEST_F(FrameTest, CallsBeforeDBSyncXEFailWithAnErrorBoxOnly) {
  SetEmpresa(1);
  Ex_F_ParametrosVenda(nullptr, 1);
  EXPECT_EQ(screen.messages().size(), 2u);
  EXPECT_EQ(parametros::F_ParametrosVenda, nullptr);
  EXPECT_TRUE(ui::Form::showingForms().empty());
}

// Opens the modal screen with the server's clock `offset` seconds away. The clock
// is read twice (server, then local); a run in which the second changed between
// them is repeated, so the boundary is exact.
class ClockBoundary : public FrameTest {
 protected:
  bool opensModally(int64_t offset) {
    database->setClockOffsetSeconds(offset);
    connect();  // a new session reads the offset
    for (int attempt = 0; attempt < 5; ++attempt) {
      screen.clearMessages();
      modalRuns = 0;
      const std::time_t before = std::time(nullptr);
      Ex_F_ParametrosVenda(nullptr, 1);
      if (std::time(nullptr) != before) continue;
      EXPECT_EQ(parametros::F_ParametrosVenda, nullptr);
      if (modalRuns == 1) {
        EXPECT_TRUE(screen.messages().empty());
        return true;
      }
      EXPECT_EQ(shownTexts(),
                std::vector<std::string>{"Data/hora do servidor é muito diferente do computador local."});
      EXPECT_EQ(screen.messages().at(0).message.icon, ui::MessageIcon::Warning);
      return false;
    }
    ADD_FAILURE() << "the clock kept ticking between the reads";
    return false;
  }
};

TEST_F(ClockBoundary, ExactlyThreeHoursPassesOneSecondMoreWarns) {
  EXPECT_TRUE(opensModally(0));
  EXPECT_TRUE(opensModally(3 * 3600));
  EXPECT_FALSE(opensModally(3 * 3600 + 1));
  EXPECT_TRUE(opensModally(-3 * 3600));
  EXPECT_FALSE(opensModally(-3 * 3600 - 1));
  EXPECT_TRUE(ui::Form::showingForms().empty());
}

TEST_F(FrameTest, NonModalScreenOpensWithADayOfDifference) {
  database->setClockOffsetSeconds(86400);
  connect();
  Ex_F_ParametrosVenda(nullptr, 0);
  EXPECT_TRUE(screen.messages().empty());
  ASSERT_NE(parametros::F_ParametrosVenda, nullptr);
  EXPECT_TRUE(parametros::F_ParametrosVenda->isShowing());
  EXPECT_EQ(parametros::F_ParametrosVenda->caption(), "Parâmetros Módulo de Vendas");
  EXPECT_EQ(modalRuns, 0);

  auto* first = parametros::F_ParametrosVenda;
  Ex_F_ParametrosVenda(nullptr, 0);
  EXPECT_NE(parametros::F_ParametrosVenda, first);  // names the latest
  EXPECT_EQ(frame::keptListFormCount(), 2);
  EXPECT_EQ(ui::Form::showingForms().size(), 2u);
}

TEST_F(FrameTest, LibExitClosesOpenListFormsThenReleasesTheGlobalsInOrder) {
  connect();
  Ex_F_ParametrosVenda(nullptr, 0);
  ASSERT_EQ(ui::Form::showingForms().size(), 1u);

  std::vector<std::string> order;
  parametros::F_ParametrosVenda->onClose = [&](ui::Component&, ui::CloseAction&) {
    order.push_back("list form");
  };
  forms::F_PesquisaGlobalXE->onDestroy = [&](ui::Component&) {
    order.push_back("XE");
    EXPECT_EQ(forms::F_PesquisaGlobalXE, nullptr);  // cleared before its object goes
    EXPECT_NE(forms::F_PesquisaGlobal7, nullptr);
  };
  forms::F_PesquisaGlobal7->onDestroy = [&](ui::Component&) {
    order.push_back("7");
    EXPECT_EQ(forms::F_PesquisaGlobal7, nullptr);
    EXPECT_NE(session::Global_Library, nullptr);
  };
  LibExit();
  EXPECT_EQ(order, (std::vector<std::string>{"list form", "XE", "7"}));
  EXPECT_EQ(session::Global_Library, nullptr);
  EXPECT_EQ(parametros::F_ParametrosVenda, nullptr);
  EXPECT_TRUE(ui::Form::showingForms().empty());
  EXPECT_FALSE(frame::libraryLoaded());
}

TEST_F(FrameTest, FailingServerClockReleasesTheModalForm) {
  connect();
  mainConnection().close();  // the server cannot be read
  Ex_F_ParametrosVenda(nullptr, 1);
  EXPECT_EQ(modalRuns, 0);
  EXPECT_EQ(screen.messages().size(), 1u);
  EXPECT_EQ(parametros::F_ParametrosVenda, nullptr);
  EXPECT_EQ(frame::keptListFormCount(), 0);
}

TEST_F(FrameTest, LoadSetsTheShortDateFormat) {
  EXPECT_EQ(db::formatSettings().shortDateFormat, "dd/mm/yyyy");
  ASSERT_TRUE(frame::libraryLoaded());
  EXPECT_NE(forms::F_PesquisaGlobal7, nullptr);
  EXPECT_NE(forms::F_PesquisaGlobalXE, nullptr);
  EXPECT_NE(session::Global_Library, nullptr);
  EXPECT_FALSE(mainConnection().connected());
}

}  // namespace
}  // namespace zavro::testing
