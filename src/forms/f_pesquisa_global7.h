#pragma once
// TF_PesquisaGlobal7 (object name F_PesquisaGlobal7): the older lookup dialog, with
// the same form, operations and behaviour as TF_PesquisaGlobalXE. One instance is
// created when the library loads and released by LibExit; no screen opens it.

#include "forms/pesquisa_global.h"

namespace zavro::forms {

class TF_PesquisaGlobal7 : public TF_PesquisaGlobalBase {
 public:
  // On the session's main connection (the library's object at load).
  TF_PesquisaGlobal7();
  explicit TF_PesquisaGlobal7(db::Connection& connection);
};

// The library-wide reference (null before load and after LibExit).
extern TF_PesquisaGlobal7* F_PesquisaGlobal7;

}  // namespace zavro::forms
