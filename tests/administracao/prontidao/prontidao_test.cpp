// The readiness check on the demo group: companies made inconsistent through SQL
// report every failing table rule, the first refusal of a rule written as code and
// every unknown code, each with its tab, field and message; nothing is written and
// no box is shown.
#include "parametros/administracao/prontidao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace zavro::parametros::administracao {
namespace {

class ProntidaoTest : public testing::EditorFixture {
 protected:
  struct Linha {
    int empresa;
    std::string regra, aba, campo, mensagem;
    bool operator==(const Linha&) const = default;
  };
  static std::vector<Linha> linhas(const RelatorioProntidao& r) {
    std::vector<Linha> l;
    for (const Pendencia& p : r.pendencias)
      l.push_back({p.empresa, nomeRegra(p.regra), p.aba, p.campo, p.mensagem});
    return l;
  }
  friend void PrintTo(const Linha& l, std::ostream* os) {
    *os << l.empresa << " | " << l.regra << " | " << l.aba << " | " << l.campo << " | " << l.mensagem;
  }
};

TEST_F(ProntidaoTest, GrupoDeDemonstracaoPassa) {
  open();
  const RelatorioProntidao r = verificaProntidao(*lista);
  EXPECT_EQ(r.empresas, (std::vector<int>{1, 2, 4}));
  EXPECT_TRUE(r.aprovado());
  EXPECT_EQ(textoRelatorio(r), "Empresas verificadas: 3; com pendências: 0.\n");
}

TEST_F(ProntidaoTest, EmpresaInconsistenteMostraCadaRegraComAbaECampo) {
  // Company 2: an unknown warehouse, two table rules of the save, and (company 4) a rule
  // written as code that selects a vertical-grid row.
  admin(
      "UPDATE zavro_ven.parametros SET almoxarifado_padrao = 999, abatimento_titulo_devolucao = 1, "
      "codigo_baixa_devolucao = NULL, codigo_baixa_cancelamento_nota = NULL WHERE codigo_empresa = 2");
  admin(
      "UPDATE zavro_ven.parametros SET cota_faturamento_ate = 1, cota_quantidade_dias = NULL "
      "WHERE codigo_empresa = 4");
  const std::string jobsAntes = stored("SELECT COUNT(*) || '/' || SUM(LENGTH(what)) FROM dba_jobs");
  open();
  ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(4)));

  const RelatorioProntidao r = verificaProntidao(*lista);

  const std::vector<Linha> esperadas = {
      {2, "Código", "Parâmetros Gerais", "Almoxarifado Padrão Venda",
       "Atenção! Almoxarifado não cadastrado ou inativo no sistema! "},
      {2, "Gravação", "", "",
       "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"},
      {2, "Gravação", "Devolução Nota de Saída", "Tipo Baixa",
       "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!"},
      {4, "Gravação", "Faturamento", "A partir de quantos dias",
       "ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor "
       "verifique."},
  };
  EXPECT_EQ(linhas(r), esperadas);
  EXPECT_EQ(r.empresasReprovadas(), (std::vector<int>{2, 4}));
  EXPECT_EQ(r.pendencias[2].controle, "DBEdit23");
  EXPECT_EQ(r.pendencias[0].razaoSocial,
            stored("SELECT razao_social FROM zavro_fis.empresa WHERE codigo_empresa = 2"));

  // Nothing shown, nothing written, the list back on its row and out of edit.
  EXPECT_EQ(shownTexts(), std::vector<std::string>{});
  EXPECT_EQ(stored("SELECT almoxarifado_padrao FROM zavro_ven.parametros WHERE codigo_empresa = 2"), "999");
  EXPECT_EQ(stored("SELECT cota_quantidade_dias FROM zavro_ven.parametros WHERE codigo_empresa = 4"),
            "<null>");
  EXPECT_EQ(stored("SELECT COUNT(*) || '/' || SUM(LENGTH(what)) FROM dba_jobs"), jobsAntes);
  EXPECT_EQ(lista->MainTable.fieldByName("CODIGO_EMPRESA").asInteger(), 4);
  EXPECT_FALSE(lista->MainTable.isEditing());
  EXPECT_FALSE(library->DBXConnection.inTransaction());
}

}  // namespace
}  // namespace zavro::parametros::administracao

namespace zavro::parametros::administracao {
namespace {

// The list's "Verificar": the report's line chosen opens the editor on that company,
// on the field's tab with the focus in the field.
TEST_F(ProntidaoTest, LinhaEscolhidaAbreOEditorNoCampo) {
  admin(
      "UPDATE zavro_ven.parametros SET abatimento_titulo_devolucao = 1, codigo_baixa_devolucao = NULL "
      "WHERE codigo_empresa = 4");
  open();
  std::string resumo;
  screen.setModalHandler("TF_ProntidaoParametros", [&](ui::Form& form) {
    resumo = form.get<ui::Label>("lblResumo").caption();
    form.get<ui::Control>("grdPendencias").userSelectRow(0);
    ui::dispatchEvent([&] { form.get<ui::SpeedButton>("B_Abrir").userClick(); });
    form.processPendingClose();
  });
  int empresa = 0;
  std::string aba, foco;
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    empresa = e.lista().MainTable.fieldByName("CODIGO_EMPRESA").asInteger();
    aba = e.PageControl1.activePage()->caption();
    foco = e.activeControl() ? e.activeControl()->name() : "";
    sai(e);
  });
  ui::dispatchEvent([&] { lista->get<ui::SpeedButton>("btnVerificaParametros").userClick(); });

  EXPECT_EQ(resumo, "1 pendência(s) em 1 de 3 empresas verificadas.");
  EXPECT_EQ(empresa, 4);
  EXPECT_EQ(aba, "Devolução Nota de Saída");
  EXPECT_EQ(foco, "DBEdit23");
}

}  // namespace
}  // namespace zavro::parametros::administracao
