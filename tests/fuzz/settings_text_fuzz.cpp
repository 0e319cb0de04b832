// The connection-settings text as the host hands it (8-bit, zero-terminated).

#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/settings_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);  // ends at its first NUL, as the host's
  const zavro::frame::SettingsText settings = zavro::frame::SettingsText::fromHost(text.c_str());
  for (const char* name : {zavro::frame::kServerName, zavro::frame::kUserName, zavro::frame::kPassword,
                           zavro::frame::kDefaultCompany})
    settings.value(name);
  return 0;
}
