#pragma once
// Trimming as the suite's screens do it: control characters and blanks (every
// byte up to and including ' ') go from both ends.

#include <string_view>

namespace zavro::session {

inline std::string_view trimControl(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

}  // namespace zavro::session
