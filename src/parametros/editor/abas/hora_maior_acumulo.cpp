#include "parametros/editor/abas/hora_maior_acumulo.h"

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "platform/db/abort.h"
#include "platform/ui/edits.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros {

namespace {

std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  editor.passos.registra(Passo::ValidaHoraMaiorAcumulo, [&editor] { ValidaHoraMaiorAcumulo(editor); });
  return std::make_unique<Aba>();
}

}  // namespace

extern const RegistroAba aba_hora_maior_acumulo;
const RegistroAba aba_hora_maior_acumulo{.ordem = 90, .cria = &cria};

void ValidaHoraMaiorAcumulo(TF_ParametrosVendaDetalhe& editor) {
  const ui::Edit* hora = editor.find<ui::Edit>("edtHrExec");
  if (!hora || !hora->enabled() || !hora->text().empty()) return;
  ui::messageBox(kInformeUmaHora, ui::MessageIcon::None, ui::MessageButtons::Ok);
  throw db::Abort();
}

}  // namespace zavro::parametros
