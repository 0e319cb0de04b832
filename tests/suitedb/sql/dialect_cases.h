#pragma once
// Table-driven cases of the dialect tests: a statement with the original database's result
// rows (and column names and types), or with the original's error code. The tests run them
// on the dialect fixture; the case tables live in the test files.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dialect_fixture.h"
#include "sql_fixture.h"

namespace suitedb::sql::test {

using Rows = std::vector<std::vector<std::string>>;

struct DialectCase {
  const char* label;
  const char* sql;
  Binds binds;
  Rows rows;
  std::vector<std::string> names = {};  // empty: not checked
  std::vector<std::string> types = {};  // empty: not checked
};

inline std::ostream& operator<<(std::ostream& os, const DialectCase& c) {
  return os << c.label;
}

class Dialect : public ::testing::TestWithParam<DialectCase> {
 protected:
  void SetUp() override {
    f.catalog().routines = {"ZAVRO.PKG_ZAVRO.GET_EMPRESA", "ZAVRO.PKG_ZAVRO.GET_NO_INSERT",
                            "ZAVRO.PERMISSAO_EMPRESA"};
    f.exec(dialectSchema());
  }
  SqlFixture f;
};

struct ErrorCase {
  const char* label;
  const char* sql;
  Binds binds;
  int code;
};

inline std::ostream& operator<<(std::ostream& os, const ErrorCase& c) {
  return os << c.label;
}

class ErrorCodes : public ::testing::TestWithParam<ErrorCase> {
 protected:
  void SetUp() override { f.exec(dialectSchema()); }
  SqlFixture f;
};

}  // namespace suitedb::sql::test
