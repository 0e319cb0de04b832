#include "platform/suitedb/error.h"

#include <cstdio>

namespace suitedb {

std::string oraMessage(int code, const std::string& text) {
  if (code == 0) return text;
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
  return prefix + text;
}

Error::Error(int code, const std::string& text) : std::runtime_error(oraMessage(code, text)), code_(code) {}

Error outOfMemory() {
  return Error(4030, "out of process memory");
}

}  // namespace suitedb
