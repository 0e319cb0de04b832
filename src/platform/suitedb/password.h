#pragma once
// Password hashes of users and roles: libsodium Argon2id, never the password itself.

#include <string>

namespace suitedb::detail {

// `minimalCost` is for test databases only.
std::string hashPassword(const std::string& password, bool minimalCost = false);
bool verifyPassword(const std::string& hash, const std::string& password);

}  // namespace suitedb::detail
