// Oracle DDL kept as close to the original as SQLite allows: declared types stay
// the Oracle text so that SQLite reports them back as column declared types.
#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::sql {
namespace {

bool isConstraintWord(const Node& n) {
  static constexpr std::array<std::string_view, 9> words = {
      "NOT", "NULL", "DEFAULT", "CONSTRAINT", "PRIMARY", "UNIQUE", "REFERENCES", "CHECK", "ENABLE"};
  if (n.tok.kind != TokenKind::Word) return false;
  const std::string up = upperAscii(n.tok.text);
  return std::find(words.begin(), words.end(), up) != words.end();
}

std::string columnList(const Node& g) {
  std::string s;
  for (Range c : splitCommas(Range::of(g.children))) {
    if (c.empty()) throw Error(904, "invalid identifier");
    s += (s.empty() ? "" : ", ") + quoteIdent(identName(c[0]));
    if (c.size() == 2 && (isWord(c[1], "ASC") || isWord(c[1], "DESC"))) s += " " + upperAscii(c[1].tok.text);
  }
  return "(" + s + ")";
}

// "NUMBER(15,2)", "VARCHAR2(60)": the Oracle type text as declared (CHAR/BYTE length semantics dropped).
std::string typeText(Range r, size_t& i) {
  std::string t;
  while (i < r.size() && r[i].tok.kind == TokenKind::Word && !isConstraintWord(r[i])) {
    t += (t.empty() ? "" : " ") + upperAscii(r[i].tok.text);
    ++i;
    if (i < r.size() && r[i].tok.kind == TokenKind::Group) {
      std::string args;
      for (const Node& n : r[i].children) {
        if (isWord(n, "CHAR") || isWord(n, "BYTE")) continue;
        args += n.tok.text;
      }
      t += "(" + args + ")";
      ++i;
    }
  }
  if (t.empty()) throw Error(902, "invalid datatype");
  return t;
}

// REFERENCES t [(cols)] [ON DELETE CASCADE|SET NULL]; `table` is set to t.
std::string references(Context& ctx, Range r, size_t& i, std::string& table) {
  table = readObjectName(r, i);
  ctx.addObject(table);
  std::string s = "REFERENCES " + sqliteTableName(table);
  if (i < r.size() && r[i].tok.kind == TokenKind::Group) s += " " + columnList(r[i++]);
  if (i + 2 < r.size() && isWord(r[i], "ON") && isWord(r[i + 1], "DELETE")) {
    i += 2;
    if (isWord(r[i], "CASCADE")) {
      s += " ON DELETE CASCADE";
      ++i;
    } else if (i + 1 < r.size() && isWord(r[i], "SET")) {
      s += " ON DELETE SET NULL";
      i += 2;
    }
  }
  return s;
}

// Constraint clauses of a column (from i) or of the table. With `foreignKeys`, foreign keys
// are not written but collected as table constraints (of `column` for a column's REFERENCES):
// the server checks that their table exists, and the suite's scripts name tables before
// creating them.
std::string constraints(Context& ctx, Range r, size_t i, const Scope& scope, const std::string& column = "",
                        std::vector<ForeignKey>* foreignKeys = nullptr) {
  std::string s;
  std::string named;  // "CONSTRAINT x" waiting for the constraint it names
  auto add = [&s, &named](const std::string& part) {
    s += " " + (named.empty() ? part : named + " " + part);
    named.clear();
  };
  auto collect = [&named, foreignKeys](const std::string& table, const std::string& clause) {
    foreignKeys->push_back({table, named.empty() ? clause : named + " " + clause});
    named.clear();
  };
  std::string target;
  while (i < r.size()) {
    const Node& n = r[i];
    if (isWord(n, "CONSTRAINT") && i + 1 < r.size()) {
      if (!named.empty()) s += " " + named;
      named = "CONSTRAINT " + quoteIdent(identName(r[i + 1]));
      i += 2;
    } else if (isWord(n, "NOT") && i + 1 < r.size() && isWord(r[i + 1], "NULL")) {
      add("NOT NULL");
      i += 2;
    } else if (isWord(n, "NULL")) {
      ++i;
    } else if (isWord(n, "PRIMARY") && i + 1 < r.size() && isWord(r[i + 1], "KEY")) {
      add("PRIMARY KEY");
      i += 2;
      if (i < r.size() && r[i].tok.kind == TokenKind::Group) add(columnList(r[i++]));
    } else if (isWord(n, "UNIQUE")) {
      add("UNIQUE");
      ++i;
      if (i < r.size() && r[i].tok.kind == TokenKind::Group) add(columnList(r[i++]));
    } else if (isWord(n, "FOREIGN") && i + 2 < r.size() && r[i + 2].tok.kind == TokenKind::Group) {
      const std::string key = "FOREIGN KEY " + columnList(r[i + 2]);
      i += 3;
      if (i < r.size() && isWord(r[i], "REFERENCES")) {
        ++i;
        const std::string refs = references(ctx, r, i, target);
        if (foreignKeys) {
          collect(target, key + " " + refs);
        } else {
          add(key);
          add(refs);
        }
      } else {
        add(key);
      }
    } else if (isWord(n, "REFERENCES")) {
      ++i;
      const std::string refs = references(ctx, r, i, target);
      if (foreignKeys)
        collect(target, "FOREIGN KEY (" + quoteIdent(column) + ") " + refs);
      else
        add(refs);
    } else if (isWord(n, "CHECK") && i + 1 < r.size() && r[i + 1].tok.kind == TokenKind::Group) {
      add("CHECK (" + translateExpr(ctx, Range::of(r[i + 1].children), scope) + ")");
      i += 2;
    } else if (isWord(n, "DEFAULT")) {
      size_t e = i + 1;
      while (e < r.size() && !isConstraintWord(r[e])) ++e;
      const Range v = r.sub(i + 1, e);
      if (v.size() == 1 && v[0].tok.kind == TokenKind::String) {
        add(v[0].tok.text.empty() ? "DEFAULT NULL" : "DEFAULT " + quoteString(v[0].tok.text));
      } else if (v.size() == 1 && (v[0].tok.kind == TokenKind::Number || isWord(v[0], "NULL"))) {
        add("DEFAULT " + upperAscii(v[0].tok.text));
      } else {
        add("DEFAULT (" + translateExpr(ctx, v, scope) + ")");
      }
      i = e;
    } else if (isWord(n, "ENABLE") || isWord(n, "DISABLE") || isWord(n, "DEFERRABLE")) {
      ++i;
    } else {
      throw Error(907, "missing right parenthesis");
    }
  }
  if (!named.empty()) s += " " + named;
  return s;
}

// The original refuses a text longer than the declared VARCHAR2/CHAR size (ORA-12899);
// the constraint's name carries what the error message needs (see mapSqliteError).
std::string lengthCheck(const std::string& table, const std::string& column, const std::string& type) {
  const size_t open = type.find('(');
  const std::string base = type.substr(0, open);
  if (open == std::string::npos ||
      (base != "VARCHAR2" && base != "VARCHAR" && base != "CHAR" && base != "NVARCHAR2")) {
    return "";
  }
  const std::string size = type.substr(open + 1, type.find_first_of(",)", open) - open - 1);
  const std::string name = std::string(kLengthCheckPrefix) + table + "." + column + ":" + size;
  return " CONSTRAINT " + quoteIdent(name) + " CHECK (length(" + quoteIdent(column) + ") <= " + size + ")";
}

// The PostgreSQL column type of an Oracle type text. Dates stay day counts and large
// texts and dates get domains named after them, so that the server's catalog gives the
// Oracle type back (see the server catalog); VARCHAR2 sizes are enforced by varchar itself.
std::string serverColumnType(const std::string& oracleType) {
  const size_t open = oracleType.find('(');
  const std::string base = oracleType.substr(0, open);
  const std::string size = open == std::string::npos ? "" : oracleType.substr(open);
  if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") return "numeric" + size;
  if (base == "INTEGER" || base == "INT" || base == "SMALLINT") return "numeric(38)";
  if (base == "VARCHAR2" || base == "VARCHAR" || base == "NVARCHAR2") return "varchar" + size;
  if (base == "CHAR" || base == "NCHAR") return "char" + size;
  if (base == "DATE" || base == "TIMESTAMP") return "suitedb_date";
  if (base == "FLOAT") return "suitedb_float";
  if (base == "CLOB" || base == "NCLOB" || base == "LONG") return "suitedb_clob";
  if (base == "BLOB" || base == "RAW") return "bytea";
  throw Error(902, "invalid datatype");
}

bool isTableConstraint(Range e) {
  return isWord(e[0], "CONSTRAINT") || isWord(e[0], "PRIMARY") || isWord(e[0], "UNIQUE") ||
         isWord(e[0], "FOREIGN") || isWord(e[0], "CHECK");
}

void createTable(Context& ctx, Range r, size_t i, Translation& out) {
  const std::string name = readObjectName(r, i);
  if (i >= r.size() || r[i].tok.kind != TokenKind::Group) throw Error(906, "missing left parenthesis");
  Scope scope;
  std::string body;
  for (Range e : splitCommas(Range::of(r[i].children))) {
    if (e.empty()) throw Error(904, "invalid identifier");
    std::string def;
    std::vector<ForeignKey>* foreignKeys = ctx.onServer() ? &out.foreignKeys : nullptr;
    if (isTableConstraint(e)) {
      def = constraints(ctx, e, 0, scope, "", foreignKeys);
      if (!def.empty()) def = def.substr(1);
    } else {
      size_t k = 1;
      const std::string type = typeText(e, k);
      const std::string column = identName(e[0]);
      def = ctx.onServer() ? quoteIdent(column) + " " + serverColumnType(type) +
                                 constraints(ctx, e, k, scope, column, foreignKeys)
                           : quoteIdent(column) + " " + type + constraints(ctx, e, k, scope) +
                                 lengthCheck(name, column, type);
    }
    if (def.empty()) continue;  // a foreign key the server adds later
    body += (body.empty() ? "" : ", ") + def;
  }
  out.kind = StatementKind::CreateTable;
  out.objectName = name;
  out.sql = "CREATE TABLE " + sqliteTableName(name) + " (" + body + ")";
}

void createView(Context& ctx, Range r, size_t i, Translation& out) {
  const std::string name = readObjectName(r, i);
  std::vector<std::string> names;
  if (i < r.size() && r[i].tok.kind == TokenKind::Group) {
    for (Range c : splitCommas(Range::of(r[i].children))) names.push_back(identName(c[0]));
    ++i;
  }
  if (i >= r.size() || !isWord(r[i], "AS")) throw Error(905, "missing keyword");
  size_t end = r.size();
  for (size_t k = i + 1; k + 1 < r.size(); ++k) {
    if (isWord(r[k], "WITH") && (isWord(r[k + 1], "READ") || isWord(r[k + 1], "CHECK"))) end = k;
  }
  QueryResult q = translateQuery(ctx, r.sub(i + 1, end), nullptr);
  std::string sql = "CREATE VIEW " + sqliteTableName(name);
  if (!names.empty()) {
    std::string list;
    for (size_t k = 0; k < names.size(); ++k) {
      list += (k ? ", " : "") + quoteIdent(names[k]);
      if (k < q.columns.size()) q.columns[k].name = names[k];
    }
    sql += "(" + list + ")";
  }
  out.kind = StatementKind::CreateView;
  out.objectName = name;
  out.columns = q.columns;
  out.sql = sql + " AS " + q.sql;
}

void createIndex(Context& ctx, Range r, size_t i, bool unique, Translation& out) {
  const std::string name = readObjectName(r, i);
  if (i >= r.size() || !isWord(r[i], "ON")) throw Error(969, "missing ON keyword");
  ++i;
  const std::string table = readObjectName(r, i);
  ctx.addObject(table);
  if (i >= r.size() || r[i].tok.kind != TokenKind::Group) throw Error(906, "missing left parenthesis");
  out.kind = StatementKind::CreateIndex;
  out.objectName = name;
  out.sql = std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + sqliteTableName(name) + " ON " +
            sqliteTableName(table) + " " + columnList(r[i]);
}

int64_t signedNumber(Range r, size_t& i) {
  bool negative = false;
  if (i < r.size() && r[i].tok.kind == TokenKind::Op && (r[i].tok.text == "-" || r[i].tok.text == "+")) {
    negative = r[i].tok.text == "-";
    ++i;
  }
  if (i >= r.size() || r[i].tok.kind != TokenKind::Number)
    throw Error(2283, "cannot alter starting sequence number");
  // Sequences are often declared up to MAXVALUE 999…9 (27 digits): keep what fits in 64 bits.
  const std::string& digits = r[i++].tok.text;
  if (digits.find_first_not_of("0123456789") != std::string::npos)
    throw Error(2283, "cannot alter starting sequence number");
  int64_t v = 0;
  for (char c : digits) {
    if (v > (INT64_MAX - (c - '0')) / 10) return negative ? INT64_MIN + 1 : INT64_MAX;
    v = v * 10 + (c - '0');
  }
  return negative ? -v : v;
}

// CREATE SEQUENCE for PostgreSQL, which keeps sequences itself.
std::string serverSequence(const SequenceDefinition& seq) {
  std::string sql = "CREATE SEQUENCE " + quoteIdent(seq.name) + " AS bigint START WITH " +
                    std::to_string(seq.startWith) + " INCREMENT BY " + std::to_string(seq.incrementBy);
  if (seq.minValue) sql += " MINVALUE " + std::to_string(*seq.minValue);
  if (seq.maxValue) sql += " MAXVALUE " + std::to_string(*seq.maxValue);
  return sql + (seq.cycle ? " CYCLE" : "");
}

void createSequence(const Context& ctx, Range r, size_t i, Translation& out) {
  SequenceDefinition seq;
  seq.name = readObjectName(r, i);
  while (i < r.size()) {
    if (isWord(r[i], "START") || isWord(r[i], "INCREMENT")) {
      const bool start = isWord(r[i], "START");
      i += 2;  // START WITH / INCREMENT BY
      (start ? seq.startWith : seq.incrementBy) = signedNumber(r, i);
    } else if (isWord(r[i], "MINVALUE")) {
      ++i;
      seq.minValue = signedNumber(r, i);
    } else if (isWord(r[i], "MAXVALUE")) {
      ++i;
      seq.maxValue = signedNumber(r, i);
    } else if (isWord(r[i], "CACHE")) {
      i += 2;
    } else if (isWord(r[i], "CYCLE")) {
      seq.cycle = true;
      ++i;
    } else if (r[i].tok.kind == TokenKind::Word) {  // NOCACHE, NOCYCLE, ORDER, NOMAXVALUE …
      ++i;
    } else {
      throw Error(933, "SQL command not properly ended");
    }
  }
  out.kind = StatementKind::CreateSequence;
  out.objectName = seq.name;
  if (ctx.onServer()) out.sql = serverSequence(seq);
  out.sequence = seq;
}

void drop(const Context& ctx, Range r, Translation& out) {
  if (r.size() < 3) throw Error(950, "invalid DROP option");
  const std::string what = upperAscii(r[1].tok.text);
  size_t i = 2;
  out.objectName = readObjectName(r, i);
  if (what == "TABLE") {
    out.kind = StatementKind::DropTable;
  } else if (what == "VIEW") {
    out.kind = StatementKind::DropView;
  } else if (what == "INDEX") {
    out.kind = StatementKind::DropIndex;
  } else if (what == "SEQUENCE") {
    out.kind = StatementKind::DropSequence;
    if (ctx.onServer()) out.sql = "DROP SEQUENCE " + quoteIdent(out.objectName);
    return;
  } else {
    throw Error(950, "invalid DROP option");
  }
  out.sql = "DROP " + what + " " + sqliteTableName(out.objectName);
}

}  // namespace

void translateDdl(Context& ctx, Range r, Translation& out) {
  if (isWord(r[0], "DROP")) return drop(ctx, r, out);
  if (isWord(r[0], "COMMENT")) {
    out.kind = StatementKind::Comment;
    return;
  }
  size_t i = 1;
  if (i + 1 < r.size() && isWord(r[i], "OR") && isWord(r[i + 1], "REPLACE")) {
    out.orReplace = true;
    i += 2;
  }
  if (i < r.size() && (isWord(r[i], "FORCE") || isWord(r[i], "NOFORCE"))) ++i;
  bool unique = false;
  if (i < r.size() && isWord(r[i], "UNIQUE")) {
    unique = true;
    ++i;
  }
  if (i >= r.size()) throw Error(901, "invalid CREATE command");
  const std::string what = upperAscii(r[i].tok.text);
  ++i;
  if (what == "TABLE") return createTable(ctx, r, i, out);
  if (what == "VIEW") return createView(ctx, r, i, out);
  if (what == "INDEX") return createIndex(ctx, r, i, unique, out);
  if (what == "SEQUENCE") return createSequence(ctx, r, i, out);
  throw Error(901, "invalid CREATE command");
}

}  // namespace suitedb::sql
