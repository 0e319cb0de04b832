#pragma once
// Child rows written as soon as they are posted or deleted.

namespace zavro::db {
class Query;
}

namespace zavro::parametros::kit {

// Applies a query's cached change to the database at once and clears its change
// log; a refused change is forgotten and the error goes on.
void aplicaJa(db::Query& q);

}  // namespace zavro::parametros::kit
