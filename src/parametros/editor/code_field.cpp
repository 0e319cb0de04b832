/*
 * Builds the controls of each CodeFieldSpec row and ties the edit's exit, F3 and the button to
 * `resolve` and `pick`. `pick` writes the chosen code and then calls the edit's exit handler
 * directly, so `resolve` runs both on leaving the edit and right after a pick. `resolve` reads the
 * code from the record, asks the replaceable `descriptionLookup` for its description and writes it
 * only when it differs. Every write goes through `editing`, which puts the dataset in edit mode
 * first. The lambdas keep raw CodeField pointers; these stay valid because each field is
 * heap-owned by `fields_`.
 */
#include "parametros/editor/code_field.h"

#include "forms/f_pesquisa_global_xe.h"
#include "platform/db/abort.h"
#include "platform/db/dataset.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

db::Variant openLibraryDialog(const CodeFieldSpec& decl) {
  // With no dialog instance this returns Null, which `pick` treats as a cancel.
  if (!forms::F_PesquisaGlobalXE) return {};
  return forms::F_PesquisaGlobalXE->Open(decl.lookupSql, 1, decl.searchColumn, decl.searchOperator,
                                         forms::pgWordSearch, decl.orderField);
}

db::Variant readDescription(const CodeFieldSpec& decl, const db::Variant& code) {
  return session::RetornaCampo(decl.table, decl.valueColumn, decl.keyColumn, decl.condition, code);
}

// Throws when the source has no dataset. It calls edit() only when not already editing, so several
// writes in one handler share one edit.
db::Dataset& editing(db::DataSource& source) {
  db::Dataset* data = source.dataSet();
  if (!data) throw std::logic_error("code field without a record");
  if (!data->isEditing()) data->edit();
  return *data;
}

}  // namespace

CodeFields::CodeFields(db::DataSource& record)
    : lookupDialog(openLibraryDialog), descriptionLookup(readDescription), record_(record) {}

void CodeFields::add(ui::Component& owner, ui::Control& parent, const std::vector<CodeFieldSpec>& rows) {
  for (const CodeFieldSpec& decl : rows) {
    auto field = std::make_unique<CodeField>();
    field->decl = decl;
    CodeField* f = field.get();
    f->edit = &owner.make<ui::Edit>(&parent, decl.edit, "TDBEdit");
    f->edit->bind(&record_, decl.codeColumn);
    f->button = &owner.make<ui::SpeedButton>(&parent, decl.button);
    if (!decl.label.empty()) {
      f->label = &owner.make<ui::Label>(&parent, decl.label);
      f->label->setFontBold(true);
      f->label->setColor(ui::Color::Navy);
      if (!decl.descriptionColumn.empty()) f->label->bind(&record_, decl.descriptionColumn);
    }
    f->edit->onKeyDown = [f](ui::Component&, int& key, unsigned) {
      if (key != ui::vk::F3) return;
      // Zeroing the key consumes F3 so the edit does not handle it too.
      key = 0;
      f->button->click();
    };
    f->edit->onExit = [this, f](ui::Component&) { resolve(*f); };
    f->button->onClick = [this, f](ui::Component&) { pick(*f); };
    fields_.push_back(std::move(field));
  }
}

CodeField* CodeFields::find(const std::string& editName) {
  for (auto& f : fields_)
    if (ui::sameName(f->decl.edit, editName)) return f.get();
  return nullptr;
}

void CodeFields::resolve(CodeField& field) {
  db::Dataset* data = record_.dataSet();
  // Without an open dataset there is no code to resolve.
  if (!data || !data->active()) return;
  const CodeFieldSpec& decl = field.decl;
  const db::Variant code = data->fieldByName(decl.codeColumn).value();
  const db::Variant description = code.isNull() ? db::Variant{} : descriptionLookup(decl, code);
  // Only a non-null code can be refused. For example, code 42 with no description clears the
  // `clears` columns, warns, and throws Abort; a field without `refusal` just gets an empty
  // description.
  if (description.isNull() && !code.isNull() && !decl.refusal.empty()) {
    db::Dataset& row = editing(record_);
    for (const std::string& column : decl.clears) row.fieldByName(column).clear();
    ui::messageBox(decl.refusal, ui::MessageIcon::Warning);
    throw db::Abort();
  }
  if (decl.descriptionColumn.empty()) return;
  db::Field& target = data->fieldByName(decl.descriptionColumn);
  // Skipping an unchanged value keeps a plain focus exit from putting the record into edit.
  if (target.value() == description) return;
  editing(record_).fieldByName(decl.descriptionColumn).setValue(description);
}

void CodeFields::pick(CodeField& field) {
  if (!field.button->effectivelyEnabled()) return;
  field.edit->setFocus();
  const db::Variant chosen = lookupDialog(field.decl);
  if (chosen.isNull()) return;
  editing(record_).fieldByName(field.decl.codeColumn).setValue(chosen);
  // Resolves at once instead of waiting for the focus to leave the edit.
  field.edit->onExit(*field.edit);
}

}  // namespace zavro::parametros
