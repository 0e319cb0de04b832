#pragma once
// TGlobal_Library (object name Global_Library): the database session of the
// library. It owns the main connection DBXConnection, on which every statement of
// the library runs, and prepares every new session in DBXConnectionAfterConnect:
// the role ZAVRO_USER, the national-language settings and the company of the
// "DEFAULT COMPANY" connection parameter.
//
// One instance lives from library load to LibExit; the library-wide reference
// Global_Library names it.

#include <functional>
#include <stdexcept>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "session/secret_text.h"

namespace zavro::session {

inline constexpr const char* kConnectionName = "OracleConnection";
inline constexpr const char* kDefaultCompanyParam = "DEFAULT COMPANY";

// Raised when a routine needs the session and the library has none.
class NoSessionError : public std::runtime_error {
 public:
  NoSessionError() : std::runtime_error("The library's database session does not exist.") {}
};

class TGlobal_Library {
 public:
  // Where the role password comes from; by default the deployment setting
  // (role_password.h). Called once per connect; the password is wiped after use.
  using RolePasswordSource = std::function<SecretText()>;

  TGlobal_Library();
  ~TGlobal_Library();  // closes the connection
  TGlobal_Library(const TGlobal_Library&) = delete;
  TGlobal_Library& operator=(const TGlobal_Library&) = delete;

  // The main connection: suitedb driver, login prompt off, the suite's type
  // mapping rules, the set-up below as after-connect handler.
  db::Connection DBXConnection;

  // Offline point-of-sale mode: the set-up does nothing when set. Nothing in the
  // library switches it on.
  bool FePDVOFFLine = false;

  void setRolePasswordSource(RolePasswordSource source) { rolePassword_ = std::move(source); }

  // Session set-up, once per successful connect, on one transient query: SET ROLE,
  // ZAVRO.SET_NLS_PARAMETERS, ZAVRO.PKG_ZAVRO.SET_EMPRESA("DEFAULT COMPANY"). Errors
  // propagate (the connection then closes again).
  void DBXConnectionAfterConnect(db::Connection& connection);

 private:
  void enableRole(db::Query& q);

  RolePasswordSource rolePassword_;
};

// The library-wide reference to the session object (null before load and after LibExit).
extern TGlobal_Library* Global_Library;

// Global_Library->DBXConnection; NoSessionError when there is no session object.
db::Connection& sessionConnection();

}  // namespace zavro::session
