#pragma once
// A secret held in memory (a password): wiped when it goes, never copied
// implicitly, and moved without leaving a readable trace behind.

#include <string>
#include <string_view>

namespace zavro::session {

class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::string text) : text_(std::move(text)) {}
  SecretText(const SecretText&) = delete;
  SecretText& operator=(const SecretText&) = delete;
  SecretText(SecretText&& other) noexcept;
  SecretText& operator=(SecretText&& other) noexcept;
  ~SecretText() { wipe(); }

  const std::string& reveal() const { return text_; }
  bool empty() const { return text_.empty(); }
  // Overwrites the content and leaves the text empty.
  void wipe() noexcept;

 private:
  std::string text_;
};

// Overwrites a buffer that held a secret.
void wipeText(std::string& text) noexcept;

// The text with every occurrence of the secret masked, for error texts that a
// lower layer might have built with the secret inside.
std::string withoutSecret(std::string text, std::string_view secret);

}  // namespace zavro::session
