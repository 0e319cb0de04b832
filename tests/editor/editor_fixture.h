#pragma once
// The list form of the demo group with its editor run through a handler: the
// fixture of the editor frame's behaviour tests.

#include <functional>
#include <string>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/form.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros::testing {

class EditorFixture : public ParametrosTest {
 protected:
  void open(const std::string& user = "GERENTE", const std::string& company = "1") {
    connect(user, company);
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
  }
  // Runs `drive` as the modal run of the editor the next action opens.
  void onEditor(std::function<void(TF_ParametrosVendaDetalhe&)> drive) {
    screen.setModalHandler("TF_ParametrosVendaDetalhe", [drive](ui::Form& form) {
      drive(dynamic_cast<TF_ParametrosVendaDetalhe&>(form));
    });
  }
  // Opens the editor on a company's record ("Altera") and runs `drive` in it.
  void alter(int company, std::function<void(TF_ParametrosVendaDetalhe&)> drive) {
    ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(company)));
    bool ran = false;
    onEditor([&](TF_ParametrosVendaDetalhe& e) {
      ran = true;
      drive(e);
    });
    lista->btnAltera.click();
    ASSERT_TRUE(ran);
  }
  static void grava(TF_ParametrosVendaDetalhe& e) {
    ui::dispatchEvent([&] { e.B_Grava.userClick(); });
  }
  static void sai(TF_ParametrosVendaDetalhe& e) {
    ui::dispatchEvent([&] { e.B_Sair.userClick(); });
  }
  // The first column of the first row of a statement run by an administrator.
  std::string stored(const std::string& sql) {
    auto s = database->adminSession();
    auto st = s->prepare(sql);
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }

  ui::FormPtr<TF_ParametrosVenda> lista;
};

}  // namespace zavro::parametros::testing
