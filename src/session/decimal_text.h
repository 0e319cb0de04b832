#pragma once
// Numbers written as a person writes them on this machine: digits with the
// machine's decimal separator (which is a setting of the format settings, taken
// from the host's locale when the library loads).

#include <optional>
#include <string_view>

namespace zavro::session {

// "12", "-3", "1,5" with ',' as separator, blanks around allowed, an exponent
// allowed ("1E3"). Any other character, including the other separator, makes the
// text not a number: nullopt.
std::optional<double> parseDecimal(std::string_view text, char decimalSeparator);

// The company of the "DEFAULT COMPANY" connection parameter: an empty or
// non-numeric value gives 0.
double companyFromParameter(std::string_view text, char decimalSeparator);

}  // namespace zavro::session
