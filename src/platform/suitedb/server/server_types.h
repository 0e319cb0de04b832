#pragma once
// Values and types between the suite's engine interface and the server: bound values as
// text parameters, result texts as values, and the server's column types as the
// original's type names.

#include <string>

#include "platform/suitedb/column_type.h"
#include "platform/suitedb/server/pg_connection.h"
#include "platform/suitedb/value.h"

namespace suitedb::server {

// A bound value as a parameter; an empty text is NULL, as the original treats it.
Param toParam(const Value& v);

// A result field read back: `kind` comes from the Oracle type of the column when known,
// `typeOid` is the server's type of the field. An empty text reads as NULL.
Value fromField(const char* text, int length, bool isNull, detail::ColumnKind kind, unsigned typeOid);

// The Oracle type text of a server column type as format_type() writes it:
// "numeric(15,2)" gives "NUMBER(15,2)", "character varying(60)" gives "VARCHAR2(60)",
// "suitedb_date" gives "DATE"; "" when it has no such name.
std::string oracleTypeOf(const std::string& serverType);

}  // namespace suitedb::server
