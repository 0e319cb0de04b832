/*
 * Converts UTF-8 text to upper or lower case with ICU's root locale, decoding to UTF-16 and
 * encoding the result back to UTF-8.
 */
#include "forms/text_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace zavro::forms {

std::string upperText(const std::string& text) {
  std::string out;
  icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

std::string lowerText(const std::string& text) {
  std::string out;
  icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

}  // namespace zavro::forms
