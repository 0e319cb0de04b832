#pragma once
// TF_ParametrosVendaDetalheCertificadoInspecao (object name
// F_ParametrosVendaDetalheCertificadoInspecao), "Detalhes Observação Certificado
// Inspeção Sanitária": edits one observation row of the editor's
// Q_Certificado_Inspecao (the texts printed on the sanitary certificate). Its
// controls are bound to the editor's DS_Certificado_Inspecao; the record
// operations of the detail form put the query into insert or edit state and save
// the row. Enter inside the two memos inserts a line break.

#include "forms/detail_grid.h"
#include "platform/db/data_source.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

namespace zavro::parametros {

class TF_ParametrosVendaDetalheCertificadoInspecao : public forms::TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalheCertificadoInspecao(db::DataSource& certificados);

  ui::Label& Label1;   // "Código"
  ui::Label& DBText1;  // ID_PARAMETROS_OBS_CERTIFICADO, read-only
  ui::Label& Label2;   // "Observação Geral"
  ui::Memo& DBMemo1;   // OBSERVACAO_GERAL
  ui::Label& Label3;   // "Observação Corpo"
  ui::Memo& DBMemo2;   // OBSERVACAO_CORPO

 protected:
  // The general observation is the first field.
  void FormShow() override;
};

}  // namespace zavro::parametros
