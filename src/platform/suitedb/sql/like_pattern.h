#pragma once
// A LIKE pattern read once into literal runs and wildcards, then matched against many
// texts without allocating: '%' is any run of characters, '_' one character, and the
// escape character (when given, one character) makes the character after it literal.
// matchesUpper matches the upper-case form of an ASCII text without making it.

#include <string>
#include <string_view>
#include <vector>

namespace suitedb::sql {

class LikePattern {
 public:
  LikePattern(std::string_view pattern, std::string_view escape);

  // Whether this was read from the same pattern and escape (a cached one still fits).
  bool readFrom(std::string_view pattern, std::string_view escape) const {
    return pattern == pattern_ && escape == escape_;
  }
  bool matches(std::string_view text) const;
  // Whether UPPER(text) matches, for a text of ASCII characters only (other text must be
  // upper-cased first: its case mapping may change its length).
  bool matchesUpper(std::string_view asciiText) const;

 private:
  template <typename SameByte>
  bool matchesWith(std::string_view text, SameByte same) const;

  enum class Kind { Literal, AnyOne, AnyRun };
  struct Piece {
    Kind kind;
    size_t offset = 0;  // the literal's bytes in literals_
    size_t length = 0;
  };

  std::string pattern_;
  std::string escape_;
  std::string literals_;
  std::vector<Piece> pieces_;
};

}  // namespace suitedb::sql
