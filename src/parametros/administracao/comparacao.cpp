#include "parametros/administracao/comparacao.h"

#include <map>

#include "parametros/administracao/exportacao.h"
#include "parametros/administracao/grava_empresa.h"
#include "parametros/column_dictionary.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/format.h"
#include "platform/ui/component.h"

namespace zavro::parametros::administracao {

namespace {

bool gravada(std::string_view coluna) {
  for (const StoredColumn& c : storedColumns())
    if (ui::sameName(c.name, coluna)) return c.name != "CODIGO_EMPRESA";
  return false;
}

// The stored values of the given columns for a company (empty when it has no record).
std::map<std::string, db::Variant> valores(db::Query& registros, int empresa,
                                           const std::vector<std::string>& colunas) {
  std::map<std::string, db::Variant> lidos;
  if (!registros.locate("CODIGO_EMPRESA", db::Variant(empresa))) return lidos;
  for (const std::string& c : colunas)
    if (const db::Field* f = registros.findField(c)) lidos.emplace(c, f->value());
  return lidos;
}

// A time with no day (an hour column, kept on the day count's first day) shows as "hh:nn".
std::string mostrado(const db::Variant& v, bool segredo) {
  if (v.isNull()) return {};
  if (segredo) return kSegredoMascarado;
  if (v.type() == db::VariantType::DateTime && v.asDateTime().days >= 0 && v.asDateTime().days < 1)
    return db::formatDateTime("hh:nn", v.asDateTime());
  return v.asText();
}

std::vector<std::string> colunasGravadas(const CatalogoColunas& catalogo) {
  std::vector<std::string> colunas;
  for (const ColunaCatalogada& c : catalogo.colunas())
    if (gravada(c.coluna)) colunas.push_back(c.coluna);
  return colunas;
}

}  // namespace

Comparacao comparaEmpresas(TF_ParametrosVenda& lista, const CatalogoColunas& catalogo,
                           const std::vector<int>& empresas) {
  const std::vector<std::string> colunas = colunasGravadas(catalogo);
  std::vector<std::map<std::string, db::Variant>> lidos;
  for (int e : empresas) lidos.push_back(valores(lista.MainTable, e, colunas));
  Comparacao comparacao{empresas, {}};
  for (const std::string& coluna : colunas) {
    bool difere = false;
    for (const auto& l : lidos)
      difere =
          difere || !db::sameValue(l.count(coluna) ? l.at(coluna) : db::Variant{},
                                   lidos.front().count(coluna) ? lidos.front().at(coluna) : db::Variant{});
    if (!difere) continue;
    Diferenca d{catalogo.procura(coluna), {}};
    for (const auto& l : lidos)
      d.valores.push_back(mostrado(l.count(coluna) ? l.at(coluna) : db::Variant{}, d.coluna->segredo));
    comparacao.diferencas.push_back(std::move(d));
  }
  return comparacao;
}

std::vector<std::string> colunasDaAba(const Comparacao& comparacao, const std::string& caminhoAbas) {
  std::vector<std::string> colunas;
  for (const Diferenca& d : comparacao.diferencas)
    if (d.coluna->caminhoAbas() == caminhoAbas) colunas.push_back(d.coluna->coluna);
  return colunas;
}

std::vector<Mudanca> previaCopia(TF_ParametrosVenda& lista, const CatalogoColunas& catalogo, int origem,
                                 const std::vector<int>& destinos, const std::vector<std::string>& colunas) {
  const auto fonte = valores(lista.MainTable, origem, colunas);
  std::vector<Mudanca> mudancas;
  for (int destino : destinos) {
    const auto alvo = valores(lista.MainTable, destino, colunas);
    for (const std::string& coluna : colunas) {
      if (!fonte.count(coluna) || !alvo.count(coluna) || db::sameValue(fonte.at(coluna), alvo.at(coluna)))
        continue;
      const ColunaCatalogada* c = catalogo.procura(coluna);
      const bool segredo = c && c->segredo;
      mudancas.push_back(
          {destino, c, mostrado(alvo.at(coluna), segredo), mostrado(fonte.at(coluna), segredo)});
    }
  }
  return mudancas;
}

std::vector<ResultadoCopia> copiaParametros(TF_ParametrosVenda& lista, int origem,
                                            const std::vector<int>& destinos,
                                            const std::vector<std::string>& colunas) {
  std::vector<std::string> copiadas;
  for (const std::string& c : colunas)
    if (gravada(c)) copiadas.push_back(c);
  const auto fonte = valores(lista.MainTable, origem, copiadas);
  std::vector<ResultadoCopia> resultados;
  for (int destino : destinos) {
    if (destino == origem) continue;
    if (fonte.empty()) {
      resultados.push_back({destino, "Empresa " + std::to_string(origem) + " sem parâmetros cadastrados."});
      continue;
    }
    resultados.push_back({destino, gravaEmpresa(lista, destino, [&](db::Dataset& registro) {
                            for (const auto& [coluna, valor] : fonte)
                              registro.fieldByName(coluna).setValue(valor);
                          })});
  }
  return resultados;
}

}  // namespace zavro::parametros::administracao
