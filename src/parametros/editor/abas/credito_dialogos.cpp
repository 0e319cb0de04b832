// The credit tab's three tools that act on the database at once: reprocessing the
// greatest accumulation and the greatest exposure, and the companies taking part in
// credit and collection. Each button makes its dialog, shows it modally and
// releases it; for a user without update rights nothing is written.

#include <memory>

#include "parametros/dialogs/f_participa_credito_cobranca.h"
#include "parametros/dialogs/f_reprocessar.h"
#include "parametros/editor/abas/credito.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"

namespace zavro::parametros {

namespace {

template <class Dialogo>
void reprocessa(TF_ParametrosVendaDetalhe& editor) {
  auto dialogo = ui::makeForm<Dialogo>(editor.kit.pesquisaDosDialogos());
  dialogo->somenteLeitura = editor.kit.semDireito();
  dialogo->B_OK.setEnabled(!dialogo->somenteLeitura);
  dialogo->showModal();
}

std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  if (AbaCredito* credito = editor.aba<AbaCredito>()) {
    credito->dialogos = {
        .participacao =
            [&editor] {
              auto dialogo = ui::makeForm<TF_ParametrosVendaDetalheParticipaCreditoCobranca>(
                  *editor.kit.registro().connection());
              dialogo->somenteLeitura = editor.kit.semDireito();
              dialogo->Abre();
            },
        .reprocessaAcumulo =
            [&editor] { reprocessa<TF_ParametrosVendaDetalheReprocessarMaiorAcumulo>(editor); },
        .reprocessaExposicao =
            [&editor] { reprocessa<TF_ParametrosVendaDetalheReprocessarMaiorExposicao>(editor); },
    };
  }
  return std::make_unique<Aba>();
}

}  // namespace

extern const RegistroAba aba_credito_dialogos;
const RegistroAba aba_credito_dialogos{.ordem = 95, .cria = &cria};

}  // namespace zavro::parametros
