// Routines of the suite's other modules (recomputations, rule copies, job bodies).
// Their real work lies outside this product; here each run is recorded, with its
// arguments, user and company, in SUITEDB_ROUTINE_LOG, where tests and the command
// line can see it.

#include "platform/suitedb/builtin_routines.h"
#include "platform/suitedb/routines/routine_support.h"

namespace suitedb::detail {
namespace {

struct StandIn {
  const char* name;
  size_t arguments;
};

constexpr StandIn kStandIns[] = {
    {"ZAVRO_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO", 4},
    {"ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE", 3},
    {"ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO", 2},
    {"ZAVRO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA", 0},
    {"ZAVRO_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES", 0},
    {"ZAVRO_FIN.PKG_HISTORICO_PONTUAL_CLIENTE.GERAR_PONTUALIDADE_CLIENTE", 0},
    {"ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INATIVIDADE", 0},
    {"ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA", 0},
};

void recordRun(RoutineCall& call, const std::string& name) {
  SessionImpl& s = sessionOf(call);
  std::string arguments;
  for (size_t i = 0; i < call.args.size(); ++i) {
    if (i) arguments += ", ";
    arguments += call.args[i].isNull() ? "NULL" : call.args[i].asText();
  }
  SessionImpl::WriteScope scope(s);
  RawQuery(s.handle(),
           "INSERT INTO SUITEDB_ROUTINE_LOG (ROUTINE, ARGUMENTS, USERNAME, COMPANY, RUN_DATE) VALUES (?1, "
           "?2, ?3, ?4, ?5)")
      .bind(1, name)
      .bind(2, arguments)
      .bind(3, s.user())
      .bind(4, s.currentCompany())
      .bind(5, s.db().sysdate())
      .run();
  scope.succeed();
}

}  // namespace

void registerStandInRoutines(RoutineRegistry& registry) {
  for (const StandIn& r : kStandIns) {
    const std::string name = r.name;
    const size_t arguments = r.arguments;
    registry.add(name, [name, arguments](RoutineCall& call) -> Value {
      requireArguments(call, arguments, name);
      recordRun(call, name);
      return Value();
    });
  }
}

}  // namespace suitedb::detail
