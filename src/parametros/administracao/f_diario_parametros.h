#pragma once
// TF_DiarioParametros (object F_DiarioParametros), "Histórico de Alterações dos
// Parâmetros": the change journal in a grid with the tab and caption of each column.
// From the list it reads by company and period ("&Pesquisa" reads again); from the
// editor it shows the history of one field of the record's company.
//
//   abreDiario(lista);                     // the list's company, the last 30 days
//   abreHistoricoDoCampo(editor, coluna);  // one column of the editor's company

#include <string>

#include "forms/global_form.h"
#include "parametros/administracao/catalogo_colunas.h"
#include "parametros/administracao/diario_leitura.h"
#include "parametros/administracao/grade_resultado.h"
#include "platform/db/connection.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

namespace zavro::parametros {

class TF_ParametrosVenda;
class TF_ParametrosVendaDetalhe;

namespace administracao {

class TF_DiarioParametros : public forms::TCF_Single_FormXE {
 public:
  TF_DiarioParametros(db::Connection& conexao, CatalogoColunas catalogo);
  ~TF_DiarioParametros() override;

  ui::SpeedButton& B_Pesquisa;
  ui::Panel& pnlFiltro;
  ui::ValueEdit& edtEmpresa;  // empty: every company the user may see
  ui::Edit& edtDe;
  ui::Edit& edtAte;
  GradeResultado diario;  // the grid cxGridDiario

  // Reads the journal for the company and period typed (an invalid date is refused).
  void B_PesquisaClick();
  // Shows one column of one company, every period, without the filter.
  void mostraCampo(const db::Variant& empresa, const std::string& coluna);
  // The filter of the list: the company and the period from `de` to `ate`.
  void propoeFiltro(const db::Variant& empresa, db::DateTime de, db::DateTime ate);

 private:
  void mostra(const FiltroDiario& filtro);

  db::Connection& conexao_;
  CatalogoColunas catalogo_;
};

// The journal from the list form (its menu entry): the current company, the last 30 days.
void abreDiario(TF_ParametrosVenda& lista);
// The history of one field of the editor's company.
void abreHistoricoDoCampo(TF_ParametrosVendaDetalhe& editor, const std::string& coluna);

}  // namespace administracao
}  // namespace zavro::parametros
