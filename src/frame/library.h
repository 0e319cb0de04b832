#pragma once
// The library-wide objects and what happens when the library loads and when the
// host releases it (LibExit).
//
// Load happens on the first call into an export, not while the dynamic loader runs
// the library's initialisers: the forms read tables of other files, which are only
// certain to be initialised once every initialiser has run.
// Load: the session object TGlobal_Library (Global_Library), then the lookup
// dialogs TF_PesquisaGlobal7 and TF_PesquisaGlobalXE, then the run-time formats.
// Release: every list form still open is closed and released first (a form left
// open would outlive its session), then TF_PesquisaGlobalXE, TF_PesquisaGlobal7 and
// TGlobal_Library, each reference cleared before its object goes.

#include "parametros/f_parametros_venda.h"
#include "platform/ui/form.h"

namespace zavro::frame {

void libraryLoad();
// Loads the library unless it was loaded before (a library released stays released).
void loadOnFirstUse();
void libraryRelease();
bool libraryLoaded();

// A list form shown without modality: the library keeps it until LibExit.
void keepListForm(ui::FormPtr<parametros::TF_ParametrosVenda> form);
int keptListFormCount();

}  // namespace zavro::frame
