// Comparing companies and copying values between them through the save's rules.
#include "parametros/administracao/comparacao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace zavro::parametros::administracao {
namespace {

// Three companies are set apart before the list opens: 1 uses the return discount, 2 does not but
// keeps a discount type, and 4 has neither. Companies 1 and 2 also get different passwords.
class ComparacaoTest : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // Company 1 uses the discount of returns; 2 and 4 not, 2 with the discount's type, 4 without.
    admin(
        "UPDATE zavro_ven.parametros SET abatimento_titulo_devolucao = 0, codigo_baixa_devolucao = "
        "(SELECT codigo_baixa_devolucao FROM zavro_ven.parametros WHERE codigo_empresa = 1) "
        "WHERE codigo_empresa = 2");
    // Company 4 lacks the discount type, so a copy that turns the discount on there breaks a save
    // rule.
    admin(
        "UPDATE zavro_ven.parametros SET abatimento_titulo_devolucao = 0, codigo_baixa_devolucao = NULL "
        "WHERE codigo_empresa = 4");
    admin("UPDATE zavro_ven.parametros SET web_service_senha = 'segredo-1' WHERE codigo_empresa = 1");
    admin("UPDATE zavro_ven.parametros SET web_service_senha = 'segredo-2' WHERE codigo_empresa = 2");
    // The list opens after the updates, so it reads them, and the catalogue is built from that
    // opened list.
    open();
    catalogo = CatalogoColunas::daLista(*lista);
  }
  // Linear search by column name. Returns nullptr when the comparison did not list the column.
  const Diferenca* diferenca(const Comparacao& c, const std::string& coluna) {
    for (const Diferenca& d : c.diferencas)
      if (d.coluna->coluna == coluna) return &d;
    return nullptr;
  }
  CatalogoColunas catalogo;
};

TEST_F(ComparacaoTest, MostraSoColunasDiferentesComAbaELegendaESegredosMascarados) {
  const Comparacao c = comparaEmpresas(*lista, catalogo, {1, 2, 4});
  ASSERT_FALSE(c.diferencas.empty());
  for (const Diferenca& d : c.diferencas) {
    SCOPED_TRACE(d.coluna->coluna);
    // A listed column must differ across the companies. Only a secret may show equal values, since
    // its masked texts are all "********".
    EXPECT_FALSE(d.valores[0] == d.valores[1] && d.valores[1] == d.valores[2] && !d.coluna->segredo);
  }
  const Diferenca* abatimento = diferenca(c, "ABATIMENTO_TITULO_DEVOLUCAO");
  ASSERT_NE(abatimento, nullptr);
  EXPECT_EQ(abatimento->coluna->caminhoAbas(), "Devolução Nota de Saída");
  EXPECT_EQ(abatimento->coluna->legenda, "Utiliza Abatimento de Título");
  // Values follow the order of the requested companies {1, 2, 4}.
  EXPECT_EQ(abatimento->valores, (std::vector<std::string>{"1", "0", "0"}));
  const Diferenca* senha = diferenca(c, "WEB_SERVICE_SENHA");
  ASSERT_NE(senha, nullptr);
  EXPECT_EQ(senha->valores[0], "********");
  EXPECT_EQ(senha->valores[1], "********");
  // Hours show as hours.
  const Diferenca* horaInicial = diferenca(c, "HORA_INICIAL");
  ASSERT_NE(horaInicial, nullptr);
  // Only company 2 has an hour here, so companies 1 and 4 show an empty text.
  EXPECT_EQ(horaInicial->valores, (std::vector<std::string>{"", "07:00", ""}));
  // A column equal everywhere is not listed.
  EXPECT_EQ(diferenca(comparaEmpresas(*lista, catalogo, {2, 2}), "ABATIMENTO_TITULO_DEVOLUCAO"), nullptr);
  // Comparing a company with itself lists no column at all.
  EXPECT_TRUE(comparaEmpresas(*lista, catalogo, {2, 2}).diferencas.empty());
}

TEST_F(ComparacaoTest, CopiaRecusadaPorUmaRegraSoNoDestinoQueAQuebra) {
  const std::vector<std::string> colunas = {"ABATIMENTO_TITULO_DEVOLUCAO"};
  // One change per destination, each with its current and new text.
  const std::vector<Mudanca> previa = previaCopia(*lista, catalogo, 1, {2, 4}, colunas);
  ASSERT_EQ(previa.size(), 2u);
  EXPECT_EQ(previa[0].empresa, 2);
  EXPECT_EQ(previa[0].coluna->legenda, "Utiliza Abatimento de Título");
  EXPECT_EQ(previa[0].atual, "0");
  EXPECT_EQ(previa[0].novo, "1");
  EXPECT_EQ(previa[1].empresa, 4);
  // The preview writes nothing.
  EXPECT_EQ(stored("SELECT abatimento_titulo_devolucao FROM zavro_ven.parametros WHERE codigo_empresa = 2"),
            "0");

  // Each destination is saved on its own: company 2 takes the value, and company 4's refusal does
  // not undo company 2's write.
  const std::vector<ResultadoCopia> r = copiaParametros(*lista, 1, {2, 4}, colunas);

  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].empresa, 2);
  EXPECT_EQ(r[0].recusa, "");
  EXPECT_EQ(r[1].empresa, 4);
  EXPECT_EQ(r[1].recusa,
            "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!");
  EXPECT_EQ(stored("SELECT abatimento_titulo_devolucao FROM zavro_ven.parametros WHERE codigo_empresa = 2"),
            "1");
  EXPECT_EQ(stored("SELECT abatimento_titulo_devolucao FROM zavro_ven.parametros WHERE codigo_empresa = 4"),
            "0");
  // The refusal comes back as text, not as a box, and leaves no open transaction and no list in
  // edit.
  EXPECT_EQ(shownTexts(), std::vector<std::string>{});
  EXPECT_FALSE(library->DBXConnection.inTransaction());
  EXPECT_FALSE(lista->MainTable.isEditing());
}

TEST_F(ComparacaoTest, CopiaDeSegredoLevaOValorENuncaAMascara) {
  const std::vector<std::string> colunas = {"WEB_SERVICE_SENHA"};
  // The preview shows the mask, but the copy writes company 1's real password.
  EXPECT_EQ(previaCopia(*lista, catalogo, 1, {2}, colunas)[0].novo, "********");
  const auto r = copiaParametros(*lista, 1, {2}, colunas);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].recusa, "");
  EXPECT_EQ(stored("SELECT web_service_senha FROM zavro_ven.parametros WHERE codigo_empresa = 2"),
            "segredo-1");
}

}  // namespace
}  // namespace zavro::parametros::administracao
