// Status checks of codes the user types: order category, entity, expedition layout.

#include "platform/ui/interaction.h"
#include "session/helpers.h"
#include "session/transient_query.h"

namespace zavro::session {

// Key 0 is accepted without a query, so it never shows a message.
bool CategoriaPedidoAtiva(double categoria) {
  if (categoria == 0) return true;
  TransientQuery q{" Select Ativa ", "   from zavro_ven.categoria_pedido ",
                   "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"};
  // The key is bound as a float, matching the double the callers pass.
  q.paramByName("sequencial_categoria_pedido").setAsFloat(categoria);
  q.open();
  // The two refusals differ only in text and icon: an unknown key warns, a key whose Ativa is 0
  // shows an error; both return false.
  if (q.isEmpty()) {
    ui::messageBox("Categoria não cadastrada!", ui::MessageIcon::Warning, ui::MessageButtons::Ok, "Atenção");
    return false;
  }
  if (q.fieldByName("Ativa").asInteger() == 0) {
    ui::messageBox("Atenção! Esta categoria está desativada!", ui::MessageIcon::Error, ui::MessageButtons::Ok,
                   "Atenção");
    return false;
  }
  return true;
}

int32_t EntidadeAtiva(double entidade) {
  TransientQuery q{" select ativa ", "   from zavro_ven.entidade ", "  where id_entidade = :id_entidade "};
  q.paramByName("id_entidade").setAsFloat(entidade);
  q.open();
  // An unknown entity and a deactivated one both give 0, so callers cannot tell them apart.
  return q.isEmpty() ? 0 : static_cast<int32_t>(q.fieldByName("ativa").asInteger());
}

double LayoutExpedicaoAtivo(double layout) {
  TransientQuery q{"SELECT ativo FROM zavro_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"};
  q.paramByName("id_layout_exp").setAsFloat(layout);
  q.open();
  // As with entities, a missing layout reads as 0.0.
  return q.isEmpty() ? 0.0 : q.fieldByName("ativo").asFloat();
}

}  // namespace zavro::session
