#include "platform/suitedb/schema/script.h"

#include <cctype>

#include "platform/suitedb/error.h"

namespace suitedb::schema {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string upperWord(std::string_view text, size_t pos) {
  std::string word;
  while (pos < text.size() && (std::isalnum(static_cast<unsigned char>(text[pos])) || text[pos] == '_')) {
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos])));
    ++pos;
  }
  return word;
}

// Position of the first character that is neither blank nor inside a comment, or npos.
size_t firstCode(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    if (isBlank(text[i])) {
      ++i;
    } else if (text.compare(i, 2, "--") == 0) {
      size_t eol = text.find('\n', i);
      i = eol == std::string_view::npos ? text.size() : eol + 1;
    } else if (text.compare(i, 2, "/*") == 0) {
      size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 2;
    } else {
      return i;
    }
  }
  return std::string_view::npos;
}

bool isPlsqlBlock(std::string_view text) {
  size_t start = firstCode(text);
  if (start == std::string_view::npos) return false;
  std::string word = upperWord(text, start);
  return word == "BEGIN" || word == "DECLARE";
}

int countLines(std::string_view text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

std::string trimmed(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

// Offset just past the ";" that ends the SQL statement at the start of text, or npos.
size_t sqlTerminator(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\'' || c == '"') {
      size_t end = text.find(c, i + 1);
      while (end != std::string_view::npos && c == '\'' && end + 1 < text.size() && text[end + 1] == '\'')
        end = text.find(c, end + 2);
      if (end == std::string_view::npos) return std::string_view::npos;
      i = end + 1;
    } else if (text.compare(i, 2, "--") == 0) {
      size_t eol = text.find('\n', i);
      if (eol == std::string_view::npos) return std::string_view::npos;
      i = eol + 1;
    } else if (text.compare(i, 2, "/*") == 0) {
      size_t end = text.find("*/", i + 2);
      if (end == std::string_view::npos) return std::string_view::npos;
      i = end + 2;
    } else if (c == ';') {
      return i + 1;
    } else {
      ++i;
    }
  }
  return std::string_view::npos;
}

// Offset of the line holding only "/" that ends a PL/SQL block, and the offset after that
// line; npos when the block is not complete yet.
std::pair<size_t, size_t> blockTerminator(std::string_view text) {
  size_t lineStart = 0;
  while (lineStart < text.size()) {
    size_t eol = text.find('\n', lineStart);
    size_t lineEnd = eol == std::string_view::npos ? text.size() : eol;
    if (trimmed(text.substr(lineStart, lineEnd - lineStart)) == "/" && eol != std::string_view::npos)
      return {lineStart, eol + 1};
    if (eol == std::string_view::npos) break;
    lineStart = eol + 1;
  }
  return {std::string_view::npos, std::string_view::npos};
}

}  // namespace

void ScriptReader::addLine(std::string_view line) {
  if (pending_.empty()) pendingLine_ = nextLine_;
  pending_.append(line);
  pending_ += '\n';
  ++nextLine_;
  while (true) {
    size_t start = firstCode(pending_);
    if (start == std::string::npos) {
      // Only blanks and comments so far: nothing to keep.
      pending_.clear();
      return;
    }
    std::string_view text(pending_);
    int startLine = pendingLine_ + countLines(text.substr(0, start));
    size_t statementEnd, consumed;
    if (isPlsqlBlock(text)) {
      auto [slash, after] = blockTerminator(text.substr(start));
      if (slash == std::string::npos) return;
      statementEnd = start + slash;
      consumed = start + after;
    } else {
      size_t semi = sqlTerminator(text.substr(start));
      if (semi == std::string::npos) return;
      statementEnd = start + semi - 1;
      consumed = start + semi;
    }
    std::string statement = trimmed(text.substr(start, statementEnd - start));
    if (!statement.empty()) done_.push_back({statement, startLine});
    pendingLine_ += countLines(text.substr(0, consumed));
    pending_.erase(0, consumed);
  }
}

std::vector<ScriptStatement> ScriptReader::takeStatements() {
  std::vector<ScriptStatement> out;
  out.swap(done_);
  return out;
}

std::vector<ScriptStatement> ScriptReader::finish() {
  std::vector<ScriptStatement> out = takeStatements();
  size_t start = firstCode(pending_);
  if (start != std::string::npos) {
    int line = pendingLine_ + countLines(std::string_view(pending_).substr(0, start));
    out.push_back({trimmed(std::string_view(pending_).substr(start)), line});
  }
  pending_.clear();
  return out;
}

std::vector<ScriptStatement> splitScript(std::string_view script) {
  ScriptReader reader;
  size_t pos = 0;
  while (pos < script.size()) {
    size_t eol = script.find('\n', pos);
    if (eol == std::string_view::npos) {
      reader.addLine(script.substr(pos));
      break;
    }
    reader.addLine(script.substr(pos, eol - pos));
    pos = eol + 1;
  }
  return reader.finish();
}

void runScript(Session& session, std::string_view scriptName, std::string_view script) {
  for (const ScriptStatement& statement : splitScript(script)) {
    try {
      auto st = session.prepare(statement.text);
      while (st->step()) {
      }
    } catch (const Error& e) {
      // Keep the code; the message loses its "ORA-nnnnn: " prefix, which Error adds again.
      std::string text = e.what();
      if (e.code() != 0 && text.size() > 11) text.erase(0, 11);
      throw Error(e.code(),
                  text + " (" + std::string(scriptName) + ", line " + std::to_string(statement.line) + ")");
    }
  }
}

void inOneTransaction(Session& session, const std::function<void()>& work) {
  session.startTransaction();
  try {
    work();
    session.commit();
  } catch (...) {
    session.rollback();
    throw;
  }
}

}  // namespace suitedb::schema
