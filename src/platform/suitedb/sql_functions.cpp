#include "platform/suitedb/sql_functions.h"

#include <cmath>
#include <vector>

#include "platform/suitedb/error.h"
#include "platform/suitedb/session_impl.h"

namespace suitedb::detail {
namespace {

SessionImpl& sessionOf(sqlite3_context* ctx) {
  return *static_cast<SessionImpl*>(sqlite3_user_data(ctx));
}

// Runs a function body; an error travels to SQLite as its "ORA-nnnnn: text" message.
template <typename Body>
void guarded(sqlite3_context* ctx, Body body) {
  try {
    body();
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

std::string textArg(sqlite3_value* v) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return text ? text : "";
}

void userFn(sqlite3_context* ctx, int, sqlite3_value**) {
  guarded(ctx, [&] { setResult(ctx, Value(sessionOf(ctx).user())); });
}

void sysdateFn(sqlite3_context* ctx, int, sqlite3_value**) {
  guarded(ctx, [&] { sqlite3_result_double(ctx, sessionOf(ctx).db().sysdate().days); });
}

void callFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (argc < 1) throw Error(909, "invalid number of arguments");
    std::vector<Value> args;
    for (int i = 1; i < argc; ++i) args.push_back(fromSqliteValue(argv[i]));
    setResult(ctx, sessionOf(ctx).callRoutine(textArg(argv[0]), std::move(args)));
  });
}

void nextvalFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] { sqlite3_result_int64(ctx, sessionOf(ctx).nextval(textArg(argv[0]))); });
}

void currvalFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] { sqlite3_result_int64(ctx, sessionOf(ctx).currval(textArg(argv[0]))); });
}

struct FunctionDef {
  const char* name;
  int argc;
  bool deterministic;
  void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

constexpr FunctionDef kFunctions[] = {
    {"suitedb_user", 0, true, userFn},        {"suitedb_sysdate", 0, false, sysdateFn},
    {"suitedb_call", -1, false, callFn},      {"suitedb_nextval", 1, false, nextvalFn},
    {"suitedb_currval", 1, false, currvalFn},
};

}  // namespace

void registerSessionFunctions(sqlite3* db, SessionImpl& session) {
  for (const FunctionDef& f : kFunctions) {
    const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, f.name, f.argc, flags, &session, f.fn, nullptr, nullptr, nullptr);
  }
}

Value fromSqliteValue(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return Value(static_cast<int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
      return Value(sqlite3_value_double(v));
    case SQLITE_TEXT:
      return Value(textArg(v));
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_value_blob(v));
      return Value(Blob{std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_value_bytes(v)))});
    }
    default:
      return Value();
  }
}

void setResult(sqlite3_context* ctx, const Value& v) {
  switch (v.type()) {
    case ValueType::Null:
      sqlite3_result_null(ctx);
      return;
    case ValueType::Integer:
      sqlite3_result_int64(ctx, v.asInteger());
      return;
    case ValueType::Float: {
      const double d = v.asFloat();
      if (d == std::trunc(d) && std::fabs(d) < 9.2e18)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
      else
        sqlite3_result_double(ctx, d);
      return;
    }
    case ValueType::DateTime:
      sqlite3_result_double(ctx, v.asDateTime().days);
      return;
    case ValueType::Text: {
      const std::string text = v.asText();
      if (text.empty())
        sqlite3_result_null(ctx);
      else
        sqlite3_result_text64(ctx, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      return;
    }
    case ValueType::Blob: {
      const std::string bytes = v.asText();
      sqlite3_result_blob64(ctx, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
      return;
    }
  }
}

}  // namespace suitedb::detail
