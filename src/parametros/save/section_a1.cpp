// Record checks and derived keys of the save, first half: from the romaneio date
// limit to the ICMS-ST-in-advance account without the unified chart of accounts.

#include <string>

#include "parametros/save/checks.h"
#include "parametros/save/sections.h"
#include "session/helpers.h"

namespace zavro::parametros::save {
namespace {

using ui::MessageIcon;

// Step 3 writes this routine into ROTINA_BLOQUEIO_INADIMPLENCIA only when automatic blocking is 1
// and no routine is named yet. A routine that is already set is kept as it is.
constexpr const char* kRotinaPadrao = "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA";
// Used by two steps. Step 19 shows it for a partly filled ICMS-ST block, and step 20 shows it for
// an account without a cost object outside the unified chart.
constexpr const char* kIcmsStIncompleto =
    "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver "
    "preenchido, os "
    "demais também deverão conter valores! ";

// A rural-producer series outside 920..969 (text that is no number is outside too).
bool serieForaDoIntervalo(const Registro& r, const char* col) {
  // An empty text counts as inside the range, so a series that was never typed is not refused.
  const std::string text = r.text(col);
  if (text.empty()) return false;
  try {
    // The text converts through db::Variant, the dataset's own number parsing. For example, "921"
    // gives 921 and passes, while "919" or "970" is refused.
    const double n = db::Variant(text).asFloat();
    return n < 920 || n > 969;
  } catch (const db::ConversionError&) {
    // Text that does not convert, such as "A1", is refused like an out-of-range number. The
    // exception does not leave the check.
    return true;
  }
}

// Each Check pairs a predicate, true when the record must be refused, with its message. In step 1,
// a day count of 0 is refused while the romaneio date is limited, and so is Null, since num reads
// Null as 0.
const std::array<Check, 1> kRomaneio = {{
    {[](const Registro& r) { return r.is("LIMITA_DATA_ROMANEIO", 1) && r.num("DIAS_DATA_ROMANEIO") == 0; },
     "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"},
}};

// Steps 4 to 8. Blocking for inactivity needs both day thresholds. Both cancellation codes are
// required on every record.
const std::array<Check, 6> kSeriesEBaixas = {{
    {[](const Registro& r) { return serieForaDoIntervalo(r, "SERIE_NFE_ENT_PRODUTOR_RURAL"); },
     "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"},
    {[](const Registro& r) { return serieForaDoIntervalo(r, "SERIE_NFE_SAI_PRODUTOR_RURAL"); },
     "Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"},
    {[](const Registro& r) {
       // is() compares num() with the flag, so a Null blocking flag reads as 0 and skips both day
       // checks.
       return r.is("PROCESSA_BLOQUEIO_INATIVIDADE", 1) && r.empty("QUANTIDADE_DIAS_DESBLOQUEADO");
     },
     "Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente"},
    {[](const Registro& r) {
       return r.is("PROCESSA_BLOQUEIO_INATIVIDADE", 1) && r.empty("ULTIMA_COMPRA_REALIZADA");
     },
     "Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" na aba Bloqueio / Desbloqueio "
     "Cliente"},
    {[](const Registro& r) { return r.empty("CODIGO_BAIXA_CANCELAMENTO_NOTA"); },
     "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"},
    {[](const Registro& r) { return r.empty("CODIGO_INSTRUCAO_CANCELAMENTO"); },
     "É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!"},
}};

const std::array<Check, 2> kDevolucaoEIcmsSt = {{
    {[](const Registro& r) {
       // This entry adds its own icon, an empty tab list and DBEdit23 as the control to focus. The
       // other entries give only the predicate and the message.
       return r.is("ABATIMENTO_TITULO_DEVOLUCAO", 1) && r.empty("CODIGO_BAIXA_DEVOLUCAO");
     },
     "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!",
     MessageIcon::Error,
     {},
     "DBEdit23"},
    {[](const Registro& r) {
       // The company and the account count as filled only above zero, while the species counts as
       // filled as soon as it is not Null.
       const bool algum =
           r.num("EMPRESA_LOCAL_ICMSST_ANT") > 0 || r.num("CONTA") > 0 || !r.empty("CODIGO_ESPECIE_ANT");
       const bool todos =
           !r.empty("EMPRESA_LOCAL_ICMSST_ANT") && !r.empty("CONTA") && !r.empty("CODIGO_ESPECIE_ANT");
       return algum && !todos;
     },
     kIcmsStIncompleto},
}};

// Step 10: the consumer-final passage of the DANFE text must open before it closes.
void validaTrechoConsumidorFinal(const std::string& danfe, const Tela& tela) {
  // Without the opening tag nothing is checked, even if a closing tag appears on its own.
  const size_t inicio = danfe.find("<inicio_trecho_consumidor_final>");
  if (inicio == std::string::npos) return;
  const size_t fim = danfe.find("<final_trecho_consumidor_final>");
  // Adding one keeps 0 free to mean a missing closing tag. Opening at 10 with no closing gives 0 <
  // 11 (refused), closing at 5 gives 6 < 11 (refused), and closing at 40 gives 41 (passes).
  const size_t posFim = fim == std::string::npos ? 0 : fim + 1;
  if (posFim < inicio + 1)
    recusa(tela,
           "Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.\n"
           "A variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável "
           "<final_trecho_consumidor_final> ",
           MessageIcon::Warning);
}

// Steps 12 and 13: an order category, checked on insert or when it changed.
void categoriaAtiva(const Registro& r, const Tela& tela, const char* col, const char* focus) {
  // db::sameValue compares the edited value with the stored one. An unchanged category on an
  // existing record skips the lookup, so it is not rechecked for being active.
  const bool mudou = r.inserting() || !db::sameValue(r.get(col), r.stored(col));
  if (!mudou) return;
  // For an inactive category the focus goes to the given control and the save aborts, with no
  // message of its own here.
  if (!session::CategoriaPedidoAtiva(r.num(col))) {
    tela.focus(focus);
    abortar();
  }
}

// A code typed by the user turned into the stored key (Null when unknown or empty).
struct CodigoParaChave {
  // codigo is the column the user edits and chave the column that receives the key. The key is
  // read from colunaValor of tabela, in the row where colunaCodigo equals the code.
  const char* codigo;
  const char* chave;
  const char* tabela;
  const char* colunaValor;
  const char* colunaCodigo;
};

void derivaChaves(Registro& r, const CodigoParaChave* pares, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const CodigoParaChave& p = pares[i];
    if (!r.has(p.codigo)) continue;  // the code is not part of this MainTable
    // An empty code clears the key without a lookup. Otherwise the key is whatever
    // session::RetornaCampo returns for the code.
    r.set(p.chave, r.empty(p.codigo)
                       ? db::Variant{}
                       : session::RetornaCampo(p.tabela, p.colunaValor, p.colunaCodigo, "", r.get(p.codigo)));
  }
}

// Step 15. All four client situation codes resolve against the same situation table and key
// column.
constexpr CodigoParaChave kSituacoes[] = {
    {"CODIGO_SITUACAO", "SITUACAO_CLIENTE_AUTO_BLOQUEIO", "zavro_fin.situacao_cliente",
     "sequencial_situacao_cliente", "codigo_situacao"},
    {"CODIGO_SITUACAO_DESBLOQUEIO", "SITUACAO_CLIENTE_DESBLOQUEADO", "zavro_fin.situacao_cliente",
     "sequencial_situacao_cliente", "codigo_situacao"},
    {"CODIGO_SITUACAO_INATIVO", "SITUACAO_CLIENTE_INATIVO", "zavro_fin.situacao_cliente",
     "sequencial_situacao_cliente", "codigo_situacao"},
    {"COD_SIT_CLI_PRECAD", "SITUACAO_CLIENTE_PRECADASTRADO", "zavro_fin.situacao_cliente",
     "sequencial_situacao_cliente", "codigo_situacao"},
};

// Part of step 17. Among these is CODIGO_ESPECIE_ANT, the ICMS-ST-in-advance species that step 19
// also checks for being filled.
constexpr CodigoParaChave kEspecies[] = {
    {"CODIGO_ESPECIE", "ESPECIE_TITULO_ICMS", "ZAVRO_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
     "CODIGO_ESPECIE"},
    {"CODIGO_ESPECIE_ANT", "ESPECIE_TITULO_ICMSST_ANT", "ZAVRO_FIN.ESPECIE_TITULO",
     "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE"},
    {"CODIGO_ESPECIE_MEIA_NOTA", "ESPECIE_TITULO_MEIA_NOTA", "ZAVRO_FIN.ESPECIE_TITULO",
     "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE"},
};

// Step 17's account: among the accounts of the record's company and of the companies
// it is a branch of, as the ICMS tab's account lookup finds them.
void contaIcmsStAntecipado(Registro& r) {
  // As in derivaChaves, a record without a CONTA column leaves CONTA_CONTABIL_ICMSST_ANT
  // untouched.
  if (!r.has("CONTA")) return;
  if (r.empty("CONTA")) {
    r.clear("CONTA_CONTABIL_ICMSST_ANT");
    return;
  }
  // The typed CONTA is matched among the accounts of the record's company and of the companies
  // listed with it as their filial company.
  auto q = consulta(
      "SELECT c.codigo_conta_contabil FROM zavro_fis.conta_contabil c WHERE c.conta = :conta "
      "AND ((c.codigo_empresa = :codigo_empresa) OR (c.codigo_empresa IN (SELECT e.codigo_empresa "
      "FROM zavro_fis.filial e WHERE e.codigo_empresa_filial = :codigo_empresa)))",
      {{"conta", r.get("CONTA")}, {"codigo_empresa", r.get("CODIGO_EMPRESA")}});
  // When no account matches, the derived key is cleared rather than keeping an older value.
  r.set("CONTA_CONTABIL_ICMSST_ANT", q->isEmpty() ? db::Variant{} : q->field(0).value());
}

}  // namespace

// Runs steps 1 to 20 in order. It also fills c.unifiedChartOfAccounts, which secaoA2 dereferences
// without filling, so this section has to run before secaoA2 on the same context.
void secaoA1(SaveContext& c, Registro& r) {
  const Tela tela(c.editor);

  aplica(kRomaneio, r, tela);  // 1
  // 2: empty job hours read as midnight
  if (r.empty("HR_EXECUCAO_MAIOR_ACUMULO")) r.set("HR_EXECUCAO_MAIOR_ACUMULO", 0);
  // The inactivity block hour follows the same rule as the accumulation job hour: Null becomes 0,
  // which is midnight.
  if (r.empty("HORA_BLOQUEIO_INATIVIDADE")) r.set("HORA_BLOQUEIO_INATIVIDADE", 0);
  // 3
  if (r.is("PROCESSA_BLOQUEIO_AUTOMATICO", 1) && r.empty("ROTINA_BLOQUEIO_INADIMPLENCIA"))
    r.set("ROTINA_BLOQUEIO_INADIMPLENCIA", kRotinaPadrao);
  aplica(kSeriesEBaixas, r, tela);                                                        // 4 to 8
  // Step 9. A Null web-order product-line flag is stored as 0.
  if (r.empty("VALIDA_LINHA_PROD_PEDIDO_WEB")) r.set("VALIDA_LINHA_PROD_PEDIDO_WEB", 0);  // 9
  // 10
  validaTrechoConsumidorFinal(tela.controlText("mmDados").value_or(r.text("DADOS_ADICIONAIS_DANFE")), tela);
  // 11
  if (r.is("UTILIZA_NUMERO_LOTE_RECEPCAO", 0)) r.set("OBRIGA_NUMERO_LOTE_RECEPCAO", 0);
  // When a reception feature reads as 0, its matching "required" flag is forced to 0. A Null
  // feature flag also reads as 0 and clears it.
  if (r.is("UTILIZA_DATA_VALIDADE_RECEPCAO", 0)) r.set("OBRIGA_DATA_VALIDADE_RECEPCAO", 0);
  // Step 12 checks the outgoing freight category and focuses DBEdit58. Step 13 does the same for
  // the transfer category and DBEdit57.
  categoriaAtiva(r, tela, "CATEGORIA_FRETE_SAIDA", "DBEdit58");    // 12
  categoriaAtiva(r, tela, "CATEGORIA_TRANSFERENCIA", "DBEdit57");  // 13
  // RAZAO_SOCIAL is overwritten only when the context carries a company name. Otherwise the record
  // keeps its own.
  if (c.companyName) r.set("RAZAO_SOCIAL", *c.companyName);        // 14
  derivaChaves(r, kSituacoes, std::size(kSituacoes));              // 15
  // 16
  r.set("VISUALIZAR_TIPO_AGENTE",
        existe("SELECT 1 FROM zavro_ven.permissao_tipo_agente WHERE id_parametro = :id_parametro",
               {{"id_parametro", r.get("CODIGO_EMPRESA")}})
            ? 1
            : 0);
  // 17
  derivaChaves(r, kEspecies, std::size(kEspecies));
  // Runs after the species keys. It clears the derived account when CONTA is Null, before steps 19
  // and 20 read CONTA.
  contaIcmsStAntecipado(r);
  aplica(kDevolucaoEIcmsSt, r, tela);  // 18, 19
  // 20
  if (!c.unifiedChartOfAccounts) {
    // The flag is read once per context. Once filled, the optional skips this configuration
    // lookup. A Null setting, or any value other than 1, means the chart is not unified.
    const db::Variant flag = session::RetornaConfiguracao("PLANO_CONTAS_UNIFICADO");
    c.unifiedChartOfAccounts = !flag.isNull() && flag.asFloat() == 1;
  }
  const bool unificado = *c.unifiedChartOfAccounts;
  // Without the unified chart, any account needs the cost object. With the unified chart, step 21
  // in secaoA2 applies the account's own cost rules instead.
  if (!unificado && !r.empty("CONTA") && r.empty("OBJETO_CUSTO_ICMSST_ANT"))
    recusa(tela, kIcmsStIncompleto, MessageIcon::Error);
}

}  // namespace zavro::parametros::save
