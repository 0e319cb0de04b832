/*
 * Finds the role password in the deployment: a non-empty ZAVRO_ROLE_PASSWORD wins, otherwise the
 * file named by ZAVRO_ROLE_PASSWORD_FILE, otherwise the default path under the configuration
 * directory. The file is accepted only as a regular file of the effective user with no group or
 * other permission bits, and its trailing line breaks are dropped. Every source passes
 * hasRolePasswordShape before the text is returned as a SecretText. Each refusal is a
 * DeploymentSettingError that names the variable or path consulted and never the password.
 */
#include "session/role_password.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zavro::session {

namespace {

constexpr size_t kRolePasswordLength = 29;

std::string environment(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable and an empty one both give "".
  return v ? std::string(v) : std::string();
}

SecretText checkedShape(SecretText password, const std::string& origin) {
  if (!hasRolePasswordShape(password.reveal()))
    throw DeploymentSettingError("The role password given by " + origin +
                                 " is not valid: it must be 29 upper-case letters and digits.");
  return password;
}

}  // namespace

bool hasRolePasswordShape(std::string_view password) {
  // Bytes are checked one by one, so any non-ASCII byte, a blank or a lower-case letter fails.
  if (password.size() != kRolePasswordLength) return false;
  for (char c : password)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::string defaultRolePasswordFile() {
  // An empty XDG_CONFIG_HOME falls back to HOME: HOME=/home/u gives
  // /home/u/.config/zavro/role-password; with neither set the path is empty, which
  // readRolePassword reports as nothing configured.
  std::string config = environment("XDG_CONFIG_HOME");
  if (config.empty()) {
    const std::string home = environment("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  return config + "/zavro/role-password";
}

SecretText readRolePasswordFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    throw DeploymentSettingError("The role password file " + path +
                                 " cannot be read: " + std::strerror(errno) + ".");
  if (!S_ISREG(st.st_mode))
    throw DeploymentSettingError("The role password file " + path + " is not a regular file.");
  // Ownership is compared with the effective user id.
  if (st.st_uid != ::geteuid())
    throw DeploymentSettingError("The role password file " + path + " does not belong to the current user.");
  // Any group or other bit counts, execute included: mode 0600 passes, 0640 and 0601 are refused.
  if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    throw DeploymentSettingError(
        "The role password file " + path +
        " may be read by other users; make it readable only by its owner (chmod 600).");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DeploymentSettingError("The role password file " + path + " cannot be read.");
  SecretText content{std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  // reveal() returns a reference, so this copies; the copy is moved into `password` and whatever
  // the move leaves in `text` is then wiped.
  std::string text = content.reveal();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  SecretText password{std::move(text)};
  wipeText(text);
  return checkedShape(std::move(password), "the file " + path);
}

SecretText readRolePassword() {
  // A set but empty variable is treated as unset and the file is tried.
  if (const char* v = std::getenv(kRolePasswordVariable); v && *v)
    return checkedShape(SecretText{std::string(v)}, std::string("the variable ") + kRolePasswordVariable);
  std::string path = environment(kRolePasswordFileVariable);
  if (path.empty()) path = defaultRolePasswordFile();
  struct stat st {};
  // A file that does not exist yields the "not configured" message instead of a read error; it
  // names the path, or the file variable when there is no path.
  if (path.empty() || ::stat(path.c_str(), &st) != 0)
    throw DeploymentSettingError(
        std::string("No role password is configured: set ") + kRolePasswordVariable + " or write it to " +
        (path.empty() ? std::string("a file named by ") + kRolePasswordFileVariable : path) +
        " (readable only by its owner).");
  return readRolePasswordFile(path);
}

}  // namespace zavro::session
