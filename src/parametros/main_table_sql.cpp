/*
 * Builds the text of MainTable's SELECT as a list of lines from the column dictionary. Each stored
 * column is read from the parameters row P, wrapped in NVL with its whenEmpty text when it has
 * one. Each derived column follows as an expression or subquery over P. The lines end with the
 * join to the company row, the filter to the permitted companies and the order by company.
 * nonBaseColumnNames returns the derived columns' names in the same dictionary order.
 */
#include "parametros/main_table_sql.h"

#include <string>

#include "parametros/column_dictionary.h"

namespace zavro::parametros {

namespace {

std::string s(std::string_view v) {
  return std::string(v);
}

// A text literal of program text (the dictionary's own texts; never user input).
std::string literal(std::string_view text) {
  // Each quote inside the text is doubled, so it's becomes 'it''s'.
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

// A scalar subquery reading the value column of the row whose key equals the record's column. For
// example, table T, key K, value V and record column R give (SELECT D.V FROM T D WHERE D.K = P.R).
std::string lookup(const DerivedColumn& c) {
  return "(SELECT D." + s(c.valueColumn) + " FROM " + s(c.table) + " D WHERE D." + s(c.keyColumn) + " = P." +
         s(c.recordColumn) + ")";
}

// The account of the Multi CT-e integration is chosen inside the description, so
// that an account number never hides nor doubles the record's line: the company's
// own account first, else an account of one of its branches.
std::string multiCteAccount(const DerivedColumn& c) {
  // base is left without its closing parenthesis, so each use appends its own company condition
  // and then closes it. MIN makes each use yield at most one value, and COALESCE falls back to the
  // branches only when the company itself has none.
  const std::string base = "(SELECT MIN(D." + s(c.valueColumn) + ") FROM " + s(c.table) + " D WHERE D." +
                           s(c.keyColumn) + " = P." + s(c.recordColumn);
  return "COALESCE(" + base + " AND D.CODIGO_EMPRESA = P.CODIGO_EMPRESA), " + base +
         " AND D.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZAVRO_FIS.FILIAL F"
         " WHERE F.CODIGO_EMPRESA_FILIAL = P.CODIGO_EMPRESA)))";
}

std::string derivedExpression(const DerivedColumn& c) {
  const std::string rec = "P." + s(c.recordColumn);
  switch (c.source) {
    case Source::Lookup:
      return lookup(c);
    case Source::LookupOrText:
      return "NVL(" + lookup(c) + ", " + literal(c.fallback) + ")";
    // Looks the value up through the company of the stock room the record names. A null record
    // column gives NULL, and a stock room without a matching row gives the fallback text.
    case Source::StockRoomLink:
      return "CASE WHEN " + rec + " IS NULL THEN NULL ELSE NVL((SELECT D." + s(c.valueColumn) + " FROM " +
             s(c.table) + " D, ZAVRO_MAT.ALMOXARIFADO A WHERE A.CODIGO_ALMOXARIFADO = " + rec + " AND D." +
             s(c.keyColumn) + " = A.CODIGO_EMPRESA), " + literal(c.fallback) + ") END";
    case Source::HoursText:
      return "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(" + rec + "), 1, 10)";
    case Source::JobDate:
      return lookup(c);
    case Source::IsSet:
      return "CASE WHEN " + rec + " IS NULL THEN 0 ELSE 1 END";
    case Source::MultiCteAccount:
      return multiCteAccount(c);
  }
  // Reached only when source holds no listed enumerator; the column then selects NULL.
  return "NULL";
}

}  // namespace

std::vector<std::string> mainTableSqlLines() {
  // Every stored line ends with a comma because derived lines follow; only the last derived line
  // omits it.
  std::vector<std::string> lines{"SELECT /*PRG#4512*/"};
  for (const StoredColumn& c : storedColumns()) {
    const std::string name = s(c.name);
    // A column with a whenEmpty text is selected as NVL(P.X, text) and aliased back to X, so the
    // result still names it X.
    lines.push_back(c.whenEmpty.empty() ? "P." + name + ","
                                        : "NVL(P." + name + ", " + s(c.whenEmpty) + ") " + name + ",");
  }
  const auto derived = derivedColumns();
  for (size_t i = 0; i < derived.size(); ++i)
    lines.push_back(derivedExpression(derived[i]) + " " + s(derived[i].name) +
                    (i + 1 < derived.size() ? "," : ""));
  lines.push_back("FROM ZAVRO_VEN.PARAMETROS P, ZAVRO_FIS.EMPRESA E");
  lines.push_back("WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA");
  lines.push_back("AND P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM ZAVRO.EMPRESAS_PERMITIDAS X)");
  lines.push_back("ORDER BY P.CODIGO_EMPRESA");
  return lines;
}

std::vector<std::string> nonBaseColumnNames() {
  std::vector<std::string> names;
  for (const DerivedColumn& c : derivedColumns()) names.push_back(s(c.name));
  return names;
}

}  // namespace zavro::parametros
