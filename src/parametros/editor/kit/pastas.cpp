// Folder choosers: a button beside a read-only edit that shows the column.
#include <filesystem>
#include <system_error>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros::kit {

namespace {

// Strips spaces, tabs, CR and LF from both ends; "  /dados \n" becomes "/dados", and a text of
// blanks only becomes empty.
std::string aparado(std::string texto) {
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  if (inicio == std::string::npos) return {};
  const auto fim = texto.find_last_not_of(" \t\r\n");
  return texto.substr(inicio, fim - inicio + 1);
}

// Reads the /proc/self/exe link to get the folder of the running program; any error yields an
// empty string.
std::string pastaDoExecutavel() {
  std::error_code erro;
  const auto executavel = std::filesystem::read_symlink("/proc/self/exe", erro);
  return erro ? std::string() : executavel.parent_path().string();
}

}  // namespace

// The program folder is looked up once and kept for every later chooser. Each button captures its
// Pasta by reference, so the span's elements must outlive the buttons.
void Kit::pastas(std::span<const Pasta> pastas) {
  if (pastaDoPrograma.empty()) pastaDoPrograma = pastaDoExecutavel();
  for (const Pasta& p : pastas) {
    auto& botao = editor_.get<ui::SpeedButton>(p.botao);
    botao.onClick = [this, &p](ui::Component&) { escolhePasta(p); };
  }
}

void Kit::escolhePasta(const Pasta& pasta) {
  // Choosing is ignored unless the record is being edited and the editor is writable.
  if (!registro().isEditing() || editor_.SomenteLeitura()) return;
  std::string inicio = aparado(editor_.get<ui::Edit>(pasta.edit).text());
  if (inicio.empty()) inicio = pastaDoPrograma;
  const std::optional<std::string> escolhida =
      ui::interaction().chooseFolder({.startFolder = inicio, .allowCreate = true});
  // A cancelled or empty choice leaves the column as it was.
  if (!escolhida || escolhida->empty()) return;
  std::error_code erro;
  // A path that is not an existing folder, or cannot be checked, leads to the question; declining
  // leaves the column unchanged, while a failed creation shows the system message and aborts.
  if (!std::filesystem::is_directory(*escolhida, erro)) {
    if (ui::messageBox("A pasta \"" + *escolhida + "\" não existe. Deseja criá-la?",
                       ui::MessageIcon::Confirmation, ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
      return;
    std::filesystem::create_directories(*escolhida, erro);
    if (erro) {
      ui::messageBox("Não foi possível criar a pasta \"" + *escolhida + "\": " + erro.message(),
                     ui::MessageIcon::Error);
      throw db::Abort();
    }
  }
  registroEmEdicao().fieldByName(pasta.coluna).setValue(db::Variant(*escolhida));
}

}  // namespace zavro::parametros::kit
