#pragma once
// The order tab, TabSheet7 "Pedido": order-entry validations and filters, the
// default collection type, the order-printing model and, on pgPedidos, the pages
// of web orders, price tables, product cost, Sintegra, automatic cancellation
// (with its per-agent exceptions), sales campaigns and order closing. The pages of
// delivery dates, typing hours and expedition form are data_entrega.cpp's.

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"
#include "parametros/editor/kit/kit.h"

namespace zavro::parametros {

class AbaPedido : public Aba {
 public:
  explicit AbaPedido(TF_ParametrosVendaDetalhe& editor);

  // Only the user's click (the box has the focus, not a load) runs the duplicate
  // price-table number check; its refusal keeps the box as it was.
  void chkTabelaPrecoDescentralizadaClick();
  // New record: "Filtrar Tabelas de Preço por Empresa" starts checked.
  void MarcaFiltroTabelaPreco();
  // The two filter radio groups are drawn in a regular font.
  void TabSheet7Show();

  kit::ListaFilha& ExcecaoPorAgenteVendas;

 private:
  TF_ParametrosVendaDetalhe& editor_;
};

}  // namespace zavro::parametros
