#pragma once
// The sections of the before-post handler, in the order it runs them.

#include "parametros/save/save_context.h"

namespace zavro::parametros::save {

// Record checks and derived keys (steps 1 to 20).
void secaoA1(SaveContext& context);
// Record checks and derived keys (steps 21 to 40).
void secaoA2(SaveContext& context);
// The due-title reminder job 200001.
void jobLembrete(SaveContext& context);
// One shared job by its kind ("P", "T", "I", "D", "M").
void jobCompartilhado(SaveContext& context, char tipo);
// The Safe Trace integration (steps 41 to 43).
void secaoSafeTrace(SaveContext& context);
// The greatest-exposure job of this company.
void jobMaiorExposicao(SaveContext& context);
// Drops and re-creates this company's greatest-exposure job under its number.
void AtualizaJobMaiorExposicao(SaveContext& context);
// The closing checks (steps 44 to 58), behind the billing-method gate.
void secaoFinal(SaveContext& context);

}  // namespace zavro::parametros::save
