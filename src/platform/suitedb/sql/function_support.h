#pragma once
// Helpers shared by the files that define the Oracle-semantics SQL functions
// (oracle_functions.cpp, date_functions.cpp, text_functions.cpp).

#include <sqlite3.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace suitedb::sql {

bool isNull(sqlite3_value* v);
bool isNumeric(sqlite3_value* v);
std::string rawText(sqlite3_value* v);
// A value as text, numbers printed as the original prints them.
std::string textOf(sqlite3_value* v);
// The same without a copy when the value is text: a view of SQLite's bytes, valid until the
// value changes; a number is printed into `storage`.
std::string_view textView(sqlite3_value* v, std::string& storage);
// Text result; the original has no empty text, so "" is NULL.
void resultText(sqlite3_context* c, const std::string& s);
// Number result; integral values as integers.
void resultNumber(sqlite3_context* c, double v);
// Fails the call with "ORA-nnnnn: text".
void oraError(sqlite3_context* c, int code, const char* text);
// Number of a value; text must be a number (ORA-01722 otherwise, then nullopt).
std::optional<double> numberOf(sqlite3_context* c, sqlite3_value* v);
// UTF-8 text split into characters, and joined back.
std::vector<std::string> chars(const std::string& s);
std::string joinChars(const std::vector<std::string>& v, size_t from, size_t to);

struct ScalarFunction {
  const char* name;
  int args;  // -1: any number
  void (*fn)(sqlite3_context*, int, sqlite3_value**);
};
void registerScalars(sqlite3* db, std::span<const ScalarFunction> functions);

// Registered by registerOracleFunctions.
void registerDateFunctions(sqlite3* db);  // date_functions.cpp
void registerTextFunctions(sqlite3* db);  // text_functions.cpp

}  // namespace suitedb::sql
