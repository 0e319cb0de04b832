#pragma once
// The shape most rules of the save share: a condition on the record, a message box,
// tab sheets to select, a control to focus, then the abort. The sections declare
// such rules as rows of a table and run them with aplica().

#include <array>
#include <string>
#include <vector>

#include "parametros/save/save_support.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros::save {

struct Check {
  bool (*fails)(const Registro&);
  const char* message;
  ui::MessageIcon icon = ui::MessageIcon::Error;
  std::array<const char*, 2> tabs{};  // captions, outside in; selected before the focus moves
  const char* focus = nullptr;
};

// A refusal noted instead of shown: its message, the tab captions (outside in) and
// the control the save would have selected and focused.
struct RecusaAnotada {
  std::string mensagem;
  std::vector<std::string> abas;
  std::string foco;
};

// While one lives, the save refuses nothing on screen: a table rule (aplica) that
// fails notes its refusal and the save goes on with the next rule, so a check of a
// stored record sees every failing table rule; recusa() notes its refusal and still
// aborts, as rules written as code cannot go on. The tabs and control the rules
// select and focus through Tela are noted too (`telaPedida`), for refusals shown
// without recusa().
class AnotaRecusas {
 public:
  AnotaRecusas();
  ~AnotaRecusas();
  AnotaRecusas(const AnotaRecusas&) = delete;
  AnotaRecusas& operator=(const AnotaRecusas&) = delete;

  // The one in force, or null.
  static AnotaRecusas* ativa();

  void anota(RecusaAnotada recusa) { recusas_.push_back(std::move(recusa)); }
  const std::vector<RecusaAnotada>& recusas() const { return recusas_; }
  // The latest tabs and control asked of the editor.
  RecusaAnotada telaPedida;
  // recusa() noted the refusal that aborted the save.
  bool recusou = false;

 private:
  std::vector<RecusaAnotada> recusas_;
  AnotaRecusas* anterior_;
};

// Shows the message, selects the tabs, moves the focus and aborts.
[[noreturn]] void recusa(const Tela& tela, const std::string& message, ui::MessageIcon icon,
                         std::array<const char*, 2> tabs = {}, const char* focus = nullptr);

// Runs the rule: nothing when the record passes, recusa() when it fails.
void aplica(const Check& check, const Registro& r, const Tela& tela);

// An expense type typed by its code that must exist and be a credit: the freight
// closing's unloading and delivery-fee expenses and the toll expense. Found: the key
// (and the description, when given) take the type's; missing or not a credit: key and
// description are emptied, the warning shown, the control focused (when given) and
// the save aborted.
struct DespesaCredito {
  const char* codigo;
  const char* chave;
  const char* descricao;
  const char* inexistente;  // the warning for a code without a type
  const char* focus = nullptr;
  bool recebeDescricao = false;  // the description takes the type's on success
};
void despesaDeCredito(Registro& r, const Tela& tela, const DespesaCredito& despesa);

// Runs every rule of a table in order.
template <size_t N>
void aplica(const std::array<Check, N>& checks, const Registro& r, const Tela& tela) {
  for (const Check& c : checks) aplica(c, r, tela);
}

}  // namespace zavro::parametros::save
