/*
 * Carries out the save's refusals: a failing rule is either shown (message box, tabs, focus,
 * abort) or, while an AnotaRecusas is in force, noted instead. The instance in force is kept per
 * thread as a chain. Each constructor pushes itself and each destructor restores the previous
 * instance, so nested instances must end in reverse order of creation.
 */
#include "parametros/save/checks.h"

namespace zavro::parametros::save {

namespace {

thread_local AnotaRecusas* emVigor = nullptr;

// Null tab captions are dropped and a null focus becomes an empty string, so {"Frete", nullptr}
// notes a single tab.
RecusaAnotada anotada(const std::string& message, std::array<const char*, 2> tabs, const char* focus) {
  RecusaAnotada r{.mensagem = message, .abas = {}, .foco = focus ? focus : ""};
  for (const char* tab : tabs)
    if (tab) r.abas.emplace_back(tab);
  return r;
}

}  // namespace

AnotaRecusas::AnotaRecusas() : anterior_(emVigor) {
  emVigor = this;
}

AnotaRecusas::~AnotaRecusas() {
  emVigor = anterior_;
}

AnotaRecusas* AnotaRecusas::ativa() {
  return emVigor;
}

void recusa(const Tela& tela, const std::string& message, ui::MessageIcon icon,
            std::array<const char*, 2> tabs, const char* focus) {
  // While noting, the refusal is recorded and marked as the one that aborted, and the save aborts
  // without showing the message box.
  if (AnotaRecusas* anota = AnotaRecusas::ativa()) {
    anota->anota(anotada(message, tabs, focus));
    anota->recusou = true;
    abortar();
  }
  ui::messageBox(message, icon);
  // The tabs are selected only when a first caption is given, and the second one only when it is
  // present.
  if (tabs[0]) tabs[1] ? tela.selectTabs({tabs[0], tabs[1]}) : tela.selectTabs({tabs[0]});
  if (focus) tela.focus(focus);
  abortar();
}

void aplica(const Check& check, const Registro& r, const Tela& tela) {
  if (!check.fails(r)) return;
  // Unlike recusa(), a noted table rule does not abort, so the caller goes on to the next rule.
  if (AnotaRecusas* anota = AnotaRecusas::ativa())
    anota->anota(anotada(check.message, check.tabs, check.focus));
  else
    recusa(tela, check.message, check.icon, check.tabs, check.focus);
}

void despesaDeCredito(Registro& r, const Tela& tela, const DespesaCredito& d) {
  auto q = consulta(
      "SELECT T.SEQUENCIAL_TIPO_DESPESA,                T.DESCRICAO,                              "
      "T.TIPO_DESPESA    "
      "                   FROM ZAVRO_FRO.TIPO_DESPESA T            WHERE T.CODIGO_DESPESA = :CODIGO_DESPESA ",
      {{"CODIGO_DESPESA", r.get(d.codigo)}});
  // A missing type gives the caller's message, and a type other than C gives the credit message. A
  // type of kind C gives null, meaning no failure.
  const char* falha = q->isEmpty() ? d.inexistente
                      : q->fieldByName("TIPO_DESPESA").asString() != "C"
                          ? "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."
                          : nullptr;
  if (falha) {
    r.clear(d.descricao);
    r.clear(d.chave);
    recusa(tela, falha, ui::MessageIcon::Warning, {}, d.focus);
  }
  // Reached only for an existing credit type, since recusa() never returns.
  r.set(d.chave, q->fieldByName("SEQUENCIAL_TIPO_DESPESA").value());
  if (d.recebeDescricao) r.set(d.descricao, q->fieldByName("DESCRICAO").value());
}

}  // namespace zavro::parametros::save
