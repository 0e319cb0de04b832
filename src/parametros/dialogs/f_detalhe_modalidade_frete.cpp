#include "parametros/dialogs/f_detalhe_modalidade_frete.h"

namespace zavro::parametros {

namespace {

ui::Label& rotulo(ui::Form& form, const char* nome, const char* legenda) {
  auto& label = form.make<ui::Label>(&form, nome);
  label.setCaption(legenda);
  return label;
}

ui::Edit& edit(ui::Form& form, const char* nome, db::DataSource& fonte, const char* coluna, int largura) {
  auto& e = form.make<ui::Edit>(&form, nome, "TDBEdit");
  e.bind(&fonte, coluna);
  e.setSize(largura, 21);
  return e;
}

}  // namespace

TF_ParametrosVendaDetalheModalidadeFrete::TF_ParametrosVendaDetalheModalidadeFrete(
    db::DataSource& modalidades)
    : TCF_DetailGridXE("TF_ParametrosVendaDetalheModalidadeFrete", "F_ParametrosVendaDetalheModalidadeFrete"),
      lblCodigo(rotulo(*this, "lblCodigo", "Código")),
      edtCodigo(edit(*this, "edtCodigo", modalidades, "CODIGO_MODALIDADE_FRETE", 60)),
      lblDescricao(rotulo(*this, "lblDescricao", "Descrição")),
      edtDescricao(edit(*this, "edtDescricao", modalidades, "DESCRICAO", 420)),
      rdgTipoTransporte(make<ui::RadioGroup>(this, "rdgTipoTransporte", "TDBRadioGroup")) {
  setCaption("Detalhes Modalidade Frete");
  setSize(520, 190);
  rdgTipoTransporte.setCaption("Tipo Transporte");
  rdgTipoTransporte.setItems({"Próprio", "Terceiro", "-"});
  rdgTipoTransporte.setValues({"P", "T", "X"});
  rdgTipoTransporte.setColumns(3);
  rdgTipoTransporte.setSize(490, 40);
  rdgTipoTransporte.bind(&modalidades, "TIPO_TRANSPORTE");
  onShow = [this](ui::Component&) { FormShow(); };
}

void TF_ParametrosVendaDetalheModalidadeFrete::FormShow() {
  FirstTabField = &edtCodigo;
  TCF_DetailGridXE::FormShow();
}

}  // namespace zavro::parametros
