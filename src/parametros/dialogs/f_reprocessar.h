#pragma once
// The two reprocessing dialogs of the credit tab. Each recomputes, at once and
// apart from the parameters record, one figure of the customers (0: all of them)
// through a database routine, followed by its commit:
//
// - TF_ParametrosVendaDetalheReprocessarMaiorAcumulo, "Reprocessar Maior Acúmulo":
//   the greatest accumulated debt over a past period (today or later refused);
// - TF_ParametrosVendaDetalheReprocessarMaiorExposicao, "Reprocessar Maior Exposição
//   Cliente": the greatest exposure at a base date (later than today refused).
//
// The dates proposed come from the server's date; "today" is this workstation's.
// Both are functions, so that a test can choose the weekday.

#include <functional>
#include <string>
#include <vector>

#include "forms/global_form.h"
#include "parametros/dialogs/pesquisa_dialogo.h"
#include "platform/db/variant.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

namespace zavro::parametros {

inline constexpr const char* kReprocessamentoConcluido = "Reprocessamento concluído com sucesso!";

// The start of the accumulation period proposed for a server date: Sunday 3 days
// earlier, Monday and Tuesday 4, Wednesday to Saturday 2.
db::DateTime InicioPeriodoAcumulo(db::DateTime dataServidor);

class ReprocessarCliente : public forms::TCF_Single_FormXE {
 public:
  ui::SpeedButton& B_OK;  // "&Reprocessar"
  ui::Label& lblCliente;
  ui::ValueEdit& edtClienteMac;  // the customer's code; 0 is every customer
  ui::SpeedButton& btn_ClienteMac;
  ui::Label& lblClienteMac;  // the customer's trade name, "<Todos>" for 0
  ui::Panel& pnlReprocesso;  // "Reprocessando, aguarde...", while the database works

  // The server's date (its time of day is dropped) and this workstation's date.
  std::function<db::DateTime()> dataServidor;
  std::function<db::DateTime()> dataLocal;
  // Set for a user without update rights: nothing is reprocessed.
  bool somenteLeitura = false;

  void btn_ClienteMacClick();
  void edtClienteMacExit();
  void B_OKClick();

 protected:
  ReprocessarCliente(std::string classe, std::string nome, PesquisaDialogo pesquisa);

  // A date typed into a masked edit (an error when it is not a date).
  static db::DateTime data(const ui::Edit& edit);
  static void mostraData(ui::Edit& edit, db::DateTime data);
  ui::Edit& editData(const char* nome);
  double cliente() const;

  // Proposes the dates for the server's date.
  virtual void propoeDatas(db::DateTime dataServidor) = 0;
  // The refusal message for the dates typed ("" when they are accepted).
  virtual std::string recusaDatas(db::DateTime hoje) const = 0;
  // The routine's block and its dates by bind name.
  virtual const char* bloco() const = 0;
  virtual std::vector<forms::ParametroPesquisa> datas() const = 0;

 private:
  void FormShow();
  void reprocessa();

  PesquisaDialogo pesquisa_;
};

class TF_ParametrosVendaDetalheReprocessarMaiorAcumulo : public ReprocessarCliente {
 public:
  explicit TF_ParametrosVendaDetalheReprocessarMaiorAcumulo(PesquisaDialogo pesquisa);
  ui::Label& lblPeriodo;
  ui::Edit& edtDataInicial;
  ui::Label& lblAte;
  ui::Edit& edtDataFinal;

 protected:
  void propoeDatas(db::DateTime dataServidor) override;
  std::string recusaDatas(db::DateTime hoje) const override;
  const char* bloco() const override;
  std::vector<forms::ParametroPesquisa> datas() const override;
};

class TF_ParametrosVendaDetalheReprocessarMaiorExposicao : public ReprocessarCliente {
 public:
  explicit TF_ParametrosVendaDetalheReprocessarMaiorExposicao(PesquisaDialogo pesquisa);
  ui::Label& lblDataBase;
  ui::Edit& edtDataBase;

 protected:
  void propoeDatas(db::DateTime dataServidor) override;
  std::string recusaDatas(db::DateTime hoje) const override;
  const char* bloco() const override;
  std::vector<forms::ParametroPesquisa> datas() const override;
};

}  // namespace zavro::parametros
