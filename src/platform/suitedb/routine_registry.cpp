#include "platform/suitedb/routine_registry.h"

namespace suitedb::detail {

std::string upperName(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

void RoutineRegistry::add(const std::string& qualifiedName, RoutineFn fn) {
  std::lock_guard lock(mutex_);
  routines_[upperName(qualifiedName)] = std::move(fn);
}

void RoutineRegistry::addTableFunction(const std::string& qualifiedName, TableFunction fn) {
  std::lock_guard lock(mutex_);
  tableFunctions_[upperName(qualifiedName)] = std::move(fn);
}

std::optional<RoutineFn> RoutineRegistry::find(const std::string& qualifiedName) const {
  std::lock_guard lock(mutex_);
  auto it = routines_.find(upperName(qualifiedName));
  if (it == routines_.end()) return std::nullopt;
  return it->second;
}

std::optional<TableFunction> RoutineRegistry::findTableFunction(const std::string& qualifiedName) const {
  std::lock_guard lock(mutex_);
  auto it = tableFunctions_.find(upperName(qualifiedName));
  if (it == tableFunctions_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> RoutineRegistry::tableFunctionNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [name, fn] : tableFunctions_) names.push_back(name);
  return names;
}

bool RoutineRegistry::contains(const std::string& qualifiedName) const {
  const std::string key = upperName(qualifiedName);
  std::lock_guard lock(mutex_);
  return routines_.count(key) || tableFunctions_.count(key);
}

}  // namespace suitedb::detail
