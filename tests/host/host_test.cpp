// zavro-host as a user runs it: the plug-in loaded, a demo database, a script
// that opens the screen and closes it; failures exit non-zero with a clear message
// and never show the password.

#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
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

  // Runs the host with the arguments; `program` may put a command (env …) before it.
  Outcome host(const std::string& arguments, const std::string& program = quoted(kHost) + " ") {
    Outcome o;
    FILE* pipe = popen((program + arguments + " 2>&1").c_str(), "r");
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
TEST_F(HostTest, ScreenshotsShowTheListThenEveryPageOfTheEditor) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  const std::string folder = dir.file("pictures");
  std::filesystem::create_directories(folder);
  const Outcome o = host(
      "env -u XDG_RUNTIME_DIR " + quoted(kHost) + " " + databaseArgs() + " --screenshot " + quoted(folder),
      "");
  ASSERT_EQ(o.status, 0) << o.output;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
    EXPECT_GT(entry.file_size(), 2000u) << names.back();
  }
  std::sort(names.begin(), names.end());
  ASSERT_GT(names.size(), 13u) << o.output;
  // Qt's notices about the offscreen platform and the runtime folder are not the user's business.
  EXPECT_EQ(o.output,
            "zavro-host: " + std::to_string(names.size()) + " picture(s) written to " + folder + "\n");
  EXPECT_EQ(names[0], "001-TF_ParametrosVenda.png");
  EXPECT_EQ(names[1], "002-TF_ParametrosVendaDetalhe-TabSheet2.png");  // "Parâmetros Gerais" comes first
  EXPECT_EQ(names[2], "003-TF_ParametrosVendaDetalhe-TabSheet2-TBS_Transferencia.png");  // then its own pages
  const auto pictured = [&names](const std::string& page) {
    return std::any_of(names.begin(), names.end(), [&page](const std::string& name) {
      return name.size() > page.size() + 4 &&
             name.compare(name.size() - page.size() - 4, page.size(), page) == 0;
    });
  };
  const char* const pages[] = {"-TabSheet10", "-tabRoteirizacao", "-TabSheet5-TabSheet20-TabSheet21",
                               "-tabRoteirizacao-TabSheet4-tbsRavex", "-TabSheet9-tbsAnaliseCredito"};
  for (const char* page : pages) EXPECT_TRUE(pictured(page)) << page;
}
#endif

TEST_F(HostTest, SettingsFileIsTheHostsText) {
  const std::string settings = writeFile(
      "settings.txt", "SERVER NAME=" + dir.file("demo.db") +
                          "\r\nUSER NAME=GERENTE\r\nPASSWORD=" + kPassword + "\r\nDEFAULT COMPANY=1\r\n");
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

TEST_F(HostTest, AWrongCommandLineIsRefusedWithItsReason) {
  struct Case {
    std::string arguments;
    std::string output;
  };
  const Case cases[] = {
      {"--user GERENTE",
       "zavro-host: give either --settings FILE or --database FILE with --user\n"
       "Run zavro-host --help for the options.\n"},
      {"--database x.db", "zavro-host: --database needs --user\nRun zavro-host --help for the options.\n"},
      {"--database x.db --user GERENTE --script a.zs --screenshot pictures",
       "zavro-host: --script excludes --screenshot\nRun zavro-host --help for the options.\n"},
      {"--database x.db --user GERENTE --janela",
       "zavro-host: The following argument was not expected: --janela\nRun zavro-host --help for the "
       "options.\n"},
  };
  for (const Case& c : cases) {
    const Outcome o = host(c.arguments);
    EXPECT_EQ(o.status, 2) << c.arguments;
    EXPECT_EQ(o.output, c.output) << c.arguments;
  }
}

TEST_F(HostTest, AnswersVersionAndHelp) {
  const Outcome version = host("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "zavro-host 1.0.0\n");
  const Outcome help = host("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* shown : {"Usage: zavro-host [OPTIONS]", "--settings", "--database", "--user", "--password",
                            "Env:ZAVRO_PASSWORD", "--company", "--modeless", "--script", "--screenshot",
                            "--plugin", "ZAVRO_ROLE_PASSWORD", "ZAVRO_ROLE_PASSWORD_FILE", "--version"})
    EXPECT_NE(help.output.find(shown), std::string::npos) << shown << "\n" << help.output;
}

TEST_F(HostTest, OptionsTakeTheirValueAfterAnEqualsSign) {
  const Outcome o = host("--database=" + quoted(dir.file("demo.db")) +
                         " --user=GERENTE --company=1 --password=" + quoted(kPassword) +
                         " --script=" + quoted(dir.file("open-close.zs")));
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("script succeeded"), std::string::npos) << o.output;
}

// A missing file and a plain text file given as the database are both named.
TEST_F(HostTest, ADatabaseFileThatCannotBeUsedIsNamed) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  writeFile("notas.txt", "Lista de compras\nleite, pão, café\n");
  const struct {
    std::string file;
    std::string why;
  } cases[] = {{dir.file("nenhum.db"), "no such database file"},
               {dir.file("notas.txt"), "the file is not a database of the suite"}};
  for (const auto& c : cases) {
    const Outcome o = host("--database " + quoted(c.file) + " --user GERENTE --company 1" + script());
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("connecting to the database failed: ORA-12154: TNS:could not resolve the connect "
                            "identifier specified (" +
                            c.file + ": " + c.why + ")"),
              std::string::npos)
        << o.output;
  }
}

// Runs that cannot do what was asked stop with a clear message and a non-zero exit.
TEST_F(HostTest, MalformedRunsFailClearly) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  const std::string db = " --database " + quoted(dir.file("demo.db")) + " --user GERENTE";
  const char nul[] = "expect-form TF_ParametrosVenda\nexpect F_ParametrosVenda caption \"x\0\"\nclose\n";
  writeFile("nul.zs", std::string(nul, sizeof nul - 1));
  writeFile("long-line.zs", "expect-form TF_ParametrosVenda\n# " + std::string(70000, '-') + "\nclose\n");
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {db + " --company abc" + script(), 2,
       "--company takes a company code (a whole number from 1), not \"abc\""},
      {db + " --company -1" + script(), 2,
       "--company takes a company code (a whole number from 1), not \"-1\""},
      {db + " --company 1.5" + script(), 2,
       "--company takes a company code (a whole number from 1), not \"1.5\""},
      {db + " --company 99" + script(), 1, "selecting the company failed: the company 99 does not exist"},
      {db + script(), 1, "the company \"\" is not a company code (a whole number from 1)"},
      {db + " --company 1 --screenshot " + quoted(dir.file("missing")), 1,
       "cannot write pictures into " + dir.file("missing") + ": no such folder"},
      {db + " --company 1 --script " + quoted(dir.file("nul.zs")), 1,
       "script failed at line 2: the line holds a NUL byte"},
      {db + " --company 1 --script /dev/zero", 1,
       "the script /dev/zero has a line longer than 65536 bytes (line 1)"},
      {db + " --company 1 --script " + quoted(dir.file("long-line.zs")), 1,
       "has a line longer than 65536 bytes (line 2)"},
  };
  for (const Case& c : cases) {
    const Outcome o = host(c.arguments);
    EXPECT_EQ(o.status, c.status) << c.arguments << "\n" << o.output;
    EXPECT_NE(o.output.find(c.message), std::string::npos) << c.arguments << "\n" << o.output;
    EXPECT_EQ(o.output.find("script succeeded"), std::string::npos) << o.output;
  }
}

// A writer holding the database: the connect waits a stated time, then says why it failed.
TEST_F(HostTest, ALockedDatabaseFailsAfterAShortStatedWait) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  auto writer = suitedb::Database::open(dir.file("demo.db"))->adminSession();
  writer->startTransaction();
  writer->prepare("UPDATE ZAVRO_FIS.EMPRESA SET RAZAO_SOCIAL = RAZAO_SOCIAL")->step();
  const auto started = std::chrono::steady_clock::now();
  const Outcome o = host(databaseArgs() + script());
  const auto waited = std::chrono::steady_clock::now() - started;
  writer->rollback();
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(
      o.output.find("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired (waited "
                    "10 seconds for another writer)"),
      std::string::npos)
      << o.output;
  EXPECT_LT(waited, std::chrono::seconds(25));  // one wait, not one per statement
}

// A database file the user may only read opens and shows the screen, whether its folder
// takes new files (SQLite keeps the write-ahead log's shared-memory file there) or not.
// Root writes any file, so as root the host runs as "nobody".
TEST_F(HostTest, AReadOnlyDatabaseCanBeRead) {
  setenv("ZAVRO_PASSWORD", kPassword, 1);
  writeFile("read.zs", "expect-form TF_ParametrosVenda\nexpect cxGridParametros rows \"3\"\nclose\n");
  ASSERT_EQ(chmod(dir.file("read.zs").c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir.file("").c_str(), 0755), 0);
  for (const mode_t folderMode : {0777, 0555}) {
    char octal[8];
    std::snprintf(octal, sizeof octal, "%o", static_cast<unsigned>(folderMode));
    SCOPED_TRACE(std::string("folder mode ") + octal);
    const std::string folder = dir.file(std::string("mode") + octal);
    std::filesystem::create_directory(folder);
    const std::string database = folder + "/demo.db";
    std::filesystem::copy_file(dir.file("demo.db"), database);
    ASSERT_EQ(chmod(database.c_str(), 0444), 0);
    ASSERT_EQ(chmod(folder.c_str(), folderMode), 0);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(out[1], 1);
      dup2(out[1], 2);
      if (geteuid() == 0 && setuid(65534) != 0) _exit(120);
      execl(kHost.c_str(), kHost.c_str(), "--database", database.c_str(), "--user", "GERENTE", "--company",
            "1", "--script", dir.file("read.zs").c_str(), static_cast<char*>(nullptr));
      _exit(121);
    }
    close(out[1]);
    std::string output;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
      output.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    chmod(folder.c_str(), 0700);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("script succeeded"), std::string::npos) << output;
  }
  chmod(dir.file("").c_str(), 0700);
}

// A password given on the command line ("--password P" or "--password=P") is read, then
// overwritten in the process's arguments: the process list no longer shows it while the host runs.
TEST_F(HostTest, APasswordArgumentIsWipedFromTheProcessList) {
  const std::string host = std::string(ZAVRO_BINARY_DIR) + "/host/zavro-host";
  const std::string database = dir.file("demo.db");
  const std::vector<std::string> forms[] = {{"--password", kPassword},
                                            {std::string("--password=") + kPassword}};
  for (const std::vector<std::string>& form : forms) {
    SCOPED_TRACE(form[0]);
    const std::string fifo = dir.file("script.fifo");
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> arguments = {host, "--database", database, "--user", "GERENTE"};
    arguments.insert(arguments.end(), form.begin(), form.end());
    for (const char* more : {"--company", "1", "--script"}) arguments.push_back(more);
    arguments.push_back(fifo);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, host.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // The host blocks reading the script: its arguments were read before.
    std::ofstream script(fifo);
    std::string cmdline;
    for (int attempt = 0; attempt < 100 && cmdline.find("--script") == std::string::npos; ++attempt) {
      std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
      cmdline.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    script << "expect-form TF_ParametrosVenda\nclose\n";
    script.close();
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_NE(cmdline.find("--password"), std::string::npos) << cmdline;
    EXPECT_EQ(cmdline.find(kPassword), std::string::npos) << cmdline;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

}  // namespace
}  // namespace zavro::testing
