#pragma once
// The base of every form that edits one record of a query owned by someone else.
// The owner hands the query to a record operation; the form puts the query into
// the right state, shows itself modally, saves the row in one transaction or
// discards it, and leaves the query consistent when it returns.
//
//   auto editor = ui::makeForm<TF_Editor>();      // derives from TCF_DetailGridXE
//   editor->NovoRegistro(list.MainTable);          // or AlteraRegistro / ConsultaRegistro
//   editor->ExcluiRegistro(list.MainTable, true);  // asks, deletes, applies, commits
//
// Restrictions of the user (read from the database by NovoRegistro, AlteraRegistro
// and ExcluiRegistro):
// without update rights a change shows the record read-only (every command control
// but "&Sair" disabled, classic grids read-only, nothing saved); without insert or
// delete rights NovoRegistro, "&Novo" and ExcluiRegistro refuse with a warning.
// A descendant that writes child tables itself asks SomenteLeitura() first.

#include <functional>
#include <string>
#include <vector>

#include "forms/global_form.h"
#include "forms/permissoes.h"
#include "platform/db/query.h"
#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "platform/ui/status_bar.h"

namespace zavro::forms {

inline constexpr const char* kSemPermissaoIncluir = "Atenção! Usuário sem permissão para incluir registros.";
inline constexpr const char* kSemPermissaoExcluir = "Atenção! Usuário sem permissão para excluir registros.";

// One entry of the saved-controls table.
struct TSavedObject {
  ui::Component* SavedObject = nullptr;
  std::string SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
  bool Enabled = false;    // speed buttons and menu items
  bool ReadOnly = false;   // classic data grids
  ui::NotifyEvent OnShow;  // entry 0 only: the form's own show handler
};

class TCF_DetailGridXE : public TCF_Global_FormXE {
 public:
  explicit TCF_DetailGridXE(std::string className = "TCF_DetailGridXE", std::string name = "CF_DetailGridXE");

  ui::SpeedButton& B_Novo;
  ui::SpeedButton& B_Grava;
  ui::SpeedButton& B_Sair;
  ui::PopupMenu& Detail_PopupMenu;
  ui::PopupMenu& Child_PopupMenu;

  // Record operations. New, change and view return when the modal form has closed.
  void NovoRegistro(db::Query& MTable);
  void AlteraRegistro(db::Query& MTable);
  // Only the answer Yes deletes; `Pergunta` asks the user instead of using `Retorno`.
  void ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::MessageAnswer Retorno = ui::MessageAnswer::No);
  void ConsultaRegistro(db::Query& MTable);

  // Steps for descendants.
  void Novo();
  void Altera();
  void Grava();
  void Cancela();
  void ExecutaOnExit();
  void CliqueTitulo(ui::DbGrid& grid, const ui::DbGridColumn& Column);

  // True while a record is shown for change to a user without update rights.
  bool SomenteLeitura() const { return somenteLeitura_; }

  db::Query* MainTable = nullptr;
  ui::Control* FirstTabField = nullptr;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  std::string LogZavro;
  ui::ModalResult ButtonResult = ui::ModalResult::None;
  std::function<void()> OnCommit;
  std::function<void()> OnCancel;

  // Saved-controls table: entry 0 holds the form's show handler, the others controls.
  const std::vector<TSavedObject>& SavedObjects() const { return savedObjects_; }
  int SavedObjectsCount() const { return static_cast<int>(savedObjects_.size()); }
  bool SaveObjectsNow = false;

 protected:
  // Binds the show, activation and close behaviour (a descendant opts into them).
  void BindFormEvents();

  virtual void FormCreate();
  virtual void FormShow();
  virtual void FormActivate();
  virtual void FormClose(ui::CloseAction& Action);
  void FormKeyPress(ui::Component& sender, char32_t& key) override;
  virtual void B_NovoClick();
  virtual void B_GravaClick();
  virtual void B_SairClick();
  // Menu handlers that act as the buttons; no screen binds them.
  void Novo1Click() { B_Novo.click(); }
  void Grava1Click() { B_Grava.click(); }
  void Sair1Click() { B_Sair.click(); }

 private:
  void readPermissions(db::Query& table);
  void restoreSavedControls();
  void saveAndDisableControls();
  void showAndSettle();
  // Shows in the status bar what is being done to the record.
  void mostraEstado(bool somenteConsulta);
  db::Connection& connectionOf(db::Query& table) const;
  db::Query& mainTable() const;

  std::vector<TSavedObject> savedObjects_;
  ui::StatusBar* barraStatus_ = nullptr;
  bool somenteLeitura_ = false;
};

}  // namespace zavro::forms
