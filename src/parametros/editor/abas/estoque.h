#pragma once
// The stock tab, tabEstoqueCentralizado "Estoque": the commercial stock quota
// (segmentation, validation, quantities counted against it) and whether order
// items may take stock below zero.
//
// The warehouse rows "Coluna 1" to "Coluna 10" (ALMOXARIFADO_LABEL_n and
// ALMOXARIFADO_PRODUTO_n) are not offered on this page: their columns travel with
// the record and are written back as they were read.

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"

namespace zavro::parametros {

class AbaEstoque : public Aba {
 public:
  explicit AbaEstoque(TF_ParametrosVendaDetalhe& editor);

  // The user's click on "Utiliza Estoque Reservado": leaving it unchecked also
  // unchecks the negative-balance box (0 in SALDO_ESTOQUE_PEDIDO).
  void ckbUtilizaEstoqueReservadoClick();

 private:
  TF_ParametrosVendaDetalhe& editor_;
};

}  // namespace zavro::parametros
