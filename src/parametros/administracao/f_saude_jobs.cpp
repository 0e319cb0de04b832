/*
 * A jobs-health form: a read-only grid fed by saudeDosJobs, with buttons to read again and to
 * re-create one company's jobs. B_AtualizaClick rebuilds every row. B_ReparaClick works on the
 * grid table's current row: it checks the update permission, asks for confirmation, calls
 * reparaJobs, reads again and moves back to the repaired company. abreSaudeJobs fills the grid
 * before it shows the form modally.
 */
#include "parametros/administracao/f_saude_jobs.h"

#include <string>

#include "forms/permissoes.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/format.h"
#include "platform/ui/interaction.h"
#include "session/global_library.h"

namespace zavro::parametros::administracao {

namespace {

constexpr ColunaResultado kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa", db::FieldType::Int32, 60},
    {"JOB", "Job", db::FieldType::Text, 240},
    {"NUMERO", "Número", db::FieldType::Int32, 60},
    {"HORA_PREVISTA", "Horário Previsto", db::FieldType::Text, 110},
    {"HORA_FILA", "Horário na Fila", db::FieldType::Text, 110},
    {"PROXIMA", "Próxima Execução", db::FieldType::DateTime, 150},
    {"ULTIMA", "Última Execução", db::FieldType::DateTime, 150},
    {"FALHAS", "Falhas", db::FieldType::Int32, 50},
    {"SITUACAO", "Situação", db::FieldType::Text, 170},
};

// "06:30" of a fraction of a day.
db::Variant horaComoTexto(std::optional<double> hora) {
  // No hour gives a null cell; otherwise the fraction is formatted as hours and minutes, so 0.25
  // gives "06:00".
  if (!hora) return {};
  return db::Variant(db::formatDateTime("hh:nn", db::DateTime{*hora}));
}

}  // namespace

TF_SaudeJobs::TF_SaudeJobs()
    : TCF_Single_FormXE("TF_SaudeJobs", "F_SaudeJobs"),
      B_Atualiza(forms::addToolButton(*this, ToolBar1(),
                                      {"B_Atualiza", "&Atualiza", "Lê novamente a fila de jobs"})),
      B_Repara(forms::addToolButton(*this, ToolBar1(),
                                    {"B_Repara", "&Repara", "Recria os jobs da empresa selecionada"})),
      jobs(*this, this, "cxGridJobs", kColunas) {
  setCaption("Saúde dos Jobs");
  setSize(1000, 420);
  // Each button is moved to the front in turn, so Atualiza, moved last, ends up first and Repara
  // second.
  ToolBar1().moveToFront(B_Repara);
  ToolBar1().moveToFront(B_Atualiza);
  B_Atualiza.onClick = [this](ui::Component&) { B_AtualizaClick(); };
  B_Repara.onClick = [this](ui::Component&) { B_ReparaClick(); };
}

TF_SaudeJobs::~TF_SaudeJobs() {
  // The grid goes before its data source and table.
  releaseComponents();
}

void TF_SaudeJobs::B_AtualizaClick() {
  std::vector<std::vector<db::Variant>> linhas;
  for (const LinhaSaude& l : saudeDosJobs()) {
    // Job number 0 shows as a blank cell. A job with no queue entry gets null queue columns (hour,
    // next, last, failures), while the situation text is always filled.
    linhas.push_back(
        {l.empresa, db::Variant(l.nome), l.numero == 0 ? db::Variant{} : db::Variant(l.numero),
         horaComoTexto(l.horaPrevista), horaComoTexto(l.fila ? std::optional(l.fila->hora()) : std::nullopt),
         l.fila ? db::Variant(l.fila->proxima) : db::Variant{}, l.fila ? l.fila->ultima : db::Variant{},
         l.fila ? db::Variant(l.fila->falhas) : db::Variant{}, db::Variant(textoDaSituacao(l.situacao))});
  }
  jobs.mostra(std::move(linhas));
}

bool TF_SaudeJobs::selecionaEmpresa(int64_t empresa) {
  db::MemTable& t = jobs.tabela;
  // Walks the grid table from its first row and leaves the cursor on the first match; with no
  // match the cursor ends at eof.
  for (t.first(); !t.eof(); t.next())
    if (t.fieldByName("CODIGO_EMPRESA").value().asInteger() == empresa) return true;
  return false;
}

void TF_SaudeJobs::B_ReparaClick() {
  db::MemTable& t = jobs.tabela;
  // There is nothing to repair while the grid is closed or empty.
  if (!t.active() || t.isEmpty()) return;
  if (forms::LePermissoes(session::sessionConnection()).NO_Update) {
    ui::messageBox(kSemPermissaoReparar, ui::MessageIcon::Warning);
    return;
  }
  // The company is read here, before the reread below rebuilds the table and moves the cursor.
  const int64_t empresa = t.fieldByName("CODIGO_EMPRESA").value().asInteger();
  const std::string codigo = std::to_string(empresa);
  if (ui::messageBox("Deseja recriar os jobs da empresa " + codigo + "?", ui::MessageIcon::Confirmation,
                     ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
    return;
  const int reparados = reparaJobs(empresa);
  // Reading again reopens the table and loses the position, so the company is searched for to keep
  // it selected.
  B_AtualizaClick();
  selecionaEmpresa(empresa);
  // 0 re-created jobs means the company's jobs already matched its parameters.
  ui::messageBox(reparados == 0
                     ? "Os jobs da empresa " + codigo + " já estão de acordo com os parâmetros."
                     : "Jobs da empresa " + codigo + " recriados: " + std::to_string(reparados) + ".",
                 ui::MessageIcon::Information);
}

// The list is not used; the form reads its own data.
void abreSaudeJobs(TF_ParametrosVenda&) {
  const auto saude = ui::makeForm<TF_SaudeJobs>();
  saude->B_AtualizaClick();
  saude->showModal();
}

}  // namespace zavro::parametros::administracao
