#include "platform/suitedb/sql/lexer.h"

#include <cctype>

#include "platform/suitedb/error.h"

namespace suitedb::sql {
namespace {

bool isIdentStart(unsigned char c) {
  return std::isalpha(c) || c == '_' || c >= 0x80;
}
bool isIdentChar(unsigned char c) {
  return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80;
}

class Lexer {
 public:
  explicit Lexer(std::string_view t) : s_(t) {}

  std::vector<Token> run() {
    while (skipBlanksAndComments()) {
      const unsigned char c = static_cast<unsigned char>(s_[i_]);
      if (isIdentStart(c)) {
        word();
      } else if (std::isdigit(c) ||
                 (c == '.' && i_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_ + 1])))) {
        number();
      } else if (c == '\'') {
        quoted('\'', TokenKind::String, 1756, "quoted string not properly terminated");
      } else if (c == '"') {
        quoted('"', TokenKind::Quoted, 1740, "missing double quote in identifier");
      } else if (c == ':' && i_ + 1 < s_.size() && isIdentChar(static_cast<unsigned char>(s_[i_ + 1]))) {
        bind();
      } else if (c == '(' && outerMark()) {
      } else {
        punct();
      }
    }
    return std::move(out_);
  }

 private:
  bool skipBlanksAndComments() {
    for (;;) {
      while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
      if (s_.substr(i_, 2) == "--") {
        while (i_ < s_.size() && s_[i_] != '\n') ++i_;
      } else if (s_.substr(i_, 2) == "/*") {
        const size_t end = s_.find("*/", i_ + 2);
        i_ = end == std::string_view::npos ? s_.size() : end + 2;
      } else {
        return i_ < s_.size();
      }
    }
  }

  void word() {
    const size_t b = i_;
    while (i_ < s_.size() && isIdentChar(static_cast<unsigned char>(s_[i_]))) ++i_;
    out_.push_back({TokenKind::Word, std::string(s_.substr(b, i_ - b))});
  }

  void number() {
    const size_t b = i_;
    auto digits = [&] {
      while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
    };
    digits();
    if (i_ < s_.size() && s_[i_] == '.' && s_.substr(i_, 2) != "..") {
      ++i_;
      digits();
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      size_t j = i_ + 1;
      if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
      if (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) {
        i_ = j;
        digits();
      }
    }
    out_.push_back({TokenKind::Number, std::string(s_.substr(b, i_ - b))});
  }

  void quoted(char q, TokenKind kind, int code, const char* message) {
    std::string v;
    ++i_;
    for (;;) {
      if (i_ >= s_.size()) throw Error(code, message);
      if (s_[i_] == q) {
        if (i_ + 1 < s_.size() && s_[i_ + 1] == q) {
          v += q;
          i_ += 2;
          continue;
        }
        ++i_;
        break;
      }
      v += s_[i_++];
    }
    out_.push_back({kind, std::move(v)});
  }

  void bind() {
    const size_t b = ++i_;
    while (i_ < s_.size() && isIdentChar(static_cast<unsigned char>(s_[i_]))) ++i_;
    out_.push_back({TokenKind::Bind, upperAscii(s_.substr(b, i_ - b))});
  }

  // "(+)", with blanks allowed inside.
  bool outerMark() {
    size_t j = i_ + 1;
    while (j < s_.size() && std::isspace(static_cast<unsigned char>(s_[j]))) ++j;
    if (j >= s_.size() || s_[j] != '+') return false;
    ++j;
    while (j < s_.size() && std::isspace(static_cast<unsigned char>(s_[j]))) ++j;
    if (j >= s_.size() || s_[j] != ')') return false;
    i_ = j + 1;
    out_.push_back({TokenKind::OuterMark, "(+)"});
    return true;
  }

  void punct() {
    static const char* const twoChar[] = {"||", "<>", "!=", "^=", "<=", ">=", "=>", ":="};
    for (const char* op : twoChar) {
      if (s_.substr(i_, 2) == op) {
        out_.push_back({TokenKind::Op, op});
        i_ += 2;
        return;
      }
    }
    const char c = s_[i_++];
    switch (c) {
      case ',':
        out_.push_back({TokenKind::Comma, ","});
        return;
      case '.':
        out_.push_back({TokenKind::Dot, "."});
        return;
      case ';':
        out_.push_back({TokenKind::Semicolon, ";"});
        return;
      case '(':
      case ')':
      case '+':
      case '-':
      case '*':
      case '/':
      case '=':
      case '<':
      case '>':
      case '%':
        out_.push_back({TokenKind::Op, std::string(1, c)});
        return;
      default:
        throw Error(911, "invalid character");
    }
  }

  std::string_view s_;
  size_t i_ = 0;
  std::vector<Token> out_;
};

}  // namespace

std::string upperAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return r;
}

bool isWord(const Node& n, std::string_view upperKeyword) {
  return n.tok.kind == TokenKind::Word && upperAscii(n.tok.text) == upperKeyword;
}

std::vector<Token> tokenize(std::string_view text) {
  return Lexer(text).run();
}

Nodes buildTree(const std::vector<Token>& tokens) {
  std::vector<Nodes> stack(1);
  std::vector<bool> subquery(1, false);  // per open group: it starts a query
  size_t subqueries = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind == TokenKind::Op && t.text == "(") {
      // The limits keep the translator's recursion (and the tree's) far from the
      // stack's end; every statement of the suite stays well inside them.
      const bool query =
          i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::Word &&
          (upperAscii(tokens[i + 1].text) == "SELECT" || upperAscii(tokens[i + 1].text) == "WITH");
      if (query && ++subqueries > kMaxSubqueryDepth)
        throw Error(1778, "maximum subquery nesting level exceeded");
      if (stack.size() > kMaxNestingDepth)
        throw Error(3095, "expression level is too deep, maximum " + std::to_string(kMaxNestingDepth));
      stack.emplace_back();
      subquery.push_back(query);
    } else if (t.kind == TokenKind::Op && t.text == ")") {
      if (stack.size() == 1) throw Error(933, "SQL command not properly ended");
      Node g{{TokenKind::Group, "()"}, std::move(stack.back())};
      stack.pop_back();
      if (subquery.back()) --subqueries;
      subquery.pop_back();
      stack.back().push_back(std::move(g));
    } else {
      stack.back().push_back(Node{t, {}});
    }
  }
  if (stack.size() != 1) throw Error(907, "missing right parenthesis");
  return std::move(stack.front());
}

}  // namespace suitedb::sql
