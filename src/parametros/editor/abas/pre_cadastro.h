#pragma once
// The customer pre-registration page of the integration tab,
// TabSheetIntegracaoPreCadastro "Integração Pré Cadastro Cliente": the default
// agent, sales region and registration type of a pre-registration, and the
// commercial classification of the customer. The service type decides floor area,
// staff, levels and tray use; customer type and service type decide the channel.

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/aba.h"

namespace zavro::parametros {

class AbaPreCadastro : public Aba {
 public:
  explicit AbaPreCadastro(TF_ParametrosVendaDetalhe& editor);

  void edtTipoClienteExit();
  void edtTipoAtendimentoExit();
  void dbregiaovendaprecadExit();
  void btnregiaovendaClick();

  // The last customer type and service type this editor looked up successfully:
  // leaving the edit again with the same code skips the lookup. They start from the
  // record when the editor is shown.
  double TipoClienteLembrado() const { return tipoClienteLembrado_; }
  double TipoAtendimentoLembrado() const { return tipoAtendimentoLembrado_; }

 private:
  // Floor area, staff and level: a code needs a service type first.
  void saidaItem(std::string_view edit);
  void pesquisaItem(std::string_view edit);
  bool semTipoAtendimento() const;
  void atualizaCanal();
  // The agent typed (0 when none): the regions offered are that agent's.
  double agente() const;
  bool restringeRegioes() const;
  void lembraDoRegistro();

  TF_ParametrosVendaDetalhe& editor_;
  db::Query& Q_BuscaCanalVendas;
  double tipoClienteLembrado_ = 0;
  double tipoAtendimentoLembrado_ = 0;
};

}  // namespace zavro::parametros
