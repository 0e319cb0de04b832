// The "Safe Trace - Garantia Procedência" page of the integration tab: the web
// service and its credentials, who is notified when a sending fails, and the
// customers taking part. The customers are not part of the record: adding or
// removing one sets its flag in the customer table at once.
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/check_box.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros {

namespace {

using namespace kit;

// The page's one code field, for the auto text sent on a failure notification. Both the dialog's
// WHERE and `condicao` restrict to ID_PROCESSO_NOTIFICACAO = 7, and they must change together:
// otherwise the dialog offers codes that the description lookup rejects. An unknown code shows the
// warning and clears the description.
constexpr Codigo kCodigos[] = {
    {.edit = "edtAutoTextoSafeTrace",
     .botao = "btnAutoTextoSafeTrace",
     .rotuloDescricao = "txtAutoTextoSafeTrace",
     .coluna = "ID_AUTO_TEXTO_SAFE_TRACE",
     .colunaDescricao = "DESC_AUTO_TEXTO_SAFE_TRACE",
     .sql =
         "SELECT ATXT.ID_AUTO_TEXTO \"Código\",        ATXT.NOME  \"Descrição\",                           "
         "ATXT.ASSUNTO \"Assunto\"                       FROM ZAVRO.AUTO_TEXTO ATXT                       "
         "WHERE "
         "ATXT.ID_PROCESSO_NOTIFICACAO = 7            ORDER BY ATXT.ID_AUTO_TEXTO ASC                  ",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO.AUTO_TEXTO",
     .valor = "NOME",
     .chave = "ID_AUTO_TEXTO",
     .condicao = "ID_PROCESSO_NOTIFICACAO = 7",
     .zeroVazio = true,
     .desconhecido = {.texto = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.",
                      .limpa = Limpa::Descricao}},
};

// Controls are found by name: each `.pai` must spell a group or panel declared here, and the
// Codigo entry's name must equal `kCodigos`' `.edit`. That entry has no `.coluna` because its
// column comes from `kCodigos`. The customer grid is not listed here; the constructor adds it into
// the last group.
constexpr Controle kControles[] = {
    {.tipo = Tipo::Check,
     .nome = "ckbRealizaIntegracaoSafeTrace",
     .legenda = "Realiza Integração Safe Trace",
     .coluna = "INTEGRA_SAFE_TRACE"},
    {.tipo = Tipo::Grupo, .nome = "gpWebServiceSafeTrace", .legenda = "Web Service"},
    {.tipo = Tipo::Edit,
     .nome = "edtHostSafeTrace",
     .rotulo = "Host",
     .coluna = "HOST_SAFE_TRACE",
     .pai = "gpWebServiceSafeTrace"},
    {.tipo = Tipo::Edit,
     .nome = "edtUrlSafeTrace",
     .rotulo = "URL",
     .coluna = "URL_SAFE_TRACE",
     .pai = "gpWebServiceSafeTrace"},
    {.tipo = Tipo::Edit,
     .nome = "edtUsuarioSafeTrace",
     .rotulo = "Usuário",
     .coluna = "USUARIO_SAFE_TRACE",
     .pai = "gpWebServiceSafeTrace"},
    {.tipo = Tipo::Edit,
     .nome = "edtSenhaSafeTrace",
     .rotulo = "Senha",
     .coluna = "SENHA_SAFE_TRACE",
     .pai = "gpWebServiceSafeTrace",
     .senha = true},
    {.tipo = Tipo::Grupo,
     .nome = "gbNotificacaoSafeTrace",
     .legenda = "Notificação em caso de falha de envio/estrutura"},
    {.tipo = Tipo::Edit,
     .nome = "edtDestinatarioSafeTrace",
     .rotulo = "Destinatário",
     .coluna = "DESTINATARIO_SAFE_TRACE",
     .pai = "gbNotificacaoSafeTrace"},
    {.tipo = Tipo::Codigo,
     .nome = "edtAutoTextoSafeTrace",
     .rotulo = "Auto Texto",
     .pai = "gbNotificacaoSafeTrace"},
    {.tipo = Tipo::Grupo, .nome = "gbClientesAtivosSafeTrace", .legenda = "Clientes Ativos na Integração"},
    {.tipo = Tipo::Painel, .nome = "Panel18", .pai = "gbClientesAtivosSafeTrace"},
    {.tipo = Tipo::Botao, .nome = "btnIncluirClienteSafeTrace", .legenda = "+", .pai = "Panel18"},
    {.tipo = Tipo::Botao, .nome = "btnExcluirClienteSafeTrace", .legenda = "-", .pai = "Panel18"},
};

// The six edits the integration opens, and its three buttons.
constexpr std::string_view kEdits[] = {"edtHostSafeTrace",         "edtUrlSafeTrace",
                                       "edtUsuarioSafeTrace",      "edtSenhaSafeTrace",
                                       "edtDestinatarioSafeTrace", "edtAutoTextoSafeTrace"};
// Unlike the edits, these also depend on the user's rights, through `semDireito`.
constexpr std::string_view kBotoesClientes[] = {"btnIncluirClienteSafeTrace", "btnExcluirClienteSafeTrace"};

// Rows of customers whose flag is 1. The constructor hands the grid the name
// "Q_ClientesSafeTrace", so it must stay equal to `.nome`.
constexpr Consulta kClientes{
    .nome = "Q_ClientesSafeTrace",
    .sql =
        "SELECT cl.codigo_cliente, cl.cgc, cl.razao_social\n  FROM zavro_fin.cliente cl\n WHERE "
        "cl.ativo_safe_trace =  1\n ORDER BY cl.razao_social ASC",
};

// The + button's search lists only customers with flag 0, so a customer already in the integration
// cannot be added twice. Column 1 (code) is returned and column 3 (razão social) is the default
// search column.
constexpr std::string_view kClientesForaDaIntegracao =
    "SELECT cl.codigo_cliente \"Código\", cl.cgc \"CNPJ\", cl.razao_social \"Razão Social\"  FROM "
    "zavro_fin.cliente "
    "cl  WHERE cl.ativo_safe_trace = 0  ORDER BY cl.razao_social ASC";

// Both named parameters are bound in AtualizaClienteSafeTrace.
constexpr std::string_view kAtualizaCliente =
    "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = :ATIVO_SAFE_TRACE WHERE CODIGO_CLIENTE = "
    ":CODIGO_CLIENTE";

// Holds references, not copies, to the editor, its kit and the declared customer query, so the
// editor must outlive the page.
class AbaSafeTrace : public Aba {
 public:
  explicit AbaSafeTrace(TF_ParametrosVendaDetalhe& editor)
      : editor_(editor), kit_(editor.kit), clientes_(editor.declaraConsulta(kClientes)) {
    // The controls must exist before the `get` calls below, which look them up by name.
    kit_.cria(editor.sheet("TabSheet32"), kControles, kCodigos);
    auto& grupo = editor.get<ui::Control>("gbClientesAtivosSafeTrace");
    grupo.setAlign(ui::Align::Client);
    editor.get<ui::Control>("Panel18").setAlign(ui::Align::Right);
    // Grid columns are given as COLUMN=Caption pairs separated by "|".
    kit_.gradeConsulta(grupo, "cxGridClientesSafeTrace", "Q_ClientesSafeTrace",
                       "CODIGO_CLIENTE=Código|CGC=CNPJ|RAZAO_SOCIAL=Razão Social");
    auto& incluir = editor.get<ui::Control>("btnIncluirClienteSafeTrace");
    incluir.setHint("Incluir Clientes Integração Safe Trace");
    incluir.onClick = [this](ui::Component&) { btnIncluirClienteSafeTraceClick(); };
    auto& excluir = editor.get<ui::Control>("btnExcluirClienteSafeTrace");
    excluir.setHint("Excluir Cliente Integração Safe Trace");
    excluir.onClick = [this](ui::Component&) { btnExcluirClienteSafeTraceClick(); };

    auto& realiza = editor.get<ui::CheckBox>("ckbRealizaIntegracaoSafeTrace");
    // A click follows the box as shown on screen. The registered step instead follows the record's
    // INTEGRA_SAFE_TRACE, where null or any value other than 1 (for example 0) locks the page.
    realiza.onClick = [this, &realiza](ui::Component&) { HabilitaIntegracaoSafeTrace(realiza.checked()); };
    editor.passos.registra(Passo::HabilitaIntegracaoSafeTrace, [this] {
      const db::Field& integra = kit_.registro().fieldByName("INTEGRA_SAFE_TRACE");
      HabilitaIntegracaoSafeTrace(!integra.isNull() && integra.asFloat() == 1);
    });
  }

 private:
  // Opens the page's edits and buttons and lists the customers, or locks them and
  // empties the list; the record keeps its values either way.
  void HabilitaIntegracaoSafeTrace(bool habilitado) {
    for (std::string_view nome : kEdits) {
      auto& edit = editor_.get<ui::Control>(nome);
      edit.setReadOnly(!habilitado);
      edit.setColor(habilitado ? ui::Color::Window : ui::Color::ButtonFace);
    }
    editor_.get<ui::Control>("btnAutoTextoSafeTrace").setEnabled(habilitado);
    for (std::string_view nome : kBotoesClientes)
      editor_.get<ui::Control>(nome).setEnabled(habilitado && !kit_.semDireito());
    // Closing before opening re-runs the query, so the list reflects the table. When disabled, the
    // query stays closed and the grid shows nothing.
    clientes_.close();
    if (habilitado) clientes_.open();
  }

  // Sets a customer's flag and commits it at once, whatever becomes of the record.
  void AtualizaClienteSafeTrace(double ativo, const db::Variant& cliente) {
    // The customer code is sent as a number via asFloat. `ativo` is 1 from the + button and 0 from
    // the - button.
    kit_.executaForaDoRegistro(kAtualizaCliente, {{"ATIVO_SAFE_TRACE", db::Variant(ativo)},
                                                  {"CODIGO_CLIENTE", db::Variant(cliente.asFloat())}});
    // Reopened so the grid drops or gains the customer just changed.
    clientes_.close();
    clientes_.open();
  }

  void btnIncluirClienteSafeTraceClick() {
    // Nothing happens without rights or while the button is not effectively enabled, which covers
    // the integration being off.
    if (kit_.semDireito() || !editor_.get<ui::Control>("btnIncluirClienteSafeTrace").effectivelyEnabled())
      return;
    const db::Variant escolhido =
        kit_.pesquisa(PedidoPesquisa{.sql = std::string(kClientesForaDaIntegracao),
                                     .colunaResultado = 1,
                                     .colunaPesquisa = 3,
                                     .operador = static_cast<int>(Operador::Finalizado)});
    // Null means the search was cancelled, so no customer changes.
    if (escolhido.isNull()) return;
    AtualizaClienteSafeTrace(1, escolhido);
  }

  void btnExcluirClienteSafeTraceClick() {
    // With the list closed or empty there is no current row to remove.
    if (kit_.semDireito() || !clientes_.active() || clientes_.isEmpty()) return;
    if (ui::messageBox("Deseja excluir o Cliente selecionado?", ui::MessageIcon::Confirmation,
                       ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
      return;
    // The current grid row is removed. Its code is read here, before AtualizaClienteSafeTrace
    // closes the query.
    AtualizaClienteSafeTrace(0, clientes_.fieldByName("CODIGO_CLIENTE").value());
  }

  TF_ParametrosVendaDetalhe& editor_;
  Kit& kit_;
  db::Query& clientes_;
};

std::unique_ptr<Aba> criaAbaSafeTrace(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaSafeTrace>(editor);
}

}  // namespace

// A namespace-scope const has internal linkage in C++. The extern declaration gives it external
// linkage, so other units can reach the registration.
extern const RegistroAba aba_safe_trace;
const RegistroAba aba_safe_trace{.ordem = 125, .folha = "tabRoteirizacao", .cria = &criaAbaSafeTrace};

}  // namespace zavro::parametros
