#pragma once
// The electronic invoice page of the invoicing tab ("Nota Fiscal Eletrônica"): the
// NF-e settings, the contingency authorisations and the XML download authorisations.

#include <string>

#include "parametros/editor/f_parametros_venda_detalhe.h"

namespace zavro::parametros {

// The refusal of a contingency authorisation about to be posted ("" when it may be posted).
std::string RecusaContingencia(const db::Variant& autorizacao, const db::Variant& inicio,
                               const db::Variant& numeroInicial, const db::Variant& numeroFinal);

class AbaNfe : public Aba {
 public:
  explicit AbaNfe(TF_ParametrosVendaDetalhe& editor);

  void DBCheckBox47Click();
  void VerificaTipoNF();
  void cxDBRadioGroup4Click();
  void HabilitaAmbienteEmissor();
  void AdicionaContingencia();
  void ExcluiContingencia();
  void AdicionaAutorizacaoXml();
  void ExcluiAutorizacaoXml();

 private:
  TF_ParametrosVendaDetalhe& editor_;
};

}  // namespace zavro::parametros
