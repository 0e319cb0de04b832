#include "platform/suitedb/schema/demo.h"

#include <cmath>
#include <cstdio>

#include "platform/suitedb/schema/embedded_scripts.h"
#include "platform/suitedb/schema/script.h"

namespace suitedb::schema {
namespace {

constexpr std::string_view kNotificationJob = "ZAVRO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO";
constexpr std::string_view kExposureJob = "ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO";

// Job bodies exactly as the parameters screen writes them.
std::string companyBody(int company, std::string_view call) {
  return " begin      zavro.pkg_zavro.Set_Empresa(" + std::to_string(company) + " ) ;  " + std::string(call) +
         "    COMMIT;       " + " end;             ";
}

std::string exposureBody(int company) {
  return " begin         zavro.set_nls_parameters;     zavro.pkg_zavro.Set_Empresa(" +
         std::to_string(company) + " ) ;  " +
         "    zavro_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1); " + "    COMMIT; " +
         " end;      ";
}

}  // namespace

const std::vector<std::string_view>& demoUserNames() {
  static const std::vector<std::string_view> names = {"GERENTE", "AUDITOR", "VENDEDOR"};
  return names;
}

const std::vector<DemoJob>& demoJobs() {
  static const std::vector<DemoJob> jobs = {
      {200001, kNotificationJob, 0.25,
       " begin      ZAVRO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;            "
       " "},
      {101, kNotificationJob, 0.25,
       " begin      ZAVRO_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;             "},
      {102, kNotificationJob, 0.2708333333333333,
       companyBody(2, "    zavro_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; ")},
      {103, kNotificationJob, 0.0833333333333333,
       companyBody(
           2, "    ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, SYSDATE-1, SYSDATE-1); ")},
      {104, kNotificationJob, 0.125, companyBody(4, "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA;")},
      {105, kExposureJob, 0.1666666666666667, exposureBody(4)},
  };
  return jobs;
}

std::string dailyInterval(double hour) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", hour);
  return std::string("trunc(SYSDATE) + 1 +  ") + text;
}

void loadDemoRows(Database& db, const DemoPasswords& passwords) {
  for (std::string_view user : demoUserNames()) db.createUser(std::string(user), passwords.users);
  db.setRolePassword("ZAVRO_USER", passwords.role);

  auto owner = db.adminSession();
  inOneTransaction(*owner, [&] {
    for (const EmbeddedScript& script : demoScripts()) runScript(*owner, script.name, script.text);
  });
}

void loadDemoData(Database& db, const DemoPasswords& passwords) {
  loadDemoRows(db, passwords);

  // The jobs are submitted as the screen submits them: by the manager, whose rights
  // they run with.
  auto manager = db.connect(std::string(demoUserNames().front()), passwords.users);
  manager->prepare("SET ROLE ZAVRO_USER IDENTIFIED BY " + passwords.role)->step();
  inOneTransaction(*manager, [&] {
    const double tomorrow = std::floor(db.sysdate().days) + 1;
    for (const DemoJob& job : demoJobs()) {
      auto st = manager->prepare("BEGIN " + std::string(job.createProcedure) +
                                 "(:job, :p_nextDate, :p_interval, :p_what); END;");
      st->bind("job", Value(job.job));
      st->bind("p_nextDate", Value(DateTime{tomorrow + job.hour}));
      st->bind("p_interval", Value(dailyInterval(job.hour)));
      st->bind("p_what", Value(job.what));
      st->step();
    }
  });
}

}  // namespace suitedb::schema
