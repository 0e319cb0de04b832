#pragma once
// The sections of the before-post handler, in the order it runs them.

#include "parametros/save/save_context.h"
#include "parametros/save/save_support.h"

namespace zavro::parametros::save {

// Record checks and derived keys (steps 1 to 20).
void secaoA1(SaveContext& context, Registro& r);
// Record checks and derived keys (steps 21 to 40).
void secaoA2(SaveContext& context, Registro& r);
// The due-title reminder job 200001.
void jobLembrete(SaveContext& context, Registro& r);
// One shared job by its kind ("P", "T", "I", "D", "M").
void jobCompartilhado(SaveContext& context, Registro& r, char tipo);
// The Safe Trace integration (steps 41 to 43).
void secaoSafeTrace(SaveContext& context, Registro& r);
// The greatest-exposure job of this company.
void jobMaiorExposicao(SaveContext& context, Registro& r);
// Drops and re-creates this company's greatest-exposure job under its number.
void AtualizaJobMaiorExposicao(SaveContext& context);
void AtualizaJobMaiorExposicao(Registro& r);
// The closing checks (steps 44 to 58), behind the billing-method gate.
void secaoFinal(SaveContext& context, Registro& r);

}  // namespace zavro::parametros::save
