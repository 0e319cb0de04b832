#pragma once
// The list form and its editor over the demo group, with the journal read back by an
// administrator: one text per journal row, "company|table|column|operation|old|new|user".

#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace zavro::parametros::testing {

class DiarioFixture : public EditorFixture {
 protected:
  // The journal rows (oldest first) matching `where` (SQL over the journal's columns).
  std::vector<std::string> diario(const std::string& where = "1 = 1") {
    auto s = database->adminSession();
    auto st = s->prepare(
        "SELECT CODIGO_EMPRESA, NOME_TABELA, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO, USUARIO "
        "FROM ZAVRO_VEN.PARAMETROS_HISTORICO WHERE " +
        where + " ORDER BY ID_PARAMETROS_HISTORICO");
    std::vector<std::string> linhas;
    while (st->step()) {
      std::string linha;
      for (int i = 0; i < 7; ++i)
        linha += (i ? "|" : "") + (st->value(i).isNull() ? "" : st->value(i).asText());
      linhas.push_back(linha);
    }
    return linhas;
  }
  // Sets record columns in the editor (as its controls would) and clicks "&Grava".
  void altera(int empresa, const std::vector<std::pair<const char*, db::Variant>>& valores) {
    alter(empresa, [&](TF_ParametrosVendaDetalhe& e) {
      for (const auto& [coluna, valor] : valores) lista->MainTable.fieldByName(coluna).setValue(valor);
      grava(e);
      if (e.visible()) {  // refused: leave without saving
        screen.queueAnswer(ui::MessageAnswer::No);
        sai(e);
      }
    });
  }
};

}  // namespace zavro::parametros::testing
