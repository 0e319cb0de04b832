// The customer pre-registration page of the integration tab on the headless editor,
// over the demo group, as the user GERENTE of company 1 (customer type 10, service
// type 1, agent 31, region 1).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/aba_fixture.h"
#include "parametros/editor/abas/pre_cadastro.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

class AbaPreCadastroTest : public testing::AbaFixture {
 protected:
  // Each lookup the page asks for afterwards is recorded in pesquisas and answered with
  // respostaPesquisa, so a test sets the picked value before it clicks.
  void abreComPesquisa(const std::string& usuario = "GERENTE") {
    abre(usuario);
    editor->kit.pesquisa = [this](const kit::PedidoPesquisa& pedido) {
      pesquisas.push_back(pedido);
      return respostaPesquisa;
    };
  }
  // Runs drive with the integration tab and its pre-registration sheet brought up first, so the
  // named edits are the ones on that page.
  void naPagina(const std::function<void()>& drive) {
    run({"tabRoteirizacao", "TabSheetIntegracaoPreCadastro"}, drive);
  }
  // Types a code and leaves the edit: whether the focus moved on.
  bool digita(const char* edit, const char* texto) {
    // A failed typeText is reported but does not stop the test; the result returned is only
    // whether leave let the focus go.
    EXPECT_TRUE(ui::user::typeText(control<ui::Edit>(edit), texto));
    return ui::user::leave(*editor);
  }
  // The texts of the boxes shown, without the closing question.
  std::vector<std::string> mensagens() const {
    std::vector<std::string> textos;
    // The save question is dropped so a test compares only the boxes the page itself raised; an
    // empty result means the page reported nothing.
    for (const auto& m : screen.messages())
      if (m.message.text != "Dados alterados. Deseja gravar o registro?") textos.push_back(m.message.text);
    return textos;
  }
  // The regions a lookup statement lists with its binds, as the session runs it.
  std::vector<std::string> regioes(const kit::PedidoPesquisa& pedido) {
    // Runs the recorded statement on the list's connection, binding each recorded parameter by its
    // name, and sorts the names so the expected list does not depend on the statement's order.
    db::Query q(lista->MainTable.connection());
    q.setSql(pedido.sql);
    for (const auto& [nome, valor] : pedido.parametros) q.paramByName(nome).setValue(valor);
    q.open();
    std::vector<std::string> nomes;
    for (; !q.eof(); q.next()) nomes.push_back(q.fieldByName("Nome").asString());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  // Lives in the fixture, so it keeps growing across abreComPesquisa calls until a test clears it.
  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
};

// ---- the customer type -> service type chain

struct Cadeia {
  const char* tipoCliente;
  const char* tipoAtendimento;
  // Four record values joined with '|' in this order, the same way the test builds the string it
  // compares.
  const char* metragem;    // ID_CLIENTE_METRAGEM | ID_CLIENTE_FUNCIONARIOS | ID_CLIENTE_NIVEIS | BANDEJADO
  const char* descricoes;  // floor area | staff | level
  const char* canal;       // ID_CANAL_VENDAS | DESCRICAO_CANAL_VENDAS
};

const Cadeia kCadeias[] = {
    // The channel row of the type for this service type.
    {"10", "1", "2|2|1|1", "De 101 a 500 m²|De 11 a 50 funcionários|Nível A", "2|Atacado"},
    // A channel row of the type for every service type.
    {"20", "2", "3|3|2|0", "Mais de 500 m²|Mais de 50 funcionários|Nível B", "3|Food service"},
    // No channel row: the type's own channel.
    {"30", "1", "2|2|1|1", "De 101 a 500 m²|De 11 a 50 funcionários|Nível A", "1|Varejo"},
};

TEST_F(AbaPreCadastroTest, TheServiceTypeFillsItsItemsAndTheChannelFollowsBothTypes) {
  // With both types emptied on the record, the first row's 10 and 1 are new values for the page,
  // not the ones the record already holds.
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET SEQUENCIAL_TIPO_CLIENTE = NULL, ID_TIPO_ATENDIMENTO = NULL "
      " WHERE CODIGO_EMPRESA = 1");
  abre();
  for (const Cadeia& c : kCadeias) {
    SCOPED_TRACE(std::string(c.tipoCliente) + " / " + c.tipoAtendimento);
    // Clears the boxes of the previous row so mensagens sees only what this row raised.
    screen.clearMessages();
    naPagina([&] {
      ASSERT_TRUE(digita("edtTipoCliente", c.tipoCliente));
      ASSERT_TRUE(digita("edtTipoAtendimento", c.tipoAtendimento));
      // Service type 1 copies 2, 2 and 1 into the item columns with BANDEJADO 1, while service
      // type 2 copies 3, 3, 2 and 0.
      EXPECT_EQ(valor("ID_CLIENTE_METRAGEM") + "|" + valor("ID_CLIENTE_FUNCIONARIOS") + "|" +
                    valor("ID_CLIENTE_NIVEIS") + "|" + valor("BANDEJADO"),
                c.metragem);
      EXPECT_EQ(valor("DESCRICAO_CLIENTE_METRAGEM") + "|" + valor("DESCRICAO_CLIENTE_FUNCIONARIO") + "|" +
                    valor("DESCRICAO_NIVEIS"),
                c.descricoes);
      EXPECT_EQ(valor("ID_CANAL_VENDAS") + "|" + valor("DESCRICAO_CANAL_VENDAS"), c.canal);
      // The label on the page must show the same channel name that was written to the record.
      EXPECT_EQ(control<ui::Label>("txtCanal").caption(), valor("DESCRICAO_CANAL_VENDAS"));
    });
    EXPECT_TRUE(mensagens().empty());
  }
}

TEST_F(AbaPreCadastroTest, AZeroInTheItemRowLeavesThatFieldEmpty) {
  // Adds a level whose id is 0, so the item row can point at an existing level and still hold
  // zero.
  admin("INSERT INTO ZAVRO_FIN.CLIENTE_NIVEIS (ID_CLIENTE_NIVEIS, DESCRICAO) VALUES (0, 'Nenhum')");
  // Service type 2 then has a zero level and a null floor area, while its staff value stays 3.
  admin(
      "UPDATE ZAVRO_VEN.TIPO_ATENDIMENTO_ITEM SET ID_CLIENTE_NIVEIS = 0, ID_CLIENTE_METRAGEM = NULL "
      "WHERE ID_TIPO_ATENDIMENTO = 2");
  abre();
  naPagina([&] {
    ASSERT_TRUE(digita("edtTipoAtendimento", "2"));
    EXPECT_EQ(valor("ID_CLIENTE_NIVEIS"), "<null>");
    EXPECT_EQ(valor("DESCRICAO_NIVEIS"), "<null>");
    EXPECT_EQ(valor("ID_CLIENTE_METRAGEM"), "<null>");
    // Only the zero and null items are left empty; the other item of the same row is still copied.
    EXPECT_EQ(valor("ID_CLIENTE_FUNCIONARIOS"), "3");
  });
  EXPECT_TRUE(mensagens().empty());
}

TEST_F(AbaPreCadastroTest, ClearingTheTypesClearsTheirDependentsButNotTheTrayUse) {
  abre();
  naPagina([&] {
    // Emptying the service type empties ten columns: the type itself, its three items with their
    // names and the channel pair.
    ASSERT_TRUE(digita("edtTipoAtendimento", ""));
    for (const char* coluna :
         {"ID_TIPO_ATENDIMENTO", "DESCRICAO_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM",
          "DESCRICAO_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO",
          "ID_CLIENTE_NIVEIS", "DESCRICAO_NIVEIS", "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
      EXPECT_EQ(valor(coluna), "<null>") << coluna;
    // BANDEJADO comes from the item row but keeps its value when the service type is cleared.
    EXPECT_EQ(valor("BANDEJADO"), "1");

    ASSERT_TRUE(digita("edtTipoAtendimento", "1"));
    // Service type 1 is typed again so the channel is filled before the customer type is cleared.
    EXPECT_EQ(valor("DESCRICAO_CANAL_VENDAS"), "Atacado");
    ASSERT_TRUE(digita("edtTipoCliente", "0"));
    for (const char* coluna : {"CODIGO_TIPO_CLIENTE", "DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE",
                               "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
      EXPECT_EQ(valor(coluna), "<null>") << coluna;
    // Clearing the customer type leaves its detail text and the service type as they were.
    EXPECT_EQ(valor("DETALHE_TIPO_CLIENTE"), "Lojas de autosserviço com açougue próprio");
    EXPECT_EQ(valor("ID_TIPO_ATENDIMENTO"), "1");
  });
  EXPECT_TRUE(mensagens().empty());
}

TEST_F(AbaPreCadastroTest, AServiceTypeBeforeACustomerTypeIsRefusedWithTheFocusOnTheCustomerType) {
  // Only the customer type is emptied; the record's service type and items stay in place.
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET SEQUENCIAL_TIPO_CLIENTE = NULL WHERE CODIGO_EMPRESA = 1");
  abre();
  naPagina([&] {
    // Leaving fails, and the focus goes to the customer type edit, not back to the service type.
    EXPECT_FALSE(digita("edtTipoAtendimento", "2"));
    EXPECT_TRUE(control<ui::Edit>("edtTipoCliente").focused());
    // The record's floor area 2 is still there, showing service type 2's items were not copied.
    EXPECT_EQ(valor("ID_CLIENTE_METRAGEM"), "2") << "nothing was copied";
  });
  EXPECT_EQ(mensagens(), std::vector<std::string>{"É Necessário informar o Tipo de Cliente!"});
  // front() is the first box raised, which is the refusal here.
  EXPECT_EQ(screen.messages().front().message.icon, ui::MessageIcon::Warning);
}

// A refused code is not remembered: leaving the edit again refuses it again.
struct Recusado {
  const char* edit;
  const char* texto;
  const char* mensagem;
};

const Recusado kRecusados[] = {
    {"edtTipoCliente", "99", "Tipo Cliente não Cadastrado!"},
    {"edtTipoAtendimento", "3", "Itens do Tipo de Atendimento não Cadastrado!"},
    {"edtTamanho", "9", "Tamanho Cliente não Cadastrado!"},
    {"edtPublico", "9", "Publico Vendas não Cadastrado!"},
    {"edtNivel", "9", "Níveis Cliente não Cadastrado!"},
    {"edtMetragem", "1", "Metragem Cliente não Cadastrada para este Tipo de Atendimento!"},
    {"edtFuncionarios", "3", "Funcionário Cliente não Cadastrado!"},
};

TEST_F(AbaPreCadastroTest, ARefusedCodeIsRefusedAgainOnASecondExit) {
  // A service type with no item rows, so code 3 exists but its items are reported as missing.
  admin("INSERT INTO ZAVRO_VEN.TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES (3, 'Sem itens')");
  abre();
  for (const Recusado& r : kRecusados) {
    SCOPED_TRACE(std::string(r.edit) + " <- '" + r.texto + "'");
    screen.clearMessages();
    naPagina([&] {
      auto& edit = control<ui::Edit>(r.edit);
      // The first exit is refused and the focus stays on the edit.
      EXPECT_FALSE(digita(r.edit, r.texto));
      EXPECT_TRUE(edit.focused());
      // A second exit with the same text is refused again, so the list expects each message twice.
      EXPECT_FALSE(ui::user::leave(*editor));
      EXPECT_TRUE(edit.focused());
      // Empties the edit so the refused text is not left behind when the next row runs.
      ASSERT_TRUE(ui::user::typeText(edit, ""));
    });
    EXPECT_EQ(mensagens(), (std::vector<std::string>{r.mensagem, r.mensagem}));
  }
}

TEST_F(AbaPreCadastroTest, TheMemoryBelongsToOneEditorAndStartsFromItsRecord) {
  abre();
  naPagina([&] {
    auto* aba = editor->aba<AbaPreCadastro>();
    // Both remembered codes start from the record the editor opened: customer type 10 and service
    // type 1.
    EXPECT_EQ(aba->TipoClienteLembrado(), 10);
    EXPECT_EQ(aba->TipoAtendimentoLembrado(), 1);
    ASSERT_TRUE(digita("edtTipoAtendimento", "2"));
    EXPECT_EQ(aba->TipoAtendimentoLembrado(), 2);
  });
  // Another editor on a record whose service type is the one the first editor used
  // last still looks it up and copies its items.
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET ID_TIPO_ATENDIMENTO = 1, ID_CLIENTE_METRAGEM = 1 "
      "WHERE CODIGO_EMPRESA = 1");
  abre();
  naPagina([&] {
    // Typing 2 still copies service type 2's floor area 3, so the new editor did not reuse the
    // first one's memory.
    ASSERT_TRUE(digita("edtTipoAtendimento", "2"));
    EXPECT_EQ(valor("ID_CLIENTE_METRAGEM"), "3");
  });
}

TEST_F(AbaPreCadastroTest, TheItemButtonsNeedAServiceTypeAndListOnlyItsValues) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET ID_TIPO_ATENDIMENTO = NULL, ID_CLIENTE_METRAGEM = NULL, "
      "ID_CLIENTE_FUNCIONARIOS = NULL, ID_CLIENTE_NIVEIS = NULL WHERE CODIGO_EMPRESA = 1");
  abreComPesquisa();
  naPagina([&] {
    // Without a service type, each of the three buttons is refused, moves the focus to the service
    // type edit and raises one warning.
    for (const char* botao : {"btnMetragem", "btnFuncionarios", "btnNivel"}) {
      SCOPED_TRACE(botao);
      EXPECT_FALSE(ui::user::click(control<ui::SpeedButton>(botao)));
      EXPECT_TRUE(control<ui::Edit>("edtTipoAtendimento").focused());
    }
    EXPECT_TRUE(pesquisas.empty()) << "no list opens";
    ASSERT_TRUE(digita("edtTipoAtendimento", "2"));
    // The lookup will answer 3, which is a floor area of service type 2.
    respostaPesquisa = db::Variant(3.0);
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("btnMetragem")));
    ASSERT_EQ(pesquisas.size(), 1u);
    // The lookup is filtered by the service type just typed, bound as ID_TIPO_ATENDIMENTO = 2.
    EXPECT_EQ(pesquisas[0].operador, 3);
    ASSERT_EQ(pesquisas[0].parametros.size(), 1u);
    EXPECT_EQ(pesquisas[0].parametros[0].first, "ID_TIPO_ATENDIMENTO");
    EXPECT_EQ(pesquisas[0].parametros[0].second.asFloat(), 2);
    // The picked 3 fills the floor area name from the lookup answer.
    EXPECT_EQ(valor("DESCRICAO_CLIENTE_METRAGEM"), "Mais de 500 m²");
  });
  EXPECT_EQ(mensagens(), std::vector<std::string>(3, "É Necessário Informar o Tipo de Atendimento!"));
}

// ---- agent, region and registration type

struct RegioesDoAgente {
  int visualizarRegioes;
  const char* agente;
  std::vector<std::string> regioes;
};

TEST_F(AbaPreCadastroTest, TheRegionListDependsOnTheUsersPermissionAndOnTheAgent) {
  // With permission 1, agent 32 lists two regions, but with 0 only the one granted to the user; an
  // empty agent lists none.
  const RegioesDoAgente casos[] = {
      {1, "32", {"BAIXADA CUIABANA", "SERRA GAÚCHA"}},
      {0, "32", {"BAIXADA CUIABANA"}},
      {1, "31", {"GOIÂNIA E ENTORNO", "SUDOESTE GOIANO"}},
      {1, "", {}},
  };
  for (const RegioesDoAgente& c : casos) {
    SCOPED_TRACE(std::to_string(c.visualizarRegioes) + " / agent '" + c.agente + "'");
    admin("UPDATE ZAVRO_RH.FUNCIONARIO SET VISUALIZAR_REGIOES = " + std::to_string(c.visualizarRegioes) +
          " WHERE USERNAME = 'GERENTE'");
    abreComPesquisa();
    // Drops the lookups the previous row recorded so index 0 is this row's region lookup.
    pesquisas.clear();
    naPagina([&] {
      ASSERT_TRUE(digita("DBEditagente", c.agente));
      ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("btnregiaovenda")));
      ASSERT_EQ(pesquisas.size(), 1u);
      EXPECT_EQ(pesquisas[0].operador, 3);
      // The recorded statement is run with its own binds, so this checks what the session would
      // really list.
      EXPECT_EQ(regioes(pesquisas[0]), c.regioes);
    });
  }
}

// Each exit of the agent and the region: what stays, what is emptied, what is reported.
struct AgenteOuRegiao {
  const char* edit;
  const char* texto;
  const char* coluna;
  const char* codigo;
  const char* colunaDescricao;
  const char* descricao;
  // An empty string means no box; when a box is shown it has the error icon and the exit still
  // succeeds.
  const char* mensagem;  // "" none; a report lets the focus move on
};

// The rows run in order on one page, so each one starts from the agent and region the rows above
// left.
const AgenteOuRegiao kAgentesERegioes[] = {
    {"dbregiaovendaprecad", "2", "SEQUENCIAL_REGIAO_VENDA", "2", "DESCRICAO_REGIAO_VENDA", "SUDOESTE GOIANO",
     ""},
    {"DBEditagente", "32", "CODIGO_REPRESENTANTE", "32", "NOME_FANTASIA_AGENTE", "MARIA REPRESENTAÇÕES", ""},
    // Region 5 is the agent's, but not granted to the user.
    {"dbregiaovendaprecad", "5", "SEQUENCIAL_REGIAO_VENDA", "5", "DESCRICAO_REGIAO_VENDA", "<null>",
     "ATENÇÃO! Região de Venda não localizado. Por favor verifique."},
    {"dbregiaovendaprecad", "3", "SEQUENCIAL_REGIAO_VENDA", "3", "DESCRICAO_REGIAO_VENDA", "BAIXADA CUIABANA",
     ""},
    {"DBEditagente", "77", "CODIGO_REPRESENTANTE", "77", "NOME_FANTASIA_AGENTE", "<null>",
     "ATENÇÃO! Agente não localizado. Por favor verifique."},
    {"DBEditagente", "0", "CODIGO_REPRESENTANTE", "0", "NOME_FANTASIA_AGENTE", "<null>", ""},
};

TEST_F(AbaPreCadastroTest, ARegionOrAgentNotFoundIsReportedAndOnlyItsNameEmptied) {
  // Permission 0 limits the regions to the ones granted to the user, which the region 5 row relies
  // on.
  admin("UPDATE ZAVRO_RH.FUNCIONARIO SET VISUALIZAR_REGIOES = 0 WHERE USERNAME = 'GERENTE'");
  abre();
  naPagina([&] {
    for (const AgenteOuRegiao& a : kAgentesERegioes) {
      SCOPED_TRACE(std::string(a.edit) + " <- '" + a.texto + "'");
      ASSERT_TRUE(ui::user::typeText(control<ui::Edit>(a.edit), a.texto));
      screen.clearMessages();  // what the edit left before reported
      EXPECT_TRUE(ui::user::leave(*editor));
      // Every row, reported or not, lets the focus leave the edit.
      EXPECT_FALSE(control<ui::Edit>(a.edit).focused());
      EXPECT_EQ(valor(a.coluna), a.codigo);
      EXPECT_EQ(valor(a.colunaDescricao), a.descricao);
      if (*a.mensagem) {
        ASSERT_EQ(screen.messages().size(), 1u);
        EXPECT_EQ(screen.messages()[0].message.text, a.mensagem);
        EXPECT_EQ(screen.messages()[0].message.icon, ui::MessageIcon::Error);
      } else {
        EXPECT_TRUE(screen.messages().empty());
      }
    }
  });
}

TEST_F(AbaPreCadastroTest, TheRegistrationTypeListsTheUsersTypesAndItsNameFollowsTheCode) {
  abreComPesquisa();
  naPagina([&] {
    // The lookup will answer registration type 2.
    respostaPesquisa = db::Variant(2.0);
    // F3 on the edit opens the lookup, which has the session user as its only parameter.
    ASSERT_TRUE(ui::user::pressKey(control<ui::Edit>("DBEdittipocadastro"), ui::ShortCut{ui::vk::F3}));
    ASSERT_EQ(pesquisas.size(), 1u);
    ASSERT_EQ(pesquisas[0].parametros.size(), 1u);
    EXPECT_EQ(pesquisas[0].parametros[0].second.asText(), "GERENTE");
    db::Query q(lista->MainTable.connection());
    q.setSql(pesquisas[0].sql);
    // Binding the recorded user into USUARIO_SESSAO lists the two types GERENTE may use.
    q.paramByName("USUARIO_SESSAO").setValue(pesquisas[0].parametros[0].second);
    q.open();
    int tipos = 0;
    for (; !q.eof(); q.next()) ++tipos;
    EXPECT_EQ(tipos, 2);
    EXPECT_EQ(valor("DESCRICAO_TIPO_CADASTRO"), "Cliente atacado");
    ASSERT_TRUE(digita("DBEdittipocadastro", "5"));
    // An unknown code 5 empties the name without reporting anything.
    EXPECT_EQ(valor("DESCRICAO_TIPO_CADASTRO"), "<null>");
  });
  EXPECT_TRUE(mensagens().empty());
}

}  // namespace
}  // namespace zavro::parametros
