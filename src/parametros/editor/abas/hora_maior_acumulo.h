#pragma once
// The hour of the greatest-accumulation job must be filled before the editor
// saves: the piece fills the frame's step ValidaHoraMaiorAcumulo, which "&Grava"
// runs before it saves.

namespace zavro::parametros {

class TF_ParametrosVendaDetalhe;

inline constexpr const char* kInformeUmaHora = "informe uma hora";

// Shows "informe uma hora" and aborts when the editor's hour edit `edtHrExec` is
// enabled and empty. The edit is enabled only while the greatest-accumulation
// processing is switched on; switched off, its hour is not used, and the masked
// edit of an hour never typed reads as empty, so it must not block the save.
// Nothing happens while the editor has no such edit.
void ValidaHoraMaiorAcumulo(TF_ParametrosVendaDetalhe& editor);

}  // namespace zavro::parametros
