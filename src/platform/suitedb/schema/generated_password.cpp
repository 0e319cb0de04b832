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

std::string generateRolePassword() { return randomText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 29); }

std::string generateUserPassword() {
  return randomText("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789", 16);
}

}  // namespace suitedb::schema
