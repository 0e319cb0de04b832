// The before-post and after-post handlers of the parameters record: the sections
// of the save in their fixed order, and the writes that complete a save.

#include "parametros/save/save_support.h"
#include "parametros/save/sections.h"

namespace zavro::parametros::save {

void MainTableBeforePost(SaveContext& context) {
  Registro r(context.record);
  secaoA1(context, r);
  secaoA2(context, r);
  jobLembrete(context, r);
  jobCompartilhado(context, r, 'P');
  secaoSafeTrace(context, r);
  for (char tipo : {'T', 'I', 'D', 'M'}) jobCompartilhado(context, r, tipo);
  jobMaiorExposicao(context, r);
  secaoFinal(context, r);
}

void MainTableAfterPost(SaveContext& context) {
  const Registro r(context.record);
  const Tela tela(context.editor);
  // The DANFE text is written by the save itself (the memo is not a column MainTable writes).
  executa(
      "UPDATE ZAVRO_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE "
      "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"DADOS_ADICIONAIS_DANFE",
        db::Variant(tela.controlText("mmDados").value_or(r.text("DADOS_ADICIONAIS_DANFE")))},
       {"CODIGO_EMPRESA", r.get("CODIGO_EMPRESA")}});
  if (context.baseAfterPost) context.baseAfterPost();
  context.record.applyUpdates(-1);
}

}  // namespace zavro::parametros::save
