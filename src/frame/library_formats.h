#pragma once
// The run-time formats the library sets when it loads: the short date format
// "dd/mm/yyyy" (day, month, four-digit year) and the machine's decimal separator,
// taken from the host's locale (LC_ALL / LC_NUMERIC / LANG), used wherever a number
// is read from text without a format of its own ("DEFAULT COMPANY").

namespace zavro::frame {

// The decimal separator of the host's locale; '.' when the locale is unknown or
// uses a separator of more than one byte.
char hostDecimalSeparator();

void applyLibraryFormats();

}  // namespace zavro::frame
