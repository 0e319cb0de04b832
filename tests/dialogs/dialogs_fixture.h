#pragma once
// The list form of the demo group as GERENTE of company 1, the library's lookup
// dialog on the session's connection, and the editor opened for change through the
// list form, so that a test drives the editor's dialogs inside the editor's modal run.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/f_pesquisa_global_xe.h"
#include "parametros/editor/dialogos.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/interaction.h"
#include "platform/ui/pages.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros::testing {

class DialogsTest : public ParametrosTest {
 protected:
  void SetUp() override {
    ParametrosTest::SetUp();
    connect(usuario, empresaSessao);
    pesquisa = ui::makeForm<forms::TF_PesquisaGlobalXE>(library->DBXConnection);
    forms::F_PesquisaGlobalXE = pesquisa.get();
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
  }
  void TearDown() override {
    lista.reset();
    forms::F_PesquisaGlobalXE = nullptr;
    pesquisa.reset();
    ParametrosTest::TearDown();
  }

  // Opens the record of `empresa` for change and runs `drive` inside the editor's
  // modal run; the editor then closes, discarding what the record still holds.
  // `mostradas` keeps the message boxes shown until the closing.
  void naEdicao(int empresa, const std::function<void(TF_ParametrosVendaDetalhe&)>& drive) {
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(empresa)));
    bool ran = false;
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
      ran = true;
      auto& editor = dynamic_cast<TF_ParametrosVendaDetalhe&>(form);
      drive(editor);
      mostradas = screen.messages();
      if (!editor.isShowing()) return;
      screen.queueAnswer(ui::MessageAnswer::No);
      form.close();
    });
    lista->btnAltera.click();
    EXPECT_TRUE(ran);
    screen.clearAnswers();  // the closing question comes only when something changed
  }

  // A new record of company 4 (the session's company must be 4): the demo record's
  // values are kept and its row deleted, then the new record gets them, so that it
  // passes the save's checks. `drive` runs inside the editor's modal run with the
  // record still being inserted.
  void noNovoRegistroDaEmpresa4(const std::function<void(TF_ParametrosVendaDetalhe&)>& drive) {
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(4)));
    std::vector<std::pair<std::string, db::Variant>> valores;
    for (const std::string& name : lista->MainTable.fieldNames()) {
      if (name == "CODIGO_EMPRESA" || name == "RAZAO_SOCIAL" || name.starts_with("NUMERO_JOB")) continue;
      valores.emplace_back(name, lista->MainTable.fieldByName(name).value());
    }
    admin("DELETE FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4");
    lista->btnLocalizaClick();
    bool ran = false;
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
      ran = true;
      auto& editor = dynamic_cast<TF_ParametrosVendaDetalhe&>(form);
      db::Query& record = editor.lista().MainTable;
      EXPECT_EQ(record.state(), db::DatasetState::Insert);
      for (const auto& [name, value] : valores) record.fieldByName(name).setValue(value);
      record.fieldByName("CODIGO_EMPRESA").setValue(db::Variant(4));
      drive(editor);
      mostradas = screen.messages();
      if (!editor.isShowing()) return;
      screen.queueAnswer(ui::MessageAnswer::No);
      form.close();
    });
    lista->btnNovo.click();
    EXPECT_TRUE(ran);
    screen.clearAnswers();
  }

  // Runs the next modal showing of a form of class `Dialog` through `drive`.
  template <class Dialog>
  void noDialogo(const std::string& className, std::function<void(Dialog&)> drive) {
    screen.setModalHandler(className, [drive](ui::Form& form) { drive(dynamic_cast<Dialog&>(form)); });
  }

  // The lookup dialog's next showing: the rows it offers (column `coluna`) and the
  // row chosen with OK (none: cancel).
  void naPesquisa(std::vector<std::string>* oferecidos, const std::string& coluna, int escolhida = -1) {
    screen.setModalHandler("TF_PesquisaGlobalXE", [this, oferecidos, coluna, escolhida](ui::Form&) {
      if (oferecidos) {
        oferecidos->clear();
        for (int r = 0; r < pesquisa->DBGrid1.rowCount(); ++r)
          oferecidos->push_back(pesquisa->DBGrid1.cellText(r, coluna));
      }
      if (escolhida < 0) {
        ui::user::click(pesquisa->B_Cancela);
        return;
      }
      ui::user::selectRow(pesquisa->DBGrid1, escolhida);
      ui::user::click(pesquisa->B_OK);
    });
  }

  // Makes every tab sheet around `c` the active page of its page control, so that
  // the user can reach it.
  static void mostra(ui::Control& c) {
    for (ui::Control* p = c.parent(); p; p = p->parent())
      if (auto* folha = dynamic_cast<ui::TabSheet*>(p)) folha->pageControl().setActivePage(folha);
  }

  // Clicks a button of the editor as the user does, its page shown first; true when
  // the click ran to its end.
  static bool clica(TF_ParametrosVendaDetalhe& e, const char* botao) {
    auto& b = e.get<ui::SpeedButton>(botao);
    mostra(b);
    bool clicado = false;
    ui::dispatchEvent([&] { clicado = ui::user::click(b); });
    return clicado;
  }

  std::string stored(const std::string& sql) {
    auto s = database->adminSession();
    auto st = s->prepare(sql);
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }

  std::vector<ui::ShownMessage> mostradas;
  std::vector<std::string> textosMostrados() const {
    std::vector<std::string> texts;
    for (const auto& m : mostradas) texts.push_back(m.message.text);
    return texts;
  }
  // The demo user the session connects as (AUDITOR has no update rights).
  std::string usuario = "GERENTE";
  std::string empresaSessao = "1";
  ui::FormPtr<forms::TF_PesquisaGlobalXE> pesquisa;
  ui::FormPtr<TF_ParametrosVenda> lista;
};

}  // namespace zavro::parametros::testing
