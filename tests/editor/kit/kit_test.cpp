// The editor kit's mechanisms on a tab declared only through the kit (aba_teste),
// driven on the headless editor over the demo group as GERENTE of company 1.

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/kit/aba_teste.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/user_input.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;
using ui::MessageIcon;

class KitTest : public testing::ParametrosTest {
 protected:
  void abre(const std::string& usuario = "GERENTE") {
    connect(usuario, "1");
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
    editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista, testing::abasComTeste());
    editor->kit.pesquisa = [this](const kit::PedidoPesquisa& p) {
      pedidos.push_back(p);
      return resposta;
    };
  }
  // Shows company 1's record for change, runs `drive` on the test tab's page, and
  // closes discarding the record's changes.
  void run(std::function<void()> drive) {
    if (!editor) abre();
    bool ran = false;
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
      ran = true;
      editor->PageControl1.setActivePage(&editor->sheet("TabSheet10"));
      drive();
      screen.queueAnswer(MessageAnswer::No);
      form.close();
    });
    editor->AlteraRegistro(lista->MainTable);
    EXPECT_TRUE(ran);
    screen.clearAnswers();
  }
  // Reads company 1's record again after a change made in the database.
  void releRegistro() {
    lista->MainTable.close();
    lista->MainTable.open();
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
  }
  template <class T>
  T& control(const std::string& name) {
    return editor->get<T>(name);
  }
  db::Field& field(const std::string& name) { return lista->MainTable.fieldByName(name); }
  static std::string shown(const db::Field& f) { return f.isNull() ? "<null>" : f.asString(); }
  std::string stored(const std::string& sql) {
    auto s = database->adminSession();
    auto st = s->prepare(sql);
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }

  ui::FormPtr<TF_ParametrosVenda> lista;
  ui::FormPtr<TF_ParametrosVendaDetalhe> editor;
  std::vector<kit::PedidoPesquisa> pedidos;
  db::Variant resposta;
};

// ---- declared controls

TEST_F(KitTest, RowsBecomeBoundControlsInTheirContainersWithLabelsAndLayoutHints) {
  abre();
  auto& ativa = control<ui::CheckBox>("TST_Ativa");
  EXPECT_EQ(ativa.caption(), "Ativa");
  EXPECT_EQ(ativa.dataField(), "PEDIDO_TROCA_ROMANEIO");
  EXPECT_EQ(ativa.parent(), &control<ui::GroupBox>("TST_Grupo"));
  EXPECT_EQ(control<ui::GroupBox>("TST_Grupo").caption(), "Grupo de teste");
  auto& dias = control<ui::Edit>("TST_Dias");
  EXPECT_EQ(control<ui::Label>("LBL_TST_Dias").caption(), "Dias até");
  EXPECT_EQ(control<ui::Label>("LBL_TST_Dias_Unidade").caption(), "dias");
  EXPECT_TRUE(dias.besidePrevious());
  EXPECT_FALSE(dias.enabled());
  EXPECT_EQ(dias.color(), ui::Color::ButtonFace);
  auto& radio = control<ui::RadioGroup>("TST_Radio");
  EXPECT_EQ(radio.items(), (std::vector<std::string>{"Detalhado", "Por Cliente"}));
  EXPECT_EQ(radio.values(), (std::vector<std::string>{"D", "C"}));
  EXPECT_EQ(radio.columns(), 2);
  EXPECT_EQ(control<ui::Memo>("TST_Memo").dataField(), "OBSERVACAO_CTRC");
  auto& codigo = control<ui::Edit>("TST_Transp");
  EXPECT_EQ(codigo.dataField(), "SEQUENCIAL_TRANSPORTADORA");
  EXPECT_EQ(codigo.parent(), &editor->sheet("TabSheet10"));
  EXPECT_EQ(control<ui::Label>("LBL_TST_Transp").caption(), "Transportadora");
  auto& descricao = control<ui::Label>("TST_TranspDesc");
  EXPECT_EQ(descricao.dataField(), "RAZAO_SOCIAL_TRANSPORTADORA");
  EXPECT_TRUE(descricao.fontBold());
  EXPECT_EQ(descricao.color(), ui::Color::Navy);
  EXPECT_EQ(control<ui::Edit>("TST_Hora").editMask()->source(), "!90:00;1;_");
}

// ---- code fields

struct Digitado {
  const char* edit;
  const char* texto;
  const char* coluna;
  const char* codigo;     // the code column afterwards
  const char* descricao;  // the description column (or the free label's caption)
  const char* mensagem;   // "" for none
  MessageIcon icone;
  bool focoFica;  // the focus stays in the edit
};

const Digitado kDigitados[] = {
    {"TST_Transp", "1", "SEQUENCIAL_TRANSPORTADORA", "1", "TRANSPORTES RODOFRIO LTDA", "", MessageIcon::None,
     false},
    // Entity 1002 is inactive: refused with an error, the code kept.
    {"TST_Transp", "2", "SEQUENCIAL_TRANSPORTADORA", "2", "TRANSPORTADORA SERRA AZUL LTDA",
     "Transportadora inativa!", MessageIcon::Error, true},
    {"TST_Transp", "77", "SEQUENCIAL_TRANSPORTADORA", "77", "<null>", "", MessageIcon::None, false},
    {"TST_Almox", "103", "ALMOXARIFADO_PADRAO", "103", "EXPEDIÇÃO GOIÂNIA", "", MessageIcon::None, false},
    // Another company's warehouse: the bound company refuses it, naming the typed code.
    {"TST_Almox", "201", "ALMOXARIFADO_PADRAO", "<null>", "<null>",
     "Almoxarifado 201 não pertence à empresa!", MessageIcon::Warning, true},
    {"TST_Vazio", "", "TRANSPORTADORA_TRANSFERENCIA", "<null>", "A Empresa Local será a mesma do título", "",
     MessageIcon::None, false},
    {"TST_Vazio", "4", "TRANSPORTADORA_TRANSFERENCIA", "4", "EXPRESSO PANTANAL CARGAS LTDA", "",
     MessageIcon::None, false},
    // Warns and puts the focus back without aborting: the exit completes.
    {"TST_Aviso", "999", "CATEGORIA_ENTRADA", "999", "<null>", "Categoria não encontrada.",
     MessageIcon::Warning, true},
    {"TST_Livre", "3", "CATEGORIA_TRANSFERENCIA", "3", "TRANSFERÊNCIA ENTRE FILIAIS", "", MessageIcon::None,
     false},
};

TEST_F(KitTest, TypedCodesAreResolvedRefusedOrWarnedAsTheirRowSays) {
  for (const Digitado& d : kDigitados) {
    SCOPED_TRACE(std::string(d.edit) + " <- '" + d.texto + "'");
    screen.clearMessages();
    run([&] {
      auto& edit = control<ui::Edit>(d.edit);
      ASSERT_TRUE(ui::user::typeText(edit, d.texto));
      ui::user::leave(*editor);
      EXPECT_EQ(edit.focused(), d.focoFica);
      EXPECT_EQ(shown(field(d.coluna)), d.codigo);
      const kit::CampoCodigo& campo = editor->kit.codigo(d.edit);
      const std::string descricao = campo.decl->colunaDescricao.empty()
                                        ? campo.rotulo->caption()
                                        : shown(field(std::string(campo.decl->colunaDescricao)));
      EXPECT_EQ(descricao, d.descricao);
      if (d.focoFica) {
        ASSERT_TRUE(ui::user::typeText(edit, ""));  // so that closing is not refused again
      }
    });
    const auto& messages = screen.messages();
    if (*d.mensagem) {
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages.front().message.text, d.mensagem);
      EXPECT_EQ(messages.front().message.icon, d.icone);
    } else {
      for (const auto& m : messages) EXPECT_EQ(m.message.text, "Dados alterados. Deseja gravar o registro?");
    }
  }
}

TEST_F(KitTest, F3AndTheButtonOpenTheLookupWithItsBindsOnlyWhenEnabled) {
  resposta = db::Variant(102);
  run([&] {
    auto& edit = control<ui::Edit>("TST_Almox");
    ASSERT_TRUE(ui::user::pressKey(edit, ui::ShortCut{ui::vk::F3, 0}));
    ASSERT_EQ(pedidos.size(), 1u);
    const kit::PedidoPesquisa& p = pedidos[0];
    EXPECT_EQ(p.sql,
              "SELECT CODIGO_ALMOXARIFADO, NOME FROM ZAVRO_MAT.ALMOXARIFADO WHERE CODIGO_EMPRESA = "
              ":CODIGO_EMPRESA");
    EXPECT_EQ(p.colunaResultado, 1);
    EXPECT_EQ(p.colunaPesquisa, 2);
    EXPECT_EQ(p.operador, 3);
    ASSERT_EQ(p.parametros.size(), 1u);
    EXPECT_EQ(p.parametros[0].first, "CODIGO_EMPRESA");
    EXPECT_EQ(p.parametros[0].second.asInteger(), 1);
    // The choice is written and resolved, and the edit has the focus.
    EXPECT_EQ(field("ALMOXARIFADO_PADRAO").asInteger(), 102);
    EXPECT_EQ(field("DESCRICAO_ALMOXARIFADO").asString(), "CÂMARA FRIA GOIÂNIA");
    EXPECT_TRUE(edit.focused());

    // A cancelled dialog changes nothing.
    resposta = db::Variant();
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("TST_AlmoxBtn")));
    EXPECT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(field("ALMOXARIFADO_PADRAO").asInteger(), 102);

    // Disabled, neither the button nor F3 opens it.
    control<ui::SpeedButton>("TST_AlmoxBtn").setEnabled(false);
    ui::user::pressKey(edit, ui::ShortCut{ui::vk::F3, 0});
    editor->kit.pesquisaCodigo(editor->kit.codigo("TST_Almox"));
    EXPECT_EQ(pedidos.size(), 2u);
  });
}

// ---- enable and visibility rules

TEST_F(KitTest, ACheckBoxEnablesItsTargetsAndClearsTheirColumnOnlyWhileEditing) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET PEDIDO_TROCA_ROMANEIO = 1, DIAS_DATA_ROMANEIO = 7 WHERE "
      "CODIGO_EMPRESA = 1");
  run([&] {
    auto& dias = control<ui::Edit>("TST_Dias");
    EXPECT_TRUE(dias.enabled()) << "the loaded value runs the rule";
    EXPECT_EQ(dias.color(), ui::Color::White);
    EXPECT_EQ(field("DIAS_DATA_ROMANEIO").asInteger(), 7);
    ASSERT_TRUE(ui::user::setChecked(control<ui::CheckBox>("TST_Ativa"), false));
    EXPECT_FALSE(dias.enabled());
    EXPECT_EQ(dias.color(), ui::Color::ButtonFace);
    EXPECT_TRUE(field("DIAS_DATA_ROMANEIO").isNull());
    ASSERT_TRUE(ui::user::setChecked(control<ui::CheckBox>("TST_Ativa"), true));
    EXPECT_TRUE(dias.enabled());
  });
  // Browsing (not editing), a change of the box leaves the column alone.
  lista->MainTable.cancel();
  control<ui::CheckBox>("TST_Ativa").setChecked(false);
  EXPECT_EQ(field("DIAS_DATA_ROMANEIO").asInteger(), 7);
}

TEST_F(KitTest, ARadioGroupRuleClearsOnlyOnTheUsersChoice) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET CONDICAO_DESCONTO = 'D', OBSERVACAO_CTRC = 'texto' WHERE "
      "CODIGO_EMPRESA = 1");
  run([&] {
    auto& memo = control<ui::Memo>("TST_Memo");
    EXPECT_EQ(field("OBSERVACAO_CTRC").asString(), "texto") << "loading the value clears nothing";
    ASSERT_TRUE(ui::user::choose(control<ui::RadioGroup>("TST_Radio"), "Por Cliente"));
    EXPECT_FALSE(memo.readOnly());
    EXPECT_EQ(memo.color(), ui::Color::Window);
    field("OBSERVACAO_CTRC").setValue(db::Variant("outro"));
    // Set by program code while the focus is elsewhere: switched, not cleared.
    ASSERT_TRUE(control<ui::Edit>("TST_Transp").setFocus());
    control<ui::RadioGroup>("TST_Radio").setItemIndex(0);
    EXPECT_TRUE(memo.readOnly());
    EXPECT_EQ(field("OBSERVACAO_CTRC").asString(), "outro");
    EXPECT_EQ(memo.color(), ui::Color::ButtonFace);
    ASSERT_TRUE(ui::user::choose(control<ui::RadioGroup>("TST_Radio"), "Por Cliente"));
    ASSERT_TRUE(ui::user::choose(control<ui::RadioGroup>("TST_Radio"), "Detalhado"));
    EXPECT_TRUE(memo.readOnly());
    EXPECT_TRUE(field("OBSERVACAO_CTRC").isNull());
  });
}

TEST_F(KitTest, AColumnRuleRunsUnderItsShowStepAndTheTabsStepsRun) {
  for (const char* condicao : {"C", "D"}) {
    SCOPED_TRACE(condicao);
    admin(std::string("UPDATE ZAVRO_VEN.PARAMETROS SET CONDICAO_DESCONTO = '") + condicao +
          "' WHERE CODIGO_EMPRESA = 1");
    if (!editor) abre();
    releRegistro();
    testing::passosExecutados = 0;
    run([&] {
      EXPECT_EQ(control<ui::Label>("TST_Rotulo").visible(), *condicao == 'C');
      EXPECT_EQ(testing::passosExecutados, 1);
    });
  }
}

// ---- hour edits

struct HoraDigitada {
  const char* texto;
  const char* fracao;  // the stored fraction afterwards ("" : refused, unchanged)
};

const HoraDigitada kHoras[] = {
    {"06:30", "0.2708333"}, {"23:59", "0.9993056"}, {"00:00", "0"}, {"__:__", "0"},
    {"24:00", ""},          {"12:60", ""},          {"99:99", ""},
};

TEST_F(KitTest, HourEditsRefuseWhatIsNotATimeOfDayAndStoreTheFraction) {
  for (const HoraDigitada& h : kHoras) {
    SCOPED_TRACE(h.texto);
    screen.clearMessages();
    run([&] {
      field("HR_EXECUCAO_JOB_CANCEL_PEDIDO").setValue(db::Variant(0.5));
      auto& hora = control<ui::Edit>("TST_Hora");
      ASSERT_TRUE(ui::user::typeText(hora, h.texto));
      const bool saiu = ui::user::leave(*editor);
      const bool recusada = *h.fracao == '\0';
      EXPECT_EQ(saiu, !recusada);
      EXPECT_EQ(hora.focused(), recusada);
      const double fracao = field("HR_EXECUCAO_JOB_CANCEL_PEDIDO").asFloat();
      if (recusada) {
        EXPECT_DOUBLE_EQ(fracao, 0.5);
        ASSERT_TRUE(ui::user::typeText(hora, "12:00"));
      } else {
        EXPECT_NEAR(fracao, std::stod(h.fracao), 1e-6);
      }
    });
    const bool recusada = *h.fracao == '\0';
    ASSERT_EQ(!screen.messages().empty() &&
                  screen.messages().front().message.text == "Atenção! Hora Inválida. Por favor verifique.",
              recusada);
    if (recusada) {
      EXPECT_EQ(screen.messages().front().message.icon, MessageIcon::Warning);
    }
  }
}

TEST_F(KitTest, AnUnchangedHourIsNotWrittenAgain) {
  // (The test tab's controller row on, so that showing changes nothing either.)
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25, UTILIZA_PESO_MINIMO = 1 WHERE "
      "CODIGO_EMPRESA = 1");
  run([&] {
    auto& hora = control<ui::Edit>("TST_Hora");
    ASSERT_TRUE(hora.setFocus());
    ASSERT_TRUE(ui::user::leave(*editor));
    EXPECT_EQ(field("HR_EXECUCAO_JOB_CANCEL_PEDIDO").asFloat(), 0.25);
  });
  EXPECT_TRUE(screen.messages().empty()) << "nothing changed, so closing asks nothing";
}

// ---- child lists

TEST_F(KitTest, AListAddsAtOnceRefusesADuplicateAndRemovesAfterItsQuestion) {
  resposta = db::Variant("AUDITOR");
  run([&] {
    db::Query& q = editor->query("Q_TstUsuarios");
    EXPECT_EQ(q.recordCount(), 0) << "not opened by the frame: the list opens on first use";
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("TST_Adiciona")));
    EXPECT_EQ(
        stored("SELECT COUNT(*) FROM ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO WHERE CODIGO_EMPRESA = 1 AND "
               "USUARIO = 'AUDITOR'"),
        "1");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].parametros.at(0).second.asInteger(), 1);
    EXPECT_EQ(pedidos[0].colunaPesquisa, 1);

    EXPECT_FALSE(ui::user::click(control<ui::SpeedButton>("TST_Adiciona")));
    ASSERT_FALSE(screen.messages().empty());
    EXPECT_EQ(screen.messages().back().message.text, "Usuário já informado!");

    ASSERT_TRUE(q.locate("USUARIO", db::Variant("AUDITOR")));
    screen.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(ui::user::click(control<ui::SpeedButton>("TST_Exclui")));
    EXPECT_EQ(screen.messages().back().message.text, "Remover o usuário?");
    EXPECT_EQ(screen.messages().back().message.icon, MessageIcon::Information);
    ASSERT_TRUE(q.locate("USUARIO", db::Variant("AUDITOR")));
    screen.queueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(ui::user::click(control<ui::SpeedButton>("TST_Exclui")));
  });
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO WHERE CODIGO_EMPRESA = 1 AND "
                   "USUARIO = 'AUDITOR'"),
            "0");
}

TEST_F(KitTest, AUserWithoutUpdateRightsChangesNoListAndRunsNoStatement) {
  abre("AUDITOR");
  resposta = db::Variant("VENDEDOR");
  run([&] {
    ASSERT_TRUE(editor->SomenteLeitura());
    control<ui::SpeedButton>("TST_Adiciona").click();  // even when a program clicks it
    EXPECT_TRUE(pedidos.empty());
    EXPECT_FALSE(ui::dispatchEvent([&] {
      editor->kit.executaForaDoRegistro(
          "UPDATE ZAVRO_VEN.PARAMETROS SET DIAS_DATA_ROMANEIO = 99 WHERE CODIGO_EMPRESA = "
          ":CODIGO_EMPRESA");
    }));
  });
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO WHERE CODIGO_EMPRESA = 1 AND "
                   "USUARIO = 'VENDEDOR'"),
            "0");
  EXPECT_NE(stored("SELECT DIAS_DATA_ROMANEIO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "99");
}

// ---- statements outside the record and saving first

TEST_F(KitTest, AStatementOutsideTheRecordBindsItsValuesAndCommits) {
  run([&] {
    ASSERT_TRUE(ui::dispatchEvent([&] {
      editor->kit.executaForaDoRegistro(
          "BEGIN UPDATE ZAVRO_VEN.PARAMETROS SET DIAS_DATA_ROMANEIO = :DIAS WHERE CODIGO_EMPRESA = "
          ":CODIGO_EMPRESA; "
          "END;",
          {{"DIAS", db::Variant(42)}});
    }));
  });
  EXPECT_EQ(stored("SELECT DIAS_DATA_ROMANEIO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "42");
}

TEST_F(KitTest, SavingFirstStoresTheRecordAndEditsItAgainOrStopsWhenTheSaveFails) {
  run([&] {
    field("DIAS_DATA_ROMANEIO").setValue(db::Variant(15));
    ASSERT_TRUE(ui::dispatchEvent([&] { editor->kit.gravaEEdita(); }));
    EXPECT_EQ(lista->MainTable.state(), db::DatasetState::Edit);
    EXPECT_EQ(stored("SELECT DIAS_DATA_ROMANEIO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "15");
    // A rule of the save refuses an inactive carrier: nothing stored, the run stops.
    field("SEQUENCIAL_TRANSPORTADORA").setValue(db::Variant(2));
    field("DIAS_DATA_ROMANEIO").setValue(db::Variant(16));
    EXPECT_FALSE(ui::dispatchEvent([&] { editor->kit.gravaEEdita(); }));
    EXPECT_EQ(stored("SELECT DIAS_DATA_ROMANEIO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "15");
    field("SEQUENCIAL_TRANSPORTADORA").setValue(db::Variant(1));
  });
}

// ---- vertical grids and their dependency rules

struct CasoDependencia {
  const char* caso;
  const char* controlaNoBanco;  // UTILIZA_PESO_MINIMO stored
  const char* digitado;         // typed into the controller ("" : nothing typed)
  bool dependenteEditavel;
  const char* limite;  // PERCENTUAL_LIMITE_TROCA afterwards
  bool ocultoVisivel;
  const char* log;  // ATIVA_CONTROLE_LOG_ETIQUETA afterwards
};

// The stored limit is 5 and the log flag 1 in every case.
const CasoDependencia kCasosDependencia[] = {
    {"shown on", "1", "", true, "5", true, "1"},
    // Shown off: read-only but not cleared; hidden but not set to 0 (showing changes no value).
    {"shown off", "0", "", false, "5", false, "1"},
    // Switched off by the user: cleared as well.
    {"changed to off", "1", "0", false, "<null>", false, "0"},
    {"changed to on", "0", "1", true, "5", true, "1"},
};

TEST_F(KitTest, DependencyRulesFollowTheControllerRowClearingOnlyOnAChange) {
  for (const CasoDependencia& c : kCasosDependencia) {
    SCOPED_TRACE(c.caso);
    admin(std::string("UPDATE ZAVRO_VEN.PARAMETROS SET UTILIZA_PESO_MINIMO = ") + c.controlaNoBanco +
          ", PERCENTUAL_LIMITE_TROCA = 5, ATIVA_CONTROLE_LOG_ETIQUETA = 1 WHERE CODIGO_EMPRESA = 1");
    if (!editor) abre();
    releRegistro();
    run([&] {
      editor->PageControl1.setActivePage(&editor->sheet("TabSheet24"));
      auto& grade = control<ui::VerticalGrid>("TST_VGrid");
      if (*c.digitado) grade.setRowValue(control<ui::VGridRow>("TST_Controla"), c.digitado);
      EXPECT_EQ(!control<ui::VGridRow>("TST_Dependente").readOnly(), c.dependenteEditavel);
      EXPECT_EQ(shown(field("PERCENTUAL_LIMITE_TROCA")), c.limite);
      EXPECT_EQ(control<ui::VGridRow>("TST_Oculto").visible(), c.ocultoVisivel);
      EXPECT_EQ(shown(field("ATIVA_CONTROLE_LOG_ETIQUETA")), c.log);
    });
  }
}

TEST_F(KitTest, GridRowsCarryTheirKindColumnValuesAndCategory) {
  abre();
  auto& tipo = control<ui::VGridRow>("TST_Tipo");
  EXPECT_EQ(tipo.kind(), ui::RowKind::Radio);
  EXPECT_EQ(tipo.fieldName(), "CONDICAO_DESCONTO");
  EXPECT_EQ(tipo.items, (std::vector<std::string>{"Detalhado", "Por Cliente"}));
  EXPECT_EQ(tipo.values, (std::vector<std::string>{"D", "C"}));
  EXPECT_EQ(control<ui::VGridRow>("TST_Dependente").parentRow(), &control<ui::VGridRow>("TST_Cat"));
  EXPECT_TRUE(control<ui::VGridRow>("TST_Cat").expanded());
  EXPECT_FALSE(control<ui::VGridRow>("TST_Recolhida").expanded());
}

// ---- folder choosers

TEST_F(KitTest, AFolderIsChosenOnlyWhileEditingAndAMissingOneIsCreatedAfterTheQuestion) {
  const std::string existente = dir.file("existente");
  std::filesystem::create_directories(existente);
  const std::string nova = dir.file("nova/pasta");
  abre();
  editor->kit.pastaDoPrograma = "/opt/programa";
  run([&] {
    auto& botao = control<ui::SpeedButton>("TST_PastaBtn");
    field("PASTA_DESTINO_NFE").clear();
    screen.queueFolder(existente);
    ASSERT_TRUE(ui::user::click(botao));
    ASSERT_EQ(screen.folderRequests().size(), 1u);
    EXPECT_EQ(screen.folderRequests()[0].startFolder, "/opt/programa");
    EXPECT_TRUE(screen.folderRequests()[0].allowCreate);
    EXPECT_EQ(field("PASTA_DESTINO_NFE").asString(), existente);

    // A folder that does not exist: No keeps the column and creates nothing.
    screen.queueFolder(nova);
    screen.queueAnswer(MessageAnswer::No);
    ASSERT_TRUE(ui::user::click(botao));
    EXPECT_EQ(screen.folderRequests()[1].startFolder, existente) << "starts at the shown folder";
    EXPECT_EQ(screen.messages().back().message.text, "A pasta \"" + nova + "\" não existe. Deseja criá-la?");
    EXPECT_EQ(field("PASTA_DESTINO_NFE").asString(), existente);
    EXPECT_FALSE(std::filesystem::exists(nova));
    // Yes creates it and writes it.
    screen.queueFolder(nova);
    screen.queueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(ui::user::click(botao));
    EXPECT_TRUE(std::filesystem::is_directory(nova));
    EXPECT_EQ(field("PASTA_DESTINO_NFE").asString(), nova);
    // Cancelled: nothing changes.
    screen.queueFolder(std::nullopt);
    ASSERT_TRUE(ui::user::click(botao));
    EXPECT_EQ(field("PASTA_DESTINO_NFE").asString(), nova);
  });
  // Browsing, the button asks nothing.
  const auto pedidos = screen.folderRequests().size();
  control<ui::SpeedButton>("TST_PastaBtn").click();
  EXPECT_EQ(screen.folderRequests().size(), pedidos);
}

}  // namespace
}  // namespace zavro::parametros
