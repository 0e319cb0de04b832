#pragma once
// How a tab joins the editor. Every file of `src/parametros/editor/abas/` defines
// one registration, named after the file (`abas/geral.cpp` defines `aba_geral`):
//
//   extern const RegistroAba aba_geral;
//   const RegistroAba aba_geral{.ordem = 10, .folha = "TabSheet2", .cria = &criaAbaGeral};
//
// The build lists those registrations (abasRegistradas); the editor makes one
// instance of each, in `ordem`, when it is created, and releases them with itself.
// A tab's constructor makes its controls through the kit, declares its queries and
// registers its steps; its object holds the handlers that are really its own.
// Adding a tab is adding its file: no frame file changes.

#include <memory>
#include <span>
#include <string_view>

namespace zavro::parametros {

class TF_ParametrosVendaDetalhe;

// A tab (or another piece of the editor made with it) while the editor lives.
class Aba {
 public:
  virtual ~Aba() = default;
};

struct RegistroAba {
  // Tabs are made, and the functions of a shared step run, in this order.
  int ordem = 0;
  // The top-level tab sheet it fills ("" for a piece that is not a page).
  std::string_view folha;
  std::unique_ptr<Aba> (*cria)(TF_ParametrosVendaDetalhe& editor) = nullptr;
};

// The registrations the build found, in no particular order.
std::span<const RegistroAba* const> abasRegistradas();

}  // namespace zavro::parametros
