// Entry point: recognises the statement kind and hands it to the right part.
#include "platform/suitedb/sql/translator.h"

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::sql {
namespace {

// Numbers the binds in order of first appearance in the text.
void registerBinds(Context& ctx, const Nodes& nodes) {
  for (const Node& n : nodes) {
    if (n.tok.kind == TokenKind::Bind) ctx.bindRef(n.tok.text);
    if (n.tok.kind == TokenKind::Group) registerBinds(ctx, n.children);
  }
}

// SET ROLE r IDENTIFIED BY p. The password is kept out of every message.
void setRole(const Nodes& n, Translation& out) {
  if (n.size() != 6 || !isWord(n[1], "ROLE") || !isWord(n[3], "IDENTIFIED") || !isWord(n[4], "BY") ||
      (n[5].tok.kind != TokenKind::Word && n[5].tok.kind != TokenKind::Quoted &&
       n[5].tok.kind != TokenKind::Number)) {
    throw Error(922, "missing or invalid option");
  }
  out.kind = StatementKind::SetRole;
  out.roleName = identName(n[2]);
  out.rolePassword = n[5].tok.text;
}

}  // namespace

Translation translate(std::string_view oracleSql, const Catalog& catalog, Dialect dialect) {
  Translation out;
  Nodes nodes = buildTree(tokenize(oracleSql));
  if (nodes.empty()) throw Error(900, "invalid SQL statement");
  if (isWord(nodes[0], "BEGIN") || isWord(nodes[0], "DECLARE")) {
    out.kind = StatementKind::PlsqlBlock;
    return out;
  }
  while (!nodes.empty() && nodes.back().tok.kind == TokenKind::Semicolon) nodes.pop_back();
  for (const Node& n : nodes) {
    if (n.tok.kind == TokenKind::Semicolon) throw Error(911, "invalid character");
  }
  const Range r = Range::of(nodes);
  Context ctx(catalog, dialect);
  registerBinds(ctx, nodes);
  const std::string first = upperAscii(nodes[0].tok.text);
  if (first == "SELECT" || first == "WITH" || nodes[0].tok.kind == TokenKind::Group) {
    QueryResult q = translateQuery(ctx, r, nullptr);
    out.kind = StatementKind::Select;
    out.sql = std::move(q.sql);
    out.columns = std::move(q.columns);
  } else if (first == "INSERT") {
    out.kind = StatementKind::Insert;
    out.sql = translateInsert(ctx, r);
  } else if (first == "UPDATE") {
    out.kind = StatementKind::Update;
    out.sql = translateUpdate(ctx, r);
  } else if (first == "DELETE") {
    out.kind = StatementKind::Delete;
    out.sql = translateDelete(ctx, r);
  } else if (first == "CREATE" || first == "DROP" || first == "COMMENT") {
    translateDdl(ctx, r, out);
  } else if (first == "SET") {
    setRole(nodes, out);
    return out;
  } else if ((first == "COMMIT" || first == "ROLLBACK") &&
             (nodes.size() == 1 || (nodes.size() == 2 && isWord(nodes[1], "WORK")))) {
    out.kind = first == "COMMIT" ? StatementKind::Commit : StatementKind::Rollback;
    return out;
  } else {
    throw Error(900, "invalid SQL statement");
  }
  out.bindNames = std::move(ctx.binds);
  out.objects = std::move(ctx.objects);
  out.sequences = std::move(ctx.sequences);
  out.routines = std::move(ctx.routines);
  out.tableFunctions = std::move(ctx.tableFunctions);
  out.typedByBinds = ctx.bindTypesUsed;
  return out;
}

}  // namespace suitedb::sql
