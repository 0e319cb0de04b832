#include "parametros/dialogs/f_detalhe_agente.h"

#include <string>

#include "platform/ui/containers.h"

namespace zavro::parametros {

namespace {

std::string nomeDaCaixa(std::string_view column) {
  return "DBCHK_" + std::string(column);
}

}  // namespace

TF_ParametrosVendaDetalheAgente::TF_ParametrosVendaDetalheAgente(db::DataSource& permissoes)
    : TCF_DetailGridXE("TF_ParametrosVendaDetalheAgente", "F_ParametrosVendaDetalheAgente") {
  setCaption("Detalhes Permissões Agentes");
  auto& painel = make<ui::Panel>(this, "Panel1");
  painel.setAlign(ui::Align::Client);
  for (const TipoAgente& tipo : kTiposAgente) {
    auto& caixa = make<ui::CheckBox>(&painel, nomeDaCaixa(tipo.column), "TDBCheckBox");
    caixa.setCaption(tipo.caption);
    caixa.bind(&permissoes, tipo.column);
  }
  onShow = [this](ui::Component&) { FormShow(); };
}

ui::CheckBox& TF_ParametrosVendaDetalheAgente::caixa(std::string_view column) const {
  return get<ui::CheckBox>(nomeDaCaixa(column));
}

void TF_ParametrosVendaDetalheAgente::FormShow() {
  FirstTabField = &caixa(kTiposAgente[0].column);
  TCF_DetailGridXE::FormShow();
}

}  // namespace zavro::parametros
