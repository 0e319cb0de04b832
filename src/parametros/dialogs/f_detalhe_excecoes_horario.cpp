#include "parametros/dialogs/f_detalhe_excecoes_horario.h"

#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

std::string aparado(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

ui::Label& rotulo(ui::Form& form, const char* nome, const char* legenda) {
  auto& label = form.make<ui::Label>(&form, nome);
  label.setCaption(legenda);
  return label;
}

ui::ValueEdit& hora(ui::Form& form, const char* nome, db::DataSource& fonte, const char* coluna) {
  auto& edit = form.make<ui::ValueEdit>(&form, nome, ui::ValueKind::Time, "TcxDBTimeEdit");
  edit.setDisplayFormat("hh:nn");
  edit.setEditMask("!90:00;1;_");
  edit.setSize(60, 21);
  edit.bind(&fonte, coluna);
  return edit;
}

}  // namespace

const char* const TF_ParametrosVendaDetalheExcecoesHorario::kPesquisaUsuarioSql =
    "SELECT F.USERNAME \"Usuário\" FROM ZAVRO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL AND "
    "F.CODIGO_EMPRESA = :CODIGO_EMPRESA  AND NOT EXISTS(SELECT 1 FROM ZAVRO_VEN.USUARIO_EXCECAO_HORARIO UE "
    "WHERE UE.USUARIO = F.USERNAME)";

TF_ParametrosVendaDetalheExcecoesHorario::TF_ParametrosVendaDetalheExcecoesHorario(db::DataSource& excecoes,
                                                                                   PesquisaDialogo pesquisa)
    : TCF_DetailGridXE("TF_ParametrosVendaDetalheExcecoesHorario", "F_ParametrosVendaDetalheExcecoesHorario"),
      lblUsuario(rotulo(*this, "lblUsuario", "Usuário")),
      edtUsuario(make<ui::Edit>(this, "edtUsuario", "TDBEdit")),
      btnUsuario(make<ui::SpeedButton>(this, "btnUsuario")),
      lblHoraInicial(rotulo(*this, "lblHoraInicial", "Hora Inicial")),
      edtHoraInicial(hora(*this, "edtHoraInicial", excecoes, "HORARIO_INICIAL")),
      lblHoraFinal(rotulo(*this, "lblHoraFinal", "Hora Final")),
      edtHoraFinal(hora(*this, "edtHoraFinal", excecoes, "HORARIO_FINAL")),
      excecoes_(excecoes),
      pesquisa_(std::move(pesquisa)) {
  setCaption("Detalhe Exceções");
  setSize(420, 170);
  edtUsuario.bind(&excecoes, "USUARIO");
  edtUsuario.setSize(200, 21);
  btnUsuario.setBesidePrevious(true);
  btnUsuario.setCaption("...");
  btnUsuario.setHint("Pesquisa Usuário");
  edtHoraFinal.setBesidePrevious(false);
  edtUsuario.onExit = [this](ui::Component&) { edtUsuarioExit(); };
  btnUsuario.onClick = [this](ui::Component&) { btnUsuarioClick(); };
  onShow = [this](ui::Component&) { FormShow(); };
}

void TF_ParametrosVendaDetalheExcecoesHorario::FormShow() {
  FirstTabField = &edtUsuario;
  TCF_DetailGridXE::FormShow();
}

void TF_ParametrosVendaDetalheExcecoesHorario::btnUsuarioClick() {
  db::Dataset& linha = *excecoes_.dataSet();
  const db::Variant usuario =
      pesquisa_({.sql = kPesquisaUsuarioSql,
                 .colunaResultado = 1,
                 .colunaPesquisa = 1,
                 .operador = OperadorPesquisa::Iniciado,
                 .parametros = {{"CODIGO_EMPRESA", linha.fieldByName("CODIGO_EMPRESA").value()}}});
  if (usuario.isNull()) return;
  if (!linha.isEditing()) linha.edit();
  linha.fieldByName("USUARIO").setValue(usuario);
  edtUsuarioExit();
}

// A name that is no employee's user is refused and the focus stays in the edit.
void TF_ParametrosVendaDetalheExcecoesHorario::edtUsuarioExit() {
  if (aparado(edtUsuario.text()).empty()) return;
  db::Dataset& linha = *excecoes_.dataSet();
  const std::string digitado = aparado(linha.fieldByName("USUARIO").asString());
  const db::Variant usuario =
      session::RetornaCampo("ZAVRO_RH.FUNCIONARIO", "USERNAME", "USERNAME", "", db::Variant(digitado));
  if (usuario.isNull()) {
    ui::messageBox(kUsuarioNaoEncontrado, ui::MessageIcon::Error);
    throw db::Abort();
  }
  if (linha.fieldByName("USUARIO").asString() == usuario.asText()) return;
  if (!linha.isEditing()) linha.edit();
  linha.fieldByName("USUARIO").setValue(usuario);
}

}  // namespace zavro::parametros
