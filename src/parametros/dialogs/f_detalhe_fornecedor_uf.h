#pragma once
// TF_ParametrosVendaDetalheFornecedorUF (object name F_ParametrosVendaDetalheFornecedorUF),
// "Fornecedores por UF": the supplier the company's ICMS settings use for each
// Brazilian state. The user adds a supplier of a state not yet covered or removes
// one; every change reaches ZAVRO_VEN.PARAMETROS_FORNECEDOR_UF at once, apart from
// the parameters record.

#include <functional>
#include <string>
#include <vector>

#include "forms/pesquisa_global.h"
#include "forms/print_form.h"
#include "platform/db/connection.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/variant.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/grids.h"

namespace zavro::parametros {

inline constexpr const char* kFornecedorInativo =
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
inline constexpr const char* kUfJaCadastrada =
    "Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!";
inline constexpr const char* kExcluiFornecedor = "Deseja Realmente excluir este fornecedor?";

class TF_ParametrosVendaDetalheFornecedorUF : public forms::TF_Print_FormXE {
 public:
  // The lookup dialog: statement, result column 1, word search, default column 3,
  // "Contendo", with the statement's parameters bound. The choice or Null.
  using Pesquisa =
      std::function<db::Variant(const std::string& sql, const std::vector<forms::ParametroPesquisa>&)>;
  // The company of the parameters record being edited.
  using Empresa = std::function<db::Variant()>;

  TF_ParametrosVendaDetalheFornecedorUF(db::Connection& connection, Empresa empresa);

  db::Query Q_parametros_uf;
  db::DataSource DS_parametros_uf;
  ui::DataGrid& cxGrid1;
  ui::Panel& Panel1;
  ui::SpeedButton& btnAdiciona;
  ui::SpeedButton& btnExcluir;

  // The library's lookup dialog by default.
  Pesquisa pesquisa;

  void btnAdicionaClick();
  void btnExcluirClick();

  // The lookup statement: suppliers of the company without a row whose state has
  // no row yet (the company is the bound :CODIGO_EMPRESA).
  static const char* const kPesquisaFornecedorSql;

 protected:
  void FormShow() override;

 private:
  void Q_parametros_ufAfterInsert();
  void Q_parametros_ufBeforePost();
  void aplica();

  Empresa empresa_;
};

}  // namespace zavro::parametros
