// The account and cost-object pattern of the kit as the Fundeinfra and Multi CT-e
// pages use it: which company's accounts count (the record's, its head office's),
// when the account restricts the cost object (the unified chart, the editor ready),
// and the "&Grava" check of the account's cost object.
//
// Demo accounts: 2103002 is account 23 of company 1 (cost centre; cost objects 10 and
// 40); 2103005 of company 1 has no cost centre; 2103001 is account 22 of company 1
// and 41 of company 4 (cost centre; cost object 10); 3101001 is account 31 of company
// 1 (cost centre; 40 and 50) and 43 of company 4 (no cost centre). Company 1 is the
// head office of company 2. Cost object 90 is inactive.

#include <gtest/gtest.h>

#include "icms_fixture.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"

namespace zavro::parametros {
namespace {

using testing::IcmsFixture;

constexpr const char* kNaoPodeSerUsado =
    "O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada.";
constexpr const char* kContaNaoEncontrada = "Conta Contábil não encontrada, por favor, verifique";

// A page holding an account and its cost object.
struct Pagina {
  const char* nome;
  std::vector<std::string> folhas;
  const char* ativa;  // the column whose check box opens the fields
  const char* conta;
  const char* objeto;
  const char* editConta;
  const char* editObjeto;
  const char* botaoObjeto;
  const char* rotuloObjeto;
  bool contaRecusadaLimpa;  // a refused account is cleared (else the typed number stays)
};

const Pagina kPaginas[] = {
    {"Fundeinfra",
     {"TabSheet5", "tbsFundeinfra"},
     "GERAR_CONTRIBUICAO_FUNDEINFRA",
     "CONTA_CONTABIL_FUNDEINFRA",
     "OBJETO_CUSTO_FUNDEINFRA",
     "dbeContaContabil",
     "dbeObjetoCusto",
     "btnObjetoCustoFundeinfra",
     "lblDescricaoObjetoCusto",
     true},
    {"Multi CT-e",
     {"tabRoteirizacao", "tabMultiCTe"},
     "ATIVAR_INTEGRACAO_MULTI_CTE",
     "MULTICTE_CONTA_CONTABIL",
     "MULTICTE_OBJETO_CUSTO",
     "dbeContaContabilMultiCteDistribuicaoFinanceira",
     "dbeObjetoCustoMultiCteDistribuicaoFinanceira",
     "sbObjetoCustoMultiCteDistribuicaoFinanceira",
     "txtObjetoCustoMultiCteDistribuicaoFinanceira",
     false},
};

class ObjetoCustoTest : public IcmsFixture {
 protected:
  // Opens the page's fields on the record and gives it the account.
  static void prepara(TF_ParametrosVendaDetalhe& e, const Pagina& p, const char* conta) {
    db::Query& row = e.lista().MainTable;
    row.fieldByName(p.ativa).setValue(db::Variant(1.0));
    row.fieldByName(p.conta).setValue(*conta ? db::Variant(conta) : db::Variant{});
    row.fieldByName(p.objeto).clear();
  }
};

TEST_F(ObjetoCustoTest, TypedCostObjectFollowsTheRecordsAccountUnderTheUnifiedChartOnceReady) {
  const struct {
    const char* nome;
    int sessao;
    int registro;
    int unificado;
    bool pronto;
    const char* conta;
    const char* objeto;
    const char* descricao;  // "" : refused, the code cleared
  } casos[] = {
      {"an object not linked to the account", 1, 1, 1, true, "2103002", "20", ""},
      {"an object linked to the account", 1, 1, 1, true, "2103002", "40", "EXPEDIÇÃO"},
      {"any active object without the unified chart", 1, 1, 0, true, "2103002", "20", "ABATE"},
      {"any active object before the editor is ready", 1, 1, 1, false, "2103002", "20", "ABATE"},
      {"an account without cost centre", 1, 1, 1, true, "2103005", "20", "ABATE"},
      {"an inactive object even without an account", 1, 1, 0, true, "", "90", ""},
      {"a branch's record uses its head office's account", 1, 2, 1, true, "2103002", "20", ""},
      {"not an account of the record's company", 1, 4, 1, true, "2103002", "20", "ABATE"},
      {"the record's own account, not the session's", 1, 4, 1, true, "2103001", "20", ""},
      {"the record's own account, linked object", 1, 4, 1, true, "2103001", "10", "ADMINISTRATIVO"},
      {"the record's company from another session company", 4, 1, 1, true, "2103002", "20", ""},
  };
  for (const auto& c : casos) {
    configura(c.unificado);
    open("GERENTE", std::to_string(c.sessao));
    for (const Pagina& p : kPaginas) {
      SCOPED_TRACE(std::string(p.nome) + ": " + c.nome);
      edita(c.registro, p.folhas, [&](TF_ParametrosVendaDetalhe& e) {
        prepara(e, p, c.conta);
        e.Pronto = c.pronto;
        const bool aceito = *c.descricao != '\0';
        EXPECT_EQ(digita(e, p.editObjeto, c.objeto), aceito);
        EXPECT_EQ(valor(e, p.objeto), aceito ? c.objeto : "<null>");
        EXPECT_EQ(legenda(e, p.rotuloObjeto), c.descricao);
        EXPECT_EQ(mensagem(), aceito ? "" : kNaoPodeSerUsado);
        if (!aceito) {
          EXPECT_EQ(screen.messages().front().message.icon, ui::MessageIcon::Warning);
          EXPECT_TRUE(e.get<ui::Edit>(p.editObjeto).focused());
        }
      });
    }
  }
}

// The list offers only the account's cost objects; the choice is not checked against
// the account again, the ready flag is set again whatever the exit does.
TEST_F(ObjetoCustoTest, LookupIsRestrictedToTheAccountAndItsChoiceIsNotCheckedAgain) {
  const struct {
    const char* nome;
    int registro;
    int unificado;
    const char* conta;
    double escolha;
    const char* chaveConta;  // the account the list is restricted to ("" : not restricted)
    const char* objeto;      // afterwards
  } casos[] = {
      {"restricted, an unlinked choice kept", 1, 1, "2103002", 20, "23", "20"},
      {"restricted by the head office's account", 2, 1, "2103002", 40, "23", "40"},
      {"the record's company has no such account", 4, 1, "2103002", 20, "", "20"},
      {"not restricted without the unified chart", 1, 0, "2103002", 20, "", "20"},
      {"an inactive choice is still refused", 1, 1, "2103002", 90, "23", "<null>"},
  };
  for (const auto& c : casos) {
    configura(c.unificado);
    open();
    for (const Pagina& p : kPaginas) {
      SCOPED_TRACE(std::string(p.nome) + ": " + c.nome);
      pesquisas.clear();
      respostaPesquisa = db::Variant(c.escolha);
      edita(c.registro, p.folhas, [&](TF_ParametrosVendaDetalhe& e) {
        prepara(e, p, c.conta);
        ui::user::click(e.get<ui::SpeedButton>(p.botaoObjeto));
        ASSERT_EQ(pesquisas.size(), 1u);
        const kit::PedidoPesquisa& pedido = pesquisas.front();
        EXPECT_EQ(pedido.colunaResultado, 2);
        std::string restrita;
        for (const auto& [nome, v] : pedido.parametros)
          if (nome == "CODIGO_CONTA_CONTABIL") restrita = v.asText();
        EXPECT_EQ(restrita, c.chaveConta);
        EXPECT_EQ(pedido.sql.find("conta_contabil_objeto_custo") != std::string::npos, *c.chaveConta != '\0');
        EXPECT_EQ(valor(e, p.objeto), c.objeto);
        EXPECT_EQ(mensagem(), std::string(c.objeto) == "<null>" ? kNaoPodeSerUsado : "");
        EXPECT_TRUE(e.Pronto);
      });
    }
  }
}

TEST_F(ObjetoCustoTest, MultiCteCostObjectLookupNeedsAnAccountFirst) {
  open();
  edita(1, kPaginas[1].folhas, [&](TF_ParametrosVendaDetalhe& e) {
    prepara(e, kPaginas[1], "");
    ui::user::click(e.get<ui::SpeedButton>(kPaginas[1].botaoObjeto));
    EXPECT_EQ(mensagem(), "Informe o campo \"Conta Contábil\".");
    EXPECT_TRUE(pesquisas.empty());
  });
}

// The accounts of the record's company or of its head office are accepted.
TEST_F(ObjetoCustoTest, TypedAccountMustBeOfTheRecordsCompanyOrItsHeadOffice) {
  const struct {
    int registro;
    const char* conta;
    const char* descricao;  // "" : refused
  } casos[] = {
      {1, "2103002", "ICMS ST ANTECIPADO A RECOLHER"},
      {2, "2103002", "ICMS ST ANTECIPADO A RECOLHER"},
      {4, "2103002", ""},
      {4, "2103001", "ICMS A RECOLHER"},
      {1, "3101009", ""},  // inactive
      {1, "3101010", ""},  // not visible to finance
      {1, "21", ""},       // has child accounts
  };
  open();
  for (const auto& c : casos) {
    for (const Pagina& p : kPaginas) {
      SCOPED_TRACE(std::string(p.nome) + " " + std::to_string(c.registro) + " " + c.conta);
      edita(c.registro, p.folhas, [&](TF_ParametrosVendaDetalhe& e) {
        prepara(e, p, "");
        const bool aceito = *c.descricao != '\0';
        EXPECT_EQ(digita(e, p.editConta, c.conta), aceito);
        EXPECT_EQ(mensagem(), aceito ? "" : kContaNaoEncontrada);
        EXPECT_EQ(valor(e, p.conta), aceito || !p.contaRecusadaLimpa ? c.conta : "<null>");
        auto& rotulo = e.get<ui::Label>(std::string(p.editConta) == "dbeContaContabil"
                                            ? "lblDescricaoContaContabil"
                                            : "txtContaContabilMultiCteDistribuicaoFinanceira");
        EXPECT_EQ(rotulo.caption(), c.descricao);
      });
    }
  }
}

// "&Grava" with the title generation on and an account without cost object: the
// account's cost centre is that of the record's company, whatever the session's.
TEST_F(ObjetoCustoTest, SaveChecksTheCostObjectOfTheRecordsAccount) {
  constexpr const char* kFundeinfraObjeto =
      "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento "
      "-> "
      "Fundeinfra\".";
  const struct {
    int sessao;
    int registro;
    bool recusado;
  } casos[] = {{1, 1, true}, {1, 4, false}, {4, 1, true}, {4, 4, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.sessao) + " edits " + std::to_string(c.registro));
    open("GERENTE", std::to_string(c.sessao));
    edita(c.registro, kPaginas[0].folhas, [&](TF_ParametrosVendaDetalhe& e) {
      prepara(e, kPaginas[0], "3101001");
      grava(e);
      bool objetoPedido = false;
      for (const auto& m : screen.messages()) objetoPedido |= m.message.text == kFundeinfraObjeto;
      EXPECT_EQ(objetoPedido, c.recusado);
      screen.clearMessages();
    });
  }
}

}  // namespace
}  // namespace zavro::parametros
