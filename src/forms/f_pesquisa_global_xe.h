#pragma once
// TF_PesquisaGlobalXE (object name F_PesquisaGlobalXE): the lookup dialog every
// screen uses. One instance is created when the library loads, on the session's
// main connection, and released by LibExit; the library-wide reference names it.
//
//   db::Variant code = forms::F_PesquisaGlobalXE->Open(sql, 1, 2, 3, forms::pgWordSearch, "Descrição");

#include "forms/pesquisa_global.h"

namespace zavro::forms {

class TF_PesquisaGlobalXE : public TF_PesquisaGlobalBase {
 public:
  // On the session's main connection (the library's object at load).
  TF_PesquisaGlobalXE();
  explicit TF_PesquisaGlobalXE(db::Connection& connection);
};

// The library-wide reference (null before load and after LibExit).
extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

}  // namespace zavro::forms
