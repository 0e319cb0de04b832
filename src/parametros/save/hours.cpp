/*
 * Converts the editor's "hh:mm" job hours to fractions of a day and builds the jobs' interval
 * text. part() reads two characters at a position, trimmed of blanks, as a whole number.
 * HoraTextoParaFracao gives 0 when either part fails. horaDoDia gives 0 in that case too, gives
 * nullopt for hours outside 0-23 or minutes outside 0-59, and otherwise delegates to
 * HoraTextoParaFracao.
 */
#include "parametros/save/hours.h"

#include <charconv>

#include "platform/db/format.h"
#include "session/helpers.h"

namespace zavro::parametros::save {
namespace {

// A number of one or two characters as the screens convert it (blanks around allowed).
std::optional<int> part(std::string_view text, size_t from) {
  if (text.size() <= from) return std::nullopt;
  std::string_view s = text.substr(from, 2);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Leftover characters, as in "1a", reject the part.
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

double HoraTextoParaFracao(std::string_view text) {
  const auto hours = part(text, 0);
  const auto minutes = part(text, 3);
  if (!hours || !minutes) return 0;
  // For example, "06:30" gives 30/1440 + 6/24 = 0.2708…
  return *minutes / 24.0 / 60.0 + *hours / 24.0;
}

std::optional<double> horaDoDia(std::string_view text) {
  const auto hours = part(text, 0);
  const auto minutes = part(text, 3);
  if (!hours || !minutes) return 0.0;
  if (*hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59) return std::nullopt;
  return HoraTextoParaFracao(text);
}

bool fracaoValida(double hour) {
  return hour >= 0 && hour < 1;
}

std::string intervaloDiario(double hour) {
  // The hour text has any comma replaced by a dot, so 0,5 becomes 0.5, giving trunc(SYSDATE) + 1 +
  // 0.5: noon of the next day.
  return "trunc(SYSDATE) + 1 +  " + session::SubstituiTexto(db::floatToText(hour), ",", ".");
}

}  // namespace zavro::parametros::save
