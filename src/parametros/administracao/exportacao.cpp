/*
 * Writes one company's record in the header's line format and reads it back. Export walks the
 * stored columns the record has, except CODIGO_EMPRESA, sorted by name, and writes each through
 * valorEscrito. Import checks each line against the same column set and parses its value by the
 * field's type with valorLido. Only after every line has been read does importaParametros hand the
 * values to gravaEmpresa. comAspas and semAspas share kEscapes, so both directions agree on the
 * escapes.
 */
#include "parametros/administracao/exportacao.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "parametros/administracao/catalogo_colunas.h"
#include "parametros/administracao/grava_empresa.h"
#include "parametros/column_dictionary.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/format.h"
#include "platform/ui/component.h"

namespace zavro::parametros::administracao {

namespace {

// The import reads at most one byte past this 4 MiB limit, so a larger file is detected without
// reading all of it.
constexpr std::size_t kMaiorArquivo = 4 * 1024 * 1024;
constexpr std::string_view kChave = "CODIGO_EMPRESA";
// Dates and hours are written readably, the same on every workstation.
constexpr std::string_view kFormatoData = "yyyy-mm-dd hh:nn:ss";

// Only columns that are in the stored-column dictionary and present in the record are written;
// sorting by field name fixes the file's order regardless of the dictionary's order.
std::vector<const db::Field*> colunasExportadas(const db::Dataset& registro) {
  std::vector<const db::Field*> campos;
  for (const StoredColumn& c : storedColumns())
    if (c.name != kChave)
      if (const db::Field* f = registro.findField(c.name)) campos.push_back(f);
  std::sort(campos.begin(), campos.end(), [](auto* a, auto* b) { return a->fieldName() < b->fieldName(); });
  return campos;
}

// to_chars without a format gives the shortest text that reads back to the same double, always
// with '.', e.g. 2.5 gives "2.5" and 3.0 gives "3".
std::string numero(double v) {
  char texto[64];
  const auto fim = std::to_chars(texto, texto + sizeof texto, v).ptr;
  return std::string(texto, fim);
}

// The characters a quoted text escapes, and the letter after the backslash.
constexpr std::pair<char, char> kEscapes[] = {
    {'\\', '\\'}, {'"', '"'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};

// Each character listed in kEscapes becomes a backslash plus its letter, so a newline becomes \n
// and a quote becomes \"; a multi-line text stays on one line of the file.
std::string comAspas(const std::string& texto) {
  std::string out = "\"";
  for (char c : texto) {
    const auto* e =
        std::find_if(std::begin(kEscapes), std::end(kEscapes), [c](auto p) { return p.first == c; });
    if (e != std::end(kEscapes)) {
      out += '\\';
      out += e->second;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Null is written as nothing after "=", which the import reads back as Null. A secret with a value
// is written as the quoted mask whatever its type. Any type other than text, memo and date is
// written as a number through asFloat.
std::string valorEscrito(const db::Field& f, bool segredo) {
  if (f.isNull()) return {};
  if (segredo) return comAspas(kSegredoMascarado);
  if (f.dataType() == db::FieldType::Text || f.dataType() == db::FieldType::Memo)
    return comAspas(f.asString());
  if (f.dataType() == db::FieldType::DateTime)
    return db::formatDateTime(kFormatoData, f.value().asDateTime());
  return numero(f.value().asFloat());
}

// "2026-03-05 14:30:00", as written; nothing for any other text or a day that does not exist.
std::optional<db::DateTime> dataLida(std::string_view v) {
  int ano, mes, dia, hora, minuto, segundo;
  char resto;
  // sscanf returns 6 only when all six fields parse and nothing follows; a trailing character is
  // caught by %c and makes the count 7.
  if (std::sscanf(std::string(v).c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &ano, &mes, &dia, &hora, &minuto,
                  &segundo, &resto) != 6)
    return std::nullopt;
  if (mes < 1 || mes > 12 || dia < 1 || dia > 31 || hora > 23 || minuto > 59 || segundo > 59 || hora < 0 ||
      minuto < 0 || segundo < 0)
    return std::nullopt;
  const db::DateTime data = db::encodeDateTime(ano, mes, dia, hora, minuto, segundo);
  // Formatting the encoded date and comparing it with the input also rejects unpadded forms such
  // as "2026-3-5 14:30:00", since the formatted text is zero-padded.
  if (db::formatDateTime(kFormatoData, data) != v) return std::nullopt;  // 31/02 and the like
  return data;
}

// The text must start and end with a quote. It is refused when a quote appears unescaped inside,
// when a backslash stands right before the closing quote (i + 2 reaches the size), or when the
// letter after a backslash is not in kEscapes.
std::optional<std::string> semAspas(std::string_view v) {
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < v.size(); ++i) {
    char c = v[i];
    if (c == '"') return std::nullopt;
    if (c == '\\') {
      if (i + 2 >= v.size()) return std::nullopt;
      const char letra = v[++i];
      const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                   [letra](auto p) { return p.second == letra; });
      if (e == std::end(kEscapes)) return std::nullopt;
      c = e->first;
    }
    out += c;
  }
  return out;
}

// An empty value is Null for any type. A number must be consumed whole by from_chars and be
// finite, so "3x", "inf" and "nan" are refused. Integer fields also refuse fractions: "2.5" is
// refused, while "3.0" is read as 3.
std::optional<db::Variant> valorLido(const db::Field& f, std::string_view v) {
  if (v.empty()) return db::Variant{};
  if (f.dataType() == db::FieldType::Text || f.dataType() == db::FieldType::Memo) {
    const auto texto = semAspas(v);
    if (!texto) return std::nullopt;
    return db::Variant(*texto);
  }
  if (f.dataType() == db::FieldType::DateTime) {
    const auto data = dataLida(v);
    if (!data) return std::nullopt;
    return db::Variant(*data);
  }
  double n = 0;
  const auto [fim, erro] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (erro != std::errc() || fim != v.data() + v.size() || !std::isfinite(n)) return std::nullopt;
  if (db::isIntegerType(f.dataType())) {
    if (n != std::floor(n)) return std::nullopt;
    return db::Variant(static_cast<int64_t>(n));
  }
  return db::Variant(n);
}

std::string naLinha(int linha, const std::string& motivo) {
  return "Arquivo de parâmetros inválido na linha " + std::to_string(linha) + ": " + motivo;
}

}  // namespace

// The header line carries the company code; the lines follow in colunasExportadas order.
std::string textoExportado(const db::Dataset& registro, const CatalogoColunas& catalogo, int empresa) {
  std::string texto = "# Parâmetros Módulo de Vendas - empresa " + std::to_string(empresa) + "\n";
  for (const db::Field* f : colunasExportadas(registro))
    texto += f->fieldName() + "=" + valorEscrito(*f, catalogo.segredo(f->fieldName())) + "\n";
  return texto;
}

std::variant<ValoresImportados, std::string> leTextoImportado(const std::string& texto,
                                                              const db::Dataset& registro,
                                                              const CatalogoColunas& catalogo) {
  // A NUL byte anywhere refuses the content before any line is parsed.
  if (texto.find('\0') != std::string::npos) return std::string("O arquivo não é um texto de parâmetros.");
  ValoresImportados valores;
  std::istringstream linhas(texto);
  std::string linha;
  for (int numeroLinha = 1; std::getline(linhas, linha); ++numeroLinha) {
    // Drops a trailing '\r', so CRLF files read the same as LF ones.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (linha.empty() || linha.front() == '#') continue;
    // Splits on the first "=", so a value may itself contain "=", as in the header's example.
    const auto igual = linha.find('=');
    if (igual == std::string::npos) return naLinha(numeroLinha, "falta \"=\" entre a coluna e o valor.");
    const std::string coluna = linha.substr(0, igual);
    const std::string_view valor = std::string_view(linha).substr(igual + 1);
    // A column is accepted only when it is in the stored-column dictionary, is not CODIGO_EMPRESA
    // and exists in the record. This is the same set the export writes, so a file can never change
    // the company's key.
    const bool exportada = std::any_of(storedColumns().begin(), storedColumns().end(),
                                       [&](const StoredColumn& c) { return c.name == coluna; });
    const db::Field* campo = exportada && coluna != kChave ? registro.findField(coluna) : nullptr;
    if (!campo) return naLinha(numeroLinha, "a coluna \"" + coluna + "\" não é um parâmetro.");
    // A repeated column refuses the whole file rather than letting one of its values win.
    if (valores.count(coluna))
      return naLinha(numeroLinha, "a coluna \"" + coluna + "\" aparece mais de uma vez.");
    const auto lido = valorLido(*campo, valor);
    if (!lido) return naLinha(numeroLinha, "valor inválido para a coluna \"" + coluna + "\".");
    // A secret read as the mask keeps what the company has.
    if (catalogo.segredo(coluna) && lido->isText() && lido->asText() == kSegredoMascarado) continue;
    valores.emplace(coluna, *lido);
  }
  return valores;
}

std::string exportaParametros(TF_ParametrosVenda& lista, int empresa, const std::string& caminho) {
  // locate positions MainTable on the company; textoExportado then reads that current record.
  if (!lista.MainTable.locate("CODIGO_EMPRESA", db::Variant(empresa)))
    return "Empresa " + std::to_string(empresa) + " sem parâmetros cadastrados.";
  const std::string texto = textoExportado(lista.MainTable, CatalogoColunas::daLista(lista), empresa);
  // Binary mode writes "\n" unchanged; trunc replaces an existing file. The check covers opening,
  // writing and flushing.
  std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
  if (!arquivo || !(arquivo << texto) || !arquivo.flush())
    return "Não foi possível gravar o arquivo \"" + caminho + "\".";
  return {};
}

std::string importaParametros(TF_ParametrosVenda& lista, int empresa, const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) return "Não foi possível ler o arquivo \"" + caminho + "\".";
  // The buffer holds limit + 1 bytes, and gcount says how many were read, so reading exactly limit
  // + 1 bytes means the file is too large. Only bad() is an error here, because a short read at
  // end of file sets eof and fail.
  std::string texto(kMaiorArquivo + 1, '\0');
  arquivo.read(texto.data(), static_cast<std::streamsize>(texto.size()));
  if (arquivo.bad()) return "Não foi possível ler o arquivo \"" + caminho + "\".";
  texto.resize(static_cast<std::size_t>(arquivo.gcount()));
  if (texto.size() > kMaiorArquivo)
    return "O arquivo \"" + caminho + "\" é grande demais para um arquivo de parâmetros.";
  // Parsing finishes before anything is set, so a refused line leaves the record untouched.
  const auto lidos = leTextoImportado(texto, lista.MainTable, CatalogoColunas::daLista(lista));
  if (const std::string* recusa = std::get_if<std::string>(&lidos)) return *recusa;
  const ValoresImportados& valores = std::get<ValoresImportados>(lidos);
  // gravaEmpresa receives a callback that sets every column read; its returned text is this
  // function's result.
  return gravaEmpresa(lista, empresa, [&](db::Dataset& registro) {
    for (const auto& [coluna, valor] : valores) registro.fieldByName(coluna).setValue(valor);
  });
}

}  // namespace zavro::parametros::administracao
