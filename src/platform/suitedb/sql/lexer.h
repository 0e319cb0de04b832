#pragma once
// Tokens of Oracle SQL text, and the tree of parenthesised groups the translator
// walks. Comments are dropped; colons inside literals, quoted identifiers and
// comments are never binds.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace suitedb::sql {

enum class TokenKind {
  Word,    // identifier or keyword; `text` as written
  Quoted,  // "identifier"; `text` is the name inside the quotes, unescaped
  String,  // 'literal'; `text` is the value, unescaped
  Number,  // 5, .5, 1.25E3
  Bind,    // :NAME or :1; `text` is the upper-case name
  Op,      // operators and punctuation other than the ones below
  Comma,
  Dot,
  Semicolon,
  OuterMark,  // (+)
  Group,      // ( … ): the node's children hold the contents
};

struct Token {
  TokenKind kind;
  std::string text;
};

struct Node {
  Token tok;
  std::vector<Node> children;  // Group only
};
using Nodes = std::vector<Node>;

// Splits the text into tokens; throws suitedb::Error (ORA-01756, ORA-00911) on
// unterminated literals or characters that cannot start a token.
std::vector<Token> tokenize(std::string_view text);

// Deepest nesting of parentheses (ORA-03095 beyond) and of subqueries (ORA-01778 beyond).
inline constexpr size_t kMaxNestingDepth = 255;
inline constexpr size_t kMaxSubqueryDepth = 255;

// Nests the tokens by parentheses; ORA-00907 / ORA-00933 on unbalanced ones, ORA-03095
// and ORA-01778 when nested deeper than the limits above.
Nodes buildTree(const std::vector<Token>& tokens);

// Upper-case of an ASCII word (identifiers and keywords of the dialect are ASCII).
std::string upperAscii(std::string_view s);

bool isWord(const Node& n, std::string_view upperKeyword);

}  // namespace suitedb::sql
