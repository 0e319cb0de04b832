#pragma once
// The page "Análise Crédito" of the credit tab: the company's users who may request
// or approve credit, the approval value ranges shared by every company with their
// authorised users, how manual unblocking is authorised, and the copy of these rules
// to the branch companies. The three child lists are written as soon as a row is
// posted or deleted.

#include <string>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"
#include "parametros/editor/kit/kit.h"
#include "platform/db/mem_table.h"
#include "platform/ui/menus.h"

namespace zavro::parametros {

class AbaAnaliseCredito : public Aba {
 public:
  explicit AbaAnaliseCredito(TF_ParametrosVendaDetalhe& editor);

  void RG_AlcadaParaAprovacaoClick();
  void EvAtivaAnaliseCreditoChange();
  // The range panel shown (1) or hidden, and the "Aprovar" column the other way round.
  void ExibeAlcadasAprovacao(int Exibe);

  void btnAdicionaAnaliseCreditoClick();
  void EvExcluirAnaliseCredityoClick();

  void MenuItem4Click();  // ranges: add
  void MenuItem5Click();  // ranges: change
  void MenuItem6Click();  // ranges: delete
  void MenuItem7Click();  // range users: add
  void MenuItem9Click();  // range users: delete
  void SelecionaUsuarioAlcada();
  // Refuses (warning, abort) a range overlapping another; touching counts.
  void ValidaFaixaAlcada();
  void ValidaUsuarioAlcada(const std::string& usuario);

  void SpB_CopiarRegrasAnaliseCreditoClick();
  void CopiaRegrasAnaliseCredito();

  db::Query& Q_AnaliseCredito;
  db::Query& Qr_Alcada_Limite_Credito;
  db::Query& Qr_Alcada_Limite_Credito_Usuario;
  db::MemTable QR_TipoOperacao;
  ui::DataGrid& gridAnaliseCredito;
  ui::DataGrid& Grid_Alcadas;
  ui::DataGrid& Grid_UsuarioAutorizados;
  // "N": the typed range user is still to be checked; "S": its check failed and was reported.
  std::string UsuarioVerificado = "N";

 private:
  void preparaConsultas();
  void preparaGrades();
  void preparaMenus();
  void validaUsuarioDigitado(std::string& texto);
  void reabre(db::Query& q);
  void excluiEReabre(db::Query& q);

  TF_ParametrosVendaDetalhe& editor_;
  db::DataSource dsAnaliseCredito_, dsAlcadas_, dsUsuarios_, dsTipoOperacao_;
};

}  // namespace zavro::parametros
