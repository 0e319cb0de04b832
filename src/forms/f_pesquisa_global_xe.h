#pragma once
// TF_PesquisaGlobalXE: the lookup dialog every screen uses, created when the
// library loads and released by LibExit. This is its home; the dialog itself
// (Open with SQL, result field, default field and operator, style, order) is built
// with the form framework.

#include "platform/ui/form.h"

namespace zavro::forms {

class TF_PesquisaGlobalXE : public ui::Form {
 public:
  TF_PesquisaGlobalXE();
};

// The library-wide reference (null before load and after LibExit).
extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

}  // namespace zavro::forms
