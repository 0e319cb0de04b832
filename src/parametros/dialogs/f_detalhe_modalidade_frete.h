#pragma once
// TF_ParametrosVendaDetalheModalidadeFrete (object name
// F_ParametrosVendaDetalheModalidadeFrete), "Detalhes Modalidade Frete": one NF-e
// freight modality of the suite-wide list. Its controls are bound to the editor's
// DS_ModalidadeFrete; the checks and the immediate write are the query's own.

#include "forms/detail_grid.h"
#include "platform/db/data_source.h"
#include "platform/ui/choices.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

namespace zavro::parametros {

class TF_ParametrosVendaDetalheModalidadeFrete : public forms::TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalheModalidadeFrete(db::DataSource& modalidades);

  ui::Label& lblCodigo;
  ui::Edit& edtCodigo;  // CODIGO_MODALIDADE_FRETE
  ui::Label& lblDescricao;
  ui::Edit& edtDescricao;             // DESCRICAO
  ui::RadioGroup& rdgTipoTransporte;  // TIPO_TRANSPORTE: P, T, X

 protected:
  void FormShow() override;
};

}  // namespace zavro::parametros
