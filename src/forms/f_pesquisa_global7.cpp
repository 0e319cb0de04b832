/*
 * Defines the older lookup dialog's library-wide reference and its constructors, which differ from
 * the XE dialog only in their names.
 */
#include "forms/f_pesquisa_global7.h"

#include "session/global_library.h"

namespace zavro::forms {

TF_PesquisaGlobal7* F_PesquisaGlobal7 = nullptr;

// Delegates to the connection constructor with the session's main connection.
TF_PesquisaGlobal7::TF_PesquisaGlobal7() : TF_PesquisaGlobal7(session::sessionConnection()) {}

TF_PesquisaGlobal7::TF_PesquisaGlobal7(db::Connection& connection)
    : TF_PesquisaGlobalBase(connection, "TF_PesquisaGlobal7", "F_PesquisaGlobal7") {}

}  // namespace zavro::forms
