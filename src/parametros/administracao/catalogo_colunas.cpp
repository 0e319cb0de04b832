#include "parametros/administracao/catalogo_colunas.h"

#include <algorithm>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::parametros::administracao {

namespace {

// The caption as the user reads it: no accelerator mark, no closing colon.
std::string legivel(std::string texto) {
  std::erase(texto, '&');
  while (!texto.empty() && (texto.back() == ':' || texto.back() == ' ')) texto.pop_back();
  while (!texto.empty() && texto.front() == ' ') texto.erase(texto.begin());
  return texto;
}

bool rotuloDeLegenda(const ui::Control& c) {
  const auto* label = dynamic_cast<const ui::Label*>(&c);
  return label && label->boundColumn().empty() && !c.name().ends_with("_Unidade");
}

bool temLegendaPropria(const ui::Control& c) {
  return dynamic_cast<const ui::CheckBox*>(&c) || dynamic_cast<const ui::RadioGroup*>(&c);
}

// The caption beside a control, as the layout pairs them: its own (check box, radio
// group), else the caption label laid just before it (through the controls it sits
// beside), else the caption of the group holding it.
std::string legendaDe(const ui::Control& c) {
  if (temLegendaPropria(c) && !legivel(c.caption()).empty()) return legivel(c.caption());
  if (const ui::Control* pai = c.parent()) {
    const auto& irmaos = pai->controls();
    auto it = std::find(irmaos.begin(), irmaos.end(), &c);
    const ui::Control* atual = &c;
    while (it != irmaos.begin()) {
      const ui::Control& anterior = **--it;
      if (rotuloDeLegenda(anterior)) return legivel(anterior.caption());
      if (!atual->besidePrevious()) break;
      if (temLegendaPropria(anterior) && !legivel(anterior.caption()).empty())
        return legivel(anterior.caption());
      atual = &anterior;
    }
  }
  const ui::Control* p = c.parent();
  for (; p && !dynamic_cast<const ui::TabSheet*>(p); p = p->parent())
    if ((dynamic_cast<const ui::GroupBox*>(p) || dynamic_cast<const ui::RadioGroup*>(p)) &&
        !legivel(p->caption()).empty())
      return legivel(p->caption());
  // A control alone under a check box that switches it on, or alone on its sheet.
  if (const ui::Control* pai = c.parent()) {
    const auto& irmaos = pai->controls();
    const auto it = std::find(irmaos.begin(), irmaos.end(), &c);
    if (it != irmaos.begin() && dynamic_cast<const ui::CheckBox*>(*(it - 1)))
      return legivel((*(it - 1))->caption());
  }
  return p ? legivel(p->caption()) : std::string{};
}

std::vector<std::string> abasDe(const ui::Control& c) {
  std::vector<std::string> abas;
  for (const ui::Control* p = c.parent(); p; p = p->parent())
    if (dynamic_cast<const ui::TabSheet*>(p)) abas.insert(abas.begin(), legivel(p->caption()));
  return abas;
}

class Coleta {
 public:
  void percorre(const ui::Control& c) {
    if (auto* grade = dynamic_cast<const ui::VerticalGrid*>(&c)) {
      for (const ui::VGridRow* linha : grade->rows())
        if (!linha->isCategory() && !linha->fieldName().empty())
          adiciona({linha->fieldName(), abasDe(c), linha->name(), legivel(linha->caption()), false}, false);
    } else if (const std::string coluna = c.boundColumn(); !coluna.empty()) {
      // A bound label shows a description or a derived value beside the field that edits it.
      const bool soExibe = dynamic_cast<const ui::Label*>(&c) != nullptr;
      const auto* edit = dynamic_cast<const ui::Edit*>(&c);
      adiciona({coluna, abasDe(c), c.name(), legendaDe(c), edit && edit->passwordChar() != 0}, soExibe);
    }
    for (const ui::Control* filho : c.controls()) percorre(*filho);
  }

  std::vector<ColunaCatalogada> resultado() {
    for (auto& [entrada, soExibe] : entradas_) colunas_.push_back(std::move(entrada));
    return std::move(colunas_);
  }

 private:
  // The first control that edits a column describes it; one that only shows it counts
  // when nothing edits it.
  void adiciona(ColunaCatalogada entrada, bool soExibe) {
    for (auto& [existente, existenteSoExibe] : entradas_) {
      if (!ui::sameName(existente.coluna, entrada.coluna)) continue;
      if (existenteSoExibe && !soExibe) {
        existente = std::move(entrada);
        existenteSoExibe = false;
      }
      return;
    }
    entradas_.emplace_back(std::move(entrada), soExibe);
  }

  std::vector<std::pair<ColunaCatalogada, bool>> entradas_;
  std::vector<ColunaCatalogada> colunas_;
};

}  // namespace

std::string ColunaCatalogada::caminhoAbas() const {
  std::string texto;
  for (const std::string& aba : abas) texto += (texto.empty() ? "" : " › ") + aba;
  return texto;
}

CatalogoColunas CatalogoColunas::doEditor(const TF_ParametrosVendaDetalhe& editor) {
  Coleta coleta;
  coleta.percorre(editor.PageControl1);
  CatalogoColunas catalogo;
  catalogo.colunas_ = coleta.resultado();
  return catalogo;
}

CatalogoColunas CatalogoColunas::daLista(TF_ParametrosVenda& lista) {
  const ui::FormPtr<TF_ParametrosVendaDetalhe> editor = ui::makeForm<TF_ParametrosVendaDetalhe>(lista);
  return doEditor(*editor);
}

const ColunaCatalogada* CatalogoColunas::procura(std::string_view coluna) const {
  for (const ColunaCatalogada& c : colunas_)
    if (ui::sameName(c.coluna, coluna)) return &c;
  return nullptr;
}

bool CatalogoColunas::segredo(std::string_view coluna) const {
  const ColunaCatalogada* c = procura(coluna);
  return c && c->segredo;
}

const ColunaCatalogada* CatalogoColunas::procuraControle(std::string_view controle) const {
  for (const ColunaCatalogada& c : colunas_)
    if (ui::sameName(c.controle, controle)) return &c;
  return nullptr;
}

}  // namespace zavro::parametros::administracao
