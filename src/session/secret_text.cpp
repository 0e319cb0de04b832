/*
 * Implements SecretText's wiping and moving: a move copies the text and then wipes the source, so
 * only the destination keeps a readable copy. wipeText zeroes the bytes before clearing.
 * withoutSecret masks each occurrence of a secret with "***".
 */
#include "session/secret_text.h"

#include <cstring>

namespace zavro::session {

void wipeText(std::string& text) noexcept {
  // explicit_bzero is not removed by the optimiser as a dead store.
  if (!text.empty()) explicit_bzero(text.data(), text.size());
  text.clear();
}

// Copying rather than moving the string leaves the source's bytes in place to be zeroed by wipe().
SecretText::SecretText(SecretText&& other) noexcept : text_(other.text_) {
  other.wipe();
}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
  if (this != &other) {
    // The old content is wiped before it is overwritten.
    wipe();
    text_ = other.text_;
    other.wipe();
  }
  return *this;
}

void SecretText::wipe() noexcept {
  wipeText(text_);
}

std::string withoutSecret(std::string text, std::string_view secret) {
  // An empty secret leaves the text unchanged.
  if (secret.empty()) return text;
  for (size_t pos; (pos = text.find(secret)) != std::string::npos;) text.replace(pos, secret.size(), "***");
  return text;
}

}  // namespace zavro::session
