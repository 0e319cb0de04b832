#pragma once
// The delivery-date, typing-hour and expedition-form pages of the order tab
// (tabDataEntrega, tabHorarioDigitacao, tabFormaExpedicao): rule tables of the
// company written to the database as soon as they change, apart from saving the
// record.
//
// Delivery dates: "Ativar" creates the default week once (and, unchecked, deletes
// the company's rules after a question: No keeps the box checked and every other
// edit); one tab "Geral" plus one per excepted sales region or product line, placed
// "Geral", regions by name, lines by description; the week grid forces the "after"
// hour to the cut-off hour and its days to the days + 1.

#include <functional>
#include <string>

#include "parametros/dialogs/f_detalhe_excecoes_horario.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"
#include "parametros/editor/kit/kit.h"
#include "platform/ui/pages.h"

namespace zavro::parametros {

inline constexpr const char* kPerguntaExcluiDataEntrega =
    "Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?";

class AbaDataEntrega : public Aba {
 public:
  explicit AbaDataEntrega(TF_ParametrosVendaDetalhe& editor);

  void ckbValidarDataEntregaPedidoClick();
  // Rebuilds the tabs and selects the one of `sequencial` ("Geral" when none is).
  void CarregaAbasDataEntrega(double sequencial);
  void tabControlDataEntregaChange();
  void AlinhaValidacaoDataEntrega();
  void HabilitaValidacaoDataEntrega();
  void HabilitaTipoValidacaoDataEntrega();
  void btnAdicionarExcecaoRegiaoVendaClick();
  void btnExcluirExcecaoRegiaoVendaClick();
  void adicionaUsuarioFormaExpedicao();
  // The user time exceptions, through the "Detalhe Exceções" dialog.
  void btnAdicionarHorarioPedidoClick();
  void btnAtualizaHorarioPedidoClick();
  void btnExcluirHorarioPedidoClick();

  db::Query& Q_TabelaHorariosDataEntrega;
  db::Query& Q_DescricaoAbaDataEntrega;
  db::Query& Q_ExcecoesUsuarioPedidos;
  kit::ListaFilha& ExcecoesUsuarioDataEntrega;
  kit::ListaFilha& UsuarioFormaExpedicao;
  ui::TabControl& tabControlDataEntrega;

 private:
  bool porRegiao() const;
  double sequencialDaAba() const;
  void aoPostarHorario(db::Dataset& d);
  void verificaExcecaoHorario(db::Dataset& d);
  void editaExcecaoHorario(const std::function<void(TF_ParametrosVendaDetalheExcecoesHorario&)>& operacao);
  void reabreExcecoesHorario();

  TF_ParametrosVendaDetalhe& editor_;
  std::vector<double> sequenciais_;  // of the tabs, in order
};

}  // namespace zavro::parametros
