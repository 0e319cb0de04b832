#pragma once
// TF_ProntidaoParametros, "Verificação dos Parâmetros": the readiness report of the
// group, one line per finding (company, rule, tab, field, message). "&Abrir" (or a
// double click) closes it with the line chosen, for the list form to open the editor
// on that company with the focus on the field.

#include <optional>

#include "forms/global_form.h"
#include "parametros/administracao/grade_texto.h"
#include "parametros/administracao/prontidao.h"
#include "platform/ui/labels.h"

namespace zavro::parametros::administracao {

class TF_ProntidaoParametros : public forms::TCF_Single_FormXE {
 public:
  explicit TF_ProntidaoParametros(RelatorioProntidao relatorio);
  ~TF_ProntidaoParametros() override;

  ui::SpeedButton& B_Abrir;
  ui::Label& lblResumo;
  GradeTexto grdPendencias;

  // The finding chosen with "Abrir", when one was.
  std::optional<Pendencia> escolhida;

  void B_AbrirClick();

 private:
  RelatorioProntidao relatorio_;
};

}  // namespace zavro::parametros::administracao
