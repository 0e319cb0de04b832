// zavro-host as a user runs it: the plug-in loaded, a demo database, a script
// that opens the screen and closes it; failures exit non-zero with a clear message
// and never show the password.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/suitedb/schema/demo.h"
#include "platform/suitedb/schema/schema.h"
#include "session/session_fixture.h"

namespace zavro::testing {
namespace {

const std::string kHost = std::string(ZAVRO_BINARY_DIR) + "/host/zavro-host";

struct Outcome {
  int status = -1;
  std::string output;  // standard output and error together
};

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = suitedb::Database::create(dir.file("demo.db"));
    db->useMinimalHashCostForTests();
    suitedb::schema::createSuiteSchema(*db);
    suitedb::schema::loadDemoData(*db, {kPassword, kRolePassword});
    setenv("ZAVRO_ROLE_PASSWORD", kRolePassword, 1);
    unsetenv("ZAVRO_PASSWORD");
    writeFile("open-close.zs",
              "# Opens the sales parameters screen and closes it.\n"
              "expect-form TF_ParametrosVenda\n"
              "expect F_ParametrosVenda caption \"Parâmetros Módulo de Vendas\"\n"
              "expect-sql \"select ZAVRO.PKG_ZAVRO.Get_Empresa from dual\" \"1\"\n"
              "close\n");
  }
  void TearDown() override {
    unsetenv("ZAVRO_ROLE_PASSWORD");
    unsetenv("ZAVRO_PASSWORD");
  }

  std::string writeFile(const std::string& name, const std::string& content) {
    const std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  Outcome host(const std::string& arguments) {
    Outcome o;
    FILE* pipe = popen((quoted(kHost) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return o;
    std::array<char, 512> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) o.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return o;
  }

  std::string databaseArgs() const {
    return "--database " + quoted(dir.file("demo.db")) + " --user GERENTE --company 1";
  }
  std::string script() const { return " --script " + quoted(dir.file("open-close.zs")); }

  TempFolder dir;
};

TEST_F(HostTest, ScriptOpensTheScreenAndClosesIt) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  const Outcome o = host(databaseArgs() + script());
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("script succeeded"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find(kPassword), std::string::npos) << o.output;
}

#ifdef ZAVRO_HOST_HAS_QT
TEST_F(HostTest, ScreenshotsShowTheListThenTheEditorWithEachTopLevelTab) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  const std::string folder = dir.file("pictures");
  std::filesystem::create_directories(folder);
  const Outcome o = host(databaseArgs() + " --screenshot " + quoted(folder));
  ASSERT_EQ(o.status, 0) << o.output;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
    EXPECT_GT(entry.file_size(), 2000u) << names.back();
  }
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 13u) << o.output;  // the list, then the editor's twelve tabs
  EXPECT_EQ(names.front(), "01-TF_ParametrosVenda.png");
  EXPECT_EQ(names[1], "02-TF_ParametrosVendaDetalhe-TabSheet2.png");  // "Parâmetros Gerais" comes first
}
#endif

TEST_F(HostTest, SettingsFileIsTheHostsText) {
  const std::string settings = writeFile(
      "settings.txt", "SERVER NAME=" + dir.file("demo.db") + "\r\nUSER NAME=GERENTE\r\nPASSWORD=" + kPassword +
                          "\r\nDEFAULT COMPANY=1\r\n");
  const Outcome o = host("--settings " + quoted(settings) + script());
  EXPECT_EQ(o.status, 0) << o.output;
}

TEST_F(HostTest, WrongPasswordExitsWithAClearMessageWithoutThePassword) {
  const std::string wrong = "Errada=Senha123";
  for (bool onCommandLine : {true, false}) {
    std::string args = databaseArgs() + script();
    if (onCommandLine) {
      args += " --password " + quoted(wrong);
      unsetenv("ZAVRO_PASSWORD");
    } else {
      setenv("ZAVRO_PASSWORD", wrong.c_str(), 1);
    }
    const Outcome o = host(args);
    EXPECT_NE(o.status, 0) << o.output;
    EXPECT_NE(o.output.find("connecting to the database failed"), std::string::npos) << o.output;
    EXPECT_EQ(o.output.find(wrong), std::string::npos) << o.output;
    EXPECT_EQ(o.output.find("script succeeded"), std::string::npos) << o.output;
  }
}

TEST_F(HostTest, WrongRolePasswordFailsTheConnect) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  setenv("ZAVRO_ROLE_PASSWORD", "WRONG0PASSWORD0123456789ABCDE", 1);
  const Outcome o = host(databaseArgs() + script());
  EXPECT_NE(o.status, 0) << o.output;
  EXPECT_EQ(o.output.find("WRONG0PASSWORD"), std::string::npos) << o.output;
}

TEST_F(HostTest, FailingScriptExitsNonZero) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  writeFile("open-close.zs", "expect-form TF_OutraTela\nclose\n");
  const Outcome o = host(databaseArgs() + script());
  EXPECT_NE(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("script failed at line 1"), std::string::npos) << o.output;
}

TEST_F(HostTest, AScriptExpectsTheClockWarningShownInsteadOfTheScreen) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  suitedb::Database::open(dir.file("demo.db"))->setClockOffsetHours(5);
  writeFile(
      "clock.zs",
      "# The server's clock runs five hours ahead: the warning shows, the screen does not.\n"
      "expect-message warning \"Data/hora do servidor é muito diferente do computador local.\" title \"\" "
      "buttons ok\n"
      "expect-no-message\n"
      "expect-form none\n");
  const Outcome warned = host(databaseArgs() + " --script " + quoted(dir.file("clock.zs")));
  EXPECT_EQ(warned.status, 0) << warned.output;
  EXPECT_NE(warned.output.find("script succeeded"), std::string::npos) << warned.output;

  // A script written for the screen fails at its first line, naming what it found.
  const Outcome failed = host(databaseArgs() + script());
  EXPECT_NE(failed.status, 0) << failed.output;
  EXPECT_NE(failed.output.find("script failed at line 2: expect-form TF_ParametrosVenda"), std::string::npos)
      << failed.output;
  EXPECT_NE(failed.output.find("expected form TF_ParametrosVenda, found no form"), std::string::npos)
      << failed.output;
}

TEST_F(HostTest, AClickTheUserCouldNotMakeFailsTheScriptNamingWhy) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  struct Case {
    const char* button;
    const char* failure;
  };
  // The lookup dialog opened from the editor: Localizar is disabled until a word is
  // typed, Tabela is never shown.
  const Case cases[] = {
      {"B_Localiza", "cannot click B_Localiza: it is disabled"},
      {"B_Tabela", "cannot click B_Tabela: it is not showing"},
  };
  for (const Case& c : cases) {
    writeFile("click.zs",
              std::string("click btnAltera\nclick SpeedButton1\nexpect-form TF_PesquisaGlobalXE\nclick ") +
                  c.button + "\n");
    const Outcome o = host(databaseArgs() + " --script " + quoted(dir.file("click.zs")));
    EXPECT_NE(o.status, 0) << o.output;
    EXPECT_NE(o.output.find(std::string("script failed at line 4: click ") + c.button), std::string::npos)
        << o.output;
    EXPECT_NE(o.output.find(c.failure), std::string::npos) << o.output;
  }
}

TEST_F(HostTest, WrongCommandLineShowsTheUsage) {
  const Outcome o = host("--user GERENTE");
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.output.find("usage: zavro-host"), std::string::npos) << o.output;
}

}  // namespace
}  // namespace zavro::testing
