#pragma once
// The pieces every rule of the save uses: reading and assigning record columns by
// name, the message boxes, moving the focus and selecting tabs of the editor, and
// the silent abort.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "parametros/save/save_context.h"
#include "platform/db/variant.h"

namespace zavro::parametros::save {

// The row being posted, column by column. A column the query does not select reads
// as Null and ignores assignments, so that the pipeline runs on any MainTable shape.
class Registro {
 public:
  explicit Registro(db::Query& q);
  bool has(std::string_view col) const;
  db::Variant get(std::string_view col) const;
  db::Variant stored(std::string_view col) const;  // the value held in the database
  bool empty(std::string_view col) const { return get(col).isNull(); }
  bool blank(std::string_view col) const;                                     // trimmed text empty
  double num(std::string_view col) const;                                     // Null reads as 0
  bool is(std::string_view col, int flag) const { return num(col) == flag; }  // flags: Null is 0
  std::string text(std::string_view col) const;
  void set(std::string_view col, const db::Variant& v);
  void clear(std::string_view col) { set(col, db::Variant{}); }
  bool inserting() const;
  db::Query& query() const { return q_; }

 private:
  // The dataset's own lookup (hashed, exact name first, then ignoring case).
  db::Field* field(std::string_view col) const { return q_.findField(col); }
  db::Query& q_;
};

// The editor seen by the rules; every operation does nothing without an editor.
class Tela {
 public:
  explicit Tela(ui::Form* editor) : editor_(editor) {}
  // Focus the control when it can take the focus.
  void focus(std::string_view control) const;
  bool hasFocus(std::string_view control) const;
  // Selects tab sheets from the outside in by their captions ("Frete", then "CT-e").
  void selectTabs(std::initializer_list<std::string_view> captions) const;
  // The text of a control (memo lines joined with line breaks), or nullopt without it.
  std::optional<std::string> controlText(std::string_view control) const;
  // The vertical grid `grid` gets the focus and its row `row` becomes the focused row.
  void focusGridRow(std::string_view grid, std::string_view row) const;
  bool gridOrRowFocused(std::string_view grid, std::string_view row) const;

 private:
  ui::Form* editor_;
};

// A statement of the save on the session's connection, with its parameters bound.
struct Bind {
  std::string_view name;
  db::Variant value;
};
// Opens a query; the result is released by its owner on every path.
std::unique_ptr<db::Query> consulta(std::string_view sql, std::initializer_list<Bind> binds = {});
// True when the query returns a row.
bool existe(std::string_view sql, std::initializer_list<Bind> binds = {});
// Runs a statement or block without rows.
void executa(std::string_view sql, std::initializer_list<Bind> binds = {});

[[noreturn]] void abortar();
void erro(const std::string& text);
void aviso(const std::string& text);
void informacao(const std::string& text);
bool pergunta(const std::string& text);  // true for Yes

// Rounds to 4 decimals, as the hour comparisons of the jobs do.
double round4(double v);

}  // namespace zavro::parametros::save
