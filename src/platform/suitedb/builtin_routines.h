#pragma once
// The suite's stored routines, implemented natively and registered by qualified name.

#include "platform/suitedb/routine_registry.h"

namespace suitedb::detail {

void registerBuiltinRoutines(RoutineRegistry& registry);

void registerSessionRoutines(RoutineRegistry& registry);  // NLS, PKG_ZAVRO, PERMISSAO_EMPRESA
void registerFormatRoutines(RoutineRegistry& registry);   // hours, digits, CPF/CNPJ, accounts
void registerJobRoutines(RoutineRegistry& registry);      // job create/drop procedures
void registerStandInRoutines(RoutineRegistry& registry);  // other modules' routines: logged runs
void registerTableFunctions(RoutineRegistry& registry);   // PPL_VARIAVEIS_DADOS_INFCPL

}  // namespace suitedb::detail
