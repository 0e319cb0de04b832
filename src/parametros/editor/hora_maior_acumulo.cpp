#include "parametros/editor/hora_maior_acumulo.h"

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "platform/db/abort.h"
#include "platform/ui/edits.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros {

void registraValidaHoraMaiorAcumulo(TF_ParametrosVendaDetalhe& editor) {
  editor.rotinas["ValidaHoraMaiorAcumulo"] = [&editor] { ValidaHoraMaiorAcumulo(editor); };
}

void ValidaHoraMaiorAcumulo(TF_ParametrosVendaDetalhe& editor) {
  const ui::Edit* hora = editor.find<ui::Edit>("edtHrExec");
  if (!hora || !hora->enabled() || !hora->text().empty()) return;
  ui::messageBox(kInformeUmaHora, ui::MessageIcon::None, ui::MessageButtons::Ok);
  throw db::Abort();
}

}  // namespace zavro::parametros
