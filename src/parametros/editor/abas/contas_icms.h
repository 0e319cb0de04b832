#pragma once
// The account checks of the ICMS tab under the unified chart of accounts. Each
// reads the account behind a code into an editor query (Q_ContaContabil for the
// ICMS commitment, Q_ContaContabilAnt for the ICMS-ST-in-advance account number)
// and derives the cost object from it: an account with a cost centre and exactly
// one cost object fills the cost object and locks its edit and button; one with a
// cost centre and several (or none) leaves them open; one without a cost centre
// clears the cost object and locks them.
//
// The controls are looked up by name on the editor, so the checks work before
// the ICMS tab exists (a missing control is left alone). The queries stay open on
// the checked account: the save's cost-object rules read them.
//
// The piece declares both editor queries and fills the frame's step
// VerificaContasIcms (both checks on the record's EMPENHO_ICMS and CONTA), which
// the editor runs when it shows a record for change.

#include "platform/db/variant.h"

namespace zavro::parametros {

class TF_ParametrosVendaDetalhe;

// The commitment-account check: Q_ContaContabil on `empenho` (a commitment code),
// then OBJETO_CUSTO_ICMS / DESCRICAO_OBJETO_ICMS and DBEdit15 / SpeedButton6.
void verifica_conta_contabil(TF_ParametrosVendaDetalhe& editor, const db::Variant& empenho);

// The ICMS-ST account check: Q_ContaContabilAnt on `conta` (an account number) of
// the record's company or its related companies; CONTA_CONTABIL_ICMSST_ANT takes
// the account's key when the number is greater than 0; then OBJETO_CUSTO_ICMSST_ANT
// / NOME_OBJETO_CST_ANT and DBEdit86 / b_objeto_custo.
void verifica_conta_contabil_st_antecipado(TF_ParametrosVendaDetalhe& editor, const db::Variant& conta);

}  // namespace zavro::parametros
