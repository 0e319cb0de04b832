#pragma once
// Hours of the scheduled jobs: the editor shows them as "hh:mm" text, the record
// stores them as a fraction of a day.

#include <optional>
#include <string>
#include <string_view>

namespace zavro::parametros::save {

// Characters 1-2 are the hours, 4-5 the minutes; 0 when either is not a number.
double HoraTextoParaFracao(std::string_view text);

// The same conversion, refusing what is not a time of day (hours 0-23, minutes
// 0-59): nullopt for "25:00" or "10:75". Blank and unconvertible text give 0.
std::optional<double> horaDoDia(std::string_view text);

// A stored hour that is a time of day (0 <= hour < 1).
bool fracaoValida(double hour);

// Shown when a job hour is not a time of day.
inline constexpr const char* kHorarioInvalido = "Horário inválido! Informe um horário entre 00:00 e 23:59.";

// The job's interval text: "trunc(SYSDATE) + 1 +  " and the hour with "." as the
// decimal separator, whatever the machine's settings.
std::string intervaloDiario(double hour);

}  // namespace zavro::parametros::save
