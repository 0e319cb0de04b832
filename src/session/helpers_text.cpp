// The routines without database access: record comparison, text replacement and
// the workstation name.

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "session/helpers.h"
#include "session/trim.h"

namespace zavro::session {

namespace {

// A field shows a change when its value differs from what is stored.
bool fieldChanged(const db::Field& field, db::DatasetState state) {
  // A large object is judged only by its modified flag, in every state, Browse included.
  if (field.isLargeObject()) return field.modified();
  switch (state) {
    case db::DatasetState::Edit:
      // Text forms are compared, so a value set back to what it was counts as unchanged.
      return field.newValue().asText() != field.oldValue().asText();
    case db::DatasetState::Insert:
      // In insert any filled field counts, including one that was only given a default.
      return !field.isNull();
    default:
      return false;
  }
}

// The root locale gives the same upper case on every machine: "estação" becomes "ESTAÇÃO".
std::string upperCase(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

// Counts code points, not bytes: "José" is 4 characters but 5 bytes in UTF-8.
int32_t characterCount(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .countChar32();
}

// The machine's name as the workstation APIs give it: at most 15 characters.
std::string computerName() {
  // The buffer starts zeroed and gethostname is given one byte less, so the name stays terminated
  // even when it is cut short.
  std::array<char, 256> buffer{};
  if (::gethostname(buffer.data(), buffer.size() - 1) != 0) return {};
  std::string name(buffer.data());
  // Longer names are cut to their first 15 bytes.
  if (name.size() > 15) name.resize(15);
  return name;
}

}  // namespace

bool RegistroAlterado(const db::Dataset* dataset) {
  if (!dataset || !dataset->active()) return false;
  const db::DatasetState state = dataset->state();
  // An empty dataset in browse has no current record; in insert the new record is still checked.
  if (state == db::DatasetState::Browse && dataset->isEmpty()) return false;
  // Stops at the first changed field.
  for (int i = 0; i < dataset->fieldCount(); ++i)
    if (fieldChanged(dataset->field(i), state)) return true;
  return false;
}

std::string SubstituiTexto(std::string_view text, std::string_view find, std::string_view replacement) {
  // Without this guard an empty `find` would match at every position and the loop would never
  // advance.
  if (find.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  // The search resumes after each match, so matches do not overlap and the replacement is never
  // rescanned: "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t at; (at = text.find(find, from)) != std::string_view::npos; from = at + find.size()) {
    out.append(text.substr(from, at - from));
    out.append(replacement);
  }
  out.append(text.substr(from));
  return out;
}

std::string NomeEstacaoDe(const std::optional<std::string>& clientName, std::string_view computer) {
  if (clientName) {
    const std::string_view trimmed = trimControl(*clientName);
    // The tests run on the trimmed value, while the upper-casing below takes the value as given,
    // so " pc01" is usable and becomes " PC01"; "?" or "abc" fall back to the computer name.
    const bool usable = !trimmed.empty() && trimmed != "Console" && trimmed != "MS Sans Serif" &&
                        characterCount(trimmed) >= 4 && trimmed.find('?') == std::string_view::npos &&
                        trimmed.find("ÿ") == std::string_view::npos;
    if (usable) return upperCase(*clientName);
  }
  return upperCase(computer);
}

std::string NomeEstacao() {
  // An unset variable becomes nullopt; a set but empty one reaches the rule as "" and fails its
  // check.
  const char* client = std::getenv("ClientName");
  return NomeEstacaoDe(client ? std::optional<std::string>(client) : std::nullopt, computerName());
}

}  // namespace zavro::session
