// The four functions through which the suite's host drives the library.

#include "frame/exports.h"

#include <functional>
#include <sstream>

#include "forms/barra_status.h"
#include "frame/export_guard.h"
#include "frame/library.h"
#include "frame/parametros_screen.h"
#include "frame/settings_text.h"
#include "session/global_library.h"
#include "session/helpers.h"
#include "session/secret_text.h"
#include "session/transient_query.h"

namespace {

using namespace zavro;

// Hands the settings to the main connection and opens it; the set-up of the
// session runs on connect. A session already open is closed and opened again
// with the new settings.
void connectSession(const char* settingsText) {
  db::Connection& connection = session::sessionConnection();
  const frame::SettingsText settings = frame::SettingsText::fromHost(settingsText);
  connection.close();
  connection.setDatabase(settings.value(frame::kServerName));
  connection.setUserName(settings.value(frame::kUserName));
  {
    session::SecretText password{settings.value(frame::kPassword)};
    connection.setPassword(password.reveal());
  }
  connection.setParam(session::kDefaultCompanyParam, settings.value(frame::kDefaultCompany));
  try {
    connection.open();
  } catch (...) {
    connection.setPassword({});  // a failed connect keeps no password
    throw;
  }
}

void selectCompany(double company) {
  session::TransientQuery q{"BEGIN ZAVRO.PKG_ZAVRO.SET_EMPRESA(:empresa); END;"};
  q.paramByName("empresa").setAsFloat(company);
  q.execSql();
  const db::Variant nome =
      session::RetornaCampo("ZAVRO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", db::Variant(company));
  std::ostringstream texto;
  texto << "Empresa " << company;
  if (!nome.isNull()) texto << " - " << nome.asText();
  forms::DefineEmpresaDaBarraStatus(texto.str());
}

// The exports that need the library's objects make them on first use.
void runLoaded(const std::function<void()>& body) {
  frame::runExport([&body] {
    frame::loadOnFirstUse();
    body();
  });
}

}  // namespace

extern "C" {

void DBSyncXE(void*, void*, const char* settings) {
  runLoaded([settings] { connectSession(settings); });
}

void SetEmpresa(double company) {
  runLoaded([company] { selectCompany(company); });
}

void Ex_F_ParametrosVenda(void*, uint8_t modal) {
  runLoaded([modal] { frame::abrirParametrosVenda(modal != 0); });
}

void LibExit(void) {
  frame::runExport([] { frame::libraryRelease(); });
}

}  // extern "C"
