#pragma once
// The column catalogue of the parameters record: for every column a control of the
// editor's tabs shows, the captions of the tab sheets holding it (outermost first),
// the control's name and the caption the user reads beside it. It is read from an
// editor made with the tabs, so it follows their declarations: a tab that adds a
// control adds its column here.

#include <string>
#include <string_view>
#include <vector>

namespace zavro::parametros {

class TF_ParametrosVenda;
class TF_ParametrosVendaDetalhe;

namespace administracao {

// What a secret shows in every tool and is journaled and exported as.
inline constexpr const char* kSegredoMascarado = "********";

struct ColunaCatalogada {
  std::string coluna;
  std::vector<std::string> abas;  // captions of the tab sheets, outermost first
  std::string controle;           // the control's name ("DBEdit5", a vertical-grid row's name)
  std::string legenda;            // the caption shown beside the control
  bool segredo = false;           // a password: its edit shows "*" for each character

  // The tab path as one text: "Pedido › Tabela de Preço".
  std::string caminhoAbas() const;
};

class CatalogoColunas {
 public:
  // The columns the tabs of this editor show.
  static CatalogoColunas doEditor(const TF_ParametrosVendaDetalhe& editor);
  // The same, from an editor made for the purpose over this list form and released at once.
  static CatalogoColunas daLista(TF_ParametrosVenda& lista);

  // The column's entry (names compare without regard to case), null when no tab shows it.
  const ColunaCatalogada* procura(std::string_view coluna) const;
  // A secret column: never shown, exported or compared in clear.
  bool segredo(std::string_view coluna) const;
  // The entry of the column a control shows (a code field's edit, a grid row), or null.
  const ColunaCatalogada* procuraControle(std::string_view controle) const;
  const std::vector<ColunaCatalogada>& colunas() const { return colunas_; }

 private:
  std::vector<ColunaCatalogada> colunas_;
};

}  // namespace administracao
}  // namespace zavro::parametros
