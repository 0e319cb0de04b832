#include "platform/suitedb/sql/like_pattern.h"

#include <algorithm>

namespace suitedb::sql {
namespace {

// Bytes of the UTF-8 character starting with `lead`; a stray byte is a character of its own.
size_t charLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF8 ? 4 : 1;
}

size_t nextChar(std::string_view s, size_t at) {
  return std::min(s.size(), at + charLength(static_cast<unsigned char>(s[at])));
}

}  // namespace

LikePattern::LikePattern(std::string_view pattern, std::string_view escape)
    : pattern_(pattern), escape_(escape) {
  // An escape of more than one character never matches a character of the pattern.
  const bool escapes = !escape.empty() && nextChar(escape, 0) == escape.size();
  auto addLiteral = [&](std::string_view ch) {
    if (pieces_.empty() || pieces_.back().kind != Kind::Literal)
      pieces_.push_back({Kind::Literal, literals_.size(), 0});
    literals_ += ch;
    pieces_.back().length += ch.size();
  };
  for (size_t i = 0; i < pattern.size();) {
    const size_t end = nextChar(pattern, i);
    const std::string_view ch = pattern.substr(i, end - i);
    if (escapes && ch == escape && end < pattern.size()) {
      const size_t after = nextChar(pattern, end);
      addLiteral(pattern.substr(end, after - end));
      i = after;
      continue;
    }
    if (ch == "%") {
      if (pieces_.empty() || pieces_.back().kind != Kind::AnyRun) pieces_.push_back({Kind::AnyRun});
    } else if (ch == "_") {
      pieces_.push_back({Kind::AnyOne});
    } else {
      addLiteral(ch);
    }
    i = end;
  }
}

// Left to right, going back only to the last '%': the pieces between two '%' have a
// fixed number of characters, so their leftmost place is always the best one.
template <typename SameByte>
bool LikePattern::matchesWith(std::string_view text, SameByte same) const {
  size_t ti = 0, pi = 0;
  size_t runPiece = pieces_.size(), runText = 0;
  while (ti < text.size() || pi < pieces_.size()) {
    if (pi < pieces_.size()) {
      const Piece& p = pieces_[pi];
      if (p.kind == Kind::AnyRun) {
        if (pi + 1 == pieces_.size()) return true;
        runPiece = pi++;
        runText = ti;
        continue;
      }
      if (p.kind == Kind::AnyOne && ti < text.size()) {
        ti = nextChar(text, ti);
        ++pi;
        continue;
      }
      if (p.kind == Kind::Literal && text.size() - ti >= p.length &&
          std::equal(literals_.begin() + static_cast<long>(p.offset),
                     literals_.begin() + static_cast<long>(p.offset + p.length),
                     text.begin() + static_cast<long>(ti), same)) {
        ti += p.length;
        ++pi;
        continue;
      }
    }
    if (runPiece == pieces_.size() || runText >= text.size()) return false;
    runText = nextChar(text, runText);
    ti = runText;
    pi = runPiece + 1;
  }
  return true;
}

bool LikePattern::matches(std::string_view text) const {
  return matchesWith(text, [](char literal, char ch) { return literal == ch; });
}

bool LikePattern::matchesUpper(std::string_view asciiText) const {
  return matchesWith(asciiText, [](char literal, char ch) {
    return literal == (ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch);
  });
}

}  // namespace suitedb::sql
