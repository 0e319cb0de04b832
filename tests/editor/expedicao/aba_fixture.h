#pragma once
// A tab's behaviour tests: the list form of the demo group and its editor on the
// record of company 1, run on one page and closed discarding the record's changes.

#include <functional>
#include <string>
#include <vector>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/form.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros::testing {

class AbaFixture : public ParametrosTest {
 protected:
  void TearDown() override {
    editor.reset();
    lista.reset();
    ParametrosTest::TearDown();
  }
  // Makes the list form and a fresh editor (the session is opened once a test).
  void abre(const std::string& usuario = "GERENTE") {
    if (!conectado) connect(usuario, "1");
    conectado = true;
    editor.reset();
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(1)));
    editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  }
  // Opens the record for change, shows the pages (outermost first) and runs `drive`.
  void run(const std::vector<std::string>& paginas, const std::function<void()>& drive) {
    bool ran = false;
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [&](ui::Form& form) {
      ran = true;
      for (const std::string& nome : paginas) {
        ui::TabSheet& pagina = editor->sheet(nome);
        if (auto* dono = dynamic_cast<ui::PageControl*>(pagina.parent())) dono->setActivePage(&pagina);
      }
      drive();
      screen.queueAnswer(ui::MessageAnswer::No);
      form.close();
    });
    editor->AlteraRegistro(lista->MainTable);
    EXPECT_TRUE(ran);
    screen.clearAnswers();
  }
  std::string valor(const std::string& coluna) {
    const db::Field& f = lista->MainTable.fieldByName(coluna);
    return f.isNull() ? "<null>" : f.asString();
  }
  // The first column of the first row of a statement run by an administrator.
  std::string stored(const std::string& sql) {
    auto s = database->adminSession();
    auto st = s->prepare(sql);
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }
  template <class T>
  T& control(const std::string& name) {
    return editor->get<T>(name);
  }

  ui::FormPtr<TF_ParametrosVenda> lista;
  ui::FormPtr<TF_ParametrosVendaDetalhe> editor;
  bool conectado = false;
};

}  // namespace zavro::parametros::testing
