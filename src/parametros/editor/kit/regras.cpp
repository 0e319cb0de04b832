// Enable and visibility rules: a trigger (a check box, a radio group, or a column of
// the record) switches its targets' state and may clear columns as it goes off.
#include <algorithm>
#include <stdexcept>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::parametros::kit {

namespace {

// Maps a colour scheme to the colour for an on or off target; Nenhuma gives Default, though aplica
// asks for a colour only when a scheme is set.
ui::Color corDe(Cores cores, bool ligado) {
  switch (cores) {
    case Cores::BrancoCinza:
      return ligado ? ui::Color::White : ui::Color::ButtonFace;
    case Cores::JanelaCinza:
      return ligado ? ui::Color::Window : ui::Color::ButtonFace;
    case Cores::JanelaMenu:
      return ligado ? ui::Color::Window : ui::Color::Menu;
    case Cores::Nenhuma:
      break;
  }
  return ui::Color::Default;
}

}  // namespace

// Keeps a pointer to each rule, so the span must outlive the Kit. A trigger found as a grid row,
// check box or radio group is chained onto that control's existing handler, which still runs
// first; a column rule with no row gets no event and runs only through aplicaRegras or its step,
// which applies it in showing mode.
void Kit::regras(std::span<const Regra> regras) {
  for (const Regra& regra : regras) {
    regras_.push_back(&regra);
    if (auto* linha = editor_.find<ui::VGridRow>(regra.gatilho)) {
      linha->onEditValueChanged = [this, &regra, linha,
                                   anterior = std::move(linha->onEditValueChanged)](ui::Component& c) {
        linha->grid().postEditValue();  // the rule reads the record
        if (anterior) anterior(c);
        aplica(regra, false);
      };
    } else if (!regra.porColuna) {
      ui::Control& gatilho = editor_.get<ui::Control>(regra.gatilho);
      // Any other control type is a setup error and stops registration with std::logic_error.
      if (!dynamic_cast<ui::CheckBox*>(&gatilho) && !dynamic_cast<ui::RadioGroup*>(&gatilho))
        throw std::logic_error("rule trigger is neither a check box nor a radio group: " + gatilho.name());
      gatilho.onClick = [this, &regra, anterior = std::move(gatilho.onClick)](ui::Component& c) {
        if (anterior) anterior(c);
        aplica(regra, false);
      };
      // A check box has run its click for the value it loaded when it was bound.
      if (dynamic_cast<ui::CheckBox*>(&gatilho)) aplica(regra, true);
    }
    if (regra.passo) editor_.passos.registra(*regra.passo, [this, &regra] { aplica(regra, true); });
  }
}

void Kit::aplicaRegras(std::string_view gatilho) {
  for (const Regra* regra : regras_)
    if (ui::sameName(regra->gatilho, gatilho)) aplica(*regra, false);
}

// A column is read from the record, null counting as "0", and is on when its text is in ligado. A
// check box is on when its checked state matches whether ligado holds "1": with ligado "0", an
// unchecked box is on. A radio group is on when its value is in ligado.
bool Kit::ligado(const Regra& regra) const {
  const auto* linha = editor_.find<ui::VGridRow>(regra.gatilho);
  if (regra.porColuna || linha) {
    const db::Field& f = registro().fieldByName(linha ? std::string_view(linha->fieldName()) : regra.gatilho);
    return contem(regra.ligado, f.isNull() ? std::string("0") : f.asString());
  }
  const ui::Control& gatilho = editor_.get<ui::Control>(regra.gatilho);
  if (auto* box = dynamic_cast<const ui::CheckBox*>(&gatilho))
    return box->checked() == contem(regra.ligado, "1");
  return contem(regra.ligado, static_cast<const ui::RadioGroup&>(gatilho).value());
}

// inverso flips the result; a soDesliga rule does nothing while on, so it only ever switches
// targets off.
void Kit::aplica(const Regra& regra, bool mostrando) {
  if (!registro().active()) return;
  const bool ligados = ligado(regra) != regra.inverso;
  if (ligados && regra.soDesliga) return;
  for (const std::string& nome : itens(regra.alvos)) {
    ui::Control& alvo = editor_.get<ui::Control>(nome);
    switch (regra.efeito) {
      case Efeito::Habilita:
        alvo.setEnabled(ligados);
        break;
      case Efeito::SomenteLeitura:
        alvo.setReadOnly(!ligados);
        break;
      case Efeito::Visivel:
        alvo.setVisible(ligados);
        break;
    }
    if (regra.cores != Cores::Nenhuma) alvo.setColor(corDe(regra.cores, ligados));
  }
  // Columns are cleared only when the targets went off and the rule lists columns to clear.
  if (ligados || regra.limpa.empty()) return;
  bool limpa = false;
  // NaEdicao clears only on a user change while editing; NoClique only when not showing and the
  // trigger control has focus, so a column trigger with no control never clears; TambemAoMostrar
  // always clears; NaEdicaoTambemAoMostrar clears whenever the record is editing, showing or not.
  switch (regra.quando) {
    case Limpeza::NaEdicao:
      limpa = !mostrando && registro().isEditing();
      break;
    case Limpeza::NoClique:
      if (auto* gatilho = editor_.find<ui::Control>(regra.gatilho)) limpa = !mostrando && gatilho->focused();
      break;
    case Limpeza::TambemAoMostrar:
      limpa = true;
      break;
    case Limpeza::NaEdicaoTambemAoMostrar:
      limpa = registro().isEditing();
      break;
  }
  if (!limpa) return;
  // Columns already null are skipped, so nothing is written when there is nothing to clear.
  for (const std::string& coluna : itens(regra.limpa))
    if (!registro().fieldByName(coluna).isNull()) registroEmEdicao().fieldByName(coluna).clear();
}

}  // namespace zavro::parametros::kit
