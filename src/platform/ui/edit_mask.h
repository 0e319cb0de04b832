#pragma once
// Edit masks as the screens write them: "!90:00;1;_" (hour and minute, literals
// kept in the text, blanks shown as "_"), "99/99/9999". Mask characters:
// 0 digit required, 9 digit optional, # digit or sign, L letter required, l letter
// optional, A letter or digit required, a optional, C any character required,
// c optional, \ next character literal, ! > < modifiers (dropped/case); every
// other character is a literal.
//
// The text of a masked edit in which nothing has been typed is empty; once a
// character is typed it is the mask's display (literals kept when the mask says
// so, open positions as the blank character).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavro::ui {

class EditMask {
 public:
  explicit EditMask(std::string_view mask);

  const std::string& source() const { return source_; }
  std::size_t length() const { return slots_.size(); }
  bool isLiteral(std::size_t pos) const { return slots_.at(pos).literal; }
  bool savesLiterals() const { return saveLiterals_; }
  char32_t blank() const { return blank_; }

  // Whether `ch` may stand at an input position (after case conversion).
  bool accepts(std::size_t pos, char32_t ch) const;
  // The character as stored at `pos` (upper or lower case as the mask says).
  char32_t convert(std::size_t pos, char32_t ch) const;

  // The display when nothing is typed: literals and blanks ("__:__").
  std::u32string emptyDisplay() const;
  // Fills a display from a text: characters go to input positions in order; a
  // character equal to the literal at its position is taken as that literal.
  std::u32string displayOf(std::string_view text) const;
  // The text of a display: "" when no input position is filled.
  std::string textOf(const std::u32string& display) const;
  // Next input position at or after pos (length() when none).
  std::size_t nextInput(std::size_t pos) const;

 private:
  struct Slot {
    bool literal;
    char32_t ch;   // the literal, or the mask character
    int caseMode;  // 0 keep, 1 upper, -1 lower
  };
  std::string source_;
  std::vector<Slot> slots_;
  bool saveLiterals_ = true;
  char32_t blank_ = U'_';
};

// UTF-8 helpers shared by the edits.
std::u32string toU32(std::string_view utf8);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(char32_t ch);

}  // namespace zavro::ui
