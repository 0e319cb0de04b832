// The delivery-date, typing-hour and expedition-form pages on the headless editor.

#include "editor_fixture.h"
#include "parametros/editor/abas/data_entrega.h"
#include "platform/ui/grids.h"
#include "platform/ui/pages.h"

namespace zavro::parametros::testing {
namespace {

constexpr const char* kContaRegras =
    "SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 1";

class AbaDataEntregaTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    admin("DELETE FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED");  // the demo's general week of company 1
  }
  AbaDataEntrega& aba() { return *editor->aba<AbaDataEntrega>(); }
  void comColunas(const std::string& atribuicoes) {
    admin("UPDATE ZAVRO_VEN.PARAMETROS SET " + atribuicoes + " WHERE CODIGO_EMPRESA = 1");
    releRegistro();
  }
  // A rule row of company 1 for a weekday and scope.
  void regra(int id, int dia, const char* regiao, const char* linha) {
    admin(
        "INSERT INTO ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, "
        "DIA_SEMANA, "
        "ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS, SEQUENCIAL_REGIAO_VENDA, "
        "SEQUENCIAL_LINHA) "
        "VALUES (" +
        std::to_string(id) + ", 1, " + std::to_string(dia) + ", 0.5, 1, 0.5, 2, " + regiao + ", " + linha +
        ")");
  }
  void mostraDataEntrega() {
    mostra("TabSheet7");
    mostra("tabDataEntrega");
    mostra("tabValidarDataEntrega");
  }
  ui::CheckBox& ativar() { return control<ui::CheckBox>("ckbValidarDataEntregaPedido"); }
};

TEST_F(AbaDataEntregaTest, AtivarShowsItsCaptionBeforeTheBoxOnceTheEditorIsShown) {
  EXPECT_EQ(ativar().captionSide(), ui::CaptionSide::Right);
  run([&] { EXPECT_EQ(ativar().captionSide(), ui::CaptionSide::Left); });
}

TEST_F(AbaDataEntregaTest, ActivatingCreatesTheDefaultWeekOnlyOnce) {
  for (bool jaTemSemana : {false, true}) {
    SCOPED_TRACE(jaTemSemana ? "with a general week" : "without rules");
    admin("DELETE FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED");
    if (jaTemSemana)
      for (int dia = 1; dia <= 7; ++dia) regra(800 + dia, dia, "NULL", "NULL");
    comColunas("VALIDAR_DATA_ENTREGA_PEDIDO = 0");
    run([&] {
      mostraDataEntrega();
      ASSERT_TRUE(ui::user::setChecked(ativar(), true));
      EXPECT_EQ(field("VALIDAR_DATA_ENTREGA_PEDIDO").asInteger(), 1);
      EXPECT_EQ(aba().tabControlDataEntrega.tabs(), (std::vector<std::string>{"Geral"}));
      EXPECT_EQ(aba().Q_TabelaHorariosDataEntrega.recordCount(), 7);
      EXPECT_TRUE(control<ui::Control>("rdgTipoValidacaoData").enabled());
    });
    EXPECT_EQ(stored(kContaRegras), "7");
    if (!jaTemSemana) {
      EXPECT_EQ(
          stored(
              "SELECT ATE_NUMERO_DIAS || '/' || APOS_NUMERO_DIAS || '/' || ROUND(ATE_HORARIO * 24, 6) FROM "
              "ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 1 AND DIA_SEMANA = 7"),
          "2/3/11");
      EXPECT_EQ(
          stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 1 AND "
                 "DIA_SEMANA BETWEEN 1 AND 6 AND ROUND(ATE_HORARIO * 24, 6) = 17 AND ATE_NUMERO_DIAS = 1 AND "
                 "APOS_NUMERO_DIAS = 2"),
          "6");
    }
  }
}

TEST_F(AbaDataEntregaTest, DeactivatingAsksAndNoKeepsTheBoxAndTheOtherEdits) {
  for (int dia = 1; dia <= 7; ++dia) regra(800 + dia, dia, "NULL", "NULL");
  regra(900, 1, "2", "NULL");
  comColunas("VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'R'");
  for (ui::MessageAnswer resposta : {ui::MessageAnswer::No, ui::MessageAnswer::Yes}) {
    const bool sim = resposta == ui::MessageAnswer::Yes;
    SCOPED_TRACE(sim ? "Yes" : "No");
    screen.clearMessages();
    run([&] {
      mostraDataEntrega();
      EXPECT_FALSE(control<ui::Control>("rdgTipoValidacaoData").enabled()) << "exceptions exist";
      ASSERT_TRUE(ui::user::typeText(control<ui::Edit>("dbMaximoDiasEntrega"), "45"));
      screen.queueAnswer(resposta);
      ui::user::setChecked(ativar(), false);
      ASSERT_FALSE(screen.messages().empty());
      EXPECT_EQ(
          screen.messages().front().message.text,
          "Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?");
      EXPECT_EQ(screen.messages().front().message.icon, ui::MessageIcon::Warning);
      EXPECT_EQ(ativar().checked(), !sim);
      EXPECT_EQ(field("VALIDAR_DATA_ENTREGA_PEDIDO").asInteger(), sim ? 0 : 1);
      EXPECT_EQ(field("DIAS_MAXIMO_ENTREGA").asInteger(), 45) << "the other edit is kept";
      EXPECT_TRUE(lista->MainTable.isEditing());
      // Yes clears the tabs: with no tab the type stays locked until the rule is active again.
      EXPECT_FALSE(control<ui::Control>("rdgTipoValidacaoData").enabled());
    });
    EXPECT_EQ(stored(kContaRegras), sim ? "0" : "8");
  }
}

TEST_F(AbaDataEntregaTest, TabsFollowRegionsByNameThenLinesAndTheSelectionFollowsTheSequential) {
  regra(801, 1, "NULL", "NULL");
  regra(802, 1, "2", "NULL");
  regra(803, 1, "1", "NULL");
  regra(804, 1, "NULL", "3");
  comColunas("VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'R'");
  run([&] {
    mostraDataEntrega();
    auto& abas = aba().tabControlDataEntrega;
    EXPECT_EQ(abas.tabs(),
              (std::vector<std::string>{"Geral", "GOIÂNIA E ENTORNO", "SUDOESTE GOIANO", "MIÚDOS"}));
    EXPECT_EQ(abas.tabIndex(), 0);
    EXPECT_FALSE(control<ui::Control>("btnExcluirExcecaoRegiaoVenda").enabled());
    aba().CarregaAbasDataEntrega(2);
    EXPECT_EQ(abas.selectedCaption(), "SUDOESTE GOIANO");
    EXPECT_TRUE(control<ui::Control>("btnExcluirExcecaoRegiaoVenda").enabled());
    EXPECT_EQ(aba().Q_TabelaHorariosDataEntrega.fieldByName("SEQUENCIAL_REGIAO_VENDA").asInteger(), 2);
  });
}

// An exception by sales region takes the region chosen; one by product line takes the
// line's code and stores its sequential.
struct CasoExcecao {
  const char* tipo;
  int escolha;                   // what the lookup returns
  const char* aba;               // the new tab
  const char* escopo;            // where the copied week is stored
  const char* colunaPesquisada;  // the first column the lookup shows
};

const CasoExcecao kExcecoes[] = {
    {"R", 2, "SUDOESTE GOIANO", "SEQUENCIAL_REGIAO_VENDA = 2 AND SEQUENCIAL_LINHA IS NULL",
     "SEQUENCIAL_REGIAO_VENDA"},
    {"L", 300, "MIÚDOS", "SEQUENCIAL_LINHA = 3 AND SEQUENCIAL_REGIAO_VENDA IS NULL", "CODIGO_LINHA"},
};

TEST_F(AbaDataEntregaTest, AnExceptionCopiesTheWeekAndTheGridForcesTheAfterColumns) {
  for (const CasoExcecao& c : kExcecoes) {
    SCOPED_TRACE(c.tipo);
    admin("DELETE FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED");
    for (int dia = 1; dia <= 7; ++dia) regra(800 + dia, dia, "NULL", "NULL");
    comColunas(std::string("VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = '") + c.tipo +
               "'");
    pesquisas.clear();
    respostaPesquisa = db::Variant(c.escolha);
    run([&] {
      mostraDataEntrega();
      ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("btnAdicionarExcecaoRegiaoVenda")));
      auto& abas = aba().tabControlDataEntrega;
      EXPECT_EQ(abas.tabs(), (std::vector<std::string>{"Geral", c.aba}));
      EXPECT_EQ(abas.selectedCaption(), c.aba);
      EXPECT_FALSE(control<ui::Control>("rdgTipoValidacaoData").enabled());
      db::Query& q = aba().Q_TabelaHorariosDataEntrega;
      ASSERT_EQ(q.recordCount(), 7);
      auto& grade = control<ui::DataGrid>("cxGridDataEntregaPedido");
      ASSERT_TRUE(ui::user::setCell(grade, "Até Horário", "18:30"));
      ASSERT_TRUE(ui::user::setCell(grade, "Data Entrega Maior ou  Igual Data Emissão mais 'n' dias", "1"));
      ASSERT_TRUE(ui::dispatchEvent([&] { q.post(); }));
    });
    ASSERT_EQ(pesquisas.size(), 1u);
    EXPECT_NE(pesquisas[0].sql.find(c.colunaPesquisada), std::string::npos) << pesquisas[0].sql;
    EXPECT_EQ(pesquisas[0].parametros.at(0).first, "CODIGO_EMPRESA");
    const std::string escopo = std::string(" FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE ") + c.escopo;
    EXPECT_EQ(stored("SELECT COUNT(*)" + escopo), "7");
    EXPECT_EQ(stored("SELECT ROUND(APOS_HORARIO * 1440) || '/' || ROUND(ATE_HORARIO * 1440) || '/' || "
                     "APOS_NUMERO_DIAS" +
                     escopo + " AND DIA_SEMANA = 1"),
              "1110/1110/2");
  }
}

TEST_F(AbaDataEntregaTest, DeletingAnExceptionAsksAndNeverRemovesGeral) {
  for (int dia = 1; dia <= 2; ++dia) regra(800 + dia, dia, "NULL", "NULL");
  regra(900, 1, "NULL", "3");
  comColunas("VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'L'");
  run([&] {
    mostraDataEntrega();
    aba().CarregaAbasDataEntrega(3);
    screen.queueAnswer(ui::MessageAnswer::Yes);
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("btnExcluirExcecaoRegiaoVenda")));
    EXPECT_EQ(aba().tabControlDataEntrega.tabs(), (std::vector<std::string>{"Geral"}));
    EXPECT_TRUE(control<ui::Control>("rdgTipoValidacaoData").enabled());
    screen.queueAnswer(ui::MessageAnswer::Yes);
    aba().btnExcluirExcecaoRegiaoVendaClick();  // on "Geral": asks, removes nothing
  });
  ASSERT_GE(screen.messages().size(), 2u);
  EXPECT_EQ(screen.messages()[0].message.text, "Deseja excluir a Exceção por Região Venda (MIÚDOS)?");
  EXPECT_EQ(screen.messages()[0].message.icon, ui::MessageIcon::Confirmation);
  EXPECT_EQ(stored(kContaRegras), "2");
}

struct HorarioExcecao {
  bool ativa;
  const char* inicial;  // "NULL" or an hour "HH:MI"
  const char* final_;
  const char* mensagem;  // "" accepted
};

const HorarioExcecao kHorarios[] = {
    {true, "NULL", "18:00",
     "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por "
     "favor "
     "verifique!"},
    {true, "08:00", "NULL",
     "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por "
     "favor "
     "verifique!"},
    {true, "18:00", "08:00", "Hora inicial não pode ser maior que hora final. Por favor verifique!"},
    {true, "08:00", "08:00", "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"},
    {true, "08:00", "18:00", ""},
    {false, "NULL", "NULL", ""},
    {false, "18:00", "08:00", ""},
};

TEST_F(AbaDataEntregaTest, TimeExceptionsAreCheckedOnlyWhileTheRuleIsOn) {
  for (const HorarioExcecao& h : kHorarios) {
    SCOPED_TRACE(std::string(h.ativa ? "on " : "off ") + h.inicial + "-" + h.final_);
    screen.clearMessages();
    admin("DELETE FROM ZAVRO_VEN.USUARIO_EXCECAO_HORARIO");
    comColunas(std::string("ATIVA_HORARIO_PEDIDOS = ") + (h.ativa ? "1" : "0"));
    auto hora = [](const char* t) {
      return std::string(t) == "NULL" ? db::Variant()
                                      : db::Variant(std::stod(t) / 24 + std::stod(t + 3) / 1440);
    };
    run([&] {
      db::Query& q = aba().Q_ExcecoesUsuarioPedidos;
      ASSERT_TRUE(q.active());
      q.append();
      q.fieldByName("USUARIO").setValue(db::Variant("VENDEDOR"));
      q.fieldByName("HORARIO_INICIAL").setValue(hora(h.inicial));
      q.fieldByName("HORARIO_FINAL").setValue(hora(h.final_));
      EXPECT_EQ(ui::dispatchEvent([&] { q.post(); }), *h.mensagem == '\0');
      if (q.isEditing()) q.cancel();
    });
    if (*h.mensagem) {
      ASSERT_FALSE(screen.messages().empty());
      EXPECT_EQ(screen.messages().front().message.text, h.mensagem);
    }
  }
}

TEST_F(AbaDataEntregaTest, PagesFollowTheirSwitches) {
  struct Caso {
    const char* gatilho;
    const char* pagina;
    std::vector<std::string> alvos;
  };
  const Caso casos[] = {
      {"dbchkAtivaHorario",
       "tabHorarioDigitacao",
       {"cxdbedtHoraInicial", "cxdbedtHoraFinal", "btnAdicionarHorarioPedido", "btnExcluirHorarioPedido",
        "btnAtualizaHorarioPedido", "cxgExcecoes"}},
      {"dbchk_bloqueia_formaexpedicao",
       "tabFormaExpedicao",
       {"btn_adicionarUsuarioExpedicao", "btn_ExcluirUsuarioExpedicao", "cxGRD_UsuarioFormaExpedicao"}},
  };
  run([&] {
    mostra("TabSheet7");
    for (const Caso& c : casos) {
      mostra(c.pagina);
      for (bool marcado : {true, false}) {
        SCOPED_TRACE(std::string(c.gatilho) + (marcado ? " on" : " off"));
        ASSERT_TRUE(ui::user::setChecked(control<ui::CheckBox>(c.gatilho), marcado));
        for (const std::string& alvo : c.alvos)
          EXPECT_EQ(control<ui::Control>(alvo).enabled(), marcado) << alvo;
      }
    }
  });
}

TEST_F(AbaDataEntregaTest, AFailedExpeditionUserAddIsRolledBackAndShown) {
  comColunas("BLOQUEIA_FORMA_EXPEDICAO = 1");
  respostaPesquisa = db::Variant(std::string(40, 'X'));  // longer than the column
  run([&] {
    mostra("TabSheet7");
    mostra("tabFormaExpedicao");
    EXPECT_FALSE(ui::user::click(*aba().UsuarioFormaExpedicao.adiciona));
    EXPECT_TRUE(aba().UsuarioFormaExpedicao.consulta->active());
    EXPECT_FALSE(aba().UsuarioFormaExpedicao.consulta->isEditing());
    EXPECT_FALSE(library->DBXConnection.inTransaction());
  });
  EXPECT_EQ(
      stored(
          "SELECT COUNT(*) FROM ZAVRO_VEN.USUARIO_FORMA_EXPEDICAO WHERE CODIGO_EMPRESA = 1 AND USUARIO LIKE "
          "'XXX%'"),
      "0");
}

}  // namespace
}  // namespace zavro::parametros::testing
