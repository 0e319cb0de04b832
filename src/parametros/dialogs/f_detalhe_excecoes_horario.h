#pragma once
// TF_ParametrosVendaDetalheExcecoesHorario (object name
// F_ParametrosVendaDetalheExcecoesHorario), "Detalhe Exceções": one user who may type
// orders in his own hour window. Its controls are bound to the editor's
// DS_ExcecoesUsuarioPedidos; the record operations of the detail form put the query
// into insert or edit state and save the row (the query's own checks run on post).
//
// The user is typed or picked among the company's employees with a database user and
// no exception yet; leaving the edit refuses a name that is no employee's user and
// writes the name as stored.

#include "forms/detail_grid.h"
#include "parametros/dialogs/pesquisa_dialogo.h"
#include "platform/db/data_source.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

namespace zavro::parametros {

inline constexpr const char* kUsuarioNaoEncontrado = "Usuário náo encontrado, por favor verifique";

class TF_ParametrosVendaDetalheExcecoesHorario : public forms::TCF_DetailGridXE {
 public:
  TF_ParametrosVendaDetalheExcecoesHorario(db::DataSource& excecoes, PesquisaDialogo pesquisa);

  ui::Label& lblUsuario;
  ui::Edit& edtUsuario;  // USUARIO
  ui::SpeedButton& btnUsuario;
  ui::Label& lblHoraInicial;
  ui::ValueEdit& edtHoraInicial;  // HORARIO_INICIAL, hh:nn
  ui::Label& lblHoraFinal;
  ui::ValueEdit& edtHoraFinal;  // HORARIO_FINAL, hh:nn

  void btnUsuarioClick();
  void edtUsuarioExit();

  // The lookup: the company's employees with a database user and no exception yet
  // (the company is the bound :CODIGO_EMPRESA of the row).
  static const char* const kPesquisaUsuarioSql;

 protected:
  void FormShow() override;

 private:
  db::DataSource& excecoes_;
  PesquisaDialogo pesquisa_;
};

}  // namespace zavro::parametros
