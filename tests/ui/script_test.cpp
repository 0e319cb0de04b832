// The script driver end to end on a small demo screen: a modal dialog, a question
// answered No and then Yes, record fields and statements through a stand-in
// context, and a failing expectation that reports its line; plus the quoting rules.

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/abort.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/script/script_context.h"
#include "platform/ui/script/script_driver.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::MemData;
using testing::UiTest;

class DemoObservacao : public Form {
 public:
  DemoObservacao() : Form("TF_DemoObservacao", "F_DemoObservacao") {
    setCaption("Observação");
    ok.modalResult = ModalResult::Ok;
    cancela.modalResult = ModalResult::Cancel;
  }
  Memo& mmObs = make<Memo>(this, "mmObs");
  Button& ok = make<Button>(this, "B_OK");
  Button& cancela = make<Button>(this, "B_Cancela");
};

class DemoCadastro : public Form {
 public:
  explicit DemoCadastro(db::DataSource& source) : Form("TF_DemoCadastro", "F_DemoCadastro") {
    setCaption("Cadastro");
    edtCodigo.bind(&source, "CODIGO");
    edtNome.bind(&source, "NOME");
    chkAtivo.bind(&source, "ATIVO");
    rgTipo.setItems({"Próprio", "Terceiro"});
    rgTipo.setValues({"P", "T"});
    rgTipo.bind(&source, "TIPO");
    edtCodigo.onExit = [this](Component&) {
      if (edtCodigo.text() == "0") {
        messageBox("Código inválido", MessageIcon::Warning);
        throw db::Abort();
      }
    };
    btnObs.onClick = [this, &source](Component&) {
      auto dialog = makeForm<DemoObservacao>();
      if (dialog->showModal() == ModalResult::Ok) {
        source.dataSet()->edit();
        source.dataSet()->fieldByName("OBS").setAsString(dialog->mmObs.text());
      }
    };
    btnExclui.onClick = [this](Component&) {
      bool yes = messageBox("Deseja excluir registro?", MessageIcon::Confirmation, MessageButtons::YesNo,
                            "Exclusão") == MessageAnswer::Yes;
      lblStatus.setCaption(yes ? "Excluído" : "Mantido");
    };
    btnPasta.onClick = [this](Component&) {
      std::optional<std::string> folder = interaction().chooseFolder({"/dados/inicio", true});
      lblStatus.setCaption(folder.value_or("Cancelado"));
    };
  }
  Panel& toolbar = make<Panel>(this, "Panel_ToolBar");
  SpeedButton& btnObs = make<SpeedButton>(&toolbar, "btnObs");
  SpeedButton& btnExclui = make<SpeedButton>(&toolbar, "btnExclui");
  SpeedButton& btnPasta = make<SpeedButton>(&toolbar, "btnPasta");
  Edit& edtCodigo = make<Edit>(this, "edtCodigo", "TDBEdit");
  Edit& edtNome = make<Edit>(this, "edtNome", "TDBEdit");
  CheckBox& chkAtivo = make<CheckBox>(this, "chkAtivo", "TDBCheckBox");
  RadioGroup& rgTipo = make<RadioGroup>(this, "rgTipo", "TDBRadioGroup");
  Label& lblStatus = make<Label>(this, "lblStatus");
};

class StandInContext : public ScriptContext {
 public:
  StandInContext(db::Dataset& record, db::Dataset& tipos) : record_(record), tipos_(tipos) {}
  db::Dataset* editedRecord(Form&) override { return &record_; }
  db::Dataset* namedQuery(Form&, std::string_view name) override {
    return name == "Q_Tipos" ? &tipos_ : nullptr;
  }
  std::string queryText(std::string_view statement) override {
    return statement == "select count(*) from log" ? std::to_string(executed.size()) : std::string();
  }
  void execute(std::string_view statement) override { executed.emplace_back(statement); }
  std::vector<std::string> executed;

 private:
  db::Dataset& record_;
  db::Dataset& tipos_;
};

class Script : public UiTest {
 protected:
  Script() {
    tipos.table.setName("Q_Tipos");
    form->show();
  }
  ScriptResult run(std::string_view script) {
    ScriptDriver driver(headless, out, &context);
    return driver.run(script);
  }
  MemData data{{{"CODIGO", db::FieldType::Int32, 0},
                {"NOME", db::FieldType::Text, 40},
                {"ATIVO", db::FieldType::Text, 1},
                {"TIPO", db::FieldType::Text, 1},
                {"OBS", db::FieldType::Memo, 0}},
               {{db::Variant(1), db::Variant("Ana"), db::Variant("0"), db::Variant("P"), db::Variant()}}};
  MemData tipos{{{"CODIGO", db::FieldType::Text, 1}, {"DESCRICAO", db::FieldType::Text, 20}},
                {{db::Variant("P"), db::Variant("Próprio")}, {db::Variant("T"), db::Variant("Terceiro")}}};
  StandInContext context{data.table, tipos.table};
  FormPtr<DemoCadastro> form = makeForm<DemoCadastro>(data.source);
  std::ostringstream out;
};

TEST_F(Script, RunsASessionWithAModalDialogAndQuestionsToTheEnd) {
  ScriptResult result = run(R"S(# the demo screen from start to end
expect-form TF_DemoCadastro
type edtCodigo "0"
leave
expect-message warning "Código inválido"
expect edtCodigo focused "true"
type edtCodigo "7"
leave
expect edtNome focused "true"
expect-field CODIGO "7"
type edtNome "Maria ""Mar"""
check chkAtivo on
choose rgTipo "Terceiro"
expect-field NOME "Maria ""Mar"""
expect-field TIPO "T"
expect-field ATIVO "1"
click btnObs
expect-form TF_DemoObservacao
type mmObs "linha 1\r\nlinha 2"
click B_OK
expect-form TF_DemoCadastro
expect-field OBS "linha 1\r\nlinha 2"
answer no
click btnExclui
expect-message confirmation "Deseja excluir registro?"
expect lblStatus caption "Mantido"
answer yes
click btnExclui
expect-message confirmation "Deseja excluir registro?"
expect lblStatus caption "Excluído"
set-field NOME ""
expect edtNome text ""
expect-field Q_Tipos DESCRICAO "Próprio"
exec-sql "insert into log values (1)"
expect-sql "select count(*) from log" "1"
expect-no-message
)S");
  EXPECT_TRUE(result.ok) << result.line << ": " << result.message << "\n" << out.str();
  EXPECT_EQ(out.str(),
            "message warning: Código inválido\n"
            "message confirmation: Deseja excluir registro?\n"
            "message confirmation: Deseja excluir registro?\n"
            "script succeeded\n");
  EXPECT_EQ(context.executed, (std::vector<std::string>{"insert into log values (1)"}));
}

TEST_F(Script, StopsAtTheFirstFailedExpectationAndReportsItsLine) {
  ScriptResult result =
      run("expect-form TF_DemoCadastro\n"
          "expect edtCodigo text \"99\"\n"
          "type edtCodigo \"5\"\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.line, 2);
  EXPECT_EQ(result.message, "expected edtCodigo text \"99\", found \"1\"");
  EXPECT_EQ(out.str(),
            "script failed at line 2: expect edtCodigo text \"99\"\n"
            "  expected edtCodigo text \"99\", found \"1\"\n");
  EXPECT_EQ(form->edtCodigo.text(), "1");  // line 3 never ran
}

TEST_F(Script, AFailureInsideAModalRunEndsTheDialogAndTheScript) {
  ScriptResult result =
      run("click btnObs\n"
          "type mmObs \"x\"\n"
          "expect-form TF_Other\n"
          "click B_OK\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.line, 3);
  EXPECT_EQ(Form::activeForm(), form.get());
  EXPECT_TRUE(data.table.fieldByName("OBS").isNull());
}

TEST_F(Script, ClosingTheDialogReturnsCancelAndChangesNothing) {
  ScriptResult result =
      run("click btnObs\n"
          "type mmObs \"x\"\n"
          "close\n"
          "expect-form TF_DemoCadastro\n"
          "expect-field OBS \"\"\n");
  EXPECT_TRUE(result.ok) << result.message;
}

TEST_F(Script, AQuestionWithoutAnAnswerStopsTheScriptNamingIt) {
  ScriptResult result = run("click btnExclui\nexpect lblStatus caption \"Mantido\"\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.line, 1);
  EXPECT_EQ(result.message, "no answer queued for the question \"Deseja excluir registro?\"");
  EXPECT_EQ(form->lblStatus.caption(), "");
}

TEST_F(Script, ReportsCommandsItCannotRun) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"frobnicate x", "unknown command frobnicate"},
      {"click", "usage: click NAME [ROW]"},
      {"click nothing", "no component nothing on TF_DemoCadastro"},
      {"key edtNome Hyper+Q", "unknown key Hyper+Q"},
      {"check chkAtivo maybe", "check takes on or off, not maybe"},
      {"choose rgTipo \"Outro\"", "rgTipo has no item \"Outro\""},
      {"expect edtNome colour \"x\"", "edtNome has no property colour"},
      {"expect-field NADA \"x\"", "no column NADA in the record"},
      {"expect-field Q_Nada CODIGO \"x\"", "no query Q_Nada on TF_DemoCadastro"},
      {"type edtNome \"open", "unterminated quoted argument"},
      {"expect-message bad \"x\"", "unknown icon bad"},
  };
  for (const Case& c : cases) {
    ScriptResult result = run(c.line);
    EXPECT_FALSE(result.ok) << c.line;
    EXPECT_EQ(result.line, 1) << c.line;
    EXPECT_EQ(result.message, c.message) << c.line;
  }
}

TEST_F(Script, AMessageIsExpectedWithItsTitleAndButtonsWhenTheScriptNamesThem) {
  ScriptResult result =
      run("answer no\n"
          "click btnExclui\n"
          "expect-message confirmation \"Deseja excluir registro?\" title \"Exclusão\" buttons yes-no\n"
          "answer no\n"
          "click btnExclui\n"
          "expect-message confirmation \"Deseja excluir registro?\" buttons yes-no title \"Exclusão\"\n"
          "answer no\n"
          "click btnExclui\n"
          "expect-message confirmation \"Deseja excluir registro?\" buttons yes-no\n"
          "type edtCodigo \"0\"\n"
          "leave\n"
          "expect-message warning \"Código inválido\" title \"\" buttons ok\n");
  EXPECT_TRUE(result.ok) << result.line << ": " << result.message;

  struct Case {
    const char* expectation;
    const char* message;
  };
  const Case cases[] = {
      {"expect-message confirmation \"Deseja excluir registro?\" title \"Outra\"",
       "expected message confirmation: Deseja excluir registro? title \"Outra\", found message confirmation: "
       "Deseja excluir registro? title \"Exclusão\""},
      {"expect-message confirmation \"Deseja excluir registro?\" buttons yes-no-cancel",
       "expected message confirmation: Deseja excluir registro? buttons yes-no-cancel, found message "
       "confirmation: Deseja excluir registro? buttons yes-no"},
      {"expect-message confirmation \"Deseja excluir registro?\" buttons maybe", "unknown buttons maybe"},
      {"expect-message confirmation \"Deseja excluir registro?\" title", "title needs a value"},
      {"expect-message confirmation \"Deseja excluir registro?\" colour red",
       "expect-message takes title and buttons once each, not colour"},
      {"expect-message confirmation \"Deseja excluir registro?\" title \"Exclusão\" title \"Exclusão\"",
       "expect-message takes title and buttons once each, not title"},
  };
  for (const Case& c : cases) {
    result = run(std::string("answer yes\nclick btnExclui\n") + c.expectation);
    EXPECT_FALSE(result.ok) << c.expectation;
    EXPECT_EQ(result.line, 3) << c.expectation;
    EXPECT_EQ(result.message, c.message) << c.expectation;
  }
}

TEST_F(Script, TheFolderChooserIsAnsweredAndItsRequestsExpected) {
  ScriptResult result =
      run("answer-folder \"/dados/exportação\"\n"
          "answer-folder cancel\n"
          "click btnPasta\n"
          "expect-folder-request \"/dados/inicio\" create\n"
          "expect lblStatus caption \"/dados/exportação\"\n"
          "click btnPasta\n"
          "expect-folder-request \"/dados/inicio\"\n"
          "expect lblStatus caption \"Cancelado\"\n");
  EXPECT_TRUE(result.ok) << result.line << ": " << result.message;

  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"click btnPasta", "no folder queued for the folder chooser at \"/dados/inicio\""},
      {"expect-folder-request \"/dados/inicio\"",
       "expected folder chooser at \"/dados/inicio\", found no folder chooser"},
      {"answer-folder cancel\nclick btnPasta\nexpect-folder-request \"/tmp\"",
       "expected folder chooser at \"/tmp\", found folder chooser at \"/dados/inicio\""},
      {"answer-folder cancel\nclick btnPasta\nexpect-folder-request \"/dados/inicio\" no-create",
       "expected folder chooser at \"/dados/inicio\" no-create, found folder chooser at \"/dados/inicio\" "
       "create"},
      {"answer-folder cancel\nclick btnPasta\nexpect-folder-request \"/dados/inicio\" always",
       "expect-folder-request takes create or no-create, not always"},
      {"answer-folder \"\"", "answer-folder takes a folder or cancel, not an empty text"},
  };
  for (const Case& c : cases) {
    result = run(c.script);
    EXPECT_FALSE(result.ok) << c.script;
    EXPECT_EQ(result.message, c.message) << c.script;
  }
}

TEST_F(Script, BoxesShownBeforeTheRunAreExpectedOnlyWhenTheDriverIsToldWhereToStart) {
  messageBox("Data/hora do servidor é muito diferente do computador local.", MessageIcon::Warning);
  form->hide();
  const char* script =
      "expect-message warning \"Data/hora do servidor é muito diferente do computador local.\"\n"
      "expect-form none\n";
  {
    ScriptDriver driver(headless, out);
    driver.expectMessagesFrom(0);
    ScriptResult result = driver.run(script);
    EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
  }
  ScriptResult result = run(script);  // by default the box was shown before: not expected
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(
      result.message,
      "expected message warning: Data/hora do servidor é muito diferente do computador local., found no "
      "message");
  form->show();
  result = run("expect-form none");
  EXPECT_EQ(result.message, "expected no form, found TF_DemoCadastro");
}

// A NUL byte or an endless line is an error of its own line, never a silent end; the
// failing line is echoed with its control bytes made visible.
TEST_F(Script, ANulByteOrAnOverlongLineFailsOnItsLine) {
  struct Case {
    std::string script;
    int line;
    const char* message;
    const char* echoed;
  };
  const Case cases[] = {
      {std::string("dump\nclick btnObs\0\nclose\n", 25), 2, "the line holds a NUL byte",
       "script failed at line 2: click btnObs\\x00\n"},
      {std::string("\0\0\0\0", 4), 1, "the line holds a NUL byte",
       "script failed at line 1: \\x00\\x00\\x00\\x00\n"},
      {std::string("dump\nclick \x1b[2Jbtn\0\r\n", 21), 2, "the line holds a NUL byte",
       "script failed at line 2: click \\x1B[2Jbtn\\x00\n"},
      {"dump\ntype edtNome \"" + std::string(70000, 'x') + "\"\n", 2, "the line is longer than 65536 bytes",
       ""},
  };
  for (const Case& c : cases) {
    out.str("");
    ScriptResult result = run(c.script);
    EXPECT_FALSE(result.ok) << c.line;
    EXPECT_EQ(result.line, c.line);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(out.str().find("script succeeded"), std::string::npos);
    EXPECT_NE(out.str().find(c.echoed), std::string::npos) << out.str().substr(0, 200);
  }
}

TEST_F(Script, DumpListsTheControlsOfTheActiveForm) {
  ASSERT_TRUE(run("dump").ok);
  std::string dump = out.str();
  EXPECT_NE(dump.find("form F_DemoCadastro TF_DemoCadastro \"Cadastro\"\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("  edtNome TDBEdit \"Ana\" enabled=true visible=true column=NOME\n"), std::string::npos)
      << dump;
  EXPECT_NE(dump.find("  btnObs TSpeedButton \"\" enabled=true visible=true\n"), std::string::npos) << dump;
}

TEST(ScriptLines, SplitWithTheQuotingRules) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"click B_Grava", {"click", "B_Grava"}},
      {"  type  edt   \"a b\"  ", {"type", "edt", "a b"}},
      {"type edt \"Modelo \"\"A\"\"\"", {"type", "edt", "Modelo \"A\""}},
      {"expect-message warning \"um\\rdois\\nfim\"", {"expect-message", "warning", "um\rdois\nfim"}},
      {"type edt \"c:\\pasta\"", {"type", "edt", "c:\\pasta"}},
      {"type edt \"\"", {"type", "edt", ""}},
      {"# only a comment", {}},
      {"leave # and a comment", {"leave"}},
      {"type edt \"# not a comment\"", {"type", "edt", "# not a comment"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitScriptLine(c.line), c.args) << c.line;
  EXPECT_THROW(splitScriptLine("type edt \"open"), ScriptSyntaxError);
  EXPECT_THROW(splitScriptLine("type edt \"a\"b"), ScriptSyntaxError);
}

}  // namespace
}  // namespace zavro::ui
