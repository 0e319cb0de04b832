#include "platform/suitedb/server/pg_connection.h"

#include <array>

namespace suitedb::server {
namespace {

// libpq's arrays of a parameter list; they point into `params`, which must outlive them.
struct ParamArrays {
  explicit ParamArrays(const std::vector<Param>& params) {
    for (const Param& p : params) {
      values.push_back(p.text ? p.text->data() : nullptr);
      lengths.push_back(p.text ? static_cast<int>(p.text->size()) : 0);
      formats.push_back(p.binary ? 1 : 0);
    }
  }
  int count() const { return static_cast<int>(values.size()); }
  std::vector<const char*> values;
  std::vector<int> lengths;
  std::vector<int> formats;
};

ResultPtr checked(PGconn* conn, PGresult* raw) {
  ResultPtr r(raw);
  const ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw serverError(conn, r.get());
  return r;
}

}  // namespace

bool isServerSetting(const std::string& setting) {
  return setting.rfind("postgresql://", 0) == 0 || setting.rfind("postgres://", 0) == 0;
}

std::string redactedSetting(const std::string& setting) {
  // postgresql://user:password@host/… keeps everything but the password.
  const size_t scheme = setting.find("://");
  const size_t at = setting.find('@', scheme == std::string::npos ? 0 : scheme + 3);
  if (scheme == std::string::npos || at == std::string::npos) return setting;
  const size_t colon = setting.find(':', scheme + 3);
  if (colon == std::string::npos || colon > at) return setting;
  return setting.substr(0, colon) + setting.substr(at);
}

ConnectionPtr connectTo(const std::string& setting, const std::string* user, const std::string* password) {
  // Later keywords override what the URI says, so a user logs on with their own credentials.
  std::array<const char*, 5> keys = {"dbname", "application_name", nullptr, nullptr, nullptr};
  std::array<const char*, 5> values = {setting.c_str(), "suitedb", nullptr, nullptr, nullptr};
  if (user) {
    keys[2] = "user";
    values[2] = user->c_str();
    keys[3] = "password";
    values[3] = password ? password->c_str() : "";
  }
  ConnectionPtr conn(PQconnectdbParams(keys.data(), values.data(), 1));
  if (!conn) throw Error(4030, "out of process memory");
  if (PQstatus(conn.get()) == CONNECTION_OK) return conn;
  const std::string message = PQerrorMessage(conn.get());
  // The server answers alike for an unknown user and a wrong password.
  if (message.find("authentication failed") != std::string::npos || PQconnectionNeedsPassword(conn.get()))
    throw Error(1017, "invalid username/password; logon denied");
  throw Error(12541, "TNS:no listener (" + redactedSetting(setting) + ")");
}

ResultPtr run(PGconn* conn, const std::string& sql, const std::vector<Param>& params) {
  const ParamArrays a(params);
  return checked(conn, PQexecParams(conn, sql.c_str(), a.count(), nullptr, a.values.data(), a.lengths.data(),
                                    a.formats.data(), 0));
}

ResultPtr runPrepared(PGconn* conn, const std::string& name, const std::vector<Param>& params) {
  const ParamArrays a(params);
  return checked(conn, PQexecPrepared(conn, name.c_str(), a.count(), a.values.data(), a.lengths.data(),
                                      a.formats.data(), 0));
}

void prepareNamed(PGconn* conn, const std::string& name, const std::string& sql) {
  checked(conn, PQprepare(conn, name.c_str(), sql.c_str(), 0, nullptr));
}

ResultPtr describePrepared(PGconn* conn, const std::string& name) {
  return checked(conn, PQdescribePrepared(conn, name.c_str()));
}

std::string quoteLiteral(PGconn* conn, const std::string& text) {
  char* q = PQescapeLiteral(conn, text.data(), text.size());
  if (!q) throw serverError(conn, nullptr);
  std::string s(q);
  PQfreemem(q);
  return s;
}

}  // namespace suitedb::server
