#pragma once
// The original database's types of date arithmetic. Dates are day counts (since
// 1899-12-30, the time as fraction), so the values need no conversion: only the type
// of the result, and with it how the result is shown, follows these rules.

#include <string>
#include <string_view>

namespace suitedb::sql {

bool isDateType(std::string_view declaredType);  // DATE, TIMESTAMP…
bool isNumberType(std::string_view declaredType);

// Type of `left + right` (plus) or `left - right`: DATE - DATE is a NUMBER of days,
// DATE ± NUMBER and NUMBER + DATE are DATEs, anything else is a NUMBER. DATE + DATE
// (ORA-00975) and NUMBER - DATE (ORA-00932) are refused. An unknown ("") operand
// beside a DATE is taken as the other kind that makes the expression valid.
std::string additiveType(const std::string& left, bool plus, const std::string& right);

}  // namespace suitedb::sql
