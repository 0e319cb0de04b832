/*
 * Keeps one process-wide table of drivers keyed by upper-cased id, so registering, removing and
 * finding drivers all ignore case. One mutex guards every access to the table.
 */
#include "platform/db/driver.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace zavro::db {

namespace {

std::string upper(const std::string& s) {
  std::string out = s;
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<Driver>> drivers;
};

// A function-local static is built on first call, so the table exists even when a driver registers
// during static initialisation.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void registerDriver(const std::string& id, std::shared_ptr<Driver> driver) {
  std::lock_guard lock(registry().mutex);
  // Registering an id that is already present replaces its driver.
  registry().drivers[upper(id)] = std::move(driver);
}

void unregisterDriver(const std::string& id) {
  std::lock_guard lock(registry().mutex);
  registry().drivers.erase(upper(id));
}

std::shared_ptr<Driver> findDriver(const std::string& id) {
  std::lock_guard lock(registry().mutex);
  auto it = registry().drivers.find(upper(id));
  return it == registry().drivers.end() ? nullptr : it->second;
}

}  // namespace zavro::db
