#pragma once
// What the translator needs to know about a server database, read from the server's
// catalog and kept until the session changes the schema.

#include <map>
#include <optional>

#include "platform/suitedb/server/pg_connection.h"
#include "platform/suitedb/sql/translator.h"

namespace suitedb::server {

class ServerCatalog : public sql::Catalog {
 public:
  explicit ServerCatalog(PGconn* conn) : conn_(conn) {}

  bool isRoutine(const std::string&) const override { return false; }
  bool isSequence(const std::string& qualifiedUpper) const override;
  std::optional<std::vector<sql::CatalogColumn>> tableColumns(const std::string& nameUpper) const override;

  // After DDL: objects may have come or gone.
  void forget() {
    columns_.clear();
    sequences_.clear();
  }

 private:
  PGconn* conn_;
  mutable std::map<std::string, std::optional<std::vector<sql::CatalogColumn>>> columns_;
  mutable std::map<std::string, bool> sequences_;
};

}  // namespace suitedb::server
