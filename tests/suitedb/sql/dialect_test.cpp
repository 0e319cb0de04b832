// The dialect as the suite's statements use it, run on a small fixture schema:
// each case gives the original database's result rows, column names and types.
#include <gtest/gtest.h>

#include "dialect_cases.h"
#include "platform/suitedb/error.h"

namespace suitedb::sql::test {

TEST_P(Dialect, GivesTheOriginalResult) {
  const DialectCase& c = GetParam();
  const QueryOutput out = f.query(c.sql, c.binds);
  EXPECT_EQ(out.rows, c.rows);
  if (!c.names.empty()) {
    EXPECT_EQ(out.names, c.names);
  }
  if (!c.types.empty()) {
    EXPECT_EQ(out.types, c.types);
  }
}

namespace {

const DialectCase kCases[] = {
    // Pseudo-columns, routines and sequences.
    {"user", "select user \"USER\" from dual", {}, {{"GERENTE"}}, {"USER"}, {"VARCHAR2"}},
    {"sysdate", "SELECT SYSDATE \"Data\" FROM DUAL", {}, {{"46000.5"}}, {"Data"}, {"DATE"}},
    {"package function without parentheses",
     "select ZAVRO.PKG_ZAVRO.Get_Empresa EMPRESA from dual",
     {},
     {{"1"}},
     {"EMPRESA"}},
    {"nvl over a routine that gives null",
     "SELECT NVL(zavro.pkg_zavro.get_NO_INSERT,0) NO_INSERT from DUAL",
     {},
     {{"0"}},
     {"NO_INSERT"}},
    {"sequence nextval",
     "SELECT ZAVRO_VEN.SQ_PARAMETROS.NEXTVAL SEQUENCIAL FROM DUAL",
     {},
     {{"101"}},
     {"SEQUENCIAL"},
     {"NUMBER"}},
    {"routine in where and to_char 09 label",
     "select codigo_empresa,\r\n uf,\r\n '('||to_char(codigo_empresa,'09')||') '||razao_social "
     "razao_social,\r\n"
     " razao_social desc_empresa_faturamento\r\n from zavro_fis.empresa\r\n"
     " where zavro.permissao_empresa(codigo_empresa) = 1\r\n order by razao_social",
     {},
     {{"1", "SP", "( 01) Zavro Alimentos", "Zavro Alimentos"},
      {"5", "MG", "( 05) ação comercial", "ação comercial"}},
     {"CODIGO_EMPRESA", "UF", "RAZAO_SOCIAL", "DESC_EMPRESA_FATURAMENTO"},
     {"NUMBER(9)", "VARCHAR2(2)", "VARCHAR2", "VARCHAR2(60)"}},
    {"bare table name as qualifier",
     "select /*PRG#4512*/ codigo_empresa, razao_social nome from zavro_fis.empresa "
     "where ZAVRO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1 order by empresa.razao_social",
     {},
     {{"1", "Zavro Alimentos"}, {"5", "ação comercial"}},
     {"CODIGO_EMPRESA", "NOME"}},
    // Outer joins with (+).
    {"outer join, marker right with a blank",
     "SELECT AT.ID_AUTO_TEXTO AS \"Código\", AT.NOME AS \"Descrição\", PN.DESCRICAO FROM ZAVRO.AUTO_TEXTO "
     "AT, "
     "ZAVRO.PROCESSO_NOTIFICACAO PN WHERE AT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO (+) ORDER "
     "BY 1",
     {},
     {{"1", "Aviso", "Liberação de preço"}, {"2", "Lembrete", "Outro"}, {"3", "Solto", "NULL"}},
     {"Código", "Descrição", "DESCRICAO"},
     {"NUMBER(9)", "VARCHAR2(60)", "VARCHAR2(60)"}},
    {"outer join, marker left, optional table first in FROM",
     "SELECT AT.ID_AUTO_TEXTO, PN.DESCRICAO FROM ZAVRO.PROCESSO_NOTIFICACAO PN, ZAVRO.AUTO_TEXTO AT "
     "WHERE PN.ID_PROCESSO_NOTIFICACAO(+) = AT.ID_PROCESSO_NOTIFICACAO ORDER BY AT.ID_AUTO_TEXTO",
     {},
     {{"1", "Liberação de preço"}, {"2", "Outro"}, {"3", "NULL"}}},
    {"plain predicate on the optional table filters after the join",
     "SELECT AT.ID_AUTO_TEXTO FROM ZAVRO.AUTO_TEXTO AT, ZAVRO.PROCESSO_NOTIFICACAO PN "
     "WHERE AT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO(+)   AND PN.ID_PROCESSO_NOTIFICACAO  = 7",
     {},
     {{"1"}}},
    {"chained optional tables",
     "SELECT E.CODIGO_EMPRESA, S.RAZAO_SOCIAL ESPELHO, P.VALOR_MINIMO FROM ZAVRO_FIS.EMPRESA E, "
     "ZAVRO_VEN.PARAMETROS P, ZAVRO_FIS.EMPRESA S WHERE P.CODIGO_EMPRESA(+) = S.CODIGO_EMPRESA "
     "AND S.CODIGO_EMPRESA (+) = E.EMPRESA_PLANO_CONTAS_ESPELHO ORDER BY E.CODIGO_EMPRESA",
     {},
     {{"1", "NULL", "NULL"}, {"3", "ação comercial", "7"}, {"5", "Zavro Alimentos", "10.5"}},
     {"CODIGO_EMPRESA", "ESPELHO", "VALOR_MINIMO"},
     {"NUMBER(9)", "VARCHAR2(60)", "NUMBER(15,2)"}},
    {"unused optional table",
     "SELECT E.CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA E, ZAVRO_FIS.EMPRESA S "
     "WHERE S.CODIGO_EMPRESA (+) = E.EMPRESA_PLANO_CONTAS_ESPELHO ORDER BY 1",
     {},
     {{"1"}, {"3"}, {"5"}}},
    {"outer join condition in parentheses",
     "SELECT AT.ID_AUTO_TEXTO FROM ZAVRO.AUTO_TEXTO AT, ZAVRO.PROCESSO_NOTIFICACAO PN "
     "WHERE (AT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO(+)) ORDER BY 1",
     {},
     {{"1"}, {"2"}, {"3"}}},
    {"inline view as optional table",
     "SELECT E.CODIGO_EMPRESA, tmp.total FROM ZAVRO_FIS.EMPRESA E, (SELECT CODIGO_EMPRESA, COUNT(1) total "
     "FROM ZAVRO_VEN.PARAMETROS GROUP BY CODIGO_EMPRESA)tmp WHERE E.CODIGO_EMPRESA = tmp.codigo_empresa (+) "
     "ORDER BY 1",
     {},
     {{"1", "1"}, {"3", "NULL"}, {"5", "1"}},
     {"CODIGO_EMPRESA", "TOTAL"},
     {"NUMBER(9)", "NUMBER"}},
    // DECODE, NVL, CASE.
    {"decode: null matches null, default",
     "SELECT CODIGO_EMPRESA, DECODE(ATIVO, 1, 'Sim', NULL, 'Nulo', 'Não') D, DECODE(ATIVO, 0, 'x') N "
     "FROM ZAVRO_VEN.PARAMETROS ORDER BY 1",
     {},
     {{"1", "Sim", "NULL"}, {"5", "Nulo", "NULL"}},
     {"CODIGO_EMPRESA", "D", "N"},
     {"NUMBER(9)", "VARCHAR2", "VARCHAR2"}},
    {"decode compares in the type of the first search value and answers in the type of the first result",
     "SELECT DECODE(5, '5', 'a', 'b') A, DECODE('05', 5, 'a', 'b') B, TYPEOF(DECODE(2, 1, 'um', 2)) C, "
     "DECODE(2, 1, 'um', 2) D, TYPEOF(DECODE(2, 1, 10, '20')) E FROM DUAL",
     {},
     {{"a", "a", "text", "2", "integer"}}},
    {"decode on a bind, chosen",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA TB WHERE TB.CODIGO_EMPRESA = "
     "decode(:descentralizada,1,:codigo_empresa,TB.CODIGO_EMPRESA) ORDER BY 1",
     {{"DESCENTRALIZADA", 1LL}, {"CODIGO_EMPRESA", 5.0}},
     {{"5"}}},
    {"decode on a bind, not chosen",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA TB WHERE TB.CODIGO_EMPRESA = "
     "decode(:descentralizada,1,:codigo_empresa,TB.CODIGO_EMPRESA) ORDER BY 1",
     {{"DESCENTRALIZADA", 0LL}, {"CODIGO_EMPRESA", 5.0}},
     {{"1"}, {"3"}, {"5"}}},
    {"nvl keeps the type of its first argument, alias glued",
     "SELECT NVL(P.ATIVO,0)ATIVO FROM ZAVRO_VEN.PARAMETROS P ORDER BY P.CODIGO_EMPRESA",
     {},
     {{"1"}, {"0"}},
     {"ATIVO"},
     {"NUMBER(1)"}},
    {"case",
     "SELECT CASE WHEN ID_AUTO_TEXTO = 1 THEN 'Domingo' WHEN ID_AUTO_TEXTO = 2 THEN 'Sábado' END "
     "DESCRICAO_SEMANA  "
     "FROM ZAVRO.AUTO_TEXTO ORDER BY ID_AUTO_TEXTO",
     {},
     {{"Domingo"}, {"Sábado"}, {"NULL"}},
     {"DESCRICAO_SEMANA"},
     {"VARCHAR2"}},
    // Text functions and NULL semantics.
    {"concatenation ignores null and prints numbers as the original",
     "SELECT 'a'||NULL||5||'-'||0.5||'-'||P.VALOR_MINIMO X FROM ZAVRO_VEN.PARAMETROS P WHERE "
     "P.CODIGO_EMPRESA = 1",
     {},
     {{"a5-.5-10.5"}},
     {"X"},
     {"VARCHAR2"}},
    {"concatenation of nulls only is null", "SELECT NULL||'' X FROM DUAL", {}, {{"NULL"}}},
    {"empty literal is null: col = '' is never true",
     "SELECT COUNT(1) N FROM ZAVRO_FIS.EMPRESA WHERE NOME_FANTASIA = ''",
     {},
     {{"0"}},
     {"N"},
     {"NUMBER"}},
    {"empty literal was stored as null",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE NOME_FANTASIA IS NULL",
     {},
     {{"5"}}},
    {"trim of blanks is null",
     "SELECT COUNT(1) FROM DUAL WHERE TRIM('   ') IS NULL",
     {},
     {{"1"}},
     {"COUNT(1)"}},
    {"substr on characters, empty result is null",
     "SELECT SUBSTR('Ação', 2, 2) A, SUBSTR('abc', 5) B, SUBSTR('abc', -2) C FROM DUAL",
     {},
     {{"çã", "NULL", "bc"}},
     {"A", "B", "C"},
     {"VARCHAR2", "VARCHAR2", "VARCHAR2"}},
    {"replace to nothing is null",
     "SELECT REPLACE('aa', 'a') R, REPLACE('a,b', ',', ';') S FROM DUAL",
     {},
     {{"NULL", "a;b"}}},
    {"upper and lower are unicode",
     "SELECT UPPER('ação') U, LOWER('ÇÃO Ü') L FROM DUAL",
     {},
     {{"AÇÃO", "ção ü"}}},
    {"like is case-sensitive",
     "SELECT COUNT(1) N FROM ZAVRO_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE 'zavro%'",
     {},
     {{"0"}}},
    {"like with a bound pattern",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE :V",
     {{"V", std::string("%ção%")}},
     {{"5"}}},
    {"wm_concat inside replace",
     "select replace(wm_concat(e.uf), ',', ';') ufs from zavro_fis.empresa e where e.codigo_empresa < 4",
     {},
     {{"SP;PR"}},
     {"UFS"},
     {"VARCHAR2"}},
    {"cast to varchar2 cuts",
     "SELECT CAST(TB.RAZAO_SOCIAL AS VARCHAR2(5)) \"Descrição\" FROM ZAVRO_FIS.EMPRESA TB WHERE "
     "TB.CODIGO_EMPRESA = 5",
     {},
     {{"ação "}},
     {"Descrição"},
     {"VARCHAR2(5)"}},
    // Numbers and dates.
    {"to_char masks and defaults",
     "SELECT TO_CHAR(42,'00000000') A, TO_CHAR(5,'09') B, TO_CHAR(123,'09') C, TO_CHAR(:V) D, TO_CHAR(0.25) "
     "E FROM DUAL",
     {{"V", 5.0}},
     {{" 00000042", " 05", "###", "5", ".25"}}},
    {"to_char of day fractions and dates",
     "SELECT TO_CHAR(P.HORA, 'HH24:MI') H, TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS') D FROM "
     "ZAVRO_VEN.PARAMETROS P "
     "WHERE P.CODIGO_EMPRESA = 1",
     {},
     {{"06:00", "09/12/2025 12:00:00"}}},
    {"to_date and trunc",
     "SELECT TO_DATE('01/01/2025','DD/MM/YYYY') D, TRUNC(SYSDATE) T, TRUNC(10.75) N, TRUNC(SYSDATE, 'MM') M "
     "FROM DUAL",
     {},
     {{"45658", "46000", "10", "45992"}},
     {"D", "T", "N", "M"},
     {"DATE", "DATE", "NUMBER", "DATE"}},
    {"to_number orders text codes as numbers",
     "SELECT M.CODIGO_MODALIDADE_FRETE FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE M ORDER BY "
     "TO_NUMBER(M.CODIGO_MODALIDADE_FRETE) ASC",
     {},
     {{"0"}, {"9"}, {"10"}}},
    {"in list of numbers on a text column",
     "SELECT DESCRICAO FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE WHERE CODIGO_MODALIDADE_FRETE IN (0,1,2,3,4,9) "
     "ORDER BY 1",
     {},
     {{"Emitente"}, {"Sem frete"}}},
    {"text key against a numeric column",
     "SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1",
     {{"1", std::string("5")}},
     {{"ação comercial"}}},
    {"float bind against an integer column",
     "SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
     {{"E", 3.0}},
     {{"Bela Vista"}}},
    {"repeated bind names in any case",
     "SELECT COUNT(1) N FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :Cod OR CODIGO_EMPRESA - 2 = :COD",
     {{"COD", 3LL}},
     {{"2"}}},
    {"between with binds and glued parentheses",
     "SELECT COUNT(1) N FROM ZAVRO_VEN.PARAMETROS P where( ((:v between P.VALOR_MINIMO and 20)or(:v = 0)) )",
     {{"V", 8.0}},
     {{"1"}}},
    {"numbers printed as the original",
     "SELECT 0.5 A, 5 B, -0.25 C, 1/4 D FROM DUAL",
     {},
     {{".5", "5", "-.25", ".25"}}},
    // Subqueries.
    {"scalar subqueries inside decode run only in the chosen branch",
     "SELECT DECODE((SELECT COUNT(1) FROM ZAVRO.AUTO_TEXTO A WHERE A.ID_PROCESSO_NOTIFICACAO = "
     "P.ID_PROCESSO_NOTIFICACAO),"
     "1,(SELECT A.NOME FROM ZAVRO.AUTO_TEXTO A WHERE A.ID_PROCESSO_NOTIFICACAO = "
     "P.ID_PROCESSO_NOTIFICACAO),NULL) nome "
     "FROM ZAVRO.PROCESSO_NOTIFICACAO P ORDER BY P.ID_PROCESSO_NOTIFICACAO",
     {},
     {{"Aviso"}, {"Lembrete"}},
     {"NOME"},
     {"VARCHAR2(60)"}},
    {"correlated count with a quoted alias",
     "SELECT P.ID_PROCESSO_NOTIFICACAO, (SELECT COUNT(1) FROM ZAVRO.AUTO_TEXTO L WHERE "
     "L.ID_PROCESSO_NOTIFICACAO = "
     "P.ID_PROCESSO_NOTIFICACAO) \"Qtd Textos\" FROM ZAVRO.PROCESSO_NOTIFICACAO P ORDER BY 1",
     {},
     {{"7", "1"}, {"8", "1"}},
     {"ID_PROCESSO_NOTIFICACAO", "Qtd Textos"},
     {"NUMBER(9)", "NUMBER"}},
    {"not exists glued to its parenthesis",
     "SELECT P.ID_PROCESSO_NOTIFICACAO FROM ZAVRO.PROCESSO_NOTIFICACAO P WHERE NOT EXISTS(SELECT 1 FROM "
     "ZAVRO.AUTO_TEXTO A WHERE A.ID_PROCESSO_NOTIFICACAO = P.ID_PROCESSO_NOTIFICACAO AND A.ID_AUTO_TEXTO > "
     "1)",
     {},
     {{"7"}}},
    {"in (select *) from a one-column view",
     "select razao_social from zavro_fis.empresa where codigo_empresa in (select * from "
     "zavro.empresas_permitidas) order by 1",
     {},
     {{"Zavro Alimentos"}, {"ação comercial"}}},
    {"not in subquery",
     "SELECT E.CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA NOT IN (SELECT "
     "X.CODIGO_EMPRESA FROM "
     "ZAVRO_VEN.PARAMETROS X)",
     {},
     {{"3"}}},
    {"analytic count over an unaliased inline view",
     "SELECT /*PRG#4512*/ * FROM( SELECT tb.codigo_empresa, (tb.codigo_empresa||' - '||tb.uf) tabela, "
     "COUNT(tb.uf) over(PARTITION BY tb.ativo_dummy) qtd_tabelas FROM (SELECT CODIGO_EMPRESA, UF, 1 "
     "ATIVO_DUMMY "
     "FROM zavro_fis.empresa) tb WHERE tb.codigo_empresa = "
     "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa) ) "
     "WHERE qtd_tabelas > 1 ORDER BY 1",
     {{"DESCENTRALIZADA", 0LL}},
     {{"1", "1 - SP", "3"}, {"3", "3 - PR", "3"}, {"5", "5 - MG", "3"}},
     {"CODIGO_EMPRESA", "TABELA", "QTD_TABELAS"},
     {"NUMBER(9)", "VARCHAR2", "NUMBER"}},
    {"row_number",
     "SELECT NOME, ROW_NUMBER() OVER(ORDER BY NOME ASC) INDICE FROM ZAVRO.AUTO_TEXTO ORDER BY 2",
     {},
     {{"Aviso", "1"}, {"Lembrete", "2"}, {"Solto", "3"}},
     {"NOME", "INDICE"},
     {"VARCHAR2(60)", "NUMBER"}},
    {"union all ordered by a result column",
     "SELECT 'Geral' DESCRICAO, 0 INDICE FROM DUAL UNION ALL SELECT NOME, ID_AUTO_TEXTO FROM "
     "ZAVRO.AUTO_TEXTO "
     "ORDER BY INDICE DESC",
     {},
     {{"Solto", "3"}, {"Lembrete", "2"}, {"Aviso", "1"}, {"Geral", "0"}},
     {"DESCRICAO", "INDICE"}},
    {"distinct union",
     "SELECT UF FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA < 4 Union SELECT 'SP' FROM DUAL ORDER BY 1",
     {},
     {{"PR"}, {"SP"}}},
    {"group by having",
     "SELECT ID_PROCESSO_NOTIFICACAO FROM ZAVRO.AUTO_TEXTO GROUP BY ID_PROCESSO_NOTIFICACAO HAVING "
     "COUNT(ID_PROCESSO_NOTIFICACAO) > 0 ORDER BY 1",
     {},
     {{"7"}, {"8"}}},
    // Result names.
    {"duplicated column names",
     "SELECT P.PERMISSAO_ESTACAO_EXPEDICAO, P.PERMISSAO_ESTACAO_EXPEDICAO FROM ZAVRO_VEN.PARAMETROS P WHERE "
     "P.CODIGO_EMPRESA = 1",
     {},
     {{"1", "1"}},
     {"PERMISSAO_ESTACAO_EXPEDICAO", "PERMISSAO_ESTACAO_EXPEDICAO_1"}},
    {"alias.* in table order",
     "SELECT p.*, 1 X FROM ZAVRO.PROCESSO_NOTIFICACAO p WHERE p.ID_PROCESSO_NOTIFICACAO = 7",
     {},
     {{"7", "Liberação de preço", "1"}},
     {"ID_PROCESSO_NOTIFICACAO", "DESCRICAO", "X"},
     {"NUMBER(9)", "VARCHAR2(60)", "NUMBER"}},
    {"unaliased expressions",
     "SELECT 1, count(1), e.uf FROM ZAVRO_FIS.EMPRESA e WHERE e.CODIGO_EMPRESA = 1 GROUP BY e.uf",
     {},
     {{"1", "1", "SP"}},
     {"1", "COUNT(1)", "UF"}},
    {"lookup wrapper keeps the inner order and filters by a quoted alias",
     "SELECT * FROM (\r\nSELECT A.ID_AUTO_TEXTO \"Código\", A.NOME \"Descrição\"FROM ZAVRO.AUTO_TEXTO A "
     "ORDER BY A.NOME DESC\r\n"
     ")\r\n/* Clausula WHERE */\r\nWHERE UPPER(\"Descrição\") LIKE :V\r\n/* Clausula ORDER BY */\r\n",
     {{"V", std::string("%O%")}},
     {{"3", "Solto"}, {"1", "Aviso"}},
     {"Código", "Descrição"}},
    {"lookup wrapper ordered by a quoted alias",
     "SELECT * FROM ( SELECT A.ID_AUTO_TEXTO \"Código\", A.NOME \"Descrição\" FROM ZAVRO.AUTO_TEXTO A ) "
     "WHERE \"Código\" >= :V ORDER BY \"Código\" DESC",
     {{"V", std::string("2")}},
     {{"3", "Solto"}, {"2", "Lembrete"}}},
    {"inner order of an unaliased inline view over an outer join is kept",
     "SELECT * FROM (\r\nSELECT\r\nE.CODIGO_EMPRESA \"Codigo\",\r\nE.RAZAO_SOCIAL \"Razão_Social\"\r\n\r\n"
     "FROM ZAVRO_FIS.EMPRESA E,\r\nZAVRO_FIS.EMPRESA S\r\nWHERE S.CODIGO_EMPRESA (+) = "
     "E.EMPRESA_PLANO_CONTAS_ESPELHO\r\n"
     "AND NOT EXISTS (SELECT 1 FROM ZAVRO_VEN.PARAMETROS F\r\nWHERE F.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND "
     "F.ATIVO = 1\r\n)\r\n"
     "ORDER BY E.CODIGO_EMPRESA DESC\r\n)",
     {},
     {{"5", "ação comercial"}, {"3", "Bela Vista"}},
     {"Codigo", "Razão_Social"},
     {"NUMBER(9)", "VARCHAR2(60)"}},
    {"nulls sort last ascending",
     "SELECT ATIVO FROM ZAVRO_VEN.PARAMETROS ORDER BY ATIVO",
     {},
     {{"1"}, {"NULL"}}},
    {"nulls sort first descending",
     "SELECT ATIVO FROM ZAVRO_VEN.PARAMETROS ORDER BY ATIVO DESC",
     {},
     {{"NULL"}, {"1"}}},
    // Dictionary objects.
    {"unqualified column resolves to DBA_JOBS",
     "SELECT JOB JOB FROM DBA_JOBS , ZAVRO_VEN.PARAMETROS P WHERE JOB = P.NUMERO_JOB",
     {},
     {{"200001"}},
     {"JOB"},
     {"NUMBER"}},
    {"max over nothing is null",
     "SELECT max(JOB) maior_job FROM DBA_JOBS WHERE JOB < 0",
     {},
     {{"NULL"}},
     {"MAIOR_JOB"},
     {"NUMBER"}},
};

INSTANTIATE_TEST_SUITE_P(Oracle, Dialect, ::testing::ValuesIn(kCases));

}  // namespace

// ---- errors -------------------------------------------------------------------

TEST_P(ErrorCodes, AreTheOriginals) {
  const ErrorCase& c = GetParam();
  try {
    f.query(c.sql, c.binds);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), c.code) << e.what();
  }
}

namespace {

const ErrorCase kErrors[] = {
    {"invalid number from to_number", "SELECT TO_NUMBER('abc') FROM DUAL", {}, 1722},
    {"letter compared with a numeric column",
     "SELECT 1 FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :V",
     {{"V", std::string("A")}},
     1722},
    {"letter literal compared with a numeric column",
     "SELECT 1 FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 'A'",
     {},
     1722},
    {"lookup search of a letter against a numeric column",
     "SELECT * FROM (\r\nSELECT A.ID_AUTO_TEXTO \"Código\", A.NOME \"Descrição\" FROM ZAVRO.AUTO_TEXTO "
     "A\r\n)\r\n"
     "/* Clausula WHERE */\r\nWHERE \"Código\" >= :V\r\n/* Clausula ORDER BY */\r\n",
     {{"V", std::string("A")}},
     1722},
    {"outer join marker inside OR",
     "SELECT 1 FROM ZAVRO.AUTO_TEXTO AT, ZAVRO.PROCESSO_NOTIFICACAO PN WHERE "
     "(AT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO(+) OR AT.ID_AUTO_TEXTO = 1)",
     {},
     1719},
    {"decode of a letter against a number search value",
     "SELECT DECODE('x', 5, 'a', 'b') FROM DUAL",
     {},
     1722},
    {"decode answering text where the first result is a number",
     "SELECT DECODE(2, 1, 10, 'x') FROM DUAL",
     {},
     1722},
    {"table or view does not exist", "SELECT 1 FROM ZAVRO_VEN.NADA", {}, 942},
    {"invalid identifier", "SELECT NADA FROM DUAL", {}, 904},
    {"quoted names are never strings", "SELECT \"Nada\" FROM DUAL", {}, 904},
    {"column ambiguously defined",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA E, ZAVRO_VEN.PARAMETROS P",
     {},
     918},
    {"single-row subquery returns more than one row",
     "SELECT (SELECT A.NOME FROM ZAVRO.AUTO_TEXTO A WHERE A.ID_AUTO_TEXTO > 1) X FROM DUAL",
     {},
     1427},
    {"sequence does not exist", "SELECT ZAVRO_VEN.SQ_NADA.NEXTVAL FROM DUAL", {}, 2289},
    {"unterminated literal", "SELECT 'abc FROM DUAL", {}, 1756},
    {"invalid character", "SELECT 1 FROM DUAL WHERE 1 = 1 ?", {}, 911},
    {"not an SQL statement", "EXPLAIN SELECT 1 FROM DUAL", {}, 900},
};

INSTANTIATE_TEST_SUITE_P(Oracle, ErrorCodes, ::testing::ValuesIn(kErrors));

}  // namespace
}  // namespace suitedb::sql::test
