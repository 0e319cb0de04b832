/*
 * Implements Registro's column accessors over a db::Query row, Tela's editor lookups, the
 * statement helpers, the message boxes and round4. Registro treats a column the query lacks as
 * empty: it reads as a null Variant, empty text or 0, and writes to it are ignored. Each Tela
 * focus or tab request is first noted on the active AnotaRecusas, when there is one, and then
 * applied only if an editor is attached. consulta and executa run on session::TransientQuery.
 */
#include "parametros/save/save_support.h"

#include <cmath>

#include "parametros/save/checks.h"
#include "platform/db/abort.h"
#include "platform/ui/edits.h"
#include "platform/ui/interaction.h"
#include "platform/ui/pages.h"
#include "platform/ui/vertical_grid.h"
#include "session/transient_query.h"
#include "session/trim.h"

namespace zavro::parametros::save {

// --- record ---

Registro::Registro(db::Query& q) : q_(q) {}

// field yields nullptr for a column the query does not carry; every accessor below branches on
// that.
bool Registro::has(std::string_view col) const {
  return field(col) != nullptr;
}

db::Variant Registro::get(std::string_view col) const {
  db::Field* f = field(col);
  return f ? f->value() : db::Variant{};
}

// Returns the field's old value, the value before this edit; an absent column gives a null
// Variant.
db::Variant Registro::stored(std::string_view col) const {
  db::Field* f = field(col);
  return f ? f->oldValue() : db::Variant{};
}

// An absent column reads as empty text, so it counts as blank.
bool Registro::blank(std::string_view col) const {
  return session::trimControl(text(col)).empty();
}

// Null values and values that fail conversion both read as 0, so callers cannot tell a stored 0
// from a missing one.
double Registro::num(std::string_view col) const {
  const db::Variant v = get(col);
  if (v.isNull()) return 0;
  try {
    return v.asFloat();
  } catch (const db::ConversionError&) {
    return 0;
  }
}

std::string Registro::text(std::string_view col) const {
  db::Field* f = field(col);
  return f ? f->asString() : std::string{};
}

void Registro::set(std::string_view col, const db::Variant& v) {
  if (db::Field* f = field(col)) f->setValue(v);
}

// Only the Insert state counts; a row in edit state returns false.
bool Registro::inserting() const {
  return q_.state() == db::DatasetState::Insert;
}

// --- editor ---

namespace {

// Searches the root's own findComponent first, then recurses depth-first through the components it
// owns; the first match wins.
ui::Component* findIn(const ui::Component& root, std::string_view name) {
  if (ui::Component* found = root.findComponent(name)) return found;
  for (ui::Component* child : root.components())
    if (ui::Component* found = findIn(*child, name)) return found;
  return nullptr;
}

// Walks the control parent tree, not ownership, and compares captions exactly.
ui::TabSheet* sheetByCaption(const ui::Control& root, std::string_view caption) {
  for (ui::Control* child : root.controls()) {
    if (auto* sheet = dynamic_cast<ui::TabSheet*>(child); sheet && sheet->text() == caption) return sheet;
    if (ui::TabSheet* found = sheetByCaption(*child, caption)) return found;
  }
  return nullptr;
}

}  // namespace

void Tela::focus(std::string_view control) const {
  // The request is noted before the editor check, so a save without an editor still records which
  // control was asked for.
  if (AnotaRecusas* anota = AnotaRecusas::ativa()) anota->telaPedida.foco = control;
  if (!editor_) return;
  // A found component that is not a control, or that cannot take focus, is left alone.
  if (auto* c = dynamic_cast<ui::Control*>(findIn(*editor_, control)); c && c->canFocus()) c->setFocus();
}

bool Tela::hasFocus(std::string_view control) const {
  if (!editor_) return false;
  auto* c = dynamic_cast<ui::Control*>(findIn(*editor_, control));
  return c && c->focused();
}

// Captions are nested: each one is searched inside the sheet matched before it. For {"A","B"},
// sheet A is selected and B is then looked for within A; a missing caption stops there, leaving
// earlier pages selected.
void Tela::selectTabs(std::initializer_list<std::string_view> captions) const {
  if (AnotaRecusas* anota = AnotaRecusas::ativa())
    anota->telaPedida.abas.assign(captions.begin(), captions.end());
  if (!editor_) return;
  const ui::Control* within = editor_;
  for (std::string_view caption : captions) {
    ui::TabSheet* sheet = sheetByCaption(*within, caption);
    if (!sheet) return;
    sheet->pageControl().setActivePage(sheet);
    within = sheet;
  }
}

std::optional<std::string> Tela::controlText(std::string_view control) const {
  if (!editor_) return std::nullopt;
  ui::Component* c = findIn(*editor_, control);
  // A memo's lines are joined with "\r\n" between them rather than read through text().
  if (auto* memo = dynamic_cast<ui::Memo*>(c)) {
    std::string joined;
    for (const std::string& line : memo->lines()) {
      if (!joined.empty()) joined += "\r\n";
      joined += line;
    }
    return joined;
  }
  // A missing component, or one that is not a control, gives nullopt, the same result as having no
  // editor.
  if (auto* ctl = dynamic_cast<ui::Control*>(c)) return ctl->text();
  return std::nullopt;
}

void Tela::focusGridRow(std::string_view grid, std::string_view row) const {
  if (AnotaRecusas* anota = AnotaRecusas::ativa()) anota->telaPedida.foco = row;
  if (!editor_) return;
  auto* g = dynamic_cast<ui::VerticalGrid*>(findIn(*editor_, grid));
  if (!g) return;
  // The row is set even when the grid itself cannot take focus.
  if (g->canFocus()) g->setFocus();
  if (ui::VGridRow* r = g->row(row)) g->setFocusedRow(r);
}

bool Tela::gridOrRowFocused(std::string_view grid, std::string_view row) const {
  if (!editor_) return false;
  auto* g = dynamic_cast<ui::VerticalGrid*>(findIn(*editor_, grid));
  if (!g) return false;
  // Also true when the grid's focused row is the named row; the non-null check keeps an unknown
  // name, whose row() may be null, from matching a null focused row.
  return g->focused() || (g->focusedRow() && g->focusedRow() == g->row(row));
}

// --- statements ---

std::unique_ptr<db::Query> consulta(std::string_view sql, std::initializer_list<Bind> binds) {
  // The caller owns the returned query, which is already open.
  auto q = std::make_unique<session::TransientQuery>();
  q->setSql(sql);
  for (const Bind& b : binds) q->paramByName(b.name).setValue(b.value);
  q->open();
  return q;
}

bool existe(std::string_view sql, std::initializer_list<Bind> binds) {
  return !consulta(sql, binds)->isEmpty();
}

// The statement runs without a result set, and the query is destroyed when the call returns.
void executa(std::string_view sql, std::initializer_list<Bind> binds) {
  session::TransientQuery q;
  q.setSql(sql);
  for (const Bind& b : binds) q.paramByName(b.name).setValue(b.value);
  q.execSql();
}

// --- boxes ---

void abortar() {
  // Throwing db::Abort shows no message itself; callers display their box before calling abortar.
  throw db::Abort();
}
void erro(const std::string& text) {
  ui::messageBox(text, ui::MessageIcon::Error);
}
void aviso(const std::string& text) {
  ui::messageBox(text, ui::MessageIcon::Warning);
}
void informacao(const std::string& text) {
  ui::messageBox(text, ui::MessageIcon::Information);
}
// Returns true only for the Yes answer.
bool pergunta(const std::string& text) {
  return ui::messageBox(text, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNo) ==
         ui::MessageAnswer::Yes;
}

double round4(double v) {
  // Rounds to four decimals so hours stored as day fractions compare stably; for example, 0.270833
  // becomes 2708.33, rounds to 2708 and ends as 0.2708.
  return std::round(v * 10000.0) / 10000.0;
}

}  // namespace zavro::parametros::save
