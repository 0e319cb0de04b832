#pragma once
// Passwords generated for a new database when none is given: random characters from
// libsodium's generator. They are shown once and stored only as hashes.

#include <string>

namespace suitedb::schema {

// The role's password, shaped as the suite's deployments expect it: 29 upper-case letters
// and digits, starting with a letter.
std::string generateRolePassword();
// A user's password: 16 letters and digits.
std::string generateUserPassword();

}  // namespace suitedb::schema
