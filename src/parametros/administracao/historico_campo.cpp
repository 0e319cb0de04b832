#include "parametros/administracao/historico_campo.h"

#include "parametros/administracao/f_diario_parametros.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::parametros::administracao {

std::string colunaEmFoco(const TF_ParametrosVendaDetalhe& editor) {
  const ui::Control* ativo = editor.activeControl();
  if (!ativo) return {};
  if (const auto* grade = dynamic_cast<const ui::VerticalGrid*>(ativo))
    return grade->focusedRow() ? grade->focusedRow()->fieldName() : std::string();
  return ativo->boundColumn();
}

std::unique_ptr<Aba> criaHistoricoDoCampo(TF_ParametrosVendaDetalhe& editor) {
  editor.make<ui::MenuItem>(editor.Detail_PopupMenu, "N_HistoricoCampo", "-");
  // Reading the history changes nothing: the item is of its own class, so that a record
  // shown read-only (which disables the menu's TMenuItem commands) keeps it.
  auto& item = editor.make<ui::MenuItem>(editor.Detail_PopupMenu, "HistoricoCampo1", "&Histórico do Campo",
                                         *ui::parseShortCut("Ctrl+H"), "TMenuItemConsulta");
  item.onClick = [&editor](ui::Component&) {
    const std::string coluna = colunaEmFoco(editor);
    if (coluna.empty())
      ui::messageBox(kSelecioneUmCampo, ui::MessageIcon::Information);
    else
      abreHistoricoDoCampo(editor, coluna);
  };
  return std::make_unique<Aba>();
}

}  // namespace zavro::parametros::administracao
