#include "parametros/administracao/abre_no_campo.h"

#include <vector>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/interaction.h"
#include "platform/ui/pages.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::parametros::administracao {

namespace {

void escolheAbas(ui::Control& controle) {
  std::vector<ui::TabSheet*> abas;
  for (ui::Control* p = controle.parent(); p; p = p->parent())
    if (auto* aba = dynamic_cast<ui::TabSheet*>(p)) abas.insert(abas.begin(), aba);
  for (ui::TabSheet* aba : abas) aba->pageControl().userChoose(aba->caption());
}

void focaNoCampo(TF_ParametrosVendaDetalhe& editor, const std::string& nome) {
  if (auto* linha = editor.find<ui::VGridRow>(nome)) {
    ui::VerticalGrid& grade = linha->grid();
    escolheAbas(grade);
    if (grade.canFocus()) grade.setFocus();
    grade.setFocusedRow(linha);
  } else if (auto* controle = editor.find<ui::Control>(nome)) {
    escolheAbas(*controle);
    if (controle->canFocus()) controle->setFocus();
  }
}

// Passes everything on to the interaction in force; the editor's modal run starts
// with the focus moved to the control.
class FocoAoAbrir : public ui::Interaction {
 public:
  explicit FocoAoAbrir(std::string controle) : anterior_(ui::interaction()), controle_(std::move(controle)) {}
  ui::MessageAnswer showMessage(const ui::Message& m) override { return anterior_.showMessage(m); }
  void runModal(ui::Form& form) override {
    if (auto* editor = dynamic_cast<TF_ParametrosVendaDetalhe*>(&form); editor && !controle_.empty()) {
      const std::string controle = std::exchange(controle_, {});
      ui::dispatchEvent([&] { focaNoCampo(*editor, controle); });
    }
    anterior_.runModal(form);
  }
  void formShown(ui::Form& form) override { anterior_.formShown(form); }
  void formHidden(ui::Form& form) override { anterior_.formHidden(form); }
  std::optional<std::string> chooseFolder(const ui::FolderRequest& r) override {
    return anterior_.chooseFolder(r);
  }
  void pushBusyCursor() override { anterior_.pushBusyCursor(); }
  void popBusyCursor() override { anterior_.popBusyCursor(); }
  void processMessages() override { anterior_.processMessages(); }
  void showError(const std::string& text) override { anterior_.showError(text); }

 private:
  ui::Interaction& anterior_;
  std::string controle_;
};

}  // namespace

void abreEditorNoCampo(TF_ParametrosVenda& lista, int empresa, const std::string& controle) {
  if (!lista.MainTable.locate("CODIGO_EMPRESA", db::Variant(empresa))) return;
  FocoAoAbrir foco(controle);
  ui::InteractionScope escopo(foco);
  lista.btnAltera.click();
}

}  // namespace zavro::parametros::administracao
