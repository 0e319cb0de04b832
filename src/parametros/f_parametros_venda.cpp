#include "parametros/f_parametros_venda.h"

namespace zavro::parametros {

TF_ParametrosVenda* F_ParametrosVenda = nullptr;

TF_ParametrosVenda::TF_ParametrosVenda() : ui::Form("TF_ParametrosVenda", "F_ParametrosVenda") {
  setCaption("Parâmetros Módulo de Vendas");
}

}  // namespace zavro::parametros
