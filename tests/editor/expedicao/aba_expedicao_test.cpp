// The expedition tab driven on the headless editor, over the demo group, as the
// user GERENTE of company 1.

#include <gtest/gtest.h>

#include "editor/aba_fixture.h"
#include "parametros/editor/abas/expedicao.h"
#include "platform/ui/interaction.h"
#include "platform/ui/user_input.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::parametros {
namespace {

class AbaExpedicaoTest : public testing::AbaFixture {
 protected:
  void abre(const std::string& usuario = "GERENTE") {
    AbaFixture::abre(usuario);
    tab = editor->aba<AbaExpedicao>();
    ASSERT_NE(tab, nullptr);
  }
  void run(const std::function<void()>& drive) { AbaFixture::run({"TabSheetExp"}, drive); }
  ui::VGridRow& row(const std::string& name) { return editor->get<ui::VGridRow>(name); }

  AbaExpedicao* tab = nullptr;
};

// What a dependent row looks like afterwards.
enum class Estado { Editavel, SomenteLeitura, Visivel, Oculta, BotaoLigado, BotaoDesligado };

struct CasoRegra {
  const char* caso;
  const char* registro;     // SET clause of company 1's stored record
  const char* controlador;  // row typed into ("" : only shown)
  const char* digitado;
  const char* dependente;
  Estado estado;
  const char* coluna;  // the dependent's column afterwards ("" : not checked)
  const char* valor;
};

const CasoRegra kCasosRegras[] = {
    // A controller at 0 when shown only switches its rows; a change to 0 clears them.
    {"carrinho shown Único", "TIPO_TAMANHO_CARRINHO = 0, QUANTIDADE_ITENS_CARRINHO = 5", "", "",
     "VG_QUANTIDADE_ITENS_CARRINHO", Estado::SomenteLeitura, "QUANTIDADE_ITENS_CARRINHO", "5"},
    {"carrinho changed to Único", "TIPO_TAMANHO_CARRINHO = 1, QUANTIDADE_ITENS_CARRINHO = 5",
     "VG_TIPO_TAMANHO_CARRINHO", "Único", "VG_QUANTIDADE_ITENS_CARRINHO", Estado::SomenteLeitura,
     "QUANTIDADE_ITENS_CARRINHO", "<null>"},
    {"carrinho changed to A Cada", "TIPO_TAMANHO_CARRINHO = 0, QUANTIDADE_ITENS_CARRINHO = 5",
     "VG_TIPO_TAMANHO_CARRINHO", "A Cada", "VG_QUANTIDADE_ITENS_CARRINHO", Estado::Editavel,
     "QUANTIDADE_ITENS_CARRINHO", "5"},
    {"lote shown Único", "TIPO_TAMANHO_ETIQUETA_LOTE = 0, QUANTIDADE_ITENS_ETQ_LOTE = 7", "", "",
     "VG_QUANTIDADE_ITENS_ETQ_LOTE", Estado::SomenteLeitura, "QUANTIDADE_ITENS_ETQ_LOTE", "7"},
    {"lote changed to Único", "TIPO_TAMANHO_ETIQUETA_LOTE = 1, QUANTIDADE_ITENS_ETQ_LOTE = 7",
     "VG_TIPO_TAMANHO_ETIQUETA_LOTE", "Único", "VG_QUANTIDADE_ITENS_ETQ_LOTE", Estado::SomenteLeitura,
     "QUANTIDADE_ITENS_ETQ_LOTE", "<null>"},
    {"area shown off", "UTILIZA_AREA_SEPARACAO = 0, ID_CAMARA_SEPARACAO = 1", "", "",
     "VG_ID_CAMARA_SEPARACAO", Estado::SomenteLeitura, "ID_CAMARA_SEPARACAO", "1"},
    {"area changed off", "UTILIZA_AREA_SEPARACAO = 1, ID_CAMARA_SEPARACAO = 1", "VG_UTILIZA_AREA_SEPARACAO",
     "0", "VG_ID_CAMARA_SEPARACAO", Estado::SomenteLeitura, "ID_CAMARA_SEPARACAO", "<null>"},
    {"veiculo changed off", "UTILIZA_ETIQUETA_VEICULO = 1, ID_LAYOUT_ETQ_CAMINHAO = 5",
     "VG_UTILIZA_ETIQUETA_VEICULO", "0", "VG_ID_LAYOUT_ETQ_CAMINHAO", Estado::SomenteLeitura,
     "ID_LAYOUT_ETQ_CAMINHAO", "<null>"},
    {"veiculo changed on", "UTILIZA_ETIQUETA_VEICULO = 0, ID_LAYOUT_ETQ_CAMINHAO = NULL",
     "VG_UTILIZA_ETIQUETA_VEICULO", "1", "VG_ID_LAYOUT_ETQ_CAMINHAO", Estado::Editavel, "", ""},
    // The delivery-days limit is never cleared.
    {"validade changed off", "TRAVA_DATA_VALIDADE_EXPEDICAO = 1, LIMITE_DIAS_ENTREGA = 3",
     "cxDBVerticalGrid1TRAVA_DATA_VALIDADE_EXPEDICAO", "0", "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA",
     Estado::SomenteLeitura, "LIMITE_DIAS_ENTREGA", "3"},
    // The exchange directory is cleared; the return movement type keeps its value.
    {"remessa changed off: directory",
     "UTILIZA_REMESSA_ARMAZENAGEM = 1, DIRETORIO_ARQUIVO_ARMAZENAGEM = '/troca'",
     "VG_UTILIZA_REMESSA_ARMAZENAGEM", "0", "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", Estado::SomenteLeitura,
     "DIRETORIO_ARQUIVO_ARMAZENAGEM", "<null>"},
    {"remessa changed off: return type", "UTILIZA_REMESSA_ARMAZENAGEM = 1, TIPO_MOV_DEV_ARMAZEM = 1",
     "VG_UTILIZA_REMESSA_ARMAZENAGEM", "0", "VG_TIPO_MOV_DEV_ARMAZEM", Estado::SomenteLeitura,
     "TIPO_MOV_DEV_ARMAZEM", "1"},
    {"remessa shown off", "UTILIZA_REMESSA_ARMAZENAGEM = 0, DIRETORIO_ARQUIVO_ARMAZENAGEM = '/troca'", "", "",
     "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", Estado::SomenteLeitura, "DIRETORIO_ARQUIVO_ARMAZENAGEM", "/troca"},
    // Hidden and set to 0 on a change; the show only hides.
    {"leitor shown", "TIPO_EXPEDICAO = 'L', UTILIZA_ETIQUETA_RAST = 1", "", "",
     "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST", Estado::Oculta, "UTILIZA_ETIQUETA_RAST", "1"},
    {"balança shown", "TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 1", "", "",
     "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST", Estado::Visivel, "UTILIZA_ETIQUETA_RAST", "1"},
    {"changed to leitor", "TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 1",
     "cxDBVerticalGrid1TIPO_EXPEDICAO", "Leitor", "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST", Estado::Oculta,
     "UTILIZA_ETIQUETA_RAST", "0"},
    {"changed to balança", "TIPO_EXPEDICAO = 'L', UTILIZA_ETIQUETA_RAST = 0",
     "cxDBVerticalGrid1TIPO_EXPEDICAO", "Balança", "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST", Estado::Visivel,
     "UTILIZA_ETIQUETA_RAST", "0"},
    {"sex validation shown off",
     "TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 0, VALIDAR_SEXO_PRODUTO_EXPEDICAO = 1", "", "",
     "cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO", Estado::Visivel, "VALIDAR_SEXO_PRODUTO_EXPEDICAO",
     "1"},
    {"traceability changed off",
     "TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 1, VALIDAR_SEXO_PRODUTO_EXPEDICAO = 1",
     "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST", "0", "cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO",
     Estado::Oculta, "VALIDAR_SEXO_PRODUTO_EXPEDICAO", "0"},
    // The scale type sets the automatic printing, also when the closing place changes.
    {"scale changed to Líder", "TIPO_BALANCA_EXPEDICAO = 'T', IMPRESSAO_ETIQUETA_AUTOMATICO = 1",
     "cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO", "Líder", "cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO",
     Estado::Visivel, "IMPRESSAO_ETIQUETA_AUTOMATICO", "0"},
    {"scale changed to Toledo", "TIPO_BALANCA_EXPEDICAO = 'L', IMPRESSAO_ETIQUETA_AUTOMATICO = 0",
     "cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO", "Toledo", "cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO",
     Estado::Visivel, "IMPRESSAO_ETIQUETA_AUTOMATICO", "1"},
    {"closing changed under Líder",
     "TIPO_BALANCA_EXPEDICAO = 'L', FECHAMENTO_EXPEDICAO = 'E', "
     "IMPRESSAO_ETIQUETA_AUTOMATICO = 1",
     "cxDBVerticalGrid1FECHAMENTO_EXPEDICAO", "Faturamento", "cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO",
     Estado::Visivel, "IMPRESSAO_ETIQUETA_AUTOMATICO", "0"},
    {"Líder shown", "TIPO_BALANCA_EXPEDICAO = 'L', IMPRESSAO_ETIQUETA_AUTOMATICO = 1", "", "",
     "cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO", Estado::Visivel, "IMPRESSAO_ETIQUETA_AUTOMATICO", "1"},
    // Buttons.
    {"tendal shown off", "CONFIRMA_PESO_EXPEDICAO_TENDAL = 0", "", "", "VG_EXCECOES", Estado::BotaoDesligado,
     "", ""},
    {"tendal changed on", "CONFIRMA_PESO_EXPEDICAO_TENDAL = 0", "cxDBVerticalGrid1DBEditorRow8", "1",
     "VG_EXCECOES", Estado::BotaoLigado, "", ""},
    {"stations shown on", "PERMISSAO_ESTACAO_EXPEDICAO = 1", "", "", "VG_ESTACOES_TRABALHO_CARNE_OSSO",
     Estado::BotaoLigado, "", ""},
    {"stations changed off", "PERMISSAO_ESTACAO_EXPEDICAO = 1", "VG_ATIVA_PERMISSAO_ESTACAO_TRABALHO", "0",
     "VG_ESTACOES_TRABALHO_CAIXARIA", Estado::BotaoDesligado, "", ""},
    {"stations shown off", "PERMISSAO_ESTACAO_EXPEDICAO = 0", "", "", "VG_ESTACOES_TRABALHO_CAIXARIA",
     Estado::BotaoDesligado, "", ""},
};

TEST_F(AbaExpedicaoTest, DependencyRulesSwitchOnShowAndClearOnlyOnAChange) {
  for (const CasoRegra& c : kCasosRegras) {
    SCOPED_TRACE(c.caso);
    admin(std::string("UPDATE ZAVRO_VEN.PARAMETROS SET ") + c.registro + " WHERE CODIGO_EMPRESA = 1");
    abre();
    run([&] {
      if (*c.controlador)
        editor->get<ui::VerticalGrid>("cxDBVerticalGrid1").setRowValue(row(c.controlador), c.digitado);
      const ui::VGridRow& r = row(c.dependente);
      switch (c.estado) {
        case Estado::Editavel:
          EXPECT_TRUE(r.editing() && !r.readOnly());
          EXPECT_EQ(r.style(), ui::RowStyle::Plain);
          break;
        case Estado::SomenteLeitura:
          EXPECT_FALSE(r.editing());
          EXPECT_EQ(r.style(), ui::RowStyle::Grey);
          break;
        case Estado::Visivel:
          EXPECT_TRUE(r.visible());
          break;
        case Estado::Oculta:
          EXPECT_FALSE(r.visible());
          break;
        case Estado::BotaoLigado:
          EXPECT_TRUE(r.buttonEnabled());
          break;
        case Estado::BotaoDesligado:
          EXPECT_FALSE(r.buttonEnabled());
          break;
      }
      if (*c.coluna) {
        EXPECT_EQ(valor(c.coluna), c.valor);
      }
    });
  }
}

// Only the editing option and the style of the exchange directory switch.
TEST_F(AbaExpedicaoTest, TheExchangeDirectoryKeepsItsEditorFlag) {
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET UTILIZA_REMESSA_ARMAZENAGEM = 0 WHERE CODIGO_EMPRESA = 1");
  abre();
  run([&] {
    EXPECT_FALSE(row("VG_DIRETORIO_ARQUIVO_ARMAZENAGEM").editing());
    EXPECT_FALSE(row("VG_DIRETORIO_ARQUIVO_ARMAZENAGEM").readOnly());
    EXPECT_TRUE(row("VG_TIPO_MOV_DEV_ARMAZEM").readOnly());
  });
}

TEST_F(AbaExpedicaoTest, WorkstationAndExceptionTextsListEveryEntryByName) {
  admin(
      "INSERT INTO ZAVRO_VEN.PARAMETROS_ESTACAO_EXPEDICAO (ID_PARAMETRO_ESTACAO_EXPEDICAO, "
      "ID_PARAMETRO_BALANCA, "
      "CODIGO_EMPRESA, PERMITE_CARNE_COM_OSSO, PERMITE_CAIXARIA) VALUES (901, 3, 1, 1, 1)");
  abre();
  run([&] {
    EXPECT_EQ(row("VG_ESTACOES_TRABALHO_CAIXARIA").displayText(), "BALANÇA EXPEDIÇÃO 2;BALANÇA RECEPÇÃO");
    EXPECT_EQ(row("VG_ESTACOES_TRABALHO_CARNE_OSSO").displayText(), "BALANÇA EXPEDIÇÃO 1;BALANÇA RECEPÇÃO");
    EXPECT_EQ(row("VG_EXCECOES").displayText(), "10001-CARCAÇA BOVINA INTEIRA;10002-QUARTO TRASEIRO BOVINO");
    // Read each time it is painted.
    admin("DELETE FROM ZAVRO_VEN.PARAMETROS_ESTACAO_EXPEDICAO WHERE ID_PARAMETRO_ESTACAO_EXPEDICAO = 901");
    EXPECT_EQ(row("VG_ESTACOES_TRABALHO_CAIXARIA").displayText(), "BALANÇA EXPEDIÇÃO 2");
    EXPECT_TRUE(row("VG_ESTACOES_TRABALHO_CARNE_OSSO").readOnly());
  });
}

TEST_F(AbaExpedicaoTest, WorkstationButtonsSaveTheRecordFirstAndStopWhenTheSaveFails) {
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET PERMISSAO_ESTACAO_EXPEDICAO = 1 WHERE CODIGO_EMPRESA = 1");
  abre();
  std::vector<int> abertos;
  tab->abreEstacoes = [&](int caixaria) { abertos.push_back(caixaria); };
  run([&] {
    auto& grade = editor->get<ui::VerticalGrid>("cxDBVerticalGrid1");
    grade.setRowValue(row("VG_EMAIL_DEST_TARA_LOGISTICA"), "logistica@frigo.com");
    row("VG_ESTACOES_TRABALHO_CARNE_OSSO").userButtonClick();
    ASSERT_EQ(abertos, std::vector<int>{0});
    EXPECT_EQ(stored("SELECT EMAIL_DEST_TARA_LOGISTICA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              "logistica@frigo.com");
    // A record the save refuses (an inactive label layout): the dialog does not open.
    lista->MainTable.fieldByName("LAYOUT_ETQ_CLIENTE_EXPEDICAO").setValue(db::Variant(7.0));
    EXPECT_FALSE(ui::dispatchEvent([&] { row("VG_ESTACOES_TRABALHO_CAIXARIA").userButtonClick(); }));
    EXPECT_EQ(abertos, std::vector<int>{0});
  });
}

TEST_F(AbaExpedicaoTest, StationButtonsAreOffForAUserWithoutUpdateRights) {
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET PERMISSAO_ESTACAO_EXPEDICAO = 1 WHERE CODIGO_EMPRESA = 1");
  abre("AUDITOR");
  run([&] {
    EXPECT_FALSE(row("VG_ESTACOES_TRABALHO_CAIXARIA").buttonEnabled());
    EXPECT_FALSE(row("VG_ESTACOES_TRABALHO_CARNE_OSSO").buttonEnabled());
  });
}

TEST_F(AbaExpedicaoTest, ExpandAndCollapseReachEveryCategory) {
  abre();
  run([&] {
    auto& grade = editor->get<ui::VerticalGrid>("cxDBVerticalGrid1");
    EXPECT_FALSE(row("cxDBVerticalGrid1CategoryRow13").expanded());  // "Controle Balanção" starts collapsed
    tab->b_RetrairClick();
    for (const ui::VGridRow* r : grade.rows())
      if (r->isCategory()) {
        EXPECT_FALSE(r->expanded()) << r->name();
      }
    tab->b_ExpandirClick();
    for (const ui::VGridRow* r : grade.rows())
      if (r->isCategory()) {
        EXPECT_TRUE(r->expanded()) << r->name();
      }
  });
}

}  // namespace
}  // namespace zavro::parametros

namespace zavro::parametros {
namespace {

// The workstations dialog of each mode, opened from the expedition tab with the
// lookup answered by the test.
struct CasoEstacao {
  int caixaria;
  const char* titulo;
  const char* estacoes;   // listed when it opens (by computer name)
  const char* escolhida;  // id of the scale chosen in the lookup
  const char* gravada;    // permite_caixaria/permite_carne_com_osso of the new row
};

const CasoEstacao kCasosEstacao[] = {
    {1, "Estações de Trabalho Permitidas - Caixaria", "GYN-EXP-02", "1", "1/0"},
    {0, "Estações de Trabalho Permitidas - Carne com Osso", "GYN-EXP-01", "3", "0/1"},
};

TEST_F(AbaExpedicaoTest, WorkstationDialogFollowsItsModeAndStoresANewRowAtOnce) {
  for (const CasoEstacao& c : kCasosEstacao) {
    SCOPED_TRACE(c.titulo);
    abre();
    std::vector<std::string> pedidos;
    editor->kit.pesquisa = [&](const kit::PedidoPesquisa& p) {
      pedidos.push_back(p.sql);
      EXPECT_EQ(p.colunaResultado, 3);
      EXPECT_EQ(p.parametros.size(), 1u);
      for (const auto& [nome, valor] : p.parametros)
        EXPECT_EQ(nome + "=" + valor.asText(), "CODIGO_EMPRESA=1");
      return db::Variant(std::string(c.escolhida));
    };
    bool aberto = false;
    screen.setModalHandler("TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao", [&](ui::Form& form) {
      aberto = true;
      auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao&>(form);
      EXPECT_EQ(dialogo.caption(), c.titulo);
      ASSERT_FALSE(dialogo.consulta().isEmpty());
      EXPECT_EQ(dialogo.consulta().fieldByName("ESTACAO").asString(), c.estacoes);
      ASSERT_TRUE(ui::user::click(dialogo.btnAdicionarProduto));
      form.close();
    });
    tab->abreEstacoes(c.caixaria);
    EXPECT_TRUE(aberto);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(stored("SELECT PERMITE_CAIXARIA||'/'||PERMITE_CARNE_COM_OSSO FROM "
                     "ZAVRO_VEN.PARAMETROS_ESTACAO_EXPEDICAO "
                     "WHERE ID_PARAMETRO_BALANCA = " +
                     std::string(c.escolhida) + " AND ID_PARAMETRO_ESTACAO_EXPEDICAO > 2"),
              c.gravada);
  }
}

}  // namespace
}  // namespace zavro::parametros
