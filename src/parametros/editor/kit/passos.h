#pragma once
// The steps the editor frame runs in a fixed order (its show, its "Novo", its page
// change, its "&Grava") and that the tabs fill in. A step is named by this enum,
// so a misspelt step does not compile; a tab registers its functions for the
// steps it owns, and a step may hold several tabs' functions, run in the order of
// the tabs (the labels of the ICMS and freight tabs; the NF-e and CT-e group rules).
// A step no tab filled in does nothing.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace zavro::parametros {

#define ZAVRO_PASSOS(X)                    \
  X(HabilitaEstoqueNegativo)               \
  X(MarcaBloqueiosCredito)                 \
  X(AlinhaValidacaoDataEntrega)            \
  X(AplicaTipoNFe)                         \
  X(MarcaFiltroTabelaPreco)                \
  X(LayoutRoteirizacaoPadrao)              \
  X(MostraEtiquetaRastreabilidade)         \
  X(HabilitaUsuariosCobranca)              \
  X(UtilizaAbatimentoTituloClick)          \
  X(HabilitaFaturamentoCota)               \
  X(VerificaContasIcms)                    \
  X(RotulosEmpenho)                        \
  X(MostraIcmsStAntecipado)                \
  X(FechamentoFreteFaturamentoClick)       \
  X(HabilitaPalletRecepcao)                \
  X(HabilitaAlmoxarifadoPadraoRecepcao)    \
  X(HabilitaAmbienteEmissor)               \
  X(MostraValidarTitulosVencidos)          \
  X(HabilitaSaidaEstoqueImportacao)        \
  X(HabilitaCodigosCancelamento)           \
  X(HabilitaDiasVencimentoIcms)            \
  X(FormaDevolucaoPalletClick)             \
  X(HabilitaDiasCanhotoPendente)           \
  X(LayoutRoteirizacaoCloseUp)             \
  X(RetencaoIcmsFreteClick)                \
  X(HabilitaCotaFaturamentoDias)           \
  X(NotificarTituloVencendoClick)          \
  X(CancelarPedidosClick)                  \
  X(HabilitaValidacaoDataEntrega)          \
  X(HabilitaIntegracaoSafeTrace)           \
  X(PoliticaPontualidadeClick)             \
  X(HabilitaTaxaEntregaSetor)              \
  X(HabilitaValidacaoFretePrevisto)        \
  X(DimensionaPermissoes)                  \
  X(HabilitaHorarioDigitacao)              \
  X(HabilitaNotificacaoLiberacaoPreco)     \
  X(HabilitaRetornoAutomaticoCancelamento) \
  X(LePermiteCamara)                       \
  X(MarcaRetornoAutomatico)                \
  X(HabilitaTipoValidacaoDataEntrega)      \
  X(HabilitaUsuariosFormaExpedicao)        \
  X(HabilitaControleDataFaturamento)       \
  X(HabilitaDesabilitaSubNiveisExpedicao)  \
  X(HabilitaBloqueioDevolucao)             \
  X(LeExcecoesExpedicao)                   \
  X(HabilitaIntegracaoMultiCTe)            \
  X(HabilitaBotoesExpedicao)               \
  X(FocaLayoutEtiquetaCliente)             \
  X(ExpandeCategoriasGridFaturamento)      \
  X(ExpandeTudoExpedicao)                  \
  X(FocaCategoriaCTe)                      \
  X(FocaCategoriaCTeComplementar)          \
  X(ValidaHoraMaiorAcumulo)

enum class Passo {
#define ZAVRO_PASSO_ENUM(nome) nome,
  ZAVRO_PASSOS(ZAVRO_PASSO_ENUM)
#undef ZAVRO_PASSO_ENUM
};

inline constexpr std::array kNomesPassos = {
#define ZAVRO_PASSO_NOME(nome) std::string_view(#nome),
    ZAVRO_PASSOS(ZAVRO_PASSO_NOME)
#undef ZAVRO_PASSO_NOME
};

inline constexpr std::size_t kTotalPassos = kNomesPassos.size();

constexpr std::string_view nomeDoPasso(Passo p) {
  return kNomesPassos[static_cast<std::size_t>(p)];
}

// The functions registered for each step, in registration order.
class Passos {
 public:
  void registra(Passo p, std::function<void()> funcao) { funcoes_[indice(p)].push_back(std::move(funcao)); }
  // Forgets what was registered for a step (tests put their own functions in).
  void limpa(Passo p) { funcoes_[indice(p)].clear(); }
  bool registrado(Passo p) const { return !funcoes_[indice(p)].empty(); }
  void executa(Passo p) const {
    for (const auto& funcao : funcoes_[indice(p)]) funcao();
  }

 private:
  static std::size_t indice(Passo p) { return static_cast<std::size_t>(p); }
  std::array<std::vector<std::function<void()>>, kTotalPassos> funcoes_;
};

}  // namespace zavro::parametros
