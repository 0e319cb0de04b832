#pragma once
// The freight tab, TabSheet6 "Frete": how freight bills received from carriers and
// issued by the company become titles and invoices, the electronic bill of lading
// settings, the freight operation natures and the closing of sales freight. Almost
// all of it is bound to the record; what the tab adds are its code fields and the
// enable rules of the CT-e group, the delivery fee and the planned freight check.

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"
#include "parametros/editor/kit/kit.h"

namespace zavro::parametros {

class AbaFrete : public Aba {
 public:
  explicit AbaFrete(TF_ParametrosVendaDetalhe& editor);

  void DBCheckBox57Click();
  // The delivery-fee expense follows "Calcular Taxa Entrega por Setor"; switched off
  // while the record is edited it is emptied.
  void HabilitaTaxaEntregaSetor();
  // The entry category, complement expense and approval follow the planned freight check.
  void HabilitaValidacaoFretePrevisto();
  // "Empenho" or "Conta Contábil", by the suite's unified chart of accounts.
  void RotulosEmpenho();

 private:
  TF_ParametrosVendaDetalhe& editor_;
};

}  // namespace zavro::parametros
