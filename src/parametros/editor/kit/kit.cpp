/*
 * Shared helpers for the parameter editor tabs: splitting "a|b" lists, mapping icons and applying
 * cached updates, plus the Kit's access to the editor's record. The Kit keeps a reference to its
 * editor and reaches the record through the editor list's MainTable; binds, grids and lookups all
 * read that record. Writes outside the record use the record's connection, start a transaction
 * only when none is open, and leave an open one to its owner. A user without update rights is
 * stopped with db::Abort before anything is written.
 */
#include "parametros/editor/kit/kit.h"

#include <algorithm>

#include "forms/f_pesquisa_global_xe.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/db/params.h"
#include "session/helpers.h"

namespace zavro::parametros::kit {

namespace {

// Bind names filled from the session instead of the record; they are matched with ui::sameName.
constexpr std::string_view kEmpresaSessao = "EMPRESA_SESSAO";
constexpr std::string_view kUsuarioSessao = "USUARIO_SESSAO";

// Returns Null when the global search form does not exist; otherwise opens it in word-search mode.
db::Variant abreDialogoDaBiblioteca(const PedidoPesquisa& p) {
  if (!forms::F_PesquisaGlobalXE) return {};
  return forms::F_PesquisaGlobalXE->Open(p.sql, p.colunaResultado, p.colunaPesquisa, p.operador,
                                         forms::pgWordSearch, p.ordem, p.parametros);
}

}  // namespace

// Splits at every '|' and keeps empty pieces: "a||b" gives "a", "", "b", and "a|" gives "a", "".
// At the last piece find returns npos, so substr takes the rest.
std::vector<std::string> itens(std::string_view lista) {
  std::vector<std::string> partes;
  if (lista.empty()) return partes;
  for (std::size_t inicio = 0;;) {
    const std::size_t fim = lista.find('|', inicio);
    partes.emplace_back(lista.substr(inicio, fim - inicio));
    if (fim == std::string_view::npos) return partes;
    inicio = fim + 1;
  }
}

// Compares whole items exactly, so "1" is not found in "10|11".
bool contem(std::string_view lista, const std::string& valor) {
  const auto valores = itens(lista);
  return std::find(valores.begin(), valores.end(), valor) != valores.end();
}

// Aviso, and any value not listed, give Warning.
ui::MessageIcon icone(Icone i) {
  switch (i) {
    case Icone::Erro:
      return ui::MessageIcon::Error;
    case Icone::Informacao:
      return ui::MessageIcon::Information;
    case Icone::Confirmacao:
      return ui::MessageIcon::Confirmation;
    case Icone::Aviso:
      break;
  }
  return ui::MessageIcon::Warning;
}

// On any exception the cached changes are cancelled and the error is rethrown. The changes are
// committed only after a successful apply.
void aplicaJa(db::Query& q) {
  try {
    q.applyUpdates(0);
  } catch (...) {
    q.cancelUpdates();
    throw;
  }
  q.commitUpdates();
}

Kit::Kit(TF_ParametrosVendaDetalhe& editor) : pesquisa(abreDialogoDaBiblioteca), editor_(editor) {}

// The lambda captures `this`, so it uses whatever `pesquisa` holds when it is called; `ordem`
// stays empty.
PesquisaDialogo Kit::pesquisaDosDialogos() {
  return [this](const PedidoPesquisaDialogo& pedido) {
    return pesquisa({.sql = pedido.sql,
                     .colunaResultado = pedido.colunaResultado,
                     .colunaPesquisa = pedido.colunaPesquisa,
                     .operador = static_cast<int>(pedido.operador),
                     .parametros = pedido.parametros});
  };
}

db::Query& Kit::registro() const {
  return editor_.lista().MainTable;
}

// Puts the record into edit only when it is not already editing, so several writes within one rule
// share a single edit.
db::Dataset& Kit::registroEmEdicao() const {
  db::Dataset& row = registro();
  if (!row.isEditing()) row.edit();
  return row;
}

db::Variant Kit::empresa() const {
  return registro().fieldByName("CODIGO_EMPRESA").value();
}

// For each bind in the statement, an extra with the same name wins; next come the session company
// and user; anything else takes the record column of that name. With no extra, ":CODIGO_EMPRESA"
// takes the record's CODIGO_EMPRESA.
std::vector<forms::ParametroPesquisa> Kit::vinculos(
    std::string_view sql, const std::vector<forms::ParametroPesquisa>& extras) const {
  std::vector<forms::ParametroPesquisa> valores;
  for (const std::string& nome : db::scanParameterNames(sql)) {
    auto extra = std::find_if(extras.begin(), extras.end(),
                              [&](const forms::ParametroPesquisa& e) { return ui::sameName(e.first, nome); });
    if (extra != extras.end())
      valores.emplace_back(nome, extra->second);
    else if (ui::sameName(nome, kEmpresaSessao))
      valores.emplace_back(nome, session::RetornaEmpresa());
    else if (ui::sameName(nome, kUsuarioSessao))
      valores.emplace_back(nome, db::Variant(session::RetornaUsuario()));
    else
      valores.emplace_back(nome, registro().fieldByName(nome).value());
  }
  return valores;
}

// The column holds the stored state. With the column at "S", valueChecked "S" and the box now
// unchecked, the states differ, so the click is the user's.
bool Kit::cliqueDoUsuario(const ui::CheckBox& box) const {
  if (!registro().active() || !box.focused() || !box.field()) return false;
  const db::Field& coluna = *box.field();
  const bool gravado = !coluna.isNull() && coluna.asString() == box.valueChecked;
  return gravado != box.checked();
}

void Kit::gravaEEdita() {
  editor_.Grava();  // rolls back and aborts when a rule refuses the record
  // Puts the record back into edit, so the tab keeps working on the same record after the save.
  registro().edit();
}

void Kit::gravaFilhaComRegistro(db::Query& filha) {
  if (editor_.SomenteLeitura()) throw db::Abort();
  db::Query& registro = this->registro();
  // Only the Edit state counts; an inserted record is not posted here. The record is posted and
  // applied before the child.
  const bool comRegistro = registro.state() == db::DatasetState::Edit;
  db::Connection& connection = *registro.connection();
  const bool propria = !connection.inTransaction();
  if (propria) connection.startTransaction();
  try {
    if (comRegistro) {
      registro.post();
      registro.applyUpdates(-1);
    }
    filha.applyUpdates(0);
    if (propria) connection.commit();
  } catch (...) {
    if (propria && connection.inTransaction()) connection.rollback();
    // Restores edit after a failed apply so the user can go on editing.
    if (comRegistro && !registro.isEditing()) registro.edit();
    throw;
  }
  // Clears both change logs only after the commit, so an error above keeps the cached changes.
  if (comRegistro) {
    registro.commitUpdates();
    registro.edit();
  }
  filha.commitUpdates();
}

// Runs the statement on a temporary query over the record's connection; the binds are filled
// before the transaction starts.
void Kit::executaForaDoRegistro(std::string_view sql, const std::vector<forms::ParametroPesquisa>& extras) {
  if (editor_.SomenteLeitura()) throw db::Abort();
  db::Connection& connection = *registro().connection();
  db::Query q(&connection);
  q.setSql(std::string(sql));
  for (const auto& [nome, valor] : vinculos(sql, extras)) q.paramByName(nome).setValue(valor);
  const bool propria = !connection.inTransaction();
  if (propria) connection.startTransaction();
  try {
    q.execSql();
    if (propria) connection.commit();
  } catch (...) {
    if (propria && connection.inTransaction()) connection.rollback();
    throw;
  }
}

ui::Control& Kit::container(ui::Control& folha, std::string_view pai) {
  // An empty parent name means the tab page itself.
  return pai.empty() ? folha : editor_.get<ui::Control>(pai);
}

// Controls that write outside the record at once, closed to a user without update rights.
void Kit::desabilitaSemDireito(std::span<const std::string_view> controles) {
  if (!editor_.SomenteLeitura()) return;
  for (std::string_view nome : controles) editor_.get<ui::Control>(nome).setEnabled(false);
}

bool Kit::semDireito() const {
  return editor_.SomenteLeitura();
}

// Each "FIELD=Title" item becomes a column named grid name plus FIELD. Without '=', find returns
// npos, substr(0, npos) is the whole item, and npos + 1 wraps to 0, so "NOME" gives field and
// title "NOME".
ui::DataGrid& Kit::gradeConsulta(ui::Control& folha, std::string_view nome, std::string_view consulta,
                                 std::string_view colunas) {
  auto& g = editor_.make<ui::DataGrid>(&folha, std::string(nome));
  g.setAlign(ui::Align::Client);
  g.setDataSource(&editor_.fonte(consulta));
  g.editing = g.inserting = g.deleting = false;
  for (const std::string& coluna : itens(colunas)) {
    const auto igual = coluna.find('=');
    const std::string campo = coluna.substr(0, igual);
    editor_.make<ui::GridColumn>(g, std::string(nome) + campo, coluna.substr(igual + 1), campo);
  }
  return g;
}

void Kit::adicionaDigitando(db::Query& consulta, ui::DataGrid& grade) {
  // A second press while a row is being inserted posts that row instead of appending another one.
  if (consulta.state() == db::DatasetState::Insert) {
    consulta.post();
    return;
  }
  consulta.append();
  grade.editing = true;
  grade.setFocus();
}

}  // namespace zavro::parametros::kit
