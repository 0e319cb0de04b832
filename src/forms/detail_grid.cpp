/*
 * Implements a modal detail form that inserts, edits, views or deletes one row of a caller's
 * query. Each record operation first stores the query in MainTable. NovoRegistro, AlteraRegistro
 * and ExcluiRegistro also reread the connection's permissions. The steps Novo, Altera, Grava and
 * Cancela then act on that table. Writes run inside a transaction that is committed or rolled
 * back. A read-only edit disables buttons, menu items and grids through savedObjects_, and
 * restoreSavedControls undoes this at the start of the next showing.
 */
#include "forms/detail_grid.h"

#include <stdexcept>

#include "forms/barra_status.h"
#include "forms/sql_clauses.h"
#include "platform/db/abort.h"
#include "platform/ui/edits.h"
#include "session/helpers.h"

namespace zavro::forms {

namespace {

constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";
constexpr const char* kDesejaExcluir = "Deseja excluir registro?";

// refuse never returns: after the warning, db::Abort leaves the operation, so nothing after a
// refuse call runs.
[[noreturn]] void refuse(const char* warning) {
  ui::messageBox(warning, ui::MessageIcon::Warning);
  throw db::Abort();
}

// Cancels the row still being inserted or edited once the modal form is gone.
void cancelPendingRow(db::Query* table) {
  if (table && table->isEditing()) table->cancel();
}

}  // namespace

// The separator is added inside B_Sair's initializer through the comma operator, so it is created
// after Grava and before Sair.
TCF_DetailGridXE::TCF_DetailGridXE(std::string className, std::string name)
    : TCF_Global_FormXE(std::move(className), std::move(name)),
      B_Novo(addToolButton(*this, ToolBar1(), {"B_Novo", "&Novo", "Gravar e inserir um registro"})),
      B_Grava(addToolButton(*this, ToolBar1(), {"B_Grava", "&Grava", "Gravar e fechar a tela"})),
      B_Sair((addToolSeparator(*this, ToolBar1(), "Template_Separator2"),
              addToolButton(*this, ToolBar1(), {"B_Sair", "&Sair", "Fechar a janela"}))),
      Detail_PopupMenu(buildPopupMenu(*this, "Detail_PopupMenu",
                                      {{"Novo1", "&Novo", "Ins"},
                                       {"Grava1", "&Grava", "Ctrl+S"},
                                       {"N1", "-", ""},
                                       {"Sair1", "&Sair", "Ctrl+F4"}})),
      Child_PopupMenu(buildPopupMenu(*this, "Child_PopupMenu",
                                     {{"Adiciona1", "&Adiciona", "Ctrl+Ins"},
                                      {"Modifica1", "&Modifica", "Ctrl+Enter"},
                                      {"Exclui1", "&Exclui", "Ctrl+Del"}})) {
  setSize(624, 379);
  setPopupMenu(&Detail_PopupMenu);
  // Two panels: the company, then the record state set by mostraEstado.
  barraStatus_ = &CriaBarraStatus(*this, true);
  B_Novo.onClick = [this](ui::Component&) { B_NovoClick(); };
  B_Grava.onClick = [this](ui::Component&) { B_GravaClick(); };
  B_Sair.onClick = [this](ui::Component&) { B_SairClick(); };
  onCreate = [this](ui::Component&) { FormCreate(); };
}

void TCF_DetailGridXE::BindFormEvents() {
  onShow = [this](ui::Component&) { FormShow(); };
  onActivate = [this](ui::Component&) { FormActivate(); };
  onClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
}

// Every write and permission read needs the query's connection; a query without one throws a
// logic_error naming it.
db::Connection& TCF_DetailGridXE::connectionOf(db::Query& table) const {
  if (!table.connection()) throw std::logic_error("query " + table.name() + " has no connection");
  return *table.connection();
}

// Permissions are reread on each operation, so a change at the connection takes effect the next
// time the form is used.
void TCF_DetailGridXE::readPermissions(db::Query& table) {
  const Permissoes p = LePermissoes(connectionOf(table));
  NO_Insert = p.NO_Insert;
  NO_Update = p.NO_Update;
  NO_Delete = p.NO_Delete;
}

// ---- record operations

void TCF_DetailGridXE::NovoRegistro(db::Query& MTable) {
  MainTable = &MTable;
  readPermissions(MTable);
  if (NO_Insert) refuse(kSemPermissaoIncluir);
  restoreSavedControls();
  SaveObjectsNow = false;
  somenteLeitura_ = false;
  Novo();
  showAndSettle();
}

void TCF_DetailGridXE::AlteraRegistro(db::Query& MTable) {
  MainTable = &MTable;
  readPermissions(MTable);
  // An earlier restricted showing of this form must not leave its controls disabled.
  restoreSavedControls();
  // Without update permission, the row is still put into edit, but SaveObjectsNow makes
  // FormActivate disable the controls. somenteLeitura_ also makes Grava refuse and FormClose skip
  // its question.
  SaveObjectsNow = NO_Update;
  somenteLeitura_ = NO_Update;
  Altera();
  showAndSettle();
}

// Whether showModal returns or throws, an unsaved row is cancelled and the read-only flag is
// reset, so the next operation starts writable.
void TCF_DetailGridXE::showAndSettle() {
  try {
    showModal();
  } catch (...) {
    cancelPendingRow(MainTable);
    somenteLeitura_ = false;
    throw;
  }
  cancelPendingRow(MainTable);
  somenteLeitura_ = false;
}

void TCF_DetailGridXE::ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::MessageAnswer Retorno) {
  readPermissions(MTable);
  if (NO_Delete) refuse(kSemPermissaoExcluir);
  // With Pergunta false, the caller's Retorno stands in for the user's answer; anything but Yes
  // leaves the row untouched.
  const ui::MessageAnswer answer =
      Pergunta ? ui::messageBox(kDesejaExcluir, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNo)
               : Retorno;
  if (answer != ui::MessageAnswer::Yes) return;

  MainTable = &MTable;
  db::Connection& connection = connectionOf(MTable);
  if (!connection.inTransaction()) connection.startTransaction();
  try {
    MTable.deleteRecord();
    MTable.applyUpdates(-1);
    if (connection.inTransaction()) connection.commit();
  } catch (...) {
    // On failure the transaction is rolled back, the cached deletion is discarded by Cancela, and
    // the exception is passed on. commitUpdates runs only after a clean commit.
    if (connection.inTransaction()) connection.rollback();
    Cancela();
    throw;
  }
  MTable.commitUpdates();
}

void TCF_DetailGridXE::ConsultaRegistro(db::Query& MTable) {
  MainTable = &MTable;
  restoreSavedControls();
  SaveObjectsNow = false;
  somenteLeitura_ = false;
  ui::MenuItem& grava1 = get<ui::MenuItem>("Grava1");
  ui::MenuItem& novo1 = get<ui::MenuItem>("Novo1");
  // The destructor puts back the four enabled states whether showModal returns or throws.
  struct Remembered {
    TCF_DetailGridXE& form;
    ui::MenuItem& grava1;
    ui::MenuItem& novo1;
    bool grava = form.B_Grava.enabled(), novo = form.B_Novo.enabled();
    bool gravaItem = grava1.enabled(), novoItem = novo1.enabled();
    ~Remembered() {
      form.B_Grava.setEnabled(grava);
      form.B_Novo.setEnabled(novo);
      grava1.setEnabled(gravaItem);
      novo1.setEnabled(novoItem);
    }
  } remembered{*this, grava1, novo1};
  B_Grava.setEnabled(false);
  B_Novo.setEnabled(false);
  grava1.setEnabled(false);
  novo1.setEnabled(false);
  mostraEstado(true);
  showModal();
}

// ---- steps

db::Query& TCF_DetailGridXE::mainTable() const {
  // Every step needs a table, so calling one before any record operation throws a logic_error.
  if (!MainTable) throw std::logic_error(name() + " has no MainTable: no record operation started it");
  return *MainTable;
}

void TCF_DetailGridXE::Novo() {
  mainTable().insert();
  mostraEstado(false);
}

void TCF_DetailGridXE::Altera() {
  mainTable().edit();
  mostraEstado(somenteLeitura_);
}

void TCF_DetailGridXE::mostraEstado(bool somenteConsulta) {
  // MainTable may still be null here; EstadoDoRegistro then shows "Consultando".
  barraStatus_->setPanelText(1, EstadoDoRegistro(MainTable, somenteConsulta));
}

void TCF_DetailGridXE::Cancela() {
  mainTable().cancelUpdates();
}

void TCF_DetailGridXE::Grava() {
  // A record shown read-only is never written, whatever path asks for it.
  if (somenteLeitura_) throw db::Abort();
  db::Query& table = mainTable();
  db::Connection& connection = connectionOf(table);
  if (!connection.inTransaction()) connection.startTransaction();
  try {
    // Only a row still in insert or edit is posted, and the cached updates are then applied.
    if (table.isEditing()) table.post();
    table.applyUpdates(-1);
    if (connection.inTransaction()) connection.commit();
  } catch (...) {
    if (connection.inTransaction()) connection.rollback();
    // After a rollback, Altera puts the row back into edit so the user can correct it and try
    // again.
    Altera();
    throw;
  }
  table.commitUpdates();
}

// The focused control's exit handler runs once, before a write. For a TDBEdit, the handler is
// taken off while defocus runs and is then called explicitly. It is reattached and focus returned
// afterwards, also when either step throws. Other controls keep their handler, and `detached`
// stays empty for them.
void TCF_DetailGridXE::ExecutaOnExit() {
  ui::Control* focused = activeControl();
  ui::NotifyEvent detached;
  const bool classicEdit = focused && focused->className() == "TDBEdit";
  if (classicEdit) {
    detached = std::move(focused->onExit);
    focused->onExit = nullptr;
  }
  auto reattach = [&] {
    if (classicEdit) focused->onExit = detached;
    if (focused && focused->canFocus()) focused->setFocus();
  };
  try {
    defocus();
    if (detached) detached(*focused);
  } catch (...) {
    reattach();
    throw;
  }
  reattach();
}

void TCF_DetailGridXE::CliqueTitulo(ui::DbGrid& grid, const ui::DbGridColumn& Column) {
  // The hourglass lasts until the function returns.
  ui::BusyCursor hourglass;
  auto* query = dynamic_cast<db::Query*>(grid.dataSet());
  if (!query) throw std::logic_error("grid " + grid.name() + " is not over a query");
  // The query's ORDER BY is rewritten to the clicked column's field, and the query is reopened to
  // show the new order.
  replaceOrderBy(query->sql(), Column.fieldName, /*whereWhenMissing=*/true);
  query->open();
}

// ---- saved controls

void TCF_DetailGridXE::restoreSavedControls() {
  // Entry 0 always holds the saved onShow. The others are restored by their class name: enabled
  // state for buttons and menu items, read-only state for grids. The list is emptied afterwards,
  // so with nothing saved the loop does nothing and onShow is left alone.
  for (size_t i = 0; i < savedObjects_.size(); ++i) {
    TSavedObject& entry = savedObjects_[i];
    if (i == 0) {
      onShow = entry.OnShow;
    } else if (entry.SavedClass == "TSpeedButton") {
      static_cast<ui::Control*>(entry.SavedObject)->setEnabled(entry.Enabled);
    } else if (entry.SavedClass == "TMenuItem") {
      static_cast<ui::MenuItem*>(entry.SavedObject)->setEnabled(entry.Enabled);
    } else if (entry.SavedClass == "TDBGrid") {
      static_cast<ui::Control*>(entry.SavedObject)->setReadOnly(entry.ReadOnly);
    }
  }
  savedObjects_.clear();
}

void TCF_DetailGridXE::saveAndDisableControls() {
  savedObjects_.clear();
  TSavedObject showEntry;
  showEntry.OnShow = onShow;
  savedObjects_.push_back(std::move(showEntry));
  onShow = nullptr;

  for (ui::Component* component : components()) {
    const std::string& kind = component->className();
    TSavedObject entry;
    entry.SavedObject = component;
    entry.SavedClass = kind;
    // B_Sair and Sair1 stay enabled so that a read-only form can still be closed.
    if (kind == "TSpeedButton" && component->name() != "B_Sair") {
      auto* button = static_cast<ui::Control*>(component);
      entry.Enabled = button->enabled();
      button->setEnabled(false);
    } else if (kind == "TMenuItem" && component->name() != "Sair1") {
      auto* item = static_cast<ui::MenuItem*>(component);
      entry.Enabled = item->enabled();
      item->setEnabled(false);
    } else if (kind == "TDBGrid") {
      auto* grid = static_cast<ui::Control*>(component);
      entry.ReadOnly = grid->readOnly();
      grid->setReadOnly(true);
    } else {
      continue;
    }
    savedObjects_.push_back(std::move(entry));
  }
}

// ---- form events

void TCF_DetailGridXE::FormCreate() {
  // FirstTabField is the control active at creation; FormShow gives it focus again on each
  // showing.
  OnCommit = [] {};
  OnCancel = [] {};
  FirstTabField = activeControl();
}

void TCF_DetailGridXE::FormShow() {
  if (FirstTabField && FirstTabField->canFocus()) FirstTabField->setFocus();
}

void TCF_DetailGridXE::FormActivate() {
  // A one-shot step: only the first activation after a read-only AlteraRegistro saves and disables
  // the controls.
  if (!SaveObjectsNow) return;
  saveAndDisableControls();
  SaveObjectsNow = false;
}

void TCF_DetailGridXE::FormClose(ui::CloseAction& Action) {
  // With no table or a read-only showing, the form closes without asking.
  if (!MainTable || somenteLeitura_) return;
  if (MainTable->isEditing()) ExecutaOnExit();
  if (!MainTable->cachedUpdates()) return;
  // The question is asked only for cached-update tables with changes. Yes writes them and No
  // discards them; Cancel, or any other answer, keeps the form open.
  if (!MainTable->updatesPending() && !session::RegistroAlterado(MainTable)) return;
  switch (ui::messageBox(kDadosAlterados, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNoCancel)) {
    case ui::MessageAnswer::Yes:
      Grava();
      break;
    case ui::MessageAnswer::No:
      Cancela();
      break;
    default:
      Action = ui::CloseAction::None;
      break;
  }
}

void TCF_DetailGridXE::FormKeyPress(ui::Component&, char32_t& key) {
  enterMovesFocus(key, /*memoKeepsEnter=*/true);
}

void TCF_DetailGridXE::B_NovoClick() {
  // Saves the current row, then starts a new one. The onShow handler runs again unless
  // saveAndDisableControls has cleared it.
  if (NO_Insert) refuse(kSemPermissaoIncluir);
  ExecutaOnExit();
  Grava();
  Novo();
  if (onShow) onShow(*this);
}

void TCF_DetailGridXE::B_GravaClick() {
  // If Grava throws, close is never reached and the form stays open.
  ExecutaOnExit();
  Grava();
  close();
}

void TCF_DetailGridXE::B_SairClick() {
  close();
}

}  // namespace zavro::forms
