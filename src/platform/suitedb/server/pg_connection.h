#pragma once
// The libpq connection of a server database: RAII handles, statement runs that throw
// the original's errors, and the connection settings.

#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/suitedb/error.h"

namespace suitedb::server {

struct ConnectionCloser {
  void operator()(PGconn* c) const { PQfinish(c); }
};
using ConnectionPtr = std::unique_ptr<PGconn, ConnectionCloser>;

struct ResultFreer {
  void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultFreer>;

// True for a database setting that names a server ("postgresql://…", "postgres://…").
bool isServerSetting(const std::string& setting);

// The setting without its password, for messages and Database::path().
std::string redactedSetting(const std::string& setting);

// Connects with the setting's own credentials, or as `user` with `password` when given.
// ORA-01017 when the server refuses the credentials; ORA-12541 when it cannot be reached.
ConnectionPtr connectTo(const std::string& setting, const std::string* user = nullptr,
                        const std::string* password = nullptr);

// A parameter sent as text (nullopt is NULL); `binary` for bytes (bytea).
struct Param {
  std::optional<std::string> text;
  bool binary = false;
};

// Runs a statement; throws the original's error for the server's.
ResultPtr run(PGconn* conn, const std::string& sql, const std::vector<Param>& params = {});
// Runs a prepared statement by name.
ResultPtr runPrepared(PGconn* conn, const std::string& name, const std::vector<Param>& params);
// Prepares a statement under a name, letting the server infer the parameter types.
void prepareNamed(PGconn* conn, const std::string& name, const std::string& sql);
// Describes a prepared statement's result.
ResultPtr describePrepared(PGconn* conn, const std::string& name);

// The original's error for a failed result (or a lost connection when `r` is null).
Error serverError(PGconn* conn, const PGresult* r);

// 'text' as a literal, for DDL, which takes no parameters.
std::string quoteLiteral(PGconn* conn, const std::string& text);

}  // namespace suitedb::server
