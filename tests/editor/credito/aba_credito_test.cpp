// The credit and collection tab driven on the headless editor, over the demo group,
// as the user GERENTE of company 1.

#include <gtest/gtest.h>

#include <cmath>

#include "editor/aba_fixture.h"
#include "parametros/editor/abas/credito.h"
#include "platform/ui/check_box.h"
#include "platform/ui/interaction.h"
#include "platform/ui/labels.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;

class AbaCreditoTest : public testing::AbaFixture {
 protected:
  void SetUp() override {
    AbaFixture::SetUp();
    connect("GERENTE", "1");
    abreLista();
  }
  void abreLista() {
    abreEditor();
    tab = editor->aba<AbaCredito>();
  }
  // Sets columns of company 1's record in the database and reloads the list.
  void grava(const std::string& set) {
    admin("UPDATE ZAVRO_VEN.PARAMETROS SET " + set + " WHERE CODIGO_EMPRESA = 1");
    abreLista();
  }
  // Opens the record of company 1 for change on the credit page `sheet` and runs `drive`.
  void run(const char* sheet, std::function<void()> drive) {
    emAlteracao([&] {
      editor->PageControl1.setActivePage(&editor->sheet("TabSheet9"));
      editor->pageControl("pgCreditoCobranca").setActivePage(&editor->sheet(sheet));
      drive();
    });
  }
  static bool dentroDe(const ui::Control& c, const ui::Control& ancestral) {
    for (const ui::Control* p = c.parent(); p; p = p->parent())
      if (p == &ancestral) return true;
    return false;
  }
  // Shows the credit page holding the control.
  void mostraPaginaDe(const ui::Control& c) {
    for (const char* sheet : {"TabSheet29", "tbsMaiorAcumulo", "TabSheet30", "TabSheet31"})
      if (dentroDe(c, editor->sheet(sheet)))
        editor->pageControl("pgCreditoCobranca").setActivePage(&editor->sheet(sheet));
  }
  db::Field& field(const std::string& name) { return lista->MainTable.fieldByName(name); }
  AbaCredito* tab = nullptr;
};

struct Bound {
  const char* name;
  const char* caption;
  const char* column;
  const char* sheet;
};

const Bound kChecks[] = {
    {"chkAtivarControlePontualidade", "Ativar Controle de Política Pontualidade  ",
     "ATIVA_POLITICA_PONTUALIDADE", "TabSheet29"},
    {"chkAtivarBloqueioPorInadimplencia", "Ativar Bloqueio por Inadimplência", "PROCESSA_BLOQUEIO_AUTOMATICO",
     "TabSheet29"},
    {"dbChkBloqueioEmRede", "Bloqueio em Rede de Lojas", "BLOQUEIO_REDE", "TabSheet29"},
    {"chkAlterarSituacaoInadimplencia", "Alterar para", "ALTERAR_SITUACAO_BLOQUEIO_AUT", "TabSheet29"},
    {"chkExecutaBloqueioDiasUteis", "Executa Bloqueio Somente em Dias Úteis", "EXECUTA_BLOQUEIO_DIAS_UTEIS",
     "TabSheet29"},
    {"chkAtivarBloqueioInatividade", "Ativar Bloqueio por Inatividade", "PROCESSA_BLOQUEIO_INATIVIDADE",
     "TabSheet29"},
    {"chkAlterarSituacaoInatividade", "Alterar para", "ALTERAR_SITUACAO_BLOQUEIO_INA", "TabSheet29"},
    {"chkDesbloqueioPorInadimplencia", "Ativar Desbloqueio por Inadimplência", "PROCESSA_AUTO_DESBLOQUEIO",
     "TabSheet29"},
    {"DBCheckBox10", "Desbloqueio em Rede de Lojas", "DESBLOQUEIO_REDE", "TabSheet29"},
    {"DBChkValidarExistenciaTitulosVencidos", "Validar Existência Títulos Vencidos",
     "VALIDAR_EXISTENCIA_TITULOS_VEN", "TabSheet29"},
    {"chkAlterarSituacaoDesbloqueio", "Alterar para", "ALTERAR_SITUACAO_DESBLOQUEIO", "TabSheet29"},
    {"DBCheckBox4", "Bloquear Cliente na Alteração", "BLOQUEIO_CLIENTE_ALTERA", "TabSheet29"},
    {"chkAtivarAcumulo", "Ativar Processamento do Maior Acúmulo (CISP)", "PROCESSA_MAIOR_ACUMULO",
     "tbsMaiorAcumulo"},
    {"chkAtivarAcumuloMEC", "Ativar Processamento do Maior Exposição Cliente", "PROCESSA_MAIOR_EXPOSICAO",
     "tbsMaiorAcumulo"},
    {"DBPermiteExcluir", "Permitir exclusão pelo usuário que criou", "BO_PERMITE_USUARIO_EXCLUIR",
     "TabSheet30"},
    {"DBPermiteOutroExcluir", "Permitir que outros usuários excluam comentários", "BO_PERMITE_OUTROS_EXCLUIR",
     "TabSheet30"},
    {"chkJob", "Notificar Automaticamente Clientes com Títulos Vencendo no Dia", "NOTIFICAR_TITULO_VENCENDO",
     "TabSheet31"},
};

// Edit, its caption label, its column.
const Bound kEdits[] = {
    {"DBEdit103", "Motivo Bloqueio", "MOTIVO_AUTO_BLOQUEIO", ""},
    {"edtRotinaInadimplencia", "Rotina", "ROTINA_BLOQUEIO_INADIMPLENCIA", ""},
    {"DBEdit101", "Dias Atraso ", "LIMITE_ATRASO_BLOQUEIO", ""},
    {"DBEdit3", "Situação do Cliente", "CODIGO_SITUACAO", ""},
    {"DBEdit56", "Situação do Cliente", "CODIGO_SITUACAO_INATIVO", ""},
    {"edtUltimaCompraRealizada", "Ultima Compra realizada a mais de", "ULTIMA_COMPRA_REALIZADA", ""},
    {"edtQtdDiasDesbloqueado", "Desbloqueado a mais de", "QUANTIDADE_DIAS_DESBLOQUEADO", ""},
    {"DBEdit7", "Motivo Desbloqueio", "MOTIVO_AUTO_DESBLOQUEIO", ""},
    {"DBEdit8", "Situação Cliente", "CODIGO_SITUACAO_DESBLOQUEIO", ""},
    {"DBEdit83", "Situação Cliente Pré Cadastrado", "COD_SIT_CLI_PRECAD", ""},
    {"edtHoraPontualidade", "Horário Execução", "DESC_HR_EXECUCAO_PONTUALIDADE", ""},
    {"edtHoraInadimplencia", "Horário Execução", "DESC_HR_EXECUCAO_INADIMPLE", ""},
    {"edtHoraInatividade", "Horário Execução", "DESC_HR_EXECUCAO_INATIVIDADE", ""},
    {"edtHrExec", "Horário Execução", "DESC_HR_EXECUCAO_MAC", ""},
    {"edtHrExecMEC", "Horário Execução", "DESC_HR_EXECUCAO_MEC", ""},
    {"edtHoraLembreteTitulo", "Horário Notificaçao", "DESC_HORA_NOTIF_LEMBRETE_TIT", ""},
    {"edtAutoTextoLembrete", "Auto Texto", "ID_AUTO_TEXTO", ""},
};

TEST_F(AbaCreditoTest, ControlsCarryTheirCaptionsAndColumns) {
  for (const Bound& b : kChecks) {
    SCOPED_TRACE(b.name);
    auto& box = control<ui::CheckBox>(b.name);
    EXPECT_EQ(box.caption(), b.caption);
    EXPECT_EQ(box.dataField(), b.column);
    EXPECT_TRUE(dentroDe(box, editor->sheet(b.sheet)));
  }
  for (const Bound& e : kEdits) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(control<ui::Edit>(e.name).dataField(), e.column);
    EXPECT_EQ(control<ui::Label>(std::string("LBL_") + e.name).caption(), e.caption);
  }
  EXPECT_EQ(control<ui::Label>("LBL_edtUltimaCompraRealizada_Unidade").caption(), "Mêses");
  EXPECT_EQ(control<ui::Label>("LBL_edtQtdDiasDesbloqueado_Unidade").caption(), "Dias");
  ASSERT_NE(control<ui::Edit>("edtHrExec").editMask(), nullptr);
  EXPECT_EQ(control<ui::Edit>("edtHrExec").editMask()->source(), "!90:00;1;_");
  EXPECT_EQ(control<ui::Edit>("edtRotinaInadimplencia").charCase(), ui::CharCase::Upper);
  EXPECT_EQ(control("btn_Empresas").hint(), "Incluir Empresas que participam do Crédito/Cobrança");
  EXPECT_EQ(control("btn_EmpresasMEC").hint(), "Incluir Empresas que participam do Crédito/Cobrança");
  EXPECT_EQ(control("btn_Reprocessar").hint(), "Reprocessar Maior Acúmulo");
  EXPECT_EQ(control("btn_ReprocessarMEC").hint(), "Reprocessar Maior Exposição Cliente");
  EXPECT_EQ(control("btn_Add_Usuario").hint(), "Inclui Usuário");
  EXPECT_EQ(control("btn_Del_Usuario").hint(), "Exclui Usuário");
  EXPECT_EQ(control<ui::GroupBox>("grpServicoMaiorAcumulo").caption(), " Serviço ");
  EXPECT_EQ(control<ui::Edit>("grpServicoMaiorAcumuloJob").dataField(), "NUMERO_JOB_MAIOR_ACUMULO");
  EXPECT_TRUE(control<ui::Edit>("grpServicoMaiorAcumuloJob").readOnly());
  EXPECT_EQ(control<ui::GroupBox>("grpOutrosControles").caption(), " Outros Controles ");
  EXPECT_EQ(tab->QParametroUsuarioCobranca.sql().text(),
            "SELECT *\n  FROM ZAVRO_VEN.PARAMETROS_USUARIO_COBRANCA\nWHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// A sequence of the user's clicks and what each control's state is afterwards.
struct Clique {
  const char* box;
  bool checked;
};
struct Estado {
  const char* control;
  bool enabled;
};
struct Cenario {
  const char* name;
  std::vector<Clique> cliques;
  std::vector<Estado> estados;
};

const Cenario kCenarios[] = {
    {"pontualidade off", {{"chkAtivarControlePontualidade", false}}, {{"edtHoraPontualidade", false}}},
    {"pontualidade on", {{"chkAtivarControlePontualidade", true}}, {{"edtHoraPontualidade", true}}},
    {"inadimplencia on disables the situation",
     {{"chkAtivarBloqueioPorInadimplencia", true}},
     {{"dbChkBloqueioEmRede", true},
      {"DBEdit103", true},
      {"DBEdit101", true},
      {"edtHoraInadimplencia", true},
      {"chkAlterarSituacaoInadimplencia", true},
      {"chkExecutaBloqueioDiasUteis", true},
      {"edtRotinaInadimplencia", true},
      {"DBEdit3", false},
      {"B_Situacao", false}}},
    {"alterar para enables the situation",
     {{"chkAtivarBloqueioPorInadimplencia", true}, {"chkAlterarSituacaoInadimplencia", true}},
     {{"DBEdit3", true}, {"B_Situacao", true}}},
    {"inadimplencia off leaves the situation as it was",
     {{"chkAtivarBloqueioPorInadimplencia", true},
      {"chkAlterarSituacaoInadimplencia", true},
      {"chkAtivarBloqueioPorInadimplencia", false}},
     {{"dbChkBloqueioEmRede", false},
      {"DBEdit103", false},
      {"DBEdit101", false},
      {"edtHoraInadimplencia", false},
      {"chkAlterarSituacaoInadimplencia", false},
      {"chkExecutaBloqueioDiasUteis", false},
      {"edtRotinaInadimplencia", false},
      {"DBEdit3", true},
      {"B_Situacao", true}}},
    {"inadimplencia off does not enable a disabled situation",
     {{"chkAtivarBloqueioPorInadimplencia", true}, {"chkAtivarBloqueioPorInadimplencia", false}},
     {{"DBEdit3", false}, {"B_Situacao", false}}},
    {"inatividade on",
     {{"chkAtivarBloqueioInatividade", true}},
     {{"chkAlterarSituacaoInatividade", true},
      {"edtHoraInatividade", true},
      {"edtUltimaCompraRealizada", true},
      {"edtQtdDiasDesbloqueado", true},
      {"DBEdit56", false},
      {"btnSituacaoInativo", false}}},
    {"inatividade alterar para",
     {{"chkAtivarBloqueioInatividade", true}, {"chkAlterarSituacaoInatividade", true}},
     {{"DBEdit56", true}, {"btnSituacaoInativo", true}}},
    {"inatividade off disables all six",
     {{"chkAtivarBloqueioInatividade", true},
      {"chkAlterarSituacaoInatividade", true},
      {"chkAtivarBloqueioInatividade", false}},
     {{"chkAlterarSituacaoInatividade", false},
      {"edtHoraInatividade", false},
      {"edtUltimaCompraRealizada", false},
      {"edtQtdDiasDesbloqueado", false},
      {"DBEdit56", false},
      {"btnSituacaoInativo", false}}},
    {"desbloqueio on",
     {{"chkDesbloqueioPorInadimplencia", true}},
     {{"DBCheckBox10", true},
      {"DBEdit7", true},
      {"chkAlterarSituacaoDesbloqueio", true},
      {"DBEdit8", false},
      {"SpeedButton2", false}}},
    {"desbloqueio alterar para then off",
     {{"chkDesbloqueioPorInadimplencia", true},
      {"chkAlterarSituacaoDesbloqueio", true},
      {"chkDesbloqueioPorInadimplencia", false}},
     {{"DBCheckBox10", false},
      {"DBEdit7", false},
      {"chkAlterarSituacaoDesbloqueio", false},
      {"DBEdit8", false},
      {"SpeedButton2", false}}},
    {"acumulo",
     {{"chkAtivarAcumulo", true}},
     {{"btn_Empresas", true}, {"btn_Reprocessar", true}, {"edtHrExec", true}}},
    {"acumulo off",
     {{"chkAtivarAcumulo", true}, {"chkAtivarAcumulo", false}},
     {{"btn_Empresas", false}, {"btn_Reprocessar", false}, {"edtHrExec", false}}},
    {"exposicao",
     {{"chkAtivarAcumuloMEC", true}},
     {{"btn_EmpresasMEC", true}, {"btn_ReprocessarMEC", true}, {"edtHrExecMEC", true}}},
    {"exposicao off",
     {{"chkAtivarAcumuloMEC", true}, {"chkAtivarAcumuloMEC", false}},
     {{"btn_EmpresasMEC", false}, {"btn_ReprocessarMEC", false}, {"edtHrExecMEC", false}}},
    {"outros excluem",
     {{"DBPermiteOutroExcluir", true}},
     {{"btn_Add_Usuario", true}, {"btn_Del_Usuario", true}}},
    {"outros nao excluem",
     {{"DBPermiteOutroExcluir", true}, {"DBPermiteOutroExcluir", false}},
     {{"btn_Add_Usuario", false}, {"btn_Del_Usuario", false}}},
    {"lembrete off",
     {{"chkJob", false}},
     {{"edtHoraLembreteTitulo", false}, {"edtAutoTextoLembrete", false}, {"btnAutoTextoLembrete", false}}},
    {"lembrete on",
     {{"chkJob", false}, {"chkJob", true}},
     {{"edtHoraLembreteTitulo", true}, {"edtAutoTextoLembrete", true}, {"btnAutoTextoLembrete", true}}},
};

TEST_F(AbaCreditoTest, EnableRulesFollowTheirCheckBoxes) {
  for (const Cenario& c : kCenarios) {
    SCOPED_TRACE(c.name);
    run("TabSheet29", [&] {
      for (const Clique& k : c.cliques) {
        auto& box = control<ui::CheckBox>(k.box);
        mostraPaginaDe(box);
        ASSERT_TRUE(ui::user::setChecked(box, k.checked)) << k.box;
      }
      for (const Estado& e : c.estados) EXPECT_EQ(control(e.control).enabled(), e.enabled) << e.control;
    });
  }
}

TEST_F(AbaCreditoTest, TheLoadedRecordRunsTheRulesAndClearsNothing) {
  grava(
      "PROCESSA_BLOQUEIO_AUTOMATICO = 1, ALTERAR_SITUACAO_BLOQUEIO_AUT = 0, SITUACAO_CLIENTE_AUTO_BLOQUEIO = "
      "2, "
      "PROCESSA_BLOQUEIO_INATIVIDADE = 1, ALTERAR_SITUACAO_BLOQUEIO_INA = 1, DESBLOQUEIO_REDE = 1, "
      "PROCESSA_AUTO_DESBLOQUEIO = 0, BO_PERMITE_OUTROS_EXCLUIR = 1, NOTIFICAR_TITULO_VENCENDO = 0, "
      "ATIVA_POLITICA_PONTUALIDADE = 1, PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 0");
  run("TabSheet29", [&] {
    const Estado esperados[] = {
        {"DBEdit103", true},
        {"DBEdit3", false},
        {"B_Situacao", false},
        {"DBEdit56", true},
        {"btnSituacaoInativo", true},
        {"edtHoraInatividade", true},
        {"DBEdit7", false},
        {"btn_Add_Usuario", true},
        {"btn_Del_Usuario", true},
        {"edtHoraLembreteTitulo", false},
        {"edtHoraPontualidade", true},
        {"edtHrExec", true},
        {"edtHrExecMEC", false},
    };
    for (const Estado& e : esperados) EXPECT_EQ(control(e.control).enabled(), e.enabled) << e.control;
    EXPECT_EQ(control("edtHoraPontualidade").color(), ui::Color::Window);
    EXPECT_EQ(control("edtHoraLembreteTitulo").color(), ui::Color::ButtonFace);
    EXPECT_TRUE(control("DBChkValidarExistenciaTitulosVencidos").visible());
    EXPECT_EQ(field("CODIGO_SITUACAO").asString(), "BLQ");
    EXPECT_EQ(editor->pageControl("pgCreditoCobranca").activePage(), &editor->sheet("TabSheet29"));
  });
}

TEST_F(AbaCreditoTest, EitherNetworkBoxShowsTheOverdueCheckOnlyWithNetworkUnblocking) {
  grava(
      "PROCESSA_BLOQUEIO_AUTOMATICO = 1, PROCESSA_AUTO_DESBLOQUEIO = 1, DESBLOQUEIO_REDE = 0, "
      "VALIDAR_EXISTENCIA_TITULOS_VEN = 1");
  run("TabSheet29", [&] {
    auto& validar = control("DBChkValidarExistenciaTitulosVencidos");
    EXPECT_FALSE(validar.visible());
    ASSERT_TRUE(ui::user::setChecked(control("DBCheckBox10"), true));
    EXPECT_TRUE(validar.visible());
    ASSERT_TRUE(ui::user::setChecked(control("dbChkBloqueioEmRede"), true));
    EXPECT_TRUE(validar.visible());
    ASSERT_TRUE(ui::user::setChecked(control("DBCheckBox10"), false));
    EXPECT_FALSE(validar.visible());
    EXPECT_EQ(field("VALIDAR_EXISTENCIA_TITULOS_VEN").asString(), "1") << "hidden, not cleared";
  });
}

// Text typed into an hour edit and what leaving it stores.
struct Hora {
  const char* edit;
  const char* column;
  const char* text;
  double expected;  // fraction of a day; < 0 : refused
};

const Hora kHoras[] = {
    {"edtHoraPontualidade", "HR_EXECUCAO_JOB_PONTUALIDADE", "12:30", 12.0 / 24 + 30.0 / 1440},
    {"edtHoraInadimplencia", "HORA_BLOQUEIO_INADIMPLENCIA", "06:00", 0.25},
    {"edtHoraInatividade", "HORA_BLOQUEIO_INATIVIDADE", "23:59", 23.0 / 24 + 59.0 / 1440},
    {"edtHrExec", "HR_EXECUCAO_MAIOR_ACUMULO", "1", 10.0 / 24},
    {"edtHrExecMEC", "HR_EXECUCAO_MAIOR_EXPOSICAO", "", 0},
    {"edtHoraLembreteTitulo", "HORA_NOTIFICACAO_LEMBRETE_TIT", "08:05", 8.0 / 24 + 5.0 / 1440},
    {"edtHoraInatividade", "HORA_BLOQUEIO_INATIVIDADE", "25:00", -1},
    {"edtHrExec", "HR_EXECUCAO_MAIOR_ACUMULO", "10:60", -1},
    {"edtHoraLembreteTitulo", "HORA_NOTIFICACAO_LEMBRETE_TIT", "24:00", -1},
};

TEST_F(AbaCreditoTest, HourEditsStoreTheFractionOfADayOrRefuseImpossibleHours) {
  grava(
      "ATIVA_POLITICA_PONTUALIDADE = 1, PROCESSA_BLOQUEIO_AUTOMATICO = 1, PROCESSA_BLOQUEIO_INATIVIDADE = 1, "
      "PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1, NOTIFICAR_TITULO_VENCENDO = 1, "
      "HR_EXECUCAO_JOB_PONTUALIDADE = 0.75, HORA_BLOQUEIO_INATIVIDADE = 0.5");
  for (const Hora& h : kHoras) {
    SCOPED_TRACE(std::string(h.edit) + " <- '" + h.text + "'");
    screen.clearMessages();
    run("TabSheet29", [&] {
      auto& edit = control<ui::Edit>(h.edit);
      mostraPaginaDe(edit);
      const double antes = field(h.column).isNull() ? -99 : field(h.column).asFloat();
      const double pontualidade = field("HR_EXECUCAO_JOB_PONTUALIDADE").asFloat();
      ASSERT_TRUE(ui::user::typeText(edit, h.text));
      const bool left = ui::user::leave(*editor);
      if (h.expected < 0) {
        EXPECT_FALSE(left);
        EXPECT_TRUE(edit.focused());
        EXPECT_EQ(field(h.column).isNull() ? -99 : field(h.column).asFloat(), antes);
        ASSERT_FALSE(screen.messages().empty());
        EXPECT_EQ(screen.messages().back().message.text, "Atenção! Hora Inválida. Por favor verifique.");
        ASSERT_TRUE(ui::user::typeText(edit, "00:00"));  // so that closing leaves it
      } else {
        EXPECT_TRUE(left);
        EXPECT_NEAR(field(h.column).asFloat(), h.expected, 1e-9);
        if (std::string(h.edit) != "edtHoraPontualidade") {
          EXPECT_EQ(field("HR_EXECUCAO_JOB_PONTUALIDADE").asFloat(), pontualidade)
              << "each edit its own column";
        }
      }
    });
  }
}

// The routine of the late-payment job, by its text before and the user's action.
struct Rotina {
  const char* name;
  const char* antes;  // "" : null
  bool processa;      // the box's value before
  bool clica;         // true : toggles the box; false : enters the routine edit
  const char* depois;
};

const Rotina kRotinas[] = {
    {"checking fills an empty routine", "", false, true, "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"},
    {"unchecking fills it too", "", true, true, "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"},
    {"a routine is kept", "ZAVRO_FIN.OUTRA_ROTINA", false, true, "ZAVRO_FIN.OUTRA_ROTINA"},
    {"entering the edit fills it", "", true, false, "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"},
    {"entering keeps a routine", "ZAVRO_FIN.OUTRA_ROTINA", true, false, "ZAVRO_FIN.OUTRA_ROTINA"},
};

TEST_F(AbaCreditoTest, TheDefaultRoutineFillsOnlyAnEmptyRoutine) {
  for (const Rotina& r : kRotinas) {
    SCOPED_TRACE(r.name);
    grava(std::string("ROTINA_BLOQUEIO_INADIMPLENCIA = ") +
          (*r.antes ? "'" + std::string(r.antes) + "'" : "NULL") +
          ", PROCESSA_BLOQUEIO_AUTOMATICO = " + (r.processa ? "1" : "0"));
    run("TabSheet29", [&] {
      EXPECT_EQ(field("ROTINA_BLOQUEIO_INADIMPLENCIA").asString(), r.antes) << "loading writes nothing";
      if (r.clica) {
        auto& box = control<ui::CheckBox>("chkAtivarBloqueioPorInadimplencia");
        ASSERT_TRUE(ui::user::setChecked(box, !r.processa));
        EXPECT_EQ(control("edtRotinaInadimplencia").enabled(), !r.processa);
      } else {
        ASSERT_TRUE(ui::user::click(control("edtRotinaInadimplencia")));
      }
      EXPECT_EQ(field("ROTINA_BLOQUEIO_INADIMPLENCIA").asString(), r.depois);
    });
  }
}

TEST_F(AbaCreditoTest, SituationCodesReadTheirDescriptionSilently) {
  grava("PROCESSA_BLOQUEIO_AUTOMATICO = 1, ALTERAR_SITUACAO_BLOQUEIO_AUT = 1");
  run("TabSheet29", [&] {
    auto& edit = control<ui::Edit>("DBEdit3");
    ASSERT_TRUE(ui::user::typeText(edit, "INA"));
    ASSERT_TRUE(ui::user::leave(*editor));
    EXPECT_EQ(field("DESCRICAO_SITUACAO").asString(), "Inativo");
    ASSERT_TRUE(ui::user::typeText(edit, "XYZ"));
    ASSERT_TRUE(ui::user::leave(*editor));
    EXPECT_TRUE(field("DESCRICAO_SITUACAO").isNull());
    respostaPesquisa = db::Variant("DES");
    ASSERT_TRUE(ui::user::click(control("DBEdit83")));
    ASSERT_TRUE(ui::user::click(control("btn_sitcliprecad")));
    EXPECT_EQ(field("COD_SIT_CLI_PRECAD").asString(), "DES");
    EXPECT_EQ(field("DESC_SIT_CLI_PRECAD").asString(), "Desbloqueado");
  });
  for (const auto& m : screen.messages())
    EXPECT_EQ(m.message.text, "Dados alterados. Deseja gravar o registro?");
  ASSERT_EQ(pesquisas.size(), 1u);
  EXPECT_EQ(pesquisas[0].sql,
            "SELECT codigo_situacao \"Código\", descricao \"Descrição\"  FROM zavro_fin.situacao_cliente");
  EXPECT_EQ(pesquisas[0].colunaPesquisa, 2);
  EXPECT_EQ(pesquisas[0].operador, 1);
}

struct AutoTexto {
  const char* text;
  const char* description;  // "<null>" for none
  const char* message;      // "" for none
};

const AutoTexto kAutoTextos[] = {
    {"2", "LEMBRETE DE VENCIMENTO (SMS)", ""},
    {"5", "<null>", "ATENÇÃO! Auto Texto não localizado. Por favor verifique."},  // another process's text
    {"77", "<null>", "ATENÇÃO! Auto Texto não localizado. Por favor verifique."},
    {"0", "<null>", ""},
    {"", "<null>", ""},
};

TEST_F(AbaCreditoTest, ReminderTextIsOneOfTheDueDateProcess) {
  for (const AutoTexto& a : kAutoTextos) {
    SCOPED_TRACE(std::string("'") + a.text + "'");
    screen.clearMessages();
    run("TabSheet31", [&] {
      auto& edit = control<ui::Edit>("edtAutoTextoLembrete");
      ASSERT_TRUE(ui::user::typeText(edit, a.text));
      const bool refused = *a.message != '\0';
      EXPECT_EQ(ui::user::leave(*editor), !refused);
      EXPECT_EQ(edit.focused(), refused);
      EXPECT_EQ(
          field("DESC_AUTO_TEXTO_TITULO").isNull() ? "<null>" : field("DESC_AUTO_TEXTO_TITULO").asString(),
          a.description);
      if (refused) {
        EXPECT_EQ(screen.messages().at(0).message.text, a.message);
        EXPECT_EQ(screen.messages().at(0).message.icon, ui::MessageIcon::Warning);
        ASSERT_TRUE(ui::user::typeText(edit, "1"));
      }
    });
  }
}

std::vector<std::string> usuarios(db::Query& q) {
  std::vector<std::string> nomes;
  for (q.first(); !q.eof(); q.next()) nomes.push_back(q.fieldByName("USUARIO").asString());
  return nomes;
}

TEST_F(AbaCreditoTest, FollowUpUsersAreWrittenAndDeletedAtOnce) {
  grava("BO_PERMITE_OUTROS_EXCLUIR = 1");
  respostaPesquisa = db::Variant("VENDEDOR");
  run("TabSheet30", [&] {
    EXPECT_EQ(usuarios(tab->QParametroUsuarioCobranca), std::vector<std::string>{"GERENTE"});
    ASSERT_TRUE(ui::user::click(control("btn_Add_Usuario")));
    EXPECT_EQ(usuarios(tab->QParametroUsuarioCobranca), (std::vector<std::string>{"GERENTE", "VENDEDOR"}));
  });
  ASSERT_EQ(pesquisas.size(), 1u);
  EXPECT_EQ(pesquisas[0].sql,
            "SELECT USERNAME \"Usuário\" FROM DBA_USERS U WHERE U.ACCOUNT_STATUS = 'OPEN' AND "
            "U.DEFAULT_TABLESPACE = 'USERS' ");
  EXPECT_EQ(pesquisas[0].colunaPesquisa, 1);
  EXPECT_EQ(pesquisas[0].operador, 2);
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_USUARIO_COBRANCA WHERE CODIGO_EMPRESA = 1"),
            "2");

  // Deleting the second row asks, and removes that row only (company 4's GERENTE stays).
  for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    screen.clearMessages();
    run("TabSheet30", [&] {
      ASSERT_TRUE(tab->QParametroUsuarioCobranca.locate("USUARIO", db::Variant("GERENTE")));
      screen.queueAnswer(answer);
      ASSERT_TRUE(ui::user::click(control("btn_Del_Usuario")));
    });
    ASSERT_FALSE(screen.messages().empty());
    EXPECT_EQ(screen.messages().front().message.text, "Você tem certeza que deseja excluir o registro?");
    EXPECT_EQ(screen.messages().front().message.buttons, ui::MessageButtons::YesNo);
  }
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_USUARIO_COBRANCA"), "2");
  EXPECT_EQ(stored("SELECT USUARIO FROM ZAVRO_VEN.PARAMETROS_USUARIO_COBRANCA WHERE CODIGO_EMPRESA = 1"),
            "VENDEDOR");
  EXPECT_EQ(stored("SELECT USUARIO FROM ZAVRO_VEN.PARAMETROS_USUARIO_COBRANCA WHERE CODIGO_EMPRESA = 4"),
            "GERENTE");
}

TEST_F(AbaCreditoTest, AReadOnlyUserChangesNoFollowUpUser) {
  library->DBXConnection.close();
  connect("AUDITOR", "1");
  grava("BO_PERMITE_OUTROS_EXCLUIR = 1");
  respostaPesquisa = db::Variant("VENDEDOR");
  run("TabSheet30", [&] {
    ASSERT_TRUE(editor->SomenteLeitura());
    ui::user::click(control("btn_Add_Usuario"));
    ui::user::click(control("btn_Del_Usuario"));
  });
  EXPECT_TRUE(pesquisas.empty());
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_USUARIO_COBRANCA WHERE CODIGO_EMPRESA = 1"),
            "1");
}

}  // namespace
}  // namespace zavro::parametros
