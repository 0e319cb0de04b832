// ANSI joins, WITH, ROWNUM and FETCH FIRST as the original runs them, and the constructs the
// engine does not run, refused with the original's error for a syntax it does not know.
#include <gtest/gtest.h>

#include "dialect_cases.h"

namespace suitedb::sql::test {
namespace {

#define TEXTOS_PROCESSOS "ZAVRO.AUTO_TEXTO AT "
#define ON_PROCESSO \
  " ZAVRO.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO "

const DialectCase kJoins[] = {
    {"join on",
     "SELECT AT.NOME, PN.DESCRICAO FROM " TEXTOS_PROCESSOS "JOIN" ON_PROCESSO "ORDER BY AT.NOME",
     {},
     {{"Aviso", "Liberação de preço"}, {"Lembrete", "Outro"}},
     {"NOME", "DESCRICAO"},
     {"VARCHAR2(60)", "VARCHAR2(60)"}},
    {"inner join", "SELECT COUNT(*) N FROM " TEXTOS_PROCESSOS "INNER JOIN" ON_PROCESSO, {}, {{"2"}}},
    {"left join keeps the rows without a match",
     "SELECT AT.NOME, PN.DESCRICAO FROM " TEXTOS_PROCESSOS "LEFT JOIN" ON_PROCESSO "ORDER BY AT.NOME",
     {},
     {{"Aviso", "Liberação de preço"}, {"Lembrete", "Outro"}, {"Solto", "NULL"}}},
    {"left outer join with a condition on the optional table in ON",
     "SELECT AT.NOME, PN.DESCRICAO FROM " TEXTOS_PROCESSOS "LEFT OUTER JOIN" ON_PROCESSO
     "AND PN.DESCRICAO = 'Outro' ORDER BY AT.NOME",
     {},
     {{"Aviso", "NULL"}, {"Lembrete", "Outro"}, {"Solto", "NULL"}}},
    {"right join",
     "SELECT AT.NOME FROM ZAVRO.PROCESSO_NOTIFICACAO PN RIGHT JOIN ZAVRO.AUTO_TEXTO AT ON "
     "PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO WHERE PN.DESCRICAO IS NULL",
     {},
     {{"Solto"}}},
    {"using names the joined column once",
     "SELECT * FROM ZAVRO.AUTO_TEXTO JOIN ZAVRO.PROCESSO_NOTIFICACAO USING (ID_PROCESSO_NOTIFICACAO) ORDER "
     "BY 1",
     {},
     {{"7", "1", "Aviso", "Liberação de preço"}, {"8", "2", "Lembrete", "Outro"}},
     {"ID_PROCESSO_NOTIFICACAO", "ID_AUTO_TEXTO", "NOME", "DESCRICAO"},
     {"NUMBER(9)", "NUMBER(9)", "VARCHAR2(60)", "VARCHAR2(60)"}},
    {"joins beside a comma list and a where clause",
     "SELECT E.CODIGO_EMPRESA, P.VALOR_MINIMO, S.RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA E LEFT JOIN "
     "ZAVRO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA, ZAVRO_FIS.EMPRESA S "
     "WHERE S.CODIGO_EMPRESA = 1 AND E.UF <> 'PR' ORDER BY 1",
     {},
     {{"1", "10.5", "Zavro Alimentos"}, {"5", "7", "Zavro Alimentos"}}},
    {"chained joins",
     "SELECT E.CODIGO_EMPRESA, S.RAZAO_SOCIAL, P.ATIVO FROM ZAVRO_FIS.EMPRESA E JOIN ZAVRO_FIS.EMPRESA S ON "
     "S.CODIGO_EMPRESA = E.EMPRESA_PLANO_CONTAS_ESPELHO LEFT JOIN ZAVRO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA "
     "= S.CODIGO_EMPRESA ORDER BY 1",
     {},
     {{"3", "ação comercial", "NULL"}, {"5", "Zavro Alimentos", "1"}}},
    {"cross join",
     "SELECT COUNT(*) N FROM ZAVRO_FIS.EMPRESA CROSS JOIN ZAVRO.PROCESSO_NOTIFICACAO",
     {},
     {{"6"}}},
};
INSTANTIATE_TEST_SUITE_P(Joins, Dialect, ::testing::ValuesIn(kJoins));

const DialectCase kWith[] = {
    {"with a named query joined to a table",
     "WITH ATIVAS AS (SELECT CODIGO_EMPRESA, VALOR_MINIMO FROM ZAVRO_VEN.PARAMETROS WHERE VALOR_MINIMO > 8) "
     "SELECT E.RAZAO_SOCIAL, A.VALOR_MINIMO FROM ZAVRO_FIS.EMPRESA E, ATIVAS A WHERE A.CODIGO_EMPRESA = "
     "E.CODIGO_EMPRESA",
     {},
     {{"Zavro Alimentos", "10.5"}},
     {"RAZAO_SOCIAL", "VALOR_MINIMO"},
     {"VARCHAR2(60)", "NUMBER(15,2)"}},
    {"with a column list, the second query reading the first",
     "WITH A (C) AS (SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA), B AS (SELECT C FROM A WHERE C > 1) "
     "SELECT COUNT(*) N FROM B",
     {},
     {{"2"}}},
    {"recursive with",
     "WITH N (I) AS (SELECT 1 FROM DUAL UNION ALL SELECT I + 1 FROM N WHERE I < 5) SELECT SUM(I) S FROM N",
     {},
     {{"15"}}},
    {"with inside a subquery",
     "SELECT (WITH X AS (SELECT MAX(CODIGO_EMPRESA) M FROM ZAVRO_FIS.EMPRESA) SELECT M FROM X) M FROM DUAL",
     {},
     {{"5"}}},
};
INSTANTIATE_TEST_SUITE_P(With, Dialect, ::testing::ValuesIn(kWith));

const DialectCase kRownum[] = {
    {"rownum limits the rows before counting",
     "SELECT COUNT(*) N FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM <= 2",
     {},
     {{"2"}}},
    {"rownum over an ordered subquery takes its first rows",
     "SELECT CODIGO_EMPRESA FROM (SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA DESC) "
     "WHERE ROWNUM <= 2",
     {},
     {{"5"}, {"3"}}},
    {"rownum in the select list of an ordered subquery",
     "SELECT ROWNUM N, RAZAO_SOCIAL FROM (SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA ORDER BY RAZAO_SOCIAL)",
     {},
     {{"1", "Bela Vista"}, {"2", "Zavro Alimentos"}, {"3", "ação comercial"}},
     {"N", "RAZAO_SOCIAL"},
     {"NUMBER", "VARCHAR2(60)"}},
    {"pages of rows",
     "SELECT RAZAO_SOCIAL FROM (SELECT ROWNUM RN, RAZAO_SOCIAL FROM (SELECT RAZAO_SOCIAL FROM "
     "ZAVRO_FIS.EMPRESA ORDER BY RAZAO_SOCIAL) WHERE ROWNUM <= 3) WHERE RN > 1",
     {},
     {{"Zavro Alimentos"}, {"ação comercial"}}},
    {"rownum = 1 keeps one row", "SELECT COUNT(*) N FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM = 1", {}, {{"1"}}},
    {"rownum = 2 keeps none", "SELECT COUNT(*) N FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM = 2", {}, {{"0"}}},
    {"rownum > 1 keeps none", "SELECT COUNT(*) N FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM > 1", {}, {{"0"}}},
    {"rownum >= 1 keeps all", "SELECT COUNT(*) N FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM >= 1", {}, {{"3"}}},
    {"rownum below a bind, written the other way round",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE :N > ROWNUM AND UF <> 'MG'",
     {{"N", 2LL}},
     {{"1"}}},
    {"rownum with an order by of the same query sorts the rows it kept",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM <= 3 ORDER BY CODIGO_EMPRESA DESC",
     {},
     {{"5"}, {"3"}, {"1"}}},
    {"rownum in a branch of a union",
     "SELECT COUNT(*) N FROM (SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM = 1 UNION ALL SELECT "
     "9 "
     "FROM DUAL)",
     {},
     {{"2"}}},
};
INSTANTIATE_TEST_SUITE_P(Rownum, Dialect, ::testing::ValuesIn(kRownum));

const DialectCase kFetch[] = {
    {"fetch first",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA DESC FETCH FIRST 2 ROWS ONLY",
     {},
     {{"5"}, {"3"}}},
    {"offset and fetch next",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA ORDER BY 1 OFFSET 1 ROWS FETCH NEXT 1 ROW ONLY",
     {},
     {{"3"}}},
    {"offset alone", "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA ORDER BY 1 OFFSET 2 ROWS", {}, {{"5"}}},
    {"fetch first row of a union",
     "SELECT 1 X FROM DUAL UNION ALL SELECT 2 FROM DUAL ORDER BY 1 DESC FETCH FIRST ROW ONLY",
     {},
     {{"2"}}},
    {"fetch with a bind and rownum together",
     "SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM <= 2 FETCH FIRST :N ROWS ONLY",
     {{"N", 1LL}},
     {{"1"}}},
};
INSTANTIATE_TEST_SUITE_P(Fetch, Dialect, ::testing::ValuesIn(kFetch));

const ErrorCase kRefusals[] = {
    {"(+) beside an ANSI join",
     "SELECT 1 FROM " TEXTOS_PROCESSOS "JOIN" ON_PROCESSO
     "WHERE AT.ID_AUTO_TEXTO = PN.ID_PROCESSO_NOTIFICACAO(+)",
     {},
     25156},
    {"join without on", "SELECT 1 FROM ZAVRO.AUTO_TEXTO JOIN ZAVRO.PROCESSO_NOTIFICACAO", {}, 905},
    {"natural join", "SELECT 1 FROM ZAVRO.AUTO_TEXTO NATURAL JOIN ZAVRO.PROCESSO_NOTIFICACAO", {}, 933},
    {"rownum in a range", "SELECT 1 FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM BETWEEN 1 AND 2", {}, 933},
    {"rownum inside an expression", "SELECT 1 FROM ZAVRO_FIS.EMPRESA WHERE MOD(ROWNUM, 2) = 0", {}, 933},
    {"rownum with ordering over a join",
     "SELECT 1 FROM " TEXTOS_PROCESSOS "JOIN" ON_PROCESSO "WHERE ROWNUM <= 1 ORDER BY 1",
     {},
     933},
    {"fetch a percentage", "SELECT 1 FROM DUAL FETCH FIRST 10 PERCENT ROWS ONLY", {}, 933},
    {"fetch with ties", "SELECT 1 FROM DUAL ORDER BY 1 FETCH FIRST 1 ROWS WITH TIES", {}, 933},
    {"hierarchical query", "SELECT 1 FROM DUAL CONNECT BY LEVEL <= 3", {}, 933},
    {"pivot", "SELECT * FROM ZAVRO_FIS.EMPRESA PIVOT (COUNT(*) FOR UF IN ('SP'))", {}, 933},
    {"merge",
     "MERGE INTO ZAVRO_FIS.EMPRESA E USING DUAL ON (1 = 1) WHEN MATCHED THEN UPDATE SET UF = 'X'",
     {},
     900},
    {"a function the database does not have", "SELECT FOO(1) FROM DUAL", {}, 904},
    {"a function of the storage engine", "SELECT JULIANDAY('2025-12-09') FROM DUAL", {}, 904},
    {"a limit clause of another dialect", "SELECT 1 FROM DUAL LIMIT 1", {}, 933},
    {"a type of another dialect", "SELECT CAST(1 AS TEXT) FROM DUAL", {}, 902},
    {"an operator of another dialect", "SELECT 1 FROM DUAL WHERE 'a' GLOB 'a'", {}, 900},
};
INSTANTIATE_TEST_SUITE_P(Refusals, ErrorCodes, ::testing::ValuesIn(kRefusals));

}  // namespace
}  // namespace suitedb::sql::test
