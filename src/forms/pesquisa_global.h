#pragma once
// The shared lookup dialog through which code fields are picked. The caller gives a
// SELECT; the dialog wraps it, shows its rows in a read-only grid, lets the user
// narrow them with a typed word on a chosen column and operator (the word always
// travels as a bound parameter) and sort them by a title click, and returns one
// column of the chosen row, or Null when the user cancels.
//
// The two dialog classes, TF_PesquisaGlobalXE and its older twin TF_PesquisaGlobal7,
// live in f_pesquisa_global_xe.h and f_pesquisa_global7.h.
//
//   db::Variant code = F_PesquisaGlobalXE->Open(
//       "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM ZAVRO_VEN.X WHERE CODIGO_EMPRESA = :EMPRESA",
//       1, 2, 3, forms::pgWordSearch, "Descrição", {{"EMPRESA", company}});
//
// One instance lives from library load to release and keeps its search text, its
// case option and its last statement between calls.

#include <string>
#include <utility>
#include <vector>

#include "forms/toolbar_strip.h"
#include "platform/db/connection.h"
#include "platform/db/data_source.h"
#include "platform/db/mem_table.h"
#include "platform/db/query.h"
#include "platform/db/variant.h"
#include "platform/ui/choices.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"

namespace zavro::forms {

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// A named parameter of the caller's statement and its value (bound with its own type).
using ParametroPesquisa = std::pair<std::string, db::Variant>;

// The comparison of a search: SQL text after the column, and the value to bind.
struct Comparacao {
  std::string sql;    // "LIKE :PESQUISA_VALOR", "<= :PESQUISA_VALOR"
  std::string valor;  // the trimmed value, with the wildcards of the operator
};

class TF_PesquisaGlobalBase : public ui::Form {
 public:
  ~TF_PesquisaGlobalBase() override;

  // Positions are 1-based: ResultField and DefaultField among the statement's
  // columns, DefaultOperator in the operator list. Returns the ResultField column of
  // the row chosen with OK, in the column's own type, or Null.
  db::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                   pgStyle Style, const std::string& OrderField,
                   const std::vector<ParametroPesquisa>& Params = {});

  // The comparison for an operator of ComboBox2 and a typed value.
  static Comparacao Predicado(const std::string& operador, const std::string& valor);

  // Name of the bind parameter that carries the search value.
  static constexpr const char* kSearchParam = "PESQUISA_VALOR";

  db::Query query;
  db::ClientDataset cdsMain;
  db::DataSource DataSource1;

  ToolbarStrip strip;
  ui::SpeedButton& B_OK;
  ui::SpeedButton& B_Cancela;
  ui::SpeedButton& B_Localiza;
  ui::SpeedButton& B_Tabela;
  ui::Panel& Panel1;
  ui::ComboBox& ComboBox1;
  ui::ComboBox& ComboBox2;
  ui::Edit& Word_Search;
  ui::RadioButton& RadioMaiuscula;
  ui::RadioButton& RadioMinuscula;
  ui::RadioButton& RadioIdentico;
  ui::DbGrid& DBGrid1;
  ui::PopupMenu& PopupMenu1;
  ui::PopupMenu& PopupMenu2;

 protected:
  TF_PesquisaGlobalBase(db::Connection& connection, std::string className, std::string name);

  void B_LocalizaClick();
  void B_OKClick();
  void B_CancelaClick();
  void Localizar1Click();
  void Word_SearchChange();
  void DBGrid1TitleClick(const ui::DbGridColumn& Column);
  void FormShow();

 private:
  void reopen();
  void showColumns();
  void fillColumnList(int defaultField);
  std::string searchedColumn() const;
};

}  // namespace zavro::forms
