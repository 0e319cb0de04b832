#include "forms/f_pesquisa_global_xe.h"

namespace zavro::forms {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE() : ui::Form("TF_PesquisaGlobalXE", "F_PesquisaGlobalXE") {}

}  // namespace zavro::forms
