/*
 * Stands in for the user-facing interaction. Messages are recorded instead of shown, questions get
 * one fixed answer, modal forms throw, and the busy cursor goes to the interaction that was
 * current at construction.
 */
#include "parametros/administracao/interacao_anotada.h"

namespace zavro::parametros::administracao {

InteracaoAnotada::InteracaoAnotada(ui::MessageAnswer respostaAsPerguntas)
    : anterior_(ui::interaction()), resposta_(respostaAsPerguntas) {}

ui::MessageAnswer InteracaoAnotada::showMessage(const ui::Message& message) {
  mostradas_.push_back(message);
  // An Ok-only box is answered Ok; any other button set gets the answer chosen for the run.
  return message.buttons == ui::MessageButtons::Ok ? ui::MessageAnswer::Ok : resposta_;
}

void InteracaoAnotada::runModal(ui::Form&) {
  throw ui::InteractionError("a form was shown while the record was handled without the screen");
}

std::optional<std::string> InteracaoAnotada::chooseFolder(const ui::FolderRequest&) {
  return std::nullopt;
}

std::string InteracaoAnotada::ultimaRecusa() const {
  // Scans from the newest and skips other icons: noted [Warning "A", Information "B"] yields "A".
  for (auto it = mostradas_.rbegin(); it != mostradas_.rend(); ++it)
    if (it->icon == ui::MessageIcon::Error || it->icon == ui::MessageIcon::Warning ||
        it->icon == ui::MessageIcon::Confirmation)
      return it->text;
  return {};
}

}  // namespace zavro::parametros::administracao
