#include "platform/suitedb/script.h"

#include <cctype>

namespace suitedb {
namespace {

bool blank(std::string_view s) {
  for (char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string trimmed(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

std::string firstWord(std::string_view s) {
  std::string w;
  for (char c : s) {
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      w += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (!w.empty() || !std::isspace(static_cast<unsigned char>(c))) {
      break;
    }
  }
  return w;
}

// Blocks run to a '/' line: their inner ';' do not end them.
bool isBlockStart(std::string_view statementSoFar) {
  const std::string w = firstWord(statementSoFar);
  return w == "BEGIN" || w == "DECLARE";
}

}  // namespace

std::vector<std::string> splitScript(std::string_view script) {
  std::vector<std::string> out;
  std::string current;
  auto flush = [&] {
    if (!blank(current)) out.push_back(trimmed(current));
    current.clear();
  };
  size_t i = 0;
  bool lineStart = true;
  while (i < script.size()) {
    const char c = script[i];
    if (lineStart) {
      // A line holding only '/' ends the statement or block.
      size_t j = i;
      while (j < script.size() && (script[j] == ' ' || script[j] == '\t')) ++j;
      if (j < script.size() && script[j] == '/') {
        size_t k = j + 1;
        while (k < script.size() && (script[k] == ' ' || script[k] == '\t' || script[k] == '\r')) ++k;
        if (k >= script.size() || script[k] == '\n') {
          flush();
          i = k + 1;
          continue;
        }
      }
    }
    lineStart = false;
    if (c == '\'' || c == '"') {
      const size_t close = script.find(c, i + 1);
      const size_t end = close == std::string_view::npos ? script.size() : close + 1;
      current.append(script.substr(i, end - i));
      i = end;
      continue;
    }
    if (script.compare(i, 2, "--") == 0) {
      const size_t nl = script.find('\n', i);
      i = nl == std::string_view::npos ? script.size() : nl;
      continue;
    }
    if (script.compare(i, 2, "/*") == 0) {
      const size_t close = script.find("*/", i + 2);
      const size_t end = close == std::string_view::npos ? script.size() : close + 2;
      current.append(script.substr(i, end - i));
      i = end;
      continue;
    }
    if (c == ';' && !isBlockStart(current)) {
      flush();
      ++i;
      continue;
    }
    current += c;
    if (c == '\n') lineStart = true;
    ++i;
  }
  flush();
  return out;
}

void executeScript(Session& session, std::string_view script) {
  const std::vector<std::string> statements = splitScript(script);
  for (size_t n = 0; n < statements.size(); ++n) {
    try {
      auto st = session.prepare(statements[n]);
      while (st->step()) {
      }
    } catch (const Error& e) {
      const std::string text = std::string(e.what()).substr(e.code() ? 11 : 0);
      throw Error(e.code(), text + " (script statement " + std::to_string(n + 1) + ")");
    }
  }
}

}  // namespace suitedb
