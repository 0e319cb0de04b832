#include "platform/suitedb/server/server_catalog.h"

#include "platform/suitedb/server/server_types.h"

namespace suitedb::server {

bool ServerCatalog::isSequence(const std::string& qualifiedUpper) const {
  auto it = sequences_.find(qualifiedUpper);
  if (it != sequences_.end()) return it->second;
  const ResultPtr r = run(conn_,
                          "SELECT 1 FROM pg_class c WHERE c.relname = $1 AND c.relkind = 'S' "
                          "AND c.relnamespace = current_schema()::regnamespace",
                          {{qualifiedUpper}});
  return sequences_[qualifiedUpper] = PQntuples(r.get()) > 0;
}

std::optional<std::vector<sql::CatalogColumn>> ServerCatalog::tableColumns(
    const std::string& nameUpper) const {
  auto it = columns_.find(nameUpper);
  if (it != columns_.end()) return it->second;
  const ResultPtr r =
      run(conn_,
          "SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_attribute a "
          "JOIN pg_class c ON c.oid = a.attrelid WHERE c.relname = $1 AND c.relkind IN "
          "('r', 'v', 'p') AND c.relnamespace = current_schema()::regnamespace AND a.attnum > 0 "
          "AND NOT a.attisdropped ORDER BY a.attnum",
          {{nameUpper}});
  std::optional<std::vector<sql::CatalogColumn>> columns;
  if (PQntuples(r.get()) > 0) {
    columns.emplace();
    for (int i = 0; i < PQntuples(r.get()); ++i)
      columns->push_back({PQgetvalue(r.get(), i, 0), oracleTypeOf(PQgetvalue(r.get(), i, 1))});
  }
  return columns_[nameUpper] = columns;
}

}  // namespace suitedb::server
