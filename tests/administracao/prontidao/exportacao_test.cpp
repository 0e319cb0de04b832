// One company's parameters exported to a sorted text file and imported back through
// the save's rules.
#include "parametros/administracao/exportacao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "parametros/administracao/catalogo_colunas.h"

namespace zavro::parametros::administracao {
namespace {

// Both password values are set before the list opens, so export and import see them.
class ExportacaoTest : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    admin("UPDATE zavro_ven.parametros SET web_service_senha = 'segredo-1' WHERE codigo_empresa = 1");
    admin("UPDATE zavro_ven.parametros SET web_service_senha = 'segredo-2' WHERE codigo_empresa = 2");
    open();
  }
  // Read in binary so line endings and any byte come back exactly as written.
  static std::string le(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // import reads it.
  static void escreve(const std::string& caminho, const std::string& texto) {
    std::ofstream(caminho, std::ios::binary) << texto;
  }
  static std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> l;
    std::istringstream in(texto);
    // Splits on '\n' only; a '\r' would stay at the end of its line.
    for (std::string linha; std::getline(in, linha);) l.push_back(linha);
    return l;
  }
  // Matches a whole line, not a substring.
  static bool temLinha(const std::string& texto, const std::string& linha) {
    const auto l = linhas(texto);
    return std::find(l.begin(), l.end(), linha) != l.end();
  }
};

TEST_F(ExportacaoTest, ArquivoOrdenadoComSegredoMascarado) {
  const std::string arquivo = dir.file("empresa1.txt");
  // An empty return means the export succeeded.
  ASSERT_EQ(exportaParametros(*lista, 1, arquivo), "");
  const std::string texto = le(arquivo);
  const auto l = linhas(texto);
  ASSERT_GT(l.size(), 400u);
  EXPECT_EQ(l[0], "# Parâmetros Módulo de Vendas - empresa 1");
  std::vector<std::string> colunas;
  // The key of each line after the header is the text before its first '=', so the file is sorted
  // by column name.
  for (auto it = l.begin() + 1; it != l.end(); ++it) colunas.push_back(it->substr(0, it->find('=')));
  EXPECT_TRUE(std::is_sorted(colunas.begin(), colunas.end()));
  EXPECT_TRUE(temLinha(texto, "PERCENTUAL_LIMITE_TROCA=2.5"));
  EXPECT_TRUE(temLinha(texto, "WEB_SERVICE_SENHA=\"********\""));
  EXPECT_EQ(texto.find("segredo-1"), std::string::npos);
  // The company key is not exported, so the file can be imported into another company.
  EXPECT_EQ(texto.find("CODIGO_EMPRESA="), std::string::npos);
}

TEST_F(ExportacaoTest, ImportacaoDevolveTextoComQuebraIgualEAspasEMantemSegredo) {
  const std::string arquivo = dir.file("importa.txt");
  escreve(arquivo,
          "# revisado\n"
          "OBSERVACAO_CTRC=\"a=b\\nlinha \\\"2\\\" \\\\ fim\"\r\n"
          "PERCENTUAL_LIMITE_TROCA=7.25\n"
          "DATA_INICIO_CONTROLE_FAT=2026-03-05 14:30:00\n"
          "WEB_SERVICE_SENHA=\"********\"\n");
  ASSERT_EQ(importaParametros(*lista, 2, arquivo), "");
  EXPECT_EQ(stored("SELECT observacao_ctrc FROM zavro_ven.parametros WHERE codigo_empresa = 2"),
            "a=b\nlinha \"2\" \\ fim");
  EXPECT_EQ(stored("SELECT percentual_limite_troca FROM zavro_ven.parametros WHERE codigo_empresa = 2"),
            "7.25");
  // The mask is not written, so company 2 keeps its own password.
  EXPECT_EQ(stored("SELECT web_service_senha FROM zavro_ven.parametros WHERE codigo_empresa = 2"),
            "segredo-2");

  // Exported again, the text comes back as it was written.
  const std::string exportado = dir.file("empresa2.txt");
  ASSERT_EQ(exportaParametros(*lista, 2, exportado), "");
  const std::string texto = le(exportado);
  EXPECT_TRUE(temLinha(texto, "OBSERVACAO_CTRC=\"a=b\\nlinha \\\"2\\\" \\\\ fim\""));
  EXPECT_TRUE(temLinha(texto, "DATA_INICIO_CONTROLE_FAT=2026-03-05 14:30:00"));
  EXPECT_EQ(shownTexts(), std::vector<std::string>{});
}

TEST_F(ExportacaoTest, ImportacaoRecusadaPorUmaRegraNaoGravaNada) {
  // With no discount type on company 2, turning the discount on breaks a save rule.
  admin("UPDATE zavro_ven.parametros SET codigo_baixa_devolucao = NULL WHERE codigo_empresa = 2");
  lista->btnLocalizaClick();
  const std::string antes =
      stored("SELECT percentual_limite_troca FROM zavro_ven.parametros WHERE codigo_empresa = 2");
  const std::string arquivo = dir.file("importa.txt");
  escreve(arquivo, "ABATIMENTO_TITULO_DEVOLUCAO=1\nPERCENTUAL_LIMITE_TROCA=9\n");
  EXPECT_EQ(importaParametros(*lista, 2, arquivo),
            "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!");
  // The valid PERCENTUAL_LIMITE_TROCA line is not written either, so one refusal keeps the whole
  // file out.
  EXPECT_EQ(stored("SELECT percentual_limite_troca FROM zavro_ven.parametros WHERE codigo_empresa = 2"),
            antes);
  EXPECT_FALSE(library->DBXConnection.inTransaction());
}

TEST_F(ExportacaoTest, ArquivoIlegivelRecusadoPelaLinha) {
  struct Caso {
    const char* texto;
    const char* recusa;
  };
  const Caso casos[] = {
      {"PERCENTUAL_LIMITE_TROCA 7\n",
       "Arquivo de parâmetros inválido na linha 1: falta \"=\" entre a coluna e o valor."},
      {"# c\nNAO_EXISTE=1\n",
       "Arquivo de parâmetros inválido na linha 2: a coluna \"NAO_EXISTE\" não é um parâmetro."},
      {"CODIGO_EMPRESA=4\n",
       "Arquivo de parâmetros inválido na linha 1: a coluna \"CODIGO_EMPRESA\" não é um parâmetro."},
      {"PERCENTUAL_LIMITE_TROCA=1\nPERCENTUAL_LIMITE_TROCA=2\n",
       "Arquivo de parâmetros inválido na linha 2: a coluna \"PERCENTUAL_LIMITE_TROCA\" aparece mais de uma "
       "vez."},
      {"PERCENTUAL_LIMITE_TROCA=sete\n",
       "Arquivo de parâmetros inválido na linha 1: valor inválido para a coluna "
       "\"PERCENTUAL_LIMITE_TROCA\"."},
      {"PERCENTUAL_LIMITE_TROCA=7,5\n",
       "Arquivo de parâmetros inválido na linha 1: valor inválido para a coluna "
       "\"PERCENTUAL_LIMITE_TROCA\"."},
      {"OBSERVACAO_CTRC=sem aspas\n",
       "Arquivo de parâmetros inválido na linha 1: valor inválido para a coluna \"OBSERVACAO_CTRC\"."},
      {"OBSERVACAO_CTRC=\"escape \\x\"\n",
       "Arquivo de parâmetros inválido na linha 1: valor inválido para a coluna \"OBSERVACAO_CTRC\"."},
      {"OBSERVACAO_CTRC=\"a\"b\"\n",
       "Arquivo de parâmetros inválido na linha 1: valor inválido para a coluna \"OBSERVACAO_CTRC\"."},
      {"DATA_INICIO_CONTROLE_FAT=2026-02-31 00:00:00\n",
       "Arquivo de parâmetros inválido na linha 1: valor inválido para a coluna "
       "\"DATA_INICIO_CONTROLE_FAT\"."},
      {"DATA_INICIO_CONTROLE_FAT=46086.6\n",
       "Arquivo de parâmetros inválido na linha 1: valor inválido para a coluna "
       "\"DATA_INICIO_CONTROLE_FAT\"."},
  };
  const std::string antes =
      stored("SELECT percentual_limite_troca FROM zavro_ven.parametros WHERE codigo_empresa = 2");
  const std::string arquivo = dir.file("ruim.txt");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    escreve(arquivo, c.texto);
    EXPECT_EQ(importaParametros(*lista, 2, arquivo), c.recusa);
  }
  // The explicit length 28 keeps the NUL: 26 characters of the first line, then '\0' and '\n'. A
  // NUL anywhere refuses the whole file, even with a valid first line.
  escreve(arquivo, std::string("PERCENTUAL_LIMITE_TROCA=1\n\0\n", 28));
  EXPECT_EQ(importaParametros(*lista, 2, arquivo), "O arquivo não é um texto de parâmetros.");
  EXPECT_EQ(importaParametros(*lista, 2, dir.file("nao_existe.txt")),
            "Não foi possível ler o arquivo \"" + dir.file("nao_existe.txt") + "\".");
  // None of the refused files changed company 2.
  EXPECT_EQ(stored("SELECT percentual_limite_troca FROM zavro_ven.parametros WHERE codigo_empresa = 2"),
            antes);
}

}  // namespace
}  // namespace zavro::parametros::administracao
