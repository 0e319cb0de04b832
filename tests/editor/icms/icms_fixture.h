#pragma once
// The editor of the demo group opened on a company's record, its lookup dialog
// replaced by a recorder, and the pages of these tests brought to the front.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "platform/ui/edits.h"
#include "platform/ui/headless_interaction.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros::testing {

class IcmsFixture : public EditorFixture {
 protected:
  // Signs in again as `user` of the session company `company` (the list form goes
  // with the former session).
  void open(const std::string& user = "GERENTE", const std::string& company = "1") {
    lista.reset();
    library->DBXConnection.close();
    EditorFixture::open(user, company);
  }
  // Opens company `empresa`'s record for change (the session's company is the one
  // given to open), shows `paginas` (outermost first) and runs `drive`; the record's
  // changes are discarded afterwards.
  void edita(int empresa, const std::vector<std::string>& paginas,
             const std::function<void(TF_ParametrosVendaDetalhe&)>& drive) {
    alter(empresa, [&](TF_ParametrosVendaDetalhe& e) {
      e.kit.pesquisa = [this](const kit::PedidoPesquisa& pedido) {
        pesquisas.push_back(pedido);
        return respostaPesquisa;
      };
      for (const std::string& nome : paginas) {
        ui::TabSheet& pagina = e.sheet(nome);
        if (auto* dono = dynamic_cast<ui::PageControl*>(pagina.parent())) dono->setActivePage(&pagina);
      }
      screen.clearMessages();
      drive(e);
      if (!e.isShowing()) return;
      screen.queueAnswer(ui::MessageAnswer::No);
      sai(e);
      screen.clearAnswers();
    });
  }
  static std::string valor(TF_ParametrosVendaDetalhe& e, const std::string& coluna) {
    const db::Field& f = e.lista().MainTable.fieldByName(coluna);
    return f.isNull() ? "<null>" : f.asString();
  }
  static std::string legenda(TF_ParametrosVendaDetalhe& e, const std::string& rotulo) {
    return e.get<ui::Label>(rotulo).caption();
  }
  // Types into an edit and leaves it: whether the focus could leave.
  static bool digita(TF_ParametrosVendaDetalhe& e, const std::string& edit, const std::string& texto) {
    EXPECT_TRUE(ui::user::typeText(e.get<ui::Edit>(edit), texto)) << edit;
    return ui::user::leave(e);
  }
  // The texts of the boxes shown since the last clear ("" when none).
  std::string mensagem() const {
    return screen.messages().empty() ? "" : screen.messages().front().message.text;
  }
  void configura(int unificado, int icmsSt = 1) {
    admin("UPDATE ZAVRO.CONFIG_ZAVRO SET PLANO_CONTAS_UNIFICADO = " + std::to_string(unificado) +
          ", UTILIZA_ICMS_ST_ANTECIPADO = " + std::to_string(icmsSt));
  }

  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
};

}  // namespace zavro::parametros::testing
