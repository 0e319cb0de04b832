#pragma once
// The integration tab, tabRoteirizacao "Integração": the route-planning page
// (TabSheet1), the trip-monitoring page with one page per monitoring layout
// (TabSheet4, pgcLayoutIntegracao) and the JCOM page. The editor only stores these
// settings; other parts of the suite talk to the outside systems.

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"

namespace zavro::parametros {

class AbaIntegracao : public Aba {
 public:
  explicit AbaIntegracao(TF_ParametrosVendaDetalhe& editor);

  // Which route-planning panels and monitoring pages the company sees, from the
  // monitoring layout of the record and the routing layout of the combo. Pages of a
  // layout it does not know, and the import path for any monitoring layout but
  // "R", keep the state the last run left them in.
  void cbxLayoutIntegracaoCloseUp();
  // A new record starts with the first routing layout.
  void LayoutRoteirizacaoPadrao();

 private:
  TF_ParametrosVendaDetalhe& editor_;
};

}  // namespace zavro::parametros
