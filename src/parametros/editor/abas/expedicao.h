#pragma once
// The expedition tab, TabSheetExp "Expedição": one vertical grid (cxDBVerticalGrid1)
// over the parameters record, its dependency rules, the display texts of the tendal
// exceptions and of the two workstation rows, the dialogs those rows open, and the
// strip with the expand and collapse buttons.

#include <functional>
#include <string>

#include "parametros/dialogs/f_detalhe_expedicao.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"

namespace zavro::parametros {

class AbaExpedicao : public Aba {
 public:
  explicit AbaExpedicao(TF_ParametrosVendaDetalhe& editor);

  // The dialogs the button rows open: the tendal exceptions of the company, and its
  // workstations (caixaria 1 for boxed goods, 0 for bone-in meat).
  std::function<void()> abreExcecoes;
  std::function<void(int caixaria)> abreEstacoes;

  void cxDBVerticalGrid1DBEditorRow9EditPropertiesButtonClick();
  void VG_ESTACOES_TRABALHO_CAIXARIAEditPropertiesButtonClick();
  void VG_ESTACOES_TRABALHO_CARNE_OSSOEditPropertiesButtonClick();
  void b_ExpandirClick();
  void b_RetrairClick();
  // At show time the traceability-label row is shown only for the scale expedition.
  void MostraEtiquetaRastreabilidade();
  void FocaLayoutEtiquetaCliente();

  // The company's workstations allowed for boxed goods (caixaria 1) or bone-in meat,
  // by name, joined with ";".
  std::string estacoesTrabalho(int caixaria) const;

  ui::VerticalGrid& cxDBVerticalGrid1;

 private:
  void abreEstacoesTrabalho(int caixaria);
  PesquisaExpedicao pesquisa() const;
  TF_ParametrosVendaDetalhe& editor_;
};

}  // namespace zavro::parametros
