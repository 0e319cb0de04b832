#pragma once
// The sales returns tab, TabSheet24 "Devolução Nota de Saída": the write-off of a
// returned amount, the codes that cancel a granted abatement, and the bank account and
// write-off types of the compensation between returns and titles.

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"
#include "parametros/editor/kit/kit.h"

namespace zavro::parametros {

class AbaDevolucao : public Aba {
 public:
  explicit AbaDevolucao(TF_ParametrosVendaDetalhe& editor);

  // The write-off type shows only while "Utiliza Abatimento de Título" is checked.
  void DBCheckBox16Click();
  // A cancellation code stored when the editor was shown (or "Novo" pressed) is locked.
  void HabilitaCodigosCancelamento();
  void DBEDT_ContaExit();
  // The account's sequence for a number of the company's own accounts, or 0.
  double retornaContaCorrente(double empresa, double conta);

 private:
  TF_ParametrosVendaDetalhe& editor_;
};

}  // namespace zavro::parametros
