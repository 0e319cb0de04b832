#pragma once
// Password hashes of users and roles: libsodium Argon2id, never the password itself.

#include <string>

namespace suitedb::detail {

std::string hashPassword(const std::string& password);
bool verifyPassword(const std::string& hash, const std::string& password);

}  // namespace suitedb::detail
