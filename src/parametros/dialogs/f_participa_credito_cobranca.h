#pragma once
// TF_ParametrosVendaDetalheParticipaCreditoCobranca, "Participa Crédito e Cobrança":
// the companies that are no branch of another, and whether each takes part in
// credit and collection. Checking or unchecking "Incluir" writes the company at
// once (apart from the parameters record); the grid itself never writes.

#include "forms/global_form.h"
#include "platform/db/connection.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/grids.h"

namespace zavro::parametros {

class TF_ParametrosVendaDetalheParticipaCreditoCobranca : public forms::TCF_Single_FormXE {
 public:
  explicit TF_ParametrosVendaDetalheParticipaCreditoCobranca(db::Connection& connection);

  db::Query Q_EmpresaFilial;
  db::DataSource DS_EmpresaFilial;
  ui::DataGrid& cxGrid1;
  ui::GridColumn& cxGrid1Incluir;

  // Set for a user without update rights: the check boxes are read-only.
  bool somenteLeitura = false;

  // Reads the companies and shows the dialog modally.
  void Abre();
  // Toggles the stored participation of the current row's company.
  void cxGrid1IncluirPropertiesEditValueChanged();
};

}  // namespace zavro::parametros
