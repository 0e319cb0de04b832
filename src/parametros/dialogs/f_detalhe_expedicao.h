#pragma once
// The two child-table dialogs of the expedition tab. Each keeps its own query over
// the company's rows, without cached updates (every add and delete reaches the
// database at once), a read-only grid and the add and remove buttons beside it:
//
// - TF_ParametrosVendaDetalheExcecoes, "Confirmação de Peso na Expedição de Tendal -
//   Exceções": the products exempt from the tendal weight confirmation.
// - TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao: the workstations allowed to
//   expedite boxed goods (v_caixaria 1) or bone-in meat (0).

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "forms/detail_grid.h"
#include "forms/pesquisa_global.h"
#include "platform/db/connection.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/variant.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grids.h"

namespace zavro::parametros {

// The lookup dialog: statement, result column, default search column and the
// statement's binds; Null when cancelled.
using PesquisaExpedicao =
    std::function<db::Variant(const std::string& sql, int colunaResultado, int colunaPesquisa,
                              const std::vector<forms::ParametroPesquisa>& binds)>;

// What both dialogs share: the query, the grid, the side buttons; the removal of the
// current row at once, without asking.
class ListaExpedicao : public forms::TCF_DetailGridXE {
 public:
  db::Query& consulta() { return consulta_; }
  ui::DataGrid& grade() { return grade_; }
  ui::SpeedButton& btnAdicionarProduto;
  ui::SpeedButton& btnExcluirProduto;

 protected:
  ListaExpedicao(std::string classe, std::string nome, db::Connection& connection, db::Variant empresa,
                 PesquisaExpedicao pesquisa);
  // The query (name, statement, updated table), the grid's read-only columns
  // (column, title) and the sequence of the key.
  void configura(const char* nome, const char* sql, db::UpdateTarget alvo,
                 std::initializer_list<std::pair<const char*, const char*>> colunas, std::string sequencia);
  virtual void adiciona() = 0;
  void exclui();
  void reabre();

  db::Query consulta_;
  db::DataSource fonte_;
  ui::DataGrid& grade_;
  db::Variant empresa_;
  PesquisaExpedicao pesquisa_;
};

class TF_ParametrosVendaDetalheExcecoes : public ListaExpedicao {
 public:
  TF_ParametrosVendaDetalheExcecoes(db::Connection& connection, db::Variant empresa,
                                    PesquisaExpedicao pesquisa);
  // Reads the company's exceptions and shows the dialog modally.
  void Abre();

 protected:
  void adiciona() override;
};

class TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao : public ListaExpedicao {
 public:
  TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(db::Connection& connection, db::Variant empresa,
                                                     PesquisaExpedicao pesquisa);
  // 1: boxed goods; 0: bone-in meat. Set before the show.
  int v_caixaria = 1;
  // Sets the caption and the mode's filters, reads the stations and shows the dialog modally.
  void Abre();

 protected:
  void adiciona() override;
};

}  // namespace zavro::parametros
