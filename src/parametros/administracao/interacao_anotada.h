#pragma once
// An interaction for work done on records without the user watching each one (the
// readiness check, a copy to several companies, an import): message boxes are noted,
// never shown; a question gets the answer chosen for the whole run; a form the work
// would run is an error. The busy cursor is the real one.

#include <string>
#include <vector>

#include "platform/ui/interaction.h"

namespace zavro::parametros::administracao {

class InteracaoAnotada : public ui::Interaction {
 public:
  explicit InteracaoAnotada(ui::MessageAnswer respostaAsPerguntas);

  ui::MessageAnswer showMessage(const ui::Message& message) override;
  void runModal(ui::Form& form) override;
  std::optional<std::string> chooseFolder(const ui::FolderRequest& request) override;
  void pushBusyCursor() override { anterior_.pushBusyCursor(); }
  void popBusyCursor() override { anterior_.popBusyCursor(); }

  // The boxes noted, questions included, oldest first.
  const std::vector<ui::Message>& mostradas() const { return mostradas_; }
  // The text of the latest error or warning (or question), "" when none.
  std::string ultimaRecusa() const;

 private:
  ui::Interaction& anterior_;
  ui::MessageAnswer resposta_;
  std::vector<ui::Message> mostradas_;
};

}  // namespace zavro::parametros::administracao
