#pragma once
// What the save pipeline of the parameters record works on: the row of MainTable
// being posted, the editor that shows it (optional) and the few editor routines and
// lists the rules consult. The list form fills one of these in its before-post and
// after-post handlers; tests fill it directly.
//
// Every statement runs on the session's main connection (session/transient_query.h),
// which is the connection of MainTable, so that everything the pipeline writes
// belongs to the save's transaction.

#include <functional>
#include <optional>
#include <string>

#include "platform/db/query.h"
#include "platform/ui/form.h"

namespace zavro::parametros::save {

struct SaveContext {
  explicit SaveContext(db::Query& row, ui::Form* editorForm = nullptr) : record(row), editor(editorForm) {}

  // The MainTable row being posted (insert or edit state). Columns the query does not
  // select read as Null and are not assigned.
  db::Query& record;
  // The editor: controls are looked up by name, focused only when they can take the
  // focus, tab sheets selected by caption. Null when no editor shows the record.
  ui::Form* editor;

  // Editor items that are not controls. Unset values are read from the database
  // (the company's name, the unified chart-of-accounts flag, the Safe Trace customers).
  std::optional<std::string> companyName;      // Q_Empresa.nome of the current company
  std::optional<bool> unifiedChartOfAccounts;  // configuration plano_contas_unificado
  std::optional<int> safeTraceCustomers;       // rows of Q_ClientesSafeTrace
  // Q_ObservacaoBloqueioDevolucao.OBSERVACAO. Unset when that query holds no row (not
  // open, or a company not saved yet, whose note is written after the save): the
  // returned-label blocking then does not ask for the note.
  std::optional<std::string> returnBlockingNote;
  // Editor routines: verifica_conta_contabil (ICMS account code) and
  // ExisteInconsistenciaNumeroTabela (decentralised, company); each may abort.
  std::function<void(const db::Variant& empenhoIcms)> verificaContaContabil;
  // The editor's Q_ContaContabil, open on the account verificaContaContabil read:
  // the ICMS cost-object rule reads the account from it. Null: the rule reads the
  // account of EMPENHO_ICMS itself.
  const db::Query* contaContabil = nullptr;
  std::function<void(bool descentralizada, const db::Variant& empresa)> existeInconsistenciaNumeroTabela;
  // The base form's after-post handler (toolbar state).
  std::function<void()> baseAfterPost;
};

// The before-post handler of MainTable: checks the record, derives the stored keys,
// keeps the scheduled jobs in step with it. Returns when the row may be posted;
// throws db::Abort (after its message) when it may not.
void MainTableBeforePost(SaveContext& context);

// The after-post handler of MainTable: writes the DANFE additional data text inside
// the save's transaction, runs the base form's handler and applies the cached row.
void MainTableAfterPost(SaveContext& context);

// True when the suite computes invoices with the method "METODO_M".
bool Fn_CalculoFaturamentoMetodoM();

}  // namespace zavro::parametros::save
