// ZAVRO.SET_NLS_PARAMETERS, ZAVRO.PKG_ZAVRO and ZAVRO.PERMISSAO_EMPRESA: the session's
// language settings, its company and the user's permissions.

#include "platform/suitedb/builtin_routines.h"
#include "platform/suitedb/routines/routine_support.h"

namespace suitedb::detail {
namespace {

// A column of ZAVRO.USUARIO_PERMISSAO for the session user; Null without a row.
RoutineFn userPermission(const std::string& column, const std::string& routine) {
  return [column, routine](RoutineCall& call) -> Value {
    requireArguments(call, 0, routine);
    SessionImpl& s = sessionOf(call);
    RawQuery q(s.handle(), "SELECT " + column + " FROM " + suiteTable("ZAVRO.USUARIO_PERMISSAO") +
                               " WHERE USERNAME = ?1");
    q.bind(1, s.user());
    return q.step() ? q.value(0) : Value();
  };
}

}  // namespace

void registerSessionRoutines(RoutineRegistry& registry) {
  registry.add("ZAVRO.SET_NLS_PARAMETERS", [](RoutineCall& call) -> Value {
    requireArguments(call, 0, "ZAVRO.SET_NLS_PARAMETERS");
    call.session.markNlsApplied();
    return Value();
  });
  registry.add("ZAVRO.PKG_ZAVRO.SET_EMPRESA", [](RoutineCall& call) -> Value {
    requireArguments(call, 1, "ZAVRO.PKG_ZAVRO.SET_EMPRESA");
    call.session.setCurrentCompany(normalisedNumber(call.args[0]));
    return Value();
  });
  registry.add("ZAVRO.PKG_ZAVRO.GET_EMPRESA", [](RoutineCall& call) -> Value {
    requireArguments(call, 0, "ZAVRO.PKG_ZAVRO.GET_EMPRESA");
    return call.session.currentCompany();
  });
  registry.add("ZAVRO.PKG_ZAVRO.GET_NO_INSERT", userPermission("NO_INSERT", "ZAVRO.PKG_ZAVRO.GET_NO_INSERT"));
  registry.add("ZAVRO.PKG_ZAVRO.GET_NO_UPDATE", userPermission("NO_UPDATE", "ZAVRO.PKG_ZAVRO.GET_NO_UPDATE"));
  registry.add("ZAVRO.PKG_ZAVRO.GET_NO_DELETE", userPermission("NO_DELETE", "ZAVRO.PKG_ZAVRO.GET_NO_DELETE"));
  registry.add("ZAVRO.PERMISSAO_EMPRESA", [](RoutineCall& call) -> Value {
    requireArguments(call, 1, "ZAVRO.PERMISSAO_EMPRESA");
    if (call.args[0].isNull()) return Value(0);
    SessionImpl& s = sessionOf(call);
    RawQuery q(s.handle(), "SELECT 1 FROM " + suiteTable("ZAVRO.USUARIO_EMPRESA") +
                               " WHERE USERNAME = ?1 AND CODIGO_EMPRESA = ?2");
    q.bind(1, s.user()).bind(2, normalisedNumber(call.args[0]));
    return Value(q.step() ? 1 : 0);
  });
}

}  // namespace suitedb::detail
