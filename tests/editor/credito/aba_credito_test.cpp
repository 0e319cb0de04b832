// The credit and collection tab driven on the headless editor, over the demo group,
// as the user GERENTE of company 1.

#include "parametros/editor/abas/credito.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/check_box.h"
#include "platform/ui/interaction.h"
#include "platform/ui/labels.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;

class AbaCreditoTest : public testing::ParametrosTest {
 protected:
  void SetUp() override {
    ParametrosTest::SetUp();
    connect(usuario, "1");
    abreLista();
  }
  void abreLista() {
    editor.reset();
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
    editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
    tab = editor->aba<AbaCredito>();
    editor->kit.pesquisa = [this](const kit::PedidoPesquisa& pedido) {
      pesquisas.push_back(pedido);
      return respostaPesquisa;
    };
  }
  void TearDown() override {
    tab = nullptr;
    editor.reset();
    lista.reset();
    ParametrosTest::TearDown();
  }
  // Sets columns of company 1's record in the database and reloads the list.
  void grava(const std::string& set) {
    admin("UPDATE ZAVRO_VEN.PARAMETROS SET " + set + " WHERE CODIGO_EMPRESA = 1");
    abreLista();
  }
  // Opens the record of company 1 for change, shows `sheet` and runs `drive`; the
  // editor is then closed discarding the record's changes.
  void run(const char* sheet, std::function<void()> drive) {
    bool ran = false;
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
      ran = true;
      editor->PageControl1.setActivePage(&editor->sheet("TabSheet9"));
      editor->pageControl("pgCreditoCobranca").setActivePage(&editor->sheet(sheet));
      drive();
      screen.queueAnswer(MessageAnswer::No);
      form.close();
    });
    editor->AlteraRegistro(lista->MainTable);
    EXPECT_TRUE(ran);
    screen.clearAnswers();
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
  template <class T = ui::Control>
  T& control(const std::string& name) {
    return editor->get<T>(name);
  }
  std::string stored(const std::string& sql) {
    auto s = database->adminSession();
    auto st = s->prepare(sql);
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }

  std::string usuario = "GERENTE";
  ui::FormPtr<TF_ParametrosVenda> lista;
  ui::FormPtr<TF_ParametrosVendaDetalhe> editor;
  AbaCredito* tab = nullptr;
  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
};

struct Bound {
  const char* name;
  const char* caption;
  const char* column;
  const char* sheet;
};

const Bound kChecks[] = {
    {"chkAtivarControlePontualidade", "Ativar Controle de Política Pontualidade  ", "ATIVA_POLITICA_PONTUALIDADE",
     "TabSheet29"},
    {"chkAtivarBloqueioPorInadimplencia", "Ativar Bloqueio por Inadimplência", "PROCESSA_BLOQUEIO_AUTOMATICO",
     "TabSheet29"},
    {"dbChkBloqueioEmRede", "Bloqueio em Rede de Lojas", "BLOQUEIO_REDE", "TabSheet29"},
    {"chkAlterarSituacaoInadimplencia", "Alterar para", "ALTERAR_SITUACAO_BLOQUEIO_AUT", "TabSheet29"},
    {"chkExecutaBloqueioDiasUteis", "Executa Bloqueio Somente em Dias Úteis", "EXECUTA_BLOQUEIO_DIAS_UTEIS",
     "TabSheet29"},
    {"chkAtivarBloqueioInatividade", "Ativar Bloqueio por Inatividade", "PROCESSA_BLOQUEIO_INATIVIDADE", "TabSheet29"},
    {"chkAlterarSituacaoInatividade", "Alterar para", "ALTERAR_SITUACAO_BLOQUEIO_INA", "TabSheet29"},
    {"chkDesbloqueioPorInadimplencia", "Ativar Desbloqueio por Inadimplência", "PROCESSA_AUTO_DESBLOQUEIO",
     "TabSheet29"},
    {"DBCheckBox10", "Desbloqueio em Rede de Lojas", "DESBLOQUEIO_REDE", "TabSheet29"},
    {"DBChkValidarExistenciaTitulosVencidos", "Validar Existência Títulos Vencidos", "VALIDAR_EXISTENCIA_TITULOS_VEN",
     "TabSheet29"},
    {"chkAlterarSituacaoDesbloqueio", "Alterar para", "ALTERAR_SITUACAO_DESBLOQUEIO", "TabSheet29"},
    {"DBCheckBox4", "Bloquear Cliente na Alteração", "BLOQUEIO_CLIENTE_ALTERA", "TabSheet29"},
    {"chkAtivarAcumulo", "Ativar Processamento do Maior Acúmulo (CISP)", "PROCESSA_MAIOR_ACUMULO", "tbsMaiorAcumulo"},
    {"chkAtivarAcumuloMEC", "Ativar Processamento do Maior Exposição Cliente", "PROCESSA_MAIOR_EXPOSICAO",
     "tbsMaiorAcumulo"},
    {"DBPermiteExcluir", "Permitir exclusão pelo usuário que criou", "BO_PERMITE_USUARIO_EXCLUIR", "TabSheet30"},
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
     {{"dbChkBloqueioEmRede", true}, {"DBEdit103", true}, {"DBEdit101", true}, {"edtHoraInadimplencia", true},
      {"chkAlterarSituacaoInadimplencia", true}, {"chkExecutaBloqueioDiasUteis", true},
      {"edtRotinaInadimplencia", true}, {"DBEdit3", false}, {"B_Situacao", false}}},
    {"alterar para enables the situation",
     {{"chkAtivarBloqueioPorInadimplencia", true}, {"chkAlterarSituacaoInadimplencia", true}},
     {{"DBEdit3", true}, {"B_Situacao", true}}},
    {"inadimplencia off leaves the situation as it was",
     {{"chkAtivarBloqueioPorInadimplencia", true}, {"chkAlterarSituacaoInadimplencia", true},
      {"chkAtivarBloqueioPorInadimplencia", false}},
     {{"dbChkBloqueioEmRede", false}, {"DBEdit103", false}, {"DBEdit101", false}, {"edtHoraInadimplencia", false},
      {"chkAlterarSituacaoInadimplencia", false}, {"chkExecutaBloqueioDiasUteis", false},
      {"edtRotinaInadimplencia", false}, {"DBEdit3", true}, {"B_Situacao", true}}},
    {"inatividade on",
     {{"chkAtivarBloqueioInatividade", true}},
     {{"chkAlterarSituacaoInatividade", true}, {"edtHoraInatividade", true}, {"edtUltimaCompraRealizada", true},
      {"edtQtdDiasDesbloqueado", true}, {"DBEdit56", false}, {"btnSituacaoInativo", false}}},
    {"inatividade alterar para",
     {{"chkAtivarBloqueioInatividade", true}, {"chkAlterarSituacaoInatividade", true}},
     {{"DBEdit56", true}, {"btnSituacaoInativo", true}}},
    {"inatividade off disables all six",
     {{"chkAtivarBloqueioInatividade", true}, {"chkAlterarSituacaoInatividade", true},
      {"chkAtivarBloqueioInatividade", false}},
     {{"chkAlterarSituacaoInatividade", false}, {"edtHoraInatividade", false}, {"edtUltimaCompraRealizada", false},
      {"edtQtdDiasDesbloqueado", false}, {"DBEdit56", false}, {"btnSituacaoInativo", false}}},
    {"desbloqueio on",
     {{"chkDesbloqueioPorInadimplencia", true}},
     {{"DBCheckBox10", true}, {"DBEdit7", true}, {"chkAlterarSituacaoDesbloqueio", true}, {"DBEdit8", false},
      {"SpeedButton2", false}}},
    {"desbloqueio alterar para then off",
     {{"chkDesbloqueioPorInadimplencia", true}, {"chkAlterarSituacaoDesbloqueio", true},
      {"chkDesbloqueioPorInadimplencia", false}},
     {{"DBCheckBox10", false}, {"DBEdit7", false}, {"chkAlterarSituacaoDesbloqueio", false}, {"DBEdit8", false},
      {"SpeedButton2", false}}},
    {"acumulo", {{"chkAtivarAcumulo", true}}, {{"btn_Empresas", true}, {"btn_Reprocessar", true}, {"edtHrExec", true}}},
    {"acumulo off",
     {{"chkAtivarAcumulo", true}, {"chkAtivarAcumulo", false}},
     {{"btn_Empresas", false}, {"btn_Reprocessar", false}, {"edtHrExec", false}}},
    {"exposicao",
     {{"chkAtivarAcumuloMEC", true}},
     {{"btn_EmpresasMEC", true}, {"btn_ReprocessarMEC", true}, {"edtHrExecMEC", true}}},
    {"exposicao off",
     {{"chkAtivarAcumuloMEC", true}, {"chkAtivarAcumuloMEC", false}},
     {{"btn_EmpresasMEC", false}, {"btn_ReprocessarMEC", false}, {"edtHrExecMEC", false}}},
    {"outros excluem", {{"DBPermiteOutroExcluir", true}}, {{"btn_Add_Usuario", true}, {"btn_Del_Usuario", true}}},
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
}  // namespace
}  // namespace zavro::parametros
