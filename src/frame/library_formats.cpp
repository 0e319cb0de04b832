#include "frame/library_formats.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "platform/db/format.h"

namespace zavro::frame {

char hostDecimalSeparator() {
  locale_t host = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (host == static_cast<locale_t>(0)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, host);
  const char separator = (radix && std::strlen(radix) == 1) ? radix[0] : '.';
  freelocale(host);
  return separator;
}

void applyLibraryFormats() {
  db::FormatSettings& settings = db::formatSettings();
  settings.shortDateFormat = "dd/mm/yyyy";
  settings.decimalSeparator = hostDecimalSeparator();
  if (settings.thousandSeparator == settings.decimalSeparator)
    settings.thousandSeparator = settings.decimalSeparator == ',' ? '.' : ',';
}

}  // namespace zavro::frame
