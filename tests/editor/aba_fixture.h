#pragma once
// The fixture of a tab's behaviour tests: the list form of the demo group on company
// 1's record, its editor with the lookup dialog replaced by a recorder, the record
// opened for change on the tab's pages and closed discarding its changes, and the
// database as an administrator reads it.

#include <functional>
#include <string>
#include <vector>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/form.h"
#include "platform/ui/interaction.h"
#include "platform/ui/pages.h"

namespace zavro::parametros::testing {

class AbaFixture : public ParametrosTest {
 protected:
  void TearDown() override {
    editor.reset();
    lista.reset();
    ParametrosTest::TearDown();
  }
  // A new list form and editor on company 1's record (as the database holds it now).
  void abreEditor() {
    editor.reset();
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
    editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
    editor->kit.pesquisa = [this](const kit::PedidoPesquisa& pedido) {
      pesquisas.push_back(pedido);
      return respostaPesquisa;
    };
  }
  // Connects as `usuario` (once a test) and makes a new list form and editor.
  void abre(const std::string& usuario = "GERENTE") {
    if (!conectado) connect(usuario, "1");
    conectado = true;
    abreEditor();
  }
  // Opens the record for change, shows the pages (outermost first) and runs `drive`.
  void run(const std::vector<std::string>& paginas, const std::function<void()>& drive) {
    emAlteracao([&] {
      for (const std::string& nome : paginas) {
        ui::TabSheet& pagina = editor->sheet(nome);
        if (auto* dono = dynamic_cast<ui::PageControl*>(pagina.parent())) dono->setActivePage(&pagina);
      }
      drive();
    });
  }
  // Opens the record for change and runs `drive` in the editor's modal run; the
  // editor is then closed discarding the record's changes.
  void emAlteracao(const std::function<void()>& drive) {
    bool ran = false;
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
      ran = true;
      drive();
      screen.queueAnswer(ui::MessageAnswer::No);
      form.close();
    });
    editor->AlteraRegistro(lista->MainTable);
    EXPECT_TRUE(ran);
    screen.clearAnswers();  // the closing question is asked only when something changed
  }
  // A column of the record as the list form holds it ("<null>").
  std::string valor(const std::string& coluna) {
    const db::Field& f = lista->MainTable.fieldByName(coluna);
    return f.isNull() ? "<null>" : f.asString();
  }
  template <class T = ui::Control>
  T& control(const std::string& name) {
    return editor->get<T>(name);
  }
  // The first column of the first row of a statement ("<null>", "<no row>").
  std::string stored(const std::string& sql) {
    auto s = database->adminSession();
    auto st = s->prepare(sql);
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }

  ui::FormPtr<TF_ParametrosVenda> lista;
  ui::FormPtr<TF_ParametrosVendaDetalhe> editor;
  // What the lookup dialog was asked, and what it answers (Null: cancelled).
  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
  bool conectado = false;
};

}  // namespace zavro::parametros::testing
