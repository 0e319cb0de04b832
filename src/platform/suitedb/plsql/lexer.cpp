#include "platform/suitedb/plsql/lexer.h"

#include <cctype>

#include "platform/suitedb/error.h"

namespace suitedb::plsql {
namespace {

bool isNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '$' || c == '#' || u >= 0x80;
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}

  std::vector<Token> run() {
    std::vector<Token> tokens;
    for (;;) {
      skipBlanksAndComments();
      Token t;
      t.begin = pos_;
      t.line = line_;
      t.column = column();
      if (pos_ >= s_.size()) {
        t.end = pos_;
        tokens.push_back(t);
        return tokens;
      }
      lexOne(t);
      t.end = pos_;
      tokens.push_back(std::move(t));
    }
  }

 private:
  int column() const { return static_cast<int>(pos_ - lineStart_) + 1; }

  void advance() {
    if (s_[pos_] == '\n') {
      ++line_;
      lineStart_ = pos_ + 1;
    }
    ++pos_;
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw Error(6550, "line " + std::to_string(line_) + ", column " + std::to_string(column()) +
                          ":\nPLS-00103: " + what);
  }

  void skipBlanksAndComments() {
    while (pos_ < s_.size()) {
      if (std::isspace(static_cast<unsigned char>(s_[pos_]))) {
        advance();
      } else if (s_.compare(pos_, 2, "--") == 0) {
        while (pos_ < s_.size() && s_[pos_] != '\n') advance();
      } else if (s_.compare(pos_, 2, "/*") == 0) {
        const size_t close = s_.find("*/", pos_ + 2);
        if (close == std::string_view::npos) fail("Encountered the symbol \"end-of-file\" inside a comment");
        while (pos_ < close + 2) advance();
      } else {
        return;
      }
    }
  }

  void lexOne(Token& t) {
    const char c = s_[pos_];
    if (c == '\'') {
      t.kind = Token::String;
      advance();
      for (;;) {
        if (pos_ >= s_.size()) fail("Encountered the symbol \"end-of-file\" when expecting a closing quote");
        if (s_[pos_] == '\'') {
          advance();
          if (pos_ < s_.size() && s_[pos_] == '\'') {
            t.text += '\'';
            advance();
            continue;
          }
          return;
        }
        t.text += s_[pos_];
        advance();
      }
    }
    if (c == '"') {
      t.kind = Token::QuotedName;
      advance();
      while (pos_ < s_.size() && s_[pos_] != '"') {
        t.text += s_[pos_];
        advance();
      }
      if (pos_ >= s_.size())
        fail("Encountered the symbol \"end-of-file\" when expecting a closing double quote");
      advance();
      return;
    }
    if (c == ':' && pos_ + 1 < s_.size() && isNameChar(s_[pos_ + 1])) {
      t.kind = Token::Bind;
      advance();
      const size_t start = pos_;
      while (pos_ < s_.size() && isNameChar(s_[pos_])) advance();
      t.text = upper(s_.substr(start, pos_ - start));
      return;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1])))) {
      t.kind = Token::Number;
      const size_t start = pos_;
      while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.'))
        advance();
      t.text = std::string(s_.substr(start, pos_ - start));
      return;
    }
    if (isNameChar(c)) {
      t.kind = Token::Word;
      const size_t start = pos_;
      while (pos_ < s_.size() && isNameChar(s_[pos_])) advance();
      t.text = upper(s_.substr(start, pos_ - start));
      return;
    }
    t.kind = Token::Symbol;
    static constexpr std::string_view kPairs[] = {":=", "=>", "||", "<>", "!=", "<=", ">=", ".."};
    for (std::string_view pair : kPairs) {
      if (s_.compare(pos_, 2, pair) == 0) {
        t.text = std::string(pair);
        advance();
        advance();
        return;
      }
    }
    t.text = std::string(1, c);
    advance();
  }

  std::string_view s_;
  size_t pos_ = 0;
  size_t lineStart_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<Token> tokenize(std::string_view source) {
  return Lexer(source).run();
}

}  // namespace suitedb::plsql
