#include "platform/suitedb/schema/generated_password.h"

#include <sodium.h>

#include <stdexcept>
#include <string_view>

namespace suitedb::schema {
namespace {

std::string randomText(std::string_view alphabet, size_t length) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i)
    out += alphabet[randombytes_uniform(static_cast<uint32_t>(alphabet.size()))];
  return out;
}

}  // namespace

// The session writes the role password into "SET ROLE … IDENTIFIED BY <password>" as a
// word, and a word may not start with a digit: the first character is a letter.
std::string generateRolePassword() {
  return randomText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1) + randomText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 28);
}

std::string generateUserPassword() {
  return randomText("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789", 16);
}

}  // namespace suitedb::schema
