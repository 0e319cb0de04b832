#pragma once
// The connection settings text the host hands to DBSyncXE: lines of NAME=VALUE in
// the 8-bit code page of the host (Windows-1252), separated by CR, LF or CR LF.
// Names match case-insensitively against the whole text before the first "=";
// nothing is trimmed; the first matching line wins; a missing line gives "".
//
// The text carries the connection password, so the copy held here is wiped when
// the object goes.

#include <string>
#include <string_view>
#include <vector>

namespace zavro::frame {

inline constexpr const char* kServerName = "SERVER NAME";
inline constexpr const char* kUserName = "USER NAME";
inline constexpr const char* kPassword = "PASSWORD";
inline constexpr const char* kDefaultCompany = "DEFAULT COMPANY";

// Windows-1252 to UTF-8 (the five unassigned bytes map to the C1 controls of the
// same number, as the Windows conversion does).
std::string windows1252ToUtf8(std::string_view text);

class SettingsText {
 public:
  // `utf8` is the text already converted.
  explicit SettingsText(std::string utf8);
  // Converts the host's zero-terminated 8-bit text (null reads as empty).
  static SettingsText fromHost(const char* text);
  ~SettingsText();
  SettingsText(const SettingsText&) = delete;
  SettingsText& operator=(const SettingsText&) = delete;
  SettingsText(SettingsText&& other) noexcept;
  SettingsText& operator=(SettingsText&&) = delete;

  // The value of the first line whose name matches, or "".
  std::string value(std::string_view name) const;

 private:
  std::string text_;
  std::vector<std::string_view> lines_;
};

}  // namespace zavro::frame
