#pragma once
// The column dictionary of the parameters record (ZAVRO_VEN.PARAMETROS): the
// stored columns MainTable reads and writes, and the joined or derived columns it
// shows beside them, both in query order. The tables live in
// column_dictionary.cpp as data; main_table_sql.h turns them into MainTable's SQL.

#include <span>
#include <string_view>

namespace zavro::parametros {

struct StoredColumn {
  std::string_view name;
  std::string_view whenEmpty;  // SQL literal read instead of an empty value; "" for none
};

// How a non-stored column is obtained from the record.
enum class Source {
  Lookup,           // valueColumn of table where keyColumn = the record's column
  LookupOrText,     // the same, or the fallback text when there is no row
  StockRoomLink,    // the link of the stock room's company; fallback when the room is set but has none
  HoursText,        // first 10 characters of the day fraction as hours text
  JobDate,          // LAST_DATE / NEXT_DATE of the database job numbered by the record's column
  IsSet,            // 0 when the record's column is empty, else 1
  MultiCteAccount,  // the account by number, the company's own first, else one of its branches'
};

struct DerivedColumn {
  std::string_view name;
  Source source;
  std::string_view table;
  std::string_view valueColumn;
  std::string_view keyColumn;
  std::string_view recordColumn;
  std::string_view fallback;
};

std::span<const StoredColumn> storedColumns();
std::span<const DerivedColumn> derivedColumns();

}  // namespace zavro::parametros
