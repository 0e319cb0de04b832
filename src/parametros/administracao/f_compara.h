#pragma once
// TF_ComparaParametros, "Comparar Parâmetros entre Empresas": the companies typed
// ("1, 2, 4") compared column by column, only the differing columns listed with tab
// and caption. "Copiar &Campo" copies the chosen line's column, "Copiar &Aba" every
// differing column of its tab, from the company in "Copiar da Empresa" to the other
// companies compared: the preview is asked first, and the report of each target
// (saved, or refused with the rule's message) is shown after.

#include <memory>
#include <string>
#include <vector>

#include "forms/global_form.h"
#include "parametros/administracao/catalogo_colunas.h"
#include "parametros/administracao/comparacao.h"
#include "parametros/administracao/grade_texto.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

namespace zavro::parametros {

class TF_ParametrosVenda;

namespace administracao {

class TF_ComparaParametros : public forms::TCF_Single_FormXE {
 public:
  TF_ComparaParametros(TF_ParametrosVenda& lista, CatalogoColunas catalogo);
  ~TF_ComparaParametros() override;

  ui::SpeedButton& B_Comparar;
  ui::SpeedButton& B_CopiarCampo;
  ui::SpeedButton& B_CopiarAba;
  ui::Panel& pnlEmpresas;
  ui::Label& lblEmpresas;
  ui::Edit& edtEmpresas;
  ui::Label& lblOrigem;
  ui::Edit& edtOrigem;
  ui::Label& lblResumo;

  void B_CompararClick();
  void B_CopiarCampoClick();
  void B_CopiarAbaClick();
  GradeTexto* grdDiferencas() const { return grade_.get(); }

 private:
  void copia(const std::vector<std::string>& colunas);
  const Diferenca* linhaEscolhida() const;

  TF_ParametrosVenda& lista_;
  CatalogoColunas catalogo_;
  Comparacao comparacao_;
  std::unique_ptr<GradeTexto> grade_;
};

}  // namespace administracao
}  // namespace zavro::parametros
