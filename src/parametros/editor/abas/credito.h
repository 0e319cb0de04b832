#pragma once
// The credit and collection tab, TabSheet9 "Crédito e Cobrança": automatic
// blocking and unblocking of customers, the greatest accumulation and exposure
// jobs, the collection follow-up users and the due-date reminder. The page
// "Análise Crédito" is the credit-analysis piece (analise_credito.h).

#include <functional>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"
#include "parametros/editor/kit/kit.h"

namespace zavro::parametros {

inline constexpr const char* kRotinaInadimplenciaPadrao = "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA";

class AbaCredito : public Aba {
 public:
  explicit AbaCredito(TF_ParametrosVendaDetalhe& editor);

  // An empty routine gets the late-payment job's default routine.
  void edtRotinaInadimplenciaEnter();
  void chkAtivarBloqueioInadimplenciaClick();
  void btn_Add_UsuarioClick();
  void btn_Del_UsuarioClick();
  void edtAutoTextoLembreteExit();

  // The reprocessing and participation dialogs the three buttons open (installed
  // by the dialogs' piece; nothing happens while none is).
  struct Dialogos {
    std::function<void()> participacao;
    std::function<void()> reprocessaAcumulo;
    std::function<void()> reprocessaExposicao;
  };
  Dialogos dialogos;

  db::Query& QParametroUsuarioCobranca;

 private:
  TF_ParametrosVendaDetalhe& editor_;
  db::DataSource fonteUsuarios_;
};

}  // namespace zavro::parametros
