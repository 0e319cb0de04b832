#pragma once
// Translation of the suite's Oracle-dialect SQL text into the SQL text of the storage
// engine: SQLite for the embedded database, PostgreSQL for a server.
//
// The translator is a pure function of (text, catalog): the engine caches the
// result by text. It never executes anything; it only rewrites names, binds,
// outer joins and functions, and describes the statement (kind, binds, result
// columns, objects referenced) so the engine can check privileges, bind by name
// and report column metadata as the original database would.
//
//   suitedb::sql::Translation t = suitedb::sql::translate(text, catalog);
//   sqlite3_prepare_v2(db, t.sql.c_str(), ...);
//   // bind parameter i (1-based, "?i") is t.bindNames[i - 1]

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suitedb::sql {

// A column of a table or view as the catalog knows it, in table order.
struct CatalogColumn {
  std::string name;          // upper-case (or exactly as created when quoted)
  std::string declaredType;  // Oracle text as declared: "NUMBER(15,2)", "VARCHAR2(60)", "DATE"
};

// What the translator needs to know about the database. The engine implements it.
// Names passed in are upper-case and schema-qualified ("ZAVRO.PKG_ZAVRO.GET_EMPRESA",
// "ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED", "ZAVRO_VEN.PARAMETROS"); unqualified
// dictionary objects are passed bare ("DUAL", "DBA_JOBS").
class Catalog {
 public:
  virtual ~Catalog() = default;
  // A stored function or procedure registered under that name.
  virtual bool isRoutine(const std::string& qualifiedUpper) const = 0;
  // A sequence created under that name.
  virtual bool isSequence(const std::string& qualifiedUpper) const = 0;
  // Columns of a table or view, or nullopt when there is no such object.
  virtual std::optional<std::vector<CatalogColumn>> tableColumns(const std::string& nameUpper) const = 0;
  // Type of the value bound to a bind name ("DATE", "NUMBER", "VARCHAR2"), or "" when
  // it is not known yet: the engine translates again once values are bound when the
  // type of a result depends on a bind (Translation::typedByBinds).
  virtual std::string bindType(const std::string& /*nameUpper*/) const { return ""; }
  // Column sets of a table's primary key and unique indexes (none when not known).
  virtual std::vector<std::vector<std::string>> uniqueKeys(const std::string& /*nameUpper*/) const {
    return {};
  }
};

// A catalog that knows nothing: every dotted name is a column reference and no
// table has known columns (so "*" stays "*" and types come from SQLite).
class EmptyCatalog : public Catalog {
 public:
  bool isRoutine(const std::string&) const override { return false; }
  bool isSequence(const std::string&) const override { return false; }
  std::optional<std::vector<CatalogColumn>> tableColumns(const std::string&) const override {
    return std::nullopt;
  }
};

enum class StatementKind {
  Select,
  Insert,
  Update,
  Delete,
  CreateTable,
  CreateView,
  CreateIndex,
  CreateSequence,  // not run on SQLite: `sequence` describes it, `sql` is empty
  DropTable,
  DropView,
  DropIndex,
  DropSequence,  // not run on SQLite: `objectName` names it, `sql` is empty
  Comment,       // COMMENT ON TABLE/COLUMN: accepted and ignored, `sql` is empty
  SetRole,       // SET ROLE r IDENTIFIED BY p: `roleName`, `rolePassword`; `sql` is empty
  PlsqlBlock,    // BEGIN/DECLARE …: the engine interprets it; `sql` is empty
  Commit,        // COMMIT [WORK]
  Rollback,      // ROLLBACK [WORK]
};

struct SequenceDefinition {
  std::string name;  // "ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED"
  int64_t startWith = 1;
  int64_t incrementBy = 1;
  std::optional<int64_t> minValue;
  std::optional<int64_t> maxValue;
  bool cycle = false;
};

// A foreign key of a CREATE TABLE for PostgreSQL, added once the table it refers to exists:
// `clause` follows "ALTER TABLE <the new table> ADD ".
struct ForeignKey {
  std::string table;   // the table referred to (qualified, upper-case)
  std::string clause;  // "[CONSTRAINT x] FOREIGN KEY (\"A\") REFERENCES \"T\" (\"B\") …"
};

// One result column as the original database reports it.
struct ResultColumn {
  std::string name;          // unquoted names upper-case; quoted aliases exactly as written
  std::string declaredType;  // Oracle type text ("NUMBER(2)", "NUMBER", "VARCHAR2(60)", "VARCHAR2",
                             // "DATE", "CLOB"); empty when unknown (use sqlite3_column_decltype)
};

// The engine a translation is written for. Both share the front end (tokens, names,
// scopes, types); they differ where the engines' syntax or typing differs.
enum class Dialect { SQLite, PostgreSQL };

struct Translation {
  StatementKind kind = StatementKind::Select;
  std::string sql;                             // engine text; empty for kinds the engine handles itself
                                               // (on PostgreSQL sequences are created and dropped by SQL)
  std::vector<std::string> bindNames;          // bindNames[i] is "?<i+1>" ("$<i+1>" on PostgreSQL),
                                               // upper-case (":1" gives "1")
  std::vector<ResultColumn> columns;           // SELECT only, in select-list order; empty when a "*"
                                               // could not be expanded (then use SQLite's names and decltype)
  std::vector<std::string> objects;            // suite and dictionary objects named (upper-case, distinct)
  std::vector<std::string> tableFunctions;     // TABLE(x): fill temp."suitedb_tf_<x>" before running
  std::vector<std::string> sequences;          // sequences named through NEXTVAL/CURRVAL
  std::vector<std::string> routines;           // stored routines called (qualified, upper-case)
  std::optional<SequenceDefinition> sequence;  // CreateSequence
  std::string objectName;                      // DDL: the object created or dropped (qualified, upper-case)
  bool orReplace = false;                      // CREATE OR REPLACE VIEW: drop the old view first
  std::vector<ForeignKey> foreignKeys;         // CreateTable on PostgreSQL
  std::string roleName;                        // SetRole
  std::string rolePassword;                    // SetRole: never put into a message or a log
  bool typedByBinds = false;                   // a result type or a conversion depends on bound values
};

// Translates one statement. Throws suitedb::Error (ORA-00900 invalid SQL statement,
// ORA-00933 SQL command not properly ended, ORA-00911 invalid character,
// ORA-01756 quoted string not properly terminated, ORA-02289 sequence does not exist …)
// for text it cannot accept.
Translation translate(std::string_view oracleSql, const Catalog& catalog, Dialect dialect = Dialect::SQLite);

// The SQLite table name of an Oracle object name: "ZAVRO_VEN.PARAMETROS" gives
// "\"ZAVRO_VEN.PARAMETROS\"" (quoted, dot inside); "DUAL" gives "DUAL".
std::string sqliteTableName(const std::string& qualifiedUpper);

// The temp table that holds the rows of a table function for one statement:
// "ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL" gives
// "temp.\"suitedb_tf_ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL\"".
std::string tableFunctionTable(const std::string& qualifiedUpper);

}  // namespace suitedb::sql
