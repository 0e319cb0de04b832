#include "platform/suitedb/plsql/block.h"

#include <algorithm>

#include "platform/suitedb/error.h"
#include "platform/suitedb/plsql/lexer.h"

namespace suitedb::plsql {
namespace {

// Nested FOR loops parse recursively: the limit keeps the parser far from the stack's end.
constexpr size_t kMaxLoopDepth = 64;

bool startsSql(const Token& t) {
  static constexpr std::string_view kWords[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "MERGE", "WITH"};
  return t.kind == Token::Word && std::find(std::begin(kWords), std::end(kWords), t.text) != std::end(kWords);
}

class Parser {
 public:
  explicit Parser(std::string_view text) : src_(text), toks_(tokenize(text)) {}

  std::shared_ptr<const Block> run() {
    auto block = std::make_shared<Block>();
    for (const Token& t : toks_)
      if (t.kind == Token::Bind &&
          std::find(block->bindNames.begin(), block->bindNames.end(), t.text) == block->bindNames.end())
        block->bindNames.push_back(t.text);
    if (cur().isWord("DECLARE")) unexpected("when expecting one of the following: begin");
    expectWord("BEGIN");
    block->body = statements();
    expectWord("END");
    if (cur().kind == Token::Word) ++p_;  // END label
    if (cur().isSymbol(";")) ++p_;
    if (cur().isSymbol("/")) ++p_;
    if (cur().kind != Token::End) unexpected("when expecting end-of-file");
    return block;
  }

 private:
  const Token& cur() const { return toks_[p_]; }
  const Token& at(size_t i) const { return toks_[std::min(i, toks_.size() - 1)]; }

  [[noreturn]] void unexpected(const std::string& expecting) const {
    const Token& t = cur();
    const std::string symbol =
        t.kind == Token::End ? "end-of-file" : std::string(src_.substr(t.begin, t.end - t.begin));
    throw Error(6550, "line " + std::to_string(t.line) + ", column " + std::to_string(t.column) +
                          ":\nPLS-00103: Encountered the symbol \"" + symbol + "\" " + expecting);
  }

  void expectWord(std::string_view w) {
    if (!cur().isWord(w)) unexpected("when expecting one of the following: " + std::string(w));
    ++p_;
  }
  void expectSymbol(std::string_view s) {
    if (!cur().isSymbol(s)) unexpected("when expecting one of the following: " + std::string(s));
    ++p_;
  }

  // Statements up to an END (of the block or of a loop).
  StepList statements() {
    StepList list;
    while (!cur().isWord("END")) {
      if (cur().kind == Token::End) unexpected("when expecting one of the following: end");
      list.push_back(statement());
    }
    return list;
  }

  Step statement() {
    Step s;
    s.line = cur().line;
    s.column = cur().column;
    if (cur().isWord("NULL")) {
      ++p_;
      s.kind = Step::Null;
    } else if (cur().isWord("COMMIT") || cur().isWord("ROLLBACK")) {
      s.kind = cur().isWord("COMMIT") ? Step::Commit : Step::Rollback;
      ++p_;
      if (cur().isWord("WORK")) ++p_;
    } else if (cur().isWord("FOR")) {
      return forLoop(s);
    } else if (startsSql(cur())) {
      s.kind = Step::Sql;
      const size_t end = findAtDepthZero(p_, ";");
      s.sql = text(p_, end);
      p_ = end;
    } else if (cur().kind == Token::Word || cur().kind == Token::QuotedName) {
      call(s);
    } else {
      unexpected("when expecting one of the following: begin for null commit rollback");
    }
    expectSymbol(";");
    return s;
  }

  Step forLoop(Step& s) {
    s.kind = Step::ForLoop;
    ++p_;
    if (cur().kind != Token::Word) unexpected("when expecting an identifier");
    s.record = cur().text;
    ++p_;
    expectWord("IN");
    if (!cur().isSymbol("(")) unexpected("when expecting one of the following: (");
    const size_t close = matching(p_);
    s.sql = text(p_ + 1, close);
    p_ = close + 1;
    expectWord("LOOP");
    if (records_.size() >= kMaxLoopDepth)
      throw Error(6550, "line " + std::to_string(s.line) + ", column " + std::to_string(s.column) +
                            ":\nPLS-00123: program too large (loops nested deeper than " +
                            std::to_string(kMaxLoopDepth) + ")");
    records_.push_back(s.record);
    s.body = statements();
    records_.pop_back();
    expectWord("END");
    expectWord("LOOP");
    expectSymbol(";");
    return s;
  }

  void call(Step& s) {
    s.kind = Step::Call;
    s.name = cur().text;
    ++p_;
    while (cur().isSymbol(".") && (at(p_ + 1).kind == Token::Word || at(p_ + 1).kind == Token::QuotedName)) {
      s.name += "." + at(p_ + 1).text;
      p_ += 2;
    }
    if (cur().isSymbol(":=")) unexpected("when expecting one of the following: ( ;");
    if (!cur().isSymbol("(")) return;
    const size_t close = matching(p_);
    size_t start = p_ + 1;
    if (start == close) unexpected("when expecting an argument");
    for (size_t i = start; i <= close; ++i) {
      if (i == close || (toks_[i].isSymbol(",") && depthBetween(start, i) == 0)) {
        s.args.push_back(argument(start, i));
        start = i + 1;
      } else if (toks_[i].isSymbol("(")) {
        i = matching(i);
      }
    }
    p_ = close + 1;
  }

  Argument argument(size_t b, size_t e) {
    Argument a;
    if (e - b >= 2 && toks_[b].kind == Token::Word && toks_[b + 1].isSymbol("=>")) b += 2;  // named notation
    if (b == e) unexpected("when expecting an argument");
    const Token& t = toks_[b];
    if (e - b == 1 && t.kind == Token::Bind) {
      a.kind = Argument::Bind;
      a.bindName = t.text;
    } else if (e - b == 1 && t.kind == Token::String) {
      a.literal = t.text.empty() ? Value() : Value(t.text);
    } else if (e - b == 1 && t.isWord("NULL")) {
      a.literal = Value();
    } else if ((e - b == 1 && t.kind == Token::Number && t.text.find('.') == std::string::npos &&
                t.text.size() < 18)) {
      a.literal = Value(static_cast<int64_t>(std::stoll(t.text)));
    } else {
      a.kind = Argument::Expression;
      a.expression = text(b, e);
    }
    return a;
  }

  size_t matching(size_t open) const {
    int depth = 0;
    for (size_t i = open; i < toks_.size(); ++i) {
      if (toks_[i].isSymbol("(")) ++depth;
      if (toks_[i].isSymbol(")") && --depth == 0) return i;
    }
    throw Error(
        6550,
        "line " + std::to_string(toks_[open].line) + ", column " + std::to_string(toks_[open].column) +
            ":\nPLS-00103: Encountered the symbol \"end-of-file\" when expecting one of the following: )");
  }

  int depthBetween(size_t b, size_t e) const {
    int depth = 0;
    for (size_t i = b; i < e; ++i) {
      if (toks_[i].isSymbol("(")) ++depth;
      if (toks_[i].isSymbol(")")) --depth;
    }
    return depth;
  }

  size_t findAtDepthZero(size_t from, std::string_view symbol) const {
    int depth = 0;
    for (size_t i = from; i < toks_.size(); ++i) {
      if (toks_[i].kind == Token::End) break;
      if (toks_[i].isSymbol("(")) ++depth;
      if (toks_[i].isSymbol(")")) --depth;
      if (depth == 0 && toks_[i].isSymbol(symbol)) return i;
    }
    return toks_.size() - 1;  // the End token: the caller reports the missing ';'
  }

  // The source text of tokens [b, e), with `record.column` of the enclosing loops
  // replaced by binds, so record values travel as parameters.
  std::string text(size_t b, size_t e) const {
    if (b >= e) return {};
    std::string out;
    size_t last = toks_[b].begin;
    for (size_t i = b; i < e; ++i) {
      const Token& t = toks_[i];
      if (t.kind == Token::Word && i + 2 < e && toks_[i + 1].isSymbol(".") &&
          toks_[i + 2].kind == Token::Word &&
          std::find(records_.begin(), records_.end(), t.text) != records_.end()) {
        out.append(src_.substr(last, t.begin - last));
        out.push_back(':');
        out.append(recordBindName(t.text, toks_[i + 2].text));
        last = toks_[i + 2].end;
        i += 2;
      }
    }
    out.append(src_.substr(last, toks_[e - 1].end - last));
    return out;
  }

  std::string_view src_;
  std::vector<Token> toks_;
  size_t p_ = 0;
  std::vector<std::string> records_;
};

}  // namespace

std::string recordBindName(const std::string& record, const std::string& column) {
  return "SUITEDB_REC_" + record + "_" + column;
}

std::shared_ptr<const Block> parseBlock(std::string_view text) {
  return Parser(text).run();
}

}  // namespace suitedb::plsql
