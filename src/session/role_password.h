#pragma once
// The password of the database role ZAVRO_USER, enabled when a session starts. It is
// a setting of the deployment, never part of the program: it comes from the
// environment variable ZAVRO_ROLE_PASSWORD or from a file that only its owner may
// read (ZAVRO_ROLE_PASSWORD_FILE, else $XDG_CONFIG_HOME/zavro/role-password, else
// ~/.config/zavro/role-password). Errors name where the password was looked for,
// never the password.

#include <stdexcept>
#include <string>
#include <string_view>

#include "session/secret_text.h"

namespace zavro::session {

inline constexpr const char* kRolePasswordVariable = "ZAVRO_ROLE_PASSWORD";
inline constexpr const char* kRolePasswordFileVariable = "ZAVRO_ROLE_PASSWORD_FILE";

// A deployment setting that is missing, unsafe or malformed.
class DeploymentSettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The documented shape: 29 characters, each an upper-case letter A-Z or a digit. The
// password becomes part of the SET ROLE statement (a statement that takes no bind),
// so nothing else may reach it.
bool hasRolePasswordShape(std::string_view password);

// Reads the password from the environment or the file, checked for its shape.
SecretText readRolePassword();

// Reads the password file: refused when it is not a regular file owned by the
// current user or when anybody else may read or write it. The single line's
// trailing line break is dropped.
SecretText readRolePasswordFile(const std::string& path);

// The file looked for when the environment names none.
std::string defaultRolePasswordFile();

}  // namespace zavro::session
