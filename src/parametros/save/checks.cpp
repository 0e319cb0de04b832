#include "parametros/save/checks.h"

namespace zavro::parametros::save {

void recusa(const Tela& tela, const std::string& message, ui::MessageIcon icon, std::array<const char*, 2> tabs,
            const char* focus) {
  ui::messageBox(message, icon);
  if (tabs[0]) tabs[1] ? tela.selectTabs({tabs[0], tabs[1]}) : tela.selectTabs({tabs[0]});
  if (focus) tela.focus(focus);
  abortar();
}

void aplica(const Check& check, const Registro& r, const Tela& tela) {
  if (check.fails(r)) recusa(tela, check.message, check.icon, check.tabs, check.focus);
}

}  // namespace zavro::parametros::save
