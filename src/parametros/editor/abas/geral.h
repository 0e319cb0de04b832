#pragma once
// The general tab, TabSheet2 "Parâmetros Gerais": the company-wide commercial
// settings and, on PGC_Bottom, the transfer settings, the customer
// pre-registration settings and the two user permission lists of the company. It
// also owns the agent-type permission operations on Q_Permissao_Agente.

#include <functional>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"
#include "parametros/editor/kit/kit.h"

namespace zavro::parametros {

class AbaGeral : public Aba {
 public:
  // The agent-permission dialog on Q_Permissao_Agente, in new mode (true) or change
  // mode (false), and its delete. Installed by the editor's dialogs when they are made.
  struct DialogoPermissaoAgente {
    std::function<void(db::Query& query, bool novo)> abre;
    std::function<void(db::Query& query)> exclui;
  };

  explicit AbaGeral(TF_ParametrosVendaDetalhe& editor);

  void DBEdit5Exit();
  void DBEdit9Exit();
  void DBEdit16Exit();
  void DBEdit46Exit();
  void DBCHK_LimitarDiasClick();
  // Each permission group box gets half of the lower page control's height.
  void DimensionaPermissoes();

  // Agent-type permissions (nothing happens while no dialog is installed).
  void AdicionaPermissaoAgente();
  void ModificaPermissaoAgente();
  void ExcluiPermissaoAgente();
  void setDialogoPermissaoAgente(DialogoPermissaoAgente dialogo);

  kit::ListaFilha& RemocaoPedido;
  kit::ListaFilha& CancelamentoRomaneio;
  db::Query& Q_Permissao_Agente;
  ui::SpeedButton& B_AddPermissaoAgente;
  ui::SpeedButton& B_AlteraPermissaoAgente;
  ui::SpeedButton& B_ExcluiPermissaoAgente;

 private:
  void atualizaVisualizarTipoAgente();

  TF_ParametrosVendaDetalhe& editor_;
  DialogoPermissaoAgente dialogoAgente_;
};

}  // namespace zavro::parametros
