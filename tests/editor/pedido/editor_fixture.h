#pragma once
// The editor over the demo group, as GERENTE of company 1 (another user through
// `usuario`): `run` opens company 1's record for change and drives the modal
// editor; lookups answer `respostaPesquisa` and are kept in `pesquisas`.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/interaction.h"
#include "platform/ui/labels.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros::testing {

class EditorTest : public ParametrosTest {
 protected:
  void SetUp() override {
    ParametrosTest::SetUp();
    connect(usuario, "1");
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
    criaEditor();
  }
  void criaEditor() {
    editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
    editor->kit.pesquisa = [this](const kit::PedidoPesquisa& pedido) {
      pesquisas.push_back(pedido);
      return respostaPesquisa;
    };
  }
  // The record re-read after a change made behind the editor's back, and a new editor over it.
  void releRegistro() {
    editor.reset();
    lista->MainTable.close();
    lista->MainTable.open();
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
    criaEditor();
  }
  void TearDown() override {
    editor.reset();
    lista.reset();
    ParametrosTest::TearDown();
  }
  // Opens the record for change and runs `drive` in the modal run; then closes the
  // editor, saving (`grava`) or discarding the record's changes.
  void run(std::function<void()> drive, bool grava = false) {
    bool ran = false;
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
      ran = true;
      drive();
      if (grava) {
        ui::user::click(editor->get<ui::Control>("B_Grava"));
      } else {
        screen.queueAnswer(ui::MessageAnswer::No);
        form.close();
      }
    });
    editor->AlteraRegistro(lista->MainTable);
    EXPECT_TRUE(ran);
    screen.clearAnswers();
  }
  void mostra(const std::string& pagina) {
    ui::TabSheet& folha = editor->sheet(pagina);
    folha.pageControl().setActivePage(&folha);
  }
  db::Field& field(const std::string& name) { return lista->MainTable.fieldByName(name); }
  template <class T>
  T& control(const std::string& name) {
    return editor->get<T>(name);
  }
  std::string stored(const std::string& sql) {
    auto s = database->adminSession();
    auto st = s->prepare(sql);
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }
  static std::string shown(const db::Field& f) { return f.isNull() ? "<null>" : f.asString(); }

  std::string usuario = "GERENTE";
  ui::FormPtr<TF_ParametrosVenda> lista;
  ui::FormPtr<TF_ParametrosVendaDetalhe> editor;
  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
};

// A bound control: its name, caption ("" none), column and parent.
struct Vinculo {
  const char* nome;
  const char* legenda;
  const char* coluna;
  const char* pai;
};

}  // namespace zavro::parametros::testing
