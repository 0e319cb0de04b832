// The readiness check, export and import through zavro-host loading the built plug-in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/host_script.h"
#include "parametros/parametros_fixture.h"

namespace zavro::parametros::administracao {
namespace {

using test_support::HostScriptRun;
using test_support::shellQuoted;

// Each test gets its own demo database file in a temporary folder. admin and stored open admin
// sessions on it, and host runs zavro-host as GERENTE on the chosen company.
class HostProntidaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    banco = dir.file("demo.db");
    demo = test_support::createDemoDatabase(banco, testing::kUsersPassword, testing::kRolePassword);
  }
  // A single step runs the statement once.
  void admin(const std::string& sql) { demo->adminSession()->prepare(sql)->step(); }
  std::string stored(const std::string& sql) {
    auto sessao = demo->adminSession();
    auto st = sessao->prepare(sql);
    // "<null>" and "<no row>" keep a NULL and a missing row apart from an empty text.
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }
  HostScriptRun host(const std::string& argumentos, const std::string& empresa = "1") {
    return test_support::runHost(banco, testing::kUsersPassword, testing::kRolePassword, "GERENTE", empresa,
                                 argumentos);
  }
  static bool contem(const HostScriptRun& run, const std::string& texto) {
    return run.output.find(texto) != std::string::npos;
  }

  testing::TempFolder dir;
  std::string banco;
  std::shared_ptr<suitedb::Database> demo;
};

TEST_F(HostProntidaoTest, CheckSaiComZeroQuandoTodasPassamEUmQuandoUmaFalha) {
  // The exit status is 0 when all three companies pass and 1 when any fails.
  const HostScriptRun limpo = host("--check");
  EXPECT_EQ(limpo.exitStatus, 0) << limpo.output;
  EXPECT_EQ(limpo.output, "Empresas verificadas: 3; com pendências: 0.\n");

  admin("UPDATE zavro_ven.parametros SET almoxarifado_padrao = 999 WHERE codigo_empresa = 2");
  // The company name is read from the database, so the expected line does not hard-code demo data.
  const std::string razao = stored("SELECT razao_social FROM zavro_fis.empresa WHERE codigo_empresa = 2");
  const HostScriptRun falho = host("--check");
  EXPECT_EQ(falho.exitStatus, 1) << falho.output;
  EXPECT_TRUE(
      contem(falho, "Empresa 2 - " + razao +
                        " | Código | Parâmetros Gerais | Almoxarifado Padrão Venda | Atenção! Almoxarifado "
                        "não cadastrado ou inativo no sistema! \n"))
      << falho.output;
  EXPECT_TRUE(contem(falho, "Empresas verificadas: 3; com pendências: 1.\n")) << falho.output;
  EXPECT_TRUE(contem(falho, "zavro-host: the readiness check failed for 1 of 3 companies\n")) << falho.output;
}

TEST_F(HostProntidaoTest, ExportaEImportaPelaLinhaDeComando) {
  const std::string exportado = dir.file("empresa1.txt");
  const HostScriptRun exporta = host("--export " + shellQuoted(exportado));
  EXPECT_EQ(exporta.exitStatus, 0) << exporta.output;
  EXPECT_EQ(exporta.output, "zavro-host: company 1 exported to " + exportado + "\n");
  std::ifstream lido(exportado);
  std::string primeira;
  std::getline(lido, primeira);
  EXPECT_EQ(primeira, "# Parâmetros Módulo de Vendas - empresa 1");

  const std::string importado = dir.file("importa.txt");
  std::ofstream(importado) << "PERCENTUAL_LIMITE_TROCA=8.5\n";
  // The test's handle on the database is released before the host writes to it and reopened
  // afterwards to read the result.
  demo.reset();
  const HostScriptRun importa = host("--import " + shellQuoted(importado), "2");
  EXPECT_EQ(importa.exitStatus, 0) << importa.output;
  demo = suitedb::Database::open(banco);
  EXPECT_EQ(stored("SELECT percentual_limite_troca FROM zavro_ven.parametros WHERE codigo_empresa = 2"),
            "8.5");

  const HostScriptRun ilegivel = host("--import " + shellQuoted(dir.file("nao_existe.txt")), "2");
  // An unreadable file exits with 1, and the import's message is printed after the "zavro-host: "
  // prefix.
  EXPECT_EQ(ilegivel.exitStatus, 1) << ilegivel.output;
  EXPECT_EQ(ilegivel.output,
            "zavro-host: Não foi possível ler o arquivo \"" + dir.file("nao_existe.txt") + "\".\n");
}

// The scripts of this folder, run on company 1 ("@ARQUIVO@" stands for a file of the test's folder).
class HostScriptsProntidaoTest : public HostProntidaoTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(HostScriptsProntidaoTest, ScriptPassa) {
  std::ifstream in(std::string(ZAVRO_SOURCE_DIR) + "/tests/administracao/prontidao/" + GetParam());
  std::stringstream lido;
  lido << in.rdbuf();
  std::string texto = lido.str();
  const std::string arquivo = dir.file("parametros.txt");
  // Each pass replaces the first "@ARQUIVO@" (9 characters) with the path, until none is left.
  for (std::size_t at; (at = texto.find("@ARQUIVO@")) != std::string::npos;) texto.replace(at, 9, arquivo);
  const std::string script = dir.file(GetParam());
  std::ofstream(script) << texto;
  // The database handle is released before the host runs the script.
  demo.reset();
  const HostScriptRun run = host("--script " + shellQuoted(script));
  EXPECT_TRUE(run.succeeded()) << run.output;
}

std::string nomeDoScript(const ::testing::TestParamInfo<const char*>& info) {
  const std::string nome = info.param;
  // The test name is the file name without its extension, e.g. "verificacao.zs" gives
  // "verificacao", because a '.' is not allowed in a gtest name.
  return nome.substr(0, nome.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Telas, HostScriptsProntidaoTest,
                         ::testing::Values("verificacao.zs", "comparacao.zs", "arquivo.zs"), nomeDoScript);

}  // namespace
}  // namespace zavro::parametros::administracao
