#pragma once
// Opening the sales parameters screen (Ex_F_ParametrosVenda): the list form
// TF_ParametrosVenda is created, named by F_ParametrosVenda, and shown by
// MostraParametrosVenda.

#include "parametros/f_parametros_venda.h"
#include "platform/ui/form.h"

namespace zavro::frame {

inline constexpr const char* kClockWarning = "Data/hora do servidor é muito diferente do computador local.";

void abrirParametrosVenda(bool modal);

// Reads the server's clock in both modes. Modal: a difference of more than three
// hours shows the warning instead of the form; the form is released afterwards and
// F_ParametrosVenda cleared. Not modal: the form shows at once, without the clock
// check, and the library keeps it until LibExit. When the server's clock cannot be
// read, the form is released (and F_ParametrosVenda cleared) before the error goes on.
void MostraParametrosVenda(ui::FormPtr<parametros::TF_ParametrosVenda> form, bool modal);

}  // namespace zavro::frame
