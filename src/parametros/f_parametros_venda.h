#pragma once
// TF_ParametrosVenda: the sales parameters list form, "Parâmetros Módulo de Vendas".
// Ex_F_ParametrosVenda creates it with ui::makeForm<TF_ParametrosVenda>() and shows
// it; the list of parameter records, its toolbar and the editor are built on the
// list form base.

#include "platform/ui/form.h"

namespace zavro::parametros {

class TF_ParametrosVenda : public ui::Form {
 public:
  TF_ParametrosVenda();
};

// The open list form (the latest one when several are open); the editor reaches
// the parameters record through it. Null while no list form exists.
extern TF_ParametrosVenda* F_ParametrosVenda;

}  // namespace zavro::parametros
