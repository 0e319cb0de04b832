#pragma once
// The record rules of the save as tables: a change to a demo company's row (and the
// database, and the editor), the message the user sees, its box type, where the focus
// and the tab sheets end, and the values the save leaves in the row. Each test file
// instantiates RuleTest with its own table.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "parametros/save/save_fixture.h"

namespace zavro::parametros::save::test {

using ui::MessageIcon;

// A column of the row after the save ran (saved or aborted) and the value it holds.
struct Esperado {
  const char* col;
  db::Variant value;
};

// `message` for a rule that aborts without showing anything.
inline constexpr const char* kAbortaCalado = "";

// `focused` and `activeTab` of a rule that moves nothing: the focus stays where it
// was and the first tab keeps showing.
inline constexpr const char* kFocoParado = "PageControl1";
inline constexpr const char* kAbaInicial = "Parâmetros Gerais";

struct RuleCase {
  const char* name;
  int empresa;
  std::function<void(db::Query&, EditorStandIn&)> change;
  const char* setupSql = nullptr;  // run before the row is opened
  const char* message = nullptr;   // nullptr: the row saves without any message
  MessageIcon icon = MessageIcon::Error;
  const char* focused = nullptr;      // control with the focus afterwards (nullptr: not checked;
                                      // "PageControl1": the focus did not move)
  const char* activeTab = nullptr;    // caption of the top tab sheet showing afterwards
  const char* activePage = nullptr;   // caption of the page showing inside that tab sheet
  const char* focusedRow = nullptr;   // a vertical-grid row, by name, that is its grid's focused row
  std::vector<Esperado> depois = {};  // values of the row afterwards
  std::function<void(SaveContext&)> contexto = {};  // editor items that are not controls
};

inline void set(db::Query& q, const char* col, const db::Variant& v) {
  q.fieldByName(col).setValue(v);
}

// One column changed.
inline auto campo(const char* col, db::Variant v) {
  return [col, v](db::Query& q, EditorStandIn&) { set(q, col, v); };
}
// Several columns changed, in order.
inline auto campos(std::vector<std::pair<const char*, db::Variant>> values) {
  return [values](db::Query& q, EditorStandIn&) {
    for (const auto& [col, v] : values) set(q, col, v);
  };
}
// Columns changed while the user looks at a tab sheet (and a page inside it).
inline auto naPagina(const char* tab, const char* page,
                     std::vector<std::pair<const char*, db::Variant>> values) {
  return [=](db::Query& q, EditorStandIn& e) {
    for (const auto& [col, v] : values) set(q, col, v);
    e.mostra(tab, page ? page : "");
  };
}
inline auto danfe(std::vector<std::string> lines) {
  return [lines](db::Query&, EditorStandIn& e) { e.get<ui::Memo>("mmDados").setLines(lines); };
}

// gtest prints a failing case by its name.
inline void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

class RuleTest : public SaveTest, public ::testing::WithParamInterface<RuleCase> {};

// The case's name as the test's name.
inline std::string nomeDoCaso(const ::testing::TestParamInfo<RuleCase>& info) {
  return info.param.name;
}

}  // namespace zavro::parametros::save::test
