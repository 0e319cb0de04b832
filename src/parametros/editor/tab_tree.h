#pragma once
// The tree of tab sheets of the parameters editor: every page of PageControl1 and
// of the page controls inside it, with their names and captions, as data. The
// editor builds the tree from it; the tabs then fill their sheets.

#include <span>
#include <string_view>

namespace zavro::parametros {

struct TabSheetSpec {
  std::string_view pageControl;  // the page control the sheet belongs to
  std::string_view parent;       // the sheet holding that page control ("" for PageControl1)
  std::string_view name;
  std::string_view caption;
};

// In creation order: a page control's sheets follow one another, and a sheet
// always comes before the page controls it holds.
std::span<const TabSheetSpec> tabSheets();

}  // namespace zavro::parametros
