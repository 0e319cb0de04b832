#pragma once
// TF_ParametrosVendaDetalheAgente (object name F_ParametrosVendaDetalheAgente),
// "Detalhes Permissões Agentes": edits one row of the editor's Q_Permissao_Agente,
// the agent types whose orders the company accepts. One bound check box per agent
// type; the record operations of the detail form put the query into insert or edit
// state and save the row.

#include <string_view>

#include "forms/detail_grid.h"
#include "platform/db/data_source.h"
#include "platform/ui/check_box.h"

namespace zavro::parametros {

// One agent type: its flag column and the caption of its check box.
struct TipoAgente {
  const char* column;
  const char* caption;
};

// The eight agent types, in the order the dialog shows them.
inline constexpr TipoAgente kTiposAgente[] = {
    {"GERENTE", "Gerente"},   {"SUPERVISOR", "Supervisor"},
    {"VENDEDOR", "Vendedor"}, {"REPRESENTANTE", "Representante"},
    {"REVENDA", "Revenda"},   {"SUPLENTE", "Suplente"},
    {"PROMOTOR", "Promotor"}, {"DEMONSTRADOR", "Demonstrador"},
};

class TF_ParametrosVendaDetalheAgente : public forms::TCF_DetailGridXE {
 public:
  // `permissoes` is the editor's data source over Q_Permissao_Agente.
  explicit TF_ParametrosVendaDetalheAgente(db::DataSource& permissoes);

  // The check box of a flag column ("GERENTE", ...).
  ui::CheckBox& caixa(std::string_view column) const;

 protected:
  void FormShow() override;
};

}  // namespace zavro::parametros
