#pragma once
// TF_ArquivoParametros: asks the file of an export ("Exportar Parâmetros") or of an
// import ("Importar Parâmetros") of the list's current company. "&OK" closes it with
// the file typed; an empty name is refused.

#include <string>

#include "forms/global_form.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

namespace zavro::parametros::administracao {

class TF_ArquivoParametros : public forms::TCF_Single_FormXE {
 public:
  TF_ArquivoParametros(const std::string& titulo, const std::string& arquivoProposto);
  ~TF_ArquivoParametros() override;

  ui::SpeedButton& B_OK;
  ui::Label& lblArquivo;
  ui::Edit& edtArquivo;

  void B_OKClick();
};

}  // namespace zavro::parametros::administracao
