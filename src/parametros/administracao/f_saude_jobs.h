#pragma once
// TF_SaudeJobs (object F_SaudeJobs), "Saúde dos Jobs": for each company the user may see,
// the jobs its parameters imply against the job queue, with the drift of each.
// "&Repara" re-creates the jobs of the selected line's company (after a question, and
// only for a user with update rights); "&Atualiza" reads again.

#include "forms/global_form.h"
#include "parametros/administracao/grade_resultado.h"
#include "parametros/administracao/saude_jobs.h"
#include "platform/ui/buttons.h"

namespace zavro::parametros {

class TF_ParametrosVenda;

namespace administracao {

inline constexpr const char* kSemPermissaoReparar = "Atenção! Usuário sem permissão para alterar registros.";

class TF_SaudeJobs : public forms::TCF_Single_FormXE {
 public:
  TF_SaudeJobs();
  ~TF_SaudeJobs() override;

  ui::SpeedButton& B_Atualiza;
  ui::SpeedButton& B_Repara;
  GradeResultado jobs;  // the grid cxGridJobs

  void B_AtualizaClick();
  void B_ReparaClick();
  // Selects the first line of the company (true when it has one).
  bool selecionaEmpresa(int64_t empresa);
};

// The screen from the list form's entry.
void abreSaudeJobs(TF_ParametrosVenda& lista);

}  // namespace administracao
}  // namespace zavro::parametros
