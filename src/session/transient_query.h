#pragma once
// The one way the library runs a statement: a query made for one operation, bound
// to the session's connection, given its SQL lines and named parameters, opened or
// executed, and released when it goes out of scope, also when an error propagates.
//
//   TransientQuery q{"SELECT ativo FROM zavro_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"};
//   q.paramByName("id_layout_exp").setAsFloat(id);
//   q.open();

#include <initializer_list>
#include <string_view>

#include "platform/db/query.h"

namespace zavro::session {

class TransientQuery : public db::Query {
 public:
  // On DBXConnection of the session object (NoSessionError without one).
  TransientQuery(std::initializer_list<std::string_view> sqlLines = {});
  // On a given connection (the set-up runs on the connection that just connected).
  explicit TransientQuery(db::Connection& connection, std::initializer_list<std::string_view> sqlLines = {});
};

}  // namespace zavro::session
