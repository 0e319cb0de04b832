#pragma once
// The general tab of the parameters editor, TabSheet2 "Parâmetros Gerais": the
// company-wide commercial settings (exchange limit, default transporter,
// warehouse and stock price table, discount and commission options, the limit on
// romaneio dates) and, on the lower page control PGC_Bottom, the transfer
// settings, the customer pre-registration settings and the two user permission
// lists of the company. It also owns the agent-type permission operations on
// Q_Permissao_Agente.
//
// The tab makes its controls on the editor's sheets, binds them to the list
// form's record, declares its code fields through the editor's code-field table
// and registers its routines in the editor's `rotinas`. It must live as long as
// the editor (the controls' handlers call into it).

#include <functional>
#include <string>
#include <vector>

#include "forms/pesquisa_global.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/grids.h"

namespace zavro::parametros {

inline constexpr const char* kTransportadoraInativaGeral =
    "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o "
    "Cadastro "
    "de Entidades! ";
inline constexpr const char* kTransportadoraInativaTransferencia =
    "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. "
    "Verificar o Cadastro de Entidades! ";
inline constexpr const char* kAlmoxarifadoInvalido =
    "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ";
inline constexpr const char* kDesejaExcluir = "Deseja excluir registro?";

class TabGeral {
 public:
  // The lookup dialog: statement, result column 1, word search, column 1,
  // "Iniciado", with the statement's parameters bound. Returns the choice or Null.
  using Pesquisa = std::function<db::Variant(const std::string& sql, int searchColumn, int searchOperator,
                                             const std::vector<forms::ParametroPesquisa>& params)>;
  // The agent-permission dialog on Q_Permissao_Agente, in new mode (true) or
  // change mode (false). Its delete runs the dialog's detail-form delete.
  struct DialogoPermissaoAgente {
    std::function<void(db::Query& query, bool novo)> abre;
    std::function<void(db::Query& query)> exclui;
  };

  // One user permission list of the company (order removal, romaneio cancellation).
  struct ListaPermissao {
    std::string table;
    std::string keyColumn;
    std::string sequence;
    std::string lookupSql;
    db::Query* query = nullptr;
    db::DataSource source;
    ui::GroupBox* group = nullptr;
    ui::SpeedButton* add = nullptr;
    ui::SpeedButton* remove = nullptr;
    ui::DataGrid* grid = nullptr;
  };

  explicit TabGeral(TF_ParametrosVendaDetalhe& editor);
  TabGeral(const TabGeral&) = delete;
  TabGeral& operator=(const TabGeral&) = delete;

  TF_ParametrosVendaDetalhe& editor() const { return editor_; }

  // Romaneio date limit: the days edit follows the check box.
  void DBCHK_LimitarDiasClick();
  // Each permission group box gets half of the lower page control's height.
  void DimensionaPermissoes();

  void AdicionaUsuario(ListaPermissao& lista);
  void ExcluiUsuario(ListaPermissao& lista);

  // Agent-type permissions (nothing happens while no dialog is installed).
  void AdicionaPermissaoAgente();
  void ModificaPermissaoAgente();
  void ExcluiPermissaoAgente();
  void setDialogoPermissaoAgente(DialogoPermissaoAgente dialogo);

  ListaPermissao RemocaoPedido;
  ListaPermissao CancelamentoRomaneio;
  db::Query& Q_Permissao_Agente;
  ui::SpeedButton* B_AddPermissaoAgente = nullptr;
  ui::SpeedButton* B_AlteraPermissaoAgente = nullptr;
  ui::SpeedButton* B_ExcluiPermissaoAgente = nullptr;

  // The lookup dialog used by the permission lists and the company-restricted
  // code fields (the library's dialog by default; tests may replace it).
  Pesquisa pesquisa;

 private:
  void criaPainelSuperior(ui::TabSheet& sheet);
  void criaPreCadastro(ui::TabSheet& sheet);
  void criaPermissoes(ui::TabSheet& sheet);
  void criaLista(ui::TabSheet& sheet, ListaPermissao& lista, const char* group, const char* caption,
                 const char* grid, const char* add, const char* remove);
  void preparaPermissaoAgente();
  void declaraCodigos(ui::TabSheet& geral, ui::TabSheet& transferencia);
  void exitTransportadora(CodeField& field, const char* inativa);
  void exitAlmoxarifado(CodeField& field);
  void exitTabelaPreco(CodeField& field);
  void exitSomenteComCodigo(CodeField& field);
  void pesquisaDaEmpresa(CodeField& field);
  void reabre(ListaPermissao& lista);
  void atualizaVisualizarTipoAgente();
  db::Dataset& registroEmEdicao();
  db::Variant empresa() const;

  TF_ParametrosVendaDetalhe& editor_;
  DialogoPermissaoAgente dialogoAgente_;
};

}  // namespace zavro::parametros
