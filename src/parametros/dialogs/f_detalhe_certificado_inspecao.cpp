#include "parametros/dialogs/f_detalhe_certificado_inspecao.h"

#include <string>

namespace zavro::parametros {

namespace {

ui::Label& rotulo(ui::Form& form, const char* name, const char* caption) {
  auto& label = form.make<ui::Label>(&form, name);
  label.setCaption(caption);
  return label;
}

ui::Memo& memo(ui::Form& form, const char* name, db::DataSource& source, const char* column) {
  auto& m = form.make<ui::Memo>(&form, name, "TDBMemo");
  m.bind(&source, column);
  return m;
}

}  // namespace

TF_ParametrosVendaDetalheCertificadoInspecao::TF_ParametrosVendaDetalheCertificadoInspecao(
    db::DataSource& certificados)
    : TCF_DetailGridXE("TF_ParametrosVendaDetalheCertificadoInspecao",
                       "F_ParametrosVendaDetalheCertificadoInspecao"),
      Label1(rotulo(*this, "Label1", "Código")),
      DBText1(make<ui::Label>(this, "DBText1", "TDBText")),
      Label2(rotulo(*this, "Label2", "Observação Geral")),
      DBMemo1(memo(*this, "DBMemo1", certificados, "OBSERVACAO_GERAL")),
      Label3(rotulo(*this, "Label3", "Observação Corpo")),
      DBMemo2(memo(*this, "DBMemo2", certificados, "OBSERVACAO_CORPO")) {
  setCaption("Detalhes Observação Certificado Inspeção Sanitária");
  DBText1.bind(&certificados, "ID_PARAMETROS_OBS_CERTIFICADO");
  onShow = [this](ui::Component&) { FormShow(); };
}

void TF_ParametrosVendaDetalheCertificadoInspecao::FormShow() {
  FirstTabField = &DBMemo1;
  TCF_DetailGridXE::FormShow();
}

}  // namespace zavro::parametros
