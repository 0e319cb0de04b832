#include "session/global_library.h"

#include "platform/db/errors.h"
#include "platform/db/format.h"
#include "platform/db/suitedb_driver.h"
#include "platform/db/type_mapping.h"
#include "session/decimal_text.h"
#include "session/role_password.h"
#include "session/transient_query.h"

namespace zavro::session {

TGlobal_Library* Global_Library = nullptr;

db::Connection& sessionConnection() {
  if (!Global_Library) throw NoSessionError();
  return Global_Library->DBXConnection;
}

TGlobal_Library::TGlobal_Library() : rolePassword_(readRolePassword) {
  db::registerSuitedbDriver();
  DBXConnection.setConnectionName(kConnectionName);
  DBXConnection.setDriverId(db::kSuitedbDriverId);
  DBXConnection.setMappingRules(db::suiteMappingRules());
  DBXConnection.afterConnect = [this](db::Connection& c) { DBXConnectionAfterConnect(c); };
}

TGlobal_Library::~TGlobal_Library() {
  DBXConnection.afterConnect = nullptr;
  try {
    DBXConnection.close();
  } catch (...) {
    // The session goes with the library; a failing rollback has nobody to tell.
  }
}

void TGlobal_Library::enableRole(db::Query& q) {
  SecretText password = rolePassword_();
  if (!hasRolePasswordShape(password.reveal()))
    throw DeploymentSettingError(
        "The role password is not valid: it must be 29 upper-case letters and digits.");

  // SET ROLE takes no bind; the shape check above is what keeps the text a password.
  std::string text = "SET ROLE ZAVRO_USER IDENTIFIED BY ";
  text += password.reveal();
  SecretText statement{std::move(text)};
  q.setSql(statement.reveal());
  try {
    q.execSql();
  } catch (const db::DatabaseError& e) {
    throw db::DatabaseError(e.code(), withoutSecret(e.what(), password.reveal()));
  }
}

void TGlobal_Library::DBXConnectionAfterConnect(db::Connection& connection) {
  if (FePDVOFFLine) return;
  TransientQuery q(connection);
  enableRole(q);
  q.setSql("BEGIN ZAVRO.SET_NLS_PARAMETERS; END;");
  q.execSql();
  q.setSql("BEGIN ZAVRO.PKG_ZAVRO.SET_EMPRESA(:empresa); END;");
  q.paramByName("empresa").setAsFloat(
      companyFromParameter(connection.param(kDefaultCompanyParam), db::formatSettings().decimalSeparator));
  q.execSql();
}

}  // namespace zavro::session
