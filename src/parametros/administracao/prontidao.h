#pragma once
// The readiness check: every rule of the save and every code field's existence check
// run on each company's stored parameters record without saving it. The save runs
// as it does for the user, inside a transaction that is always rolled back, with its
// refusals noted instead of shown (save::AnotaRecusas), so a company reports every
// failing table rule and the first refusal of the rules written as code. The code
// fields are read as their exit reads them (kit::Kit::codigoDesconhecido).

#include <string>
#include <vector>

#include "parametros/administracao/catalogo_colunas.h"

namespace zavro::parametros {

class TF_ParametrosVenda;

namespace administracao {

enum class TipoRegra { Gravacao, Codigo };

struct Pendencia {
  int empresa = 0;
  std::string razaoSocial;
  TipoRegra regra = TipoRegra::Gravacao;
  std::string aba;       // the tab path ("Faturamento › Cancelamento Nota"), "" when the rule names none
  std::string campo;     // the caption of the field, "" when the rule names none
  std::string controle;  // the control that takes the focus, "" when none
  std::string mensagem;  // as the user would read it
};

struct RelatorioProntidao {
  std::vector<int> empresas;  // every company checked, in the list's order
  std::vector<Pendencia> pendencias;
  bool aprovado() const { return pendencias.empty(); }
  std::vector<int> empresasReprovadas() const;
};

// "Gravação" / "Código".
const char* nomeRegra(TipoRegra regra);

// Checks every record the list form lists, as stored now (the list is read again); the
// list's current row is restored afterwards and nothing is written.
RelatorioProntidao verificaProntidao(TF_ParametrosVenda& lista);

// The report as text, one line per finding, and a closing line with the totals.
std::string textoRelatorio(const RelatorioProntidao& relatorio);

}  // namespace administracao
}  // namespace zavro::parametros
