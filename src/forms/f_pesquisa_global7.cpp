#include "forms/f_pesquisa_global7.h"

namespace zavro::forms {

TF_PesquisaGlobal7* F_PesquisaGlobal7 = nullptr;

TF_PesquisaGlobal7::TF_PesquisaGlobal7() : ui::Form("TF_PesquisaGlobal7", "F_PesquisaGlobal7") {}

}  // namespace zavro::forms
