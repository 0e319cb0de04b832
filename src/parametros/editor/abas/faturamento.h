#pragma once
// The invoicing tab ("Faturamento"): the grid of invoicing switches and the pages of
// PageControl4 other than the electronic invoice and Fundeinfra ones.

#include <string>
#include <string_view>

#include "parametros/editor/f_parametros_venda_detalhe.h"

namespace zavro::parametros {

// The refusal of a freight modality about to be posted ("" when it may be posted).
std::string RecusaModalidadeFrete(const db::Variant& codigo, const db::Variant& descricao,
                                  const db::Variant& tipoTransporte);
// Before a modality is posted: shows the refusal and aborts.
void ValidaModalidadeFrete(db::Dataset& d);

class AbaFaturamento : public Aba {
 public:
  explicit AbaFaturamento(TF_ParametrosVendaDetalhe& editor);

  // The switch rows' rules (each posts the grid's value first).
  void HabilitaFaturamentoCota(bool mostrando);
  void HabilitaCotaFaturamentoDias(bool mostrando);
  void HabilitaControleDataFaturamento(bool mostrando);
  void HabilitaDiasCanhotoPendente(bool mostrando);
  // "Hora de Saída Romaneio": manual only when the suite invoices by method M.
  void HoraSaidaFaturamentoChange();
  // Leaving a series edit: a blank "Nota Saída" series becomes "-".
  void SerieExit();
  void chkExigeRecpFisRetEstCancelamentoClick();
  void cxRetornoAutomaticoClick();
  void btnDestinoClick();
  // Mark all (1), unmark all (0) or invert (-1) the groups the grid shows.
  void MarcaGrupos(int alvo);
  // The substitution field chosen for the DANFE text, inserted at the caret.
  void InsereVariavelDados(const std::string& campo);
  void bAdicionaVariavelDadosClick();
  void b_modificaDanfeClick();
  void chkRetencaoICMSFreteClick(bool doUsuario);
  void DBCheckBox37Click();
  void PageControl4Change();
  void AdicionaVolumeProduto();
  void ExcluiVolumeProduto();
  void AdicionaModalidade();
  void ExcluiModalidade();

  // "Espécie Titulo", "Termo Compromisso" and "Espécie Cobrança": the button and the typed value.
  void PesquisaLinha(std::string_view linha);
  void ValidaLinha(std::string_view linha, std::string& texto);

 private:
  TF_ParametrosVendaDetalhe& editor_;
};

}  // namespace zavro::parametros
