/*
 * Runs the headless tasks on a sales parameters list form made for the call. Its main table is
 * opened, the session's company is read, and the task number chooses the check, the export or the
 * import. Each branch prints its report on standard output and signals failure through the return
 * value and the failure text.
 */
#include "frame/host_task.h"

#include <iostream>

#include "frame/host_interface.h"
#include "parametros/administracao/exportacao.h"
#include "parametros/administracao/prontidao.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/form.h"
#include "session/helpers.h"

namespace zavro::frame {

namespace {

bool check(parametros::TF_ParametrosVenda& list, std::string& failure) {
  const parametros::administracao::RelatorioProntidao report =
      parametros::administracao::verificaProntidao(list);
  std::cout << parametros::administracao::textoRelatorio(report) << std::flush;
  if (report.aprovado()) return true;
  // For example, 2 rejected companies out of 5 gives "the readiness check failed for 2 of 5
  // companies".
  failure = "the readiness check failed for " + std::to_string(report.empresasReprovadas().size()) + " of " +
            std::to_string(report.empresas.size()) + " companies";
  return false;
}

}  // namespace

bool runHostTask(int task, const std::string& file, std::string& failure) {
  auto list = ui::makeForm<parametros::TF_ParametrosVenda>();
  list->MainTable.open();
  // The company value is truncated to int, so 12.9 gives 12.
  const int company = static_cast<int>(session::RetornaEmpresa().asFloat());
  switch (task) {
    case ZAVRO_TASK_CHECK:
      return check(*list, failure);
    case ZAVRO_TASK_EXPORT:
      // An empty returned text means success; otherwise the text is the reason for the failure.
      failure = parametros::administracao::exportaParametros(*list, company, file);
      if (failure.empty()) std::cout << "zavro-host: company " << company << " exported to " << file << "\n";
      return failure.empty();
    case ZAVRO_TASK_IMPORT:
      failure = parametros::administracao::importaParametros(*list, company, file);
      if (failure.empty())
        std::cout << "zavro-host: " << file << " imported into company " << company << "\n";
      return failure.empty();
    default:
      // Any other task number fails without touching the parameters, and only the list form has
      // been opened.
      failure = "unknown task " + std::to_string(task);
      return false;
  }
}

}  // namespace zavro::frame
