/*
 * Applies a caller's changes to one company's record on the list form's MainTable, inside a
 * transaction of its own. A noting interaction is in place throughout, so no box appears. The
 * result is "" on success, or a refusal or error text otherwise.
 */
#include "parametros/administracao/grava_empresa.h"

#include "parametros/administracao/interacao_anotada.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "session/global_library.h"

namespace zavro::parametros::administracao {

std::string gravaEmpresa(TF_ParametrosVenda& lista, int empresa,
                         const std::function<void(db::Dataset& registro)>& altera) {
  db::Query& registro = lista.MainTable;
  // The record as stored now: only what differs from it is written.
  registro.close();
  registro.open();
  // A failed locate returns before any transaction starts. A successful one leaves the company as
  // the current row, which edit below works on.
  if (!registro.locate("CODIGO_EMPRESA", db::Variant(empresa)))
    return "Empresa " + std::to_string(empresa) + " sem parâmetros cadastrados.";
  db::Connection& conexao = session::sessionConnection();
  // Questions get No; a box with only an Ok button gets Ok (InteracaoAnotada::showMessage).
  InteracaoAnotada interacao(ui::MessageAnswer::No);
  ui::InteractionScope escopo(interacao);
  conexao.startTransaction();
  try {
    registro.edit();
    altera(registro);
    registro.post();
    conexao.commit();
  } catch (const db::Abort&) {
    conexao.rollback();
    registro.cancelUpdates();
    // The latest noted error, warning or question is taken as the refusal. If the save aborted
    // without any such box, a generic text is returned.
    const std::string recusa = interacao.ultimaRecusa();
    return recusa.empty() ? "Gravação não realizada." : recusa;
  } catch (const std::exception& e) {
    // Rolls back only while a transaction is still open. The pending update is cancelled on both
    // failure paths.
    if (conexao.inTransaction()) conexao.rollback();
    registro.cancelUpdates();
    return e.what();
  }
  // Reached only after the database commit succeeded.
  registro.commitUpdates();
  return {};
}

}  // namespace zavro::parametros::administracao
