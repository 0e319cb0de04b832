#pragma once
// Tokens of a PL/SQL block: enough to find statements, calls, loops and binds while
// keeping every SQL statement's original text.

#include <string>
#include <string_view>
#include <vector>

namespace suitedb::plsql {

struct Token {
  enum Kind { Word, QuotedName, String, Number, Bind, Symbol, End };
  Kind kind = End;
  std::string text;  // Word: upper-case; Bind: upper-case name without ':'; others as written
  size_t begin = 0;  // offsets into the source
  size_t end = 0;
  int line = 1;
  int column = 1;

  bool isWord(std::string_view w) const { return kind == Word && text == w; }
  bool isSymbol(std::string_view s) const { return kind == Symbol && text == s; }
};

// Throws suitedb::Error ORA-06550 for an unterminated string or comment.
std::vector<Token> tokenize(std::string_view source);

}  // namespace suitedb::plsql
