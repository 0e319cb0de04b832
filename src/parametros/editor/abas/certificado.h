#pragma once
// The sanitary certificate tab, TabSheet10 "Certificado Inspeção Sanitária": the
// company's certificate observations (rows of their own, edited one at a time in the
// editor's certificate dialog and stored at once) and the certificate's print settings.

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grids.h"
#include "platform/ui/menus.h"

namespace zavro::parametros {

class AbaCertificado : public Aba {
 public:
  explicit AbaCertificado(TF_ParametrosVendaDetalhe& editor);

  void b_AdicionaObsClick();
  void b_ModificaObsClick();
  void b_ExcluiObsClick();

  ui::DbGrid& DBGrid3;
  ui::SpeedButton& b_AdicionaObs;
  ui::SpeedButton& b_ModificaObs;
  ui::SpeedButton& b_ExcluiObs;
  ui::PopupMenu& PopupMenu4;

 private:
  // The grid shows the observations once the editor's certificate query exists.
  void ligaGrade();
  // Adding and deleting write at once: not for a user who may only look.
  void habilitaBotoes();

  TF_ParametrosVendaDetalhe& editor_;
};

}  // namespace zavro::parametros
