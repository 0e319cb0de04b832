#pragma once
// The code-field pattern of the parameters editor: a bound edit holding a code of
// another table, a small lookup button beside it and a bold navy label showing
// the description column of the record. One mechanism, driven by a table of
// CodeFieldSpec rows that each tab declares:
//
//   - F3 in the edit clicks the lookup button;
//   - the button (when enabled) focuses the edit and opens the lookup dialog with
//     the field's SQL (column 1 returned, word search, the default search column
//     and operator); a chosen value goes into the code column and the edit's exit
//     handler runs; a cancelled dialog changes nothing;
//   - the exit handler reads the description with the single-value lookup and
//     writes it into the description column (empty for an unknown code). A field
//     with a refusal message shows it for an unknown code, clears the columns it
//     names and aborts, which keeps the focus in the edit.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/variant.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"

namespace zavro::parametros {

struct CodeFieldSpec {
  std::string edit;               // name of the bound edit
  std::string button;             // name of the lookup button
  std::string label;              // name of the description label ("" for none)
  std::string codeColumn;         // record column holding the code
  std::string descriptionColumn;  // record column showing the description ("" for none)
  std::string lookupSql;          // statement of the lookup dialog
  int searchColumn = 2;           // default search column of the dialog (1-based)
  int searchOperator = 1;         // default operator (1-based; 1 is "Iniciado")
  std::string orderField;         // ordering column of the dialog
  // Single-value lookup of the description: value column of table by key column.
  std::string table;
  std::string valueColumn;
  std::string keyColumn;
  std::string condition;  // extra condition ("" for none)
  // Shown for an unknown code; the exit then clears `clears` and aborts.
  std::string refusal;
  std::vector<std::string> clears;
};

// The controls made for one row.
struct CodeField {
  CodeFieldSpec decl;
  ui::Edit* edit = nullptr;
  ui::SpeedButton* button = nullptr;
  ui::Label* label = nullptr;
};

class CodeFields {
 public:
  // How the lookup dialog is opened (the library's dialog by default; tests and
  // the script host may replace it). Returns the chosen code or Null.
  using LookupDialog = std::function<db::Variant(const CodeFieldSpec& decl)>;
  // How a description is read (the session's single-value lookup by default).
  using DescriptionLookup = std::function<db::Variant(const CodeFieldSpec& decl, const db::Variant& code)>;

  explicit CodeFields(db::DataSource& record);

  // Makes the edit, the button and the label of each row on `parent` (owned by
  // `owner`) and wires them.
  void add(ui::Component& owner, ui::Control& parent, const std::vector<CodeFieldSpec>& rows);

  CodeField* find(const std::string& editName);
  const std::vector<std::unique_ptr<CodeField>>& fields() const { return fields_; }

  // The exit handler of a field: resolves the description of the record's code.
  void resolve(CodeField& field);
  // The button's click: pick through the dialog.
  void pick(CodeField& field);

  LookupDialog lookupDialog;
  DescriptionLookup descriptionLookup;

 private:
  db::DataSource& record_;
  std::vector<std::unique_ptr<CodeField>> fields_;
};

}  // namespace zavro::parametros
