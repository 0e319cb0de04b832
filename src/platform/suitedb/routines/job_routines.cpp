// The suite's job procedures: ZAVRO.PKG_NOTIFICACAO.CRIAR/DROP_JOB_NOTIFICACAO and
// ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR/DROP_JOB_MAIOR_EXPOSICAO.

#include "platform/suitedb/builtin_routines.h"
#include "platform/suitedb/job_queue.h"
#include "platform/suitedb/routines/routine_support.h"

namespace suitedb::detail {

void registerJobRoutines(RoutineRegistry& registry) {
  struct JobPackage {
    const char* create;
    const char* drop;
  };
  static constexpr JobPackage kPackages[] = {
      {"ZAVRO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO", "ZAVRO.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO"},
      {"ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO",
       "ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO"},
  };
  for (const JobPackage& p : kPackages) {
    const std::string create = p.create;
    const std::string drop = p.drop;
    // (job, next date, interval, what)
    registry.add(create, [create](RoutineCall& call) -> Value {
      requireArguments(call, 4, create);
      submitJob(sessionOf(call), call.args[0], call.args[1], call.args[2], call.args[3]);
      return Value();
    });
    registry.add(drop, [drop](RoutineCall& call) -> Value {
      requireArguments(call, 1, drop);
      removeJob(sessionOf(call), call.args[0]);
      return Value();
    });
  }
}

}  // namespace suitedb::detail
