#pragma once
// Stored routines and table functions by qualified, upper-case name.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/suitedb/database.h"

namespace suitedb::detail {

// A pipelined table function: fixed columns, rows computed per run.
struct TableFunction {
  std::vector<std::pair<std::string, std::string>> columns;  // name, Oracle type
  std::function<std::vector<std::vector<Value>>(Session&)> rows;
};

class RoutineRegistry {
 public:
  void add(const std::string& qualifiedName, RoutineFn fn);
  void addTableFunction(const std::string& qualifiedName, TableFunction fn);

  std::optional<RoutineFn> find(const std::string& qualifiedName) const;
  std::optional<TableFunction> findTableFunction(const std::string& qualifiedName) const;
  std::vector<std::string> tableFunctionNames() const;
  bool contains(const std::string& qualifiedName) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, RoutineFn> routines_;
  std::map<std::string, TableFunction> tableFunctions_;
};

// ASCII upper-casing of identifiers (Oracle folds unquoted names the same way).
std::string upperName(std::string_view name);

}  // namespace suitedb::detail
