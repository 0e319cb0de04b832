// The edit-mask engine: the first line is the mask, the rest is typed into it and
// read back as an edit does.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui/edit_mask.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\n');
  const std::string_view maskText = input.substr(0, split);
  const std::string_view typed =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
  const zavro::ui::EditMask mask(maskText);
  std::u32string display = mask.emptyDisplay();
  std::size_t pos = 0;
  for (char32_t ch : zavro::ui::toU32(typed)) {
    pos = mask.nextInput(pos);
    if (pos >= mask.length()) break;
    if (mask.accepts(pos, ch)) display[pos] = mask.convert(pos, ch);
    ++pos;
  }
  mask.textOf(display);
  mask.textOf(mask.displayOf(typed));
  return 0;
}
