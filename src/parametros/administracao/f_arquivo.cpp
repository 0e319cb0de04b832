/*
 * A modal dialog that asks for a file name. The constructor builds the OK button, label and edit,
 * filling the edit with the proposed name. B_OKClick closes the dialog with Ok only when the
 * trimmed name is not empty.
 */
#include "parametros/administracao/f_arquivo.h"

#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "session/trim.h"

namespace zavro::parametros::administracao {

TF_ArquivoParametros::TF_ArquivoParametros(const std::string& titulo, const std::string& arquivoProposto)
    : TCF_Single_FormXE("TF_ArquivoParametros", "F_ArquivoParametros"),
      B_OK(forms::addToolButton(*this, ToolBar1(), {"B_OK", "&OK", "Confirmar o arquivo"})),
      lblArquivo(make<ui::Label>(this, "lblArquivo")),
      edtArquivo(make<ui::Edit>(this, "edtArquivo")) {
  setCaption(titulo);
  setSize(520, 130);
  // Moves OK ahead of the toolbar's inherited buttons.
  ToolBar1().moveToFront(B_OK);
  lblArquivo.setCaption("Arquivo");
  edtArquivo.setSize(400, 21);
  edtArquivo.setText(arquivoProposto);
  B_OK.onClick = [this](ui::Component&) { B_OKClick(); };
}

TF_ArquivoParametros::~TF_ArquivoParametros() {
  releaseComponents();
}

void TF_ArquivoParametros::B_OKClick() {
  if (session::trimControl(edtArquivo.text()).empty()) {
    ui::messageBox("Informe o arquivo.", ui::MessageIcon::Warning);
    edtArquivo.setFocus();
    // Abort ends the click after the warning without setting a modal result, so the dialog stays
    // open with focus on the edit.
    throw db::Abort();
  }
  setModalResult(ui::ModalResult::Ok);
}

}  // namespace zavro::parametros::administracao
