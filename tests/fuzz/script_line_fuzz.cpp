// The script parser on any text, a line at a time as the driver reads it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui/script/script_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (true) {
    const size_t end = text.find('\n');
    try {
      zavro::ui::splitScriptLine(text.substr(0, end));
    } catch (const zavro::ui::ScriptSyntaxError&) {
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return 0;
}
