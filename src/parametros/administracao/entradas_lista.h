#pragma once
// The list form's entries of the change journal and of the jobs health: a toolbar
// button before "&Sair" and an item of the list's menu each.

namespace zavro::parametros {

class TF_ParametrosVenda;

namespace administracao {

// "&Histórico" / "Histórico de Alterações" (Ctrl+H): the journal by company and period.
void adicionaDiario(TF_ParametrosVenda& lista);
// "&Jobs" / "Saúde dos Jobs" (Ctrl+J): the jobs of every company against the job queue.
void adicionaSaudeJobs(TF_ParametrosVenda& lista);

}  // namespace administracao
}  // namespace zavro::parametros
