#pragma once
// TF_PesquisaGlobal7: the older lookup dialog, created when the library loads and
// released by LibExit. This is its home; the dialog itself (query, search fields,
// Open) is built with the form framework.

#include "platform/ui/form.h"

namespace zavro::forms {

class TF_PesquisaGlobal7 : public ui::Form {
 public:
  TF_PesquisaGlobal7();
};

// The library-wide reference (null before load and after LibExit).
extern TF_PesquisaGlobal7* F_PesquisaGlobal7;

}  // namespace zavro::forms
