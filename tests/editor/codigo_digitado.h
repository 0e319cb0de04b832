#pragma once
// A code typed into a code field of the editor and the field left: what the record
// holds then and the message shown, checked the same way for every tab.

#include <gtest/gtest.h>

#include <string>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/edits.h"
#include "platform/ui/headless_interaction.h"
#include "platform/ui/user_input.h"

namespace zavro::parametros::testing {

struct CodigoDigitado {
  const char* edit;
  const char* texto;
  const char* coluna;
  const char* codigo;  // "<null>" for none
  const char* colunaDescricao;
  const char* descricao;
  const char* colunaChave;  // "" : none checked
  const char* chave;
  const char* mensagem;  // "" : accepted without a message
  ui::MessageIcon icone = ui::MessageIcon::Warning;
  bool aborta = true;  // the message refuses the exit (else it only puts the focus back)
};

inline std::string valorDe(TF_ParametrosVendaDetalhe& e, const char* coluna) {
  const db::Field& f = e.lista().MainTable.fieldByName(coluna);
  return f.isNull() ? "<null>" : f.asString();
}

// Types, leaves and checks; a refused code is emptied again so that closing the editor
// is not refused too.
inline void verificaDigitado(TF_ParametrosVendaDetalhe& e, const ui::HeadlessInteraction& screen,
                             const CodigoDigitado& d) {
  auto& edit = e.get<ui::Edit>(d.edit);
  ASSERT_TRUE(edit.effectivelyEnabled());
  ASSERT_TRUE(ui::user::typeText(edit, d.texto));
  const bool recusado = *d.mensagem != '\0';
  EXPECT_EQ(ui::user::leave(e), !(recusado && d.aborta));
  EXPECT_EQ(edit.focused(), recusado) << "a refusal puts the focus back";
  EXPECT_EQ(valorDe(e, d.coluna), d.codigo);
  EXPECT_EQ(valorDe(e, d.colunaDescricao), d.descricao);
  if (*d.colunaChave) {
    EXPECT_EQ(valorDe(e, d.colunaChave), d.chave);
  }
  if (recusado) {
    ASSERT_FALSE(screen.messages().empty());
    EXPECT_EQ(screen.messages().front().message.text, d.mensagem);
    EXPECT_EQ(screen.messages().front().message.icon, d.icone);
    ASSERT_TRUE(ui::user::typeText(edit, ""));
  } else {
    EXPECT_TRUE(screen.messages().empty()) << screen.messages().front().message.text;
  }
}

}  // namespace zavro::parametros::testing
