/*
 * Defines the main lookup dialog's library-wide reference and its two constructors. The default
 * constructor delegates using the session's connection.
 */
#include "forms/f_pesquisa_global_xe.h"

#include "session/global_library.h"

namespace zavro::forms {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE() : TF_PesquisaGlobalXE(session::sessionConnection()) {}

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(db::Connection& connection)
    : TF_PesquisaGlobalBase(connection, "TF_PesquisaGlobalXE", "F_PesquisaGlobalXE") {}

}  // namespace zavro::forms
