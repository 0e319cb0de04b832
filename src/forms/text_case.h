#pragma once
// Unicode case mapping of search texts (language-neutral rules, so "ç" becomes "Ç").

#include <string>

namespace zavro::forms {

std::string upperText(const std::string& text);
std::string lowerText(const std::string& text);

}  // namespace zavro::forms
