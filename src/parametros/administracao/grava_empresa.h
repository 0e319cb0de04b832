#pragma once
// Changes written into one company's parameters record through the save, as the
// editor's "Grava" writes them: every rule and the jobs run, and the record is
// written in a transaction of its own, committed whole or rolled back whole. No box
// is shown: a question of the save is answered "Não" (the save does not go on on
// the user's behalf) and the refusal comes back as the user would read it.

#include <functional>
#include <string>

#include "platform/db/dataset.h"

namespace zavro::parametros {

class TF_ParametrosVenda;

namespace administracao {

// "" when saved, else the refusal. The list form's MainTable is read again (the
// changes apply to the record as stored now) and its current row moves to the company.
std::string gravaEmpresa(TF_ParametrosVenda& lista, int empresa,
                         const std::function<void(db::Dataset& registro)>& altera);

}  // namespace administracao
}  // namespace zavro::parametros
