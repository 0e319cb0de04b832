#include "parametros/dialogs/f_reprocessar.h"

#include <cmath>
#include <ctime>

#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "session/helpers.h"
#include "session/transient_query.h"

namespace zavro::parametros {

namespace {

constexpr const char* kMascaraData = "!99/99/0000;1;_";
constexpr const char* kTodos = "<Todos>";

// Days back from the server date to the start of the accumulation period, by
// weekday (Sunday first).
constexpr int kDiasAntesPorDiaSemana[7] = {3, 4, 4, 2, 2, 2, 2};

db::DateTime soData(db::DateTime d) {
  return db::DateTime{std::floor(d.days)};
}

// 0 is Sunday (day 1 of the calendar, 31/12/1899, was a Sunday).
int diaSemana(db::DateTime d) {
  const long dia = static_cast<long>(std::floor(d.days));
  return static_cast<int>(((dia - 1) % 7 + 7) % 7);
}

db::DateTime hojeNaEstacao() {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  return db::encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

ui::Label& rotulo(ui::Form& form, const char* nome, const char* legenda, bool mesmaLinha = false) {
  auto& label = form.make<ui::Label>(&form, nome);
  label.setCaption(legenda);
  label.setBesidePrevious(mesmaLinha);
  return label;
}

// Hides the busy panel on every path.
class PainelOcupado {
 public:
  explicit PainelOcupado(ui::Panel& painel) : painel_(painel) {
    painel_.setVisible(true);
    ui::interaction().processMessages();
  }
  ~PainelOcupado() { painel_.setVisible(false); }
  PainelOcupado(const PainelOcupado&) = delete;
  PainelOcupado& operator=(const PainelOcupado&) = delete;

 private:
  ui::Panel& painel_;
};

}  // namespace

db::DateTime InicioPeriodoAcumulo(db::DateTime dataServidor) {
  const db::DateTime dia = soData(dataServidor);
  return db::DateTime{dia.days - kDiasAntesPorDiaSemana[diaSemana(dia)]};
}

ReprocessarCliente::ReprocessarCliente(std::string classe, std::string nome, PesquisaDialogo pesquisa)
    : TCF_Single_FormXE(std::move(classe), std::move(nome)),
      B_OK(forms::addToolButton(*this, ToolBar1(), {"B_OK", "&Reprocessar", "Reprocessar"})),
      lblCliente(rotulo(*this, "lblCliente", "Cliente")),
      edtClienteMac(make<ui::ValueEdit>(this, "edtClienteMac", ui::ValueKind::Number, "TcxCurrencyEdit")),
      btn_ClienteMac(make<ui::SpeedButton>(this, "btn_ClienteMac")),
      lblClienteMac(make<ui::Label>(this, "lblClienteMac")),
      pnlReprocesso(make<ui::Panel>(this, "pnlReprocesso")),
      dataServidor([] { return session::DataHoraServidor(); }),
      dataLocal(hojeNaEstacao),
      pesquisa_(std::move(pesquisa)) {
  ToolBar1().moveToFront(B_OK);
  setSize(460, 170);
  edtClienteMac.setDisplayFormat("0");
  edtClienteMac.setSize(80, 21);
  edtClienteMac.setText("0");
  btn_ClienteMac.setCaption("...");
  btn_ClienteMac.setHint("Pesquisa Cliente");
  btn_ClienteMac.setBesidePrevious(true);
  lblClienteMac.setCaption(kTodos);
  lblClienteMac.setBesidePrevious(true);
  lblClienteMac.setFontBold(true);
  lblClienteMac.setColor(ui::Color::Navy);
  pnlReprocesso.setCaption("Reprocessando, aguarde...");
  pnlReprocesso.setFontBold(true);
  pnlReprocesso.setSize(300, 41);
  pnlReprocesso.setAlign(ui::Align::Bottom);
  pnlReprocesso.setVisible(false);

  B_OK.onClick = [this](ui::Component&) { B_OKClick(); };
  btn_ClienteMac.onClick = [this](ui::Component&) { btn_ClienteMacClick(); };
  edtClienteMac.onExit = [this](ui::Component&) { edtClienteMacExit(); };
  edtClienteMac.onKeyDown = [this](ui::Component&, int& key, unsigned shift) {
    if (key != ui::vk::F3 || shift != ui::ShiftNone) return;
    key = 0;
    btn_ClienteMacClick();
  };
  onShow = [this](ui::Component&) { FormShow(); };
}

ui::Edit& ReprocessarCliente::editData(const char* nome) {
  auto& edit = make<ui::Edit>(this, nome, "TMaskEdit");
  edit.setEditMask(kMascaraData);
  edit.setSize(90, 21);
  return edit;
}

db::DateTime ReprocessarCliente::data(const ui::Edit& edit) {
  const auto lida = db::textToDateTime(edit.text());
  if (!lida) throw db::ConversionError("'" + edit.text() + "' não é uma data válida");
  return soData(*lida);
}

void ReprocessarCliente::mostraData(ui::Edit& edit, db::DateTime data) {
  edit.setText(db::formatDateTime("dd/mm/yyyy", data));
}

double ReprocessarCliente::cliente() const {
  return db::textToFloat(edtClienteMac.text()).value_or(0.0);
}

void ReprocessarCliente::FormShow() {
  propoeDatas(soData(dataServidor()));
}

void ReprocessarCliente::btn_ClienteMacClick() {
  edtClienteMac.setFocus();
  const db::Variant codigo =
      pesquisa_({.sql = "SELECT C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", "
                        "C.NOME_FANTAZIA \"Fantasia\" FROM ZAVRO_FIN.CLIENTE C ORDER BY C.CODIGO_CLIENTE",
                 .colunaResultado = 1,
                 .colunaPesquisa = 2,
                 .operador = OperadorPesquisa::Contendo,
                 .parametros = {}});
  if (codigo.isNull()) return;
  edtClienteMac.setText(db::formatFloat("0", codigo.asFloat()));
  edtClienteMacExit();
}

// An unknown code leaves the label empty, without an error.
void ReprocessarCliente::edtClienteMacExit() {
  const double codigo = cliente();
  if (codigo == 0) {
    lblClienteMac.setCaption(kTodos);
    return;
  }
  const db::Variant fantasia =
      session::RetornaCampo("ZAVRO_FIN.CLIENTE", "NOME_FANTAZIA", "CODIGO_CLIENTE", "", db::Variant(codigo));
  lblClienteMac.setCaption(fantasia.isNull() ? std::string() : fantasia.asText());
}

void ReprocessarCliente::B_OKClick() {
  defocus();
  if (somenteLeitura) return;
  const std::string recusa = recusaDatas(soData(dataLocal()));
  if (!recusa.empty()) {
    ui::messageBox(recusa, ui::MessageIcon::Information);
    return;
  }
  reprocessa();
  ui::messageBox(kReprocessamentoConcluido, ui::MessageIcon::Information);
}

void ReprocessarCliente::reprocessa() {
  std::vector<forms::ParametroPesquisa> vinculos = datas();
  vinculos.emplace_back("CLIENTE", db::Variant(cliente()));
  PainelOcupado ocupado(pnlReprocesso);
  session::TransientQuery execucao{bloco(), "  COMMIT; end;"};
  for (const auto& [nome, valor] : vinculos) execucao.paramByName(nome).setValue(valor);
  execucao.execSql();
}

// ---- greatest accumulation

TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::TF_ParametrosVendaDetalheReprocessarMaiorAcumulo(
    PesquisaDialogo pesquisa)
    : ReprocessarCliente("TF_ParametrosVendaDetalheReprocessarMaiorAcumulo",
                         "F_ParametrosVendaDetalheReprocessarMaiorAcumulo", std::move(pesquisa)),
      lblPeriodo(rotulo(*this, "lblPeriodo", "Período")),
      edtDataInicial(editData("edtDataInicial")),
      lblAte(rotulo(*this, "lblAte", "até", true)),
      edtDataFinal(editData("edtDataFinal")) {
  setCaption("Reprocessar Maior Acúmulo");
  edtDataFinal.setBesidePrevious(true);
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::propoeDatas(db::DateTime dataServidor) {
  const db::DateTime inicio = InicioPeriodoAcumulo(dataServidor);
  mostraData(edtDataInicial, inicio);
  mostraData(edtDataFinal, inicio);
}

std::string TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::recusaDatas(db::DateTime hoje) const {
  if (data(edtDataInicial).days >= hoje.days || data(edtDataFinal).days >= hoje.days)
    return "Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe outro "
           "período e repita a operação!";
  return {};
}

const char* TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::bloco() const {
  return " BEGIN ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, :DATA_INICIO, "
         ":DATA_FIM);";
}

std::vector<forms::ParametroPesquisa> TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::datas() const {
  return {{"DATA_INICIO", db::Variant(data(edtDataInicial))}, {"DATA_FIM", db::Variant(data(edtDataFinal))}};
}

// ---- greatest exposure

TF_ParametrosVendaDetalheReprocessarMaiorExposicao::TF_ParametrosVendaDetalheReprocessarMaiorExposicao(
    PesquisaDialogo pesquisa)
    : ReprocessarCliente("TF_ParametrosVendaDetalheReprocessarMaiorExposicao",
                         "F_ParametrosVendaDetalheReprocessarMaiorExposicao", std::move(pesquisa)),
      lblDataBase(rotulo(*this, "lblDataBase", "Data Base")),
      edtDataBase(editData("edtDataBase")) {
  setCaption("Reprocessar Maior Exposição Cliente");
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::propoeDatas(db::DateTime dataServidor) {
  mostraData(edtDataBase, dataServidor);
}

// Today itself is accepted.
std::string TF_ParametrosVendaDetalheReprocessarMaiorExposicao::recusaDatas(db::DateTime hoje) const {
  if (data(edtDataBase).days > hoje.days)
    return "Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema.";
  return {};
}

const char* TF_ParametrosVendaDetalheReprocessarMaiorExposicao::bloco() const {
  return " BEGIN ZAVRO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE, :DATA_BASE);";
}

std::vector<forms::ParametroPesquisa> TF_ParametrosVendaDetalheReprocessarMaiorExposicao::datas() const {
  return {{"DATA_BASE", db::Variant(data(edtDataBase))}};
}

}  // namespace zavro::parametros
