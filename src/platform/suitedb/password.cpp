#include "platform/suitedb/password.h"

#include <sodium.h>

#include "platform/suitedb/error.h"

namespace suitedb::detail {
namespace {

void ensureSodium() {
  static const int ready = sodium_init();
  if (ready < 0) throw Error(0, "the password library could not be initialised");
}

}  // namespace

std::string hashPassword(const std::string& password, bool minimalCost) {
  ensureSodium();
  char hash[crypto_pwhash_STRBYTES];
  const auto ops = minimalCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto mem = minimalCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), ops, mem, crypto_pwhash_ALG_ARGON2ID13) !=
      0)
    throw Error(4030, "out of process memory when trying to hash a password");
  return hash;
}

bool verifyPassword(const std::string& hash, const std::string& password) {
  ensureSodium();
  if (hash.empty()) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace suitedb::detail
