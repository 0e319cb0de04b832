// The Safe Trace integration section and the closing checks of the save, behind
// the billing-method gate.

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "parametros/save/checks.h"
#include "parametros/save/sections.h"
#include "platform/db/format.h"
#include "session/helpers.h"
#include "session/trim.h"

namespace zavro::parametros::save {
namespace {

using ui::MessageIcon;

// The billing tab caption; steps 46 and 47 select it alone.
constexpr std::array<const char*, 2> kFaturamento = {"Faturamento", nullptr};

// Today at 00:00 on this workstation.
double hojeEstacao() {
  // The workstation's local clock, not the database's, is used. The result is a whole day number,
  // which step 54 compares with the start date.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return db::encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).days;
}

// Steps 48 and 49: each rule fails when its flag is 1 and any one of its listed columns is empty.
// The first rule keeps the default Error icon, and the second is a warning.
const std::array<Check, 2> kPreCadastroEFundeinfra = {{
    {[](const Registro& r) {
       if (!r.is("OBRIG_INF_ADIC_PRE_CADASTRO", 1)) return false;
       for (const char* col :
            {"CODIGO_TIPO_CLIENTE", "ID_CLIENTE_TAMANHO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_NIVEIS",
             "ID_CLIENTE_FUNCIONARIOS", "ID_PUBLICO_VENDAS", "ID_TIPO_ATENDIMENTO"})
         if (r.empty(col)) return true;
       return false;
     },
     "Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os campos da "
     "aba "
     "integração pré cadastro devem ser preenchidos!! "},
    {[](const Registro& r) {
       if (!r.is("GERAR_CONTRIBUICAO_FUNDEINFRA", 1)) return false;
       for (const char* col : {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA",
                               "CONTA_CONTABIL_FUNDEINFRA"})
         if (r.empty(col)) return true;
       return false;
     },
     "Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do Título a "
     "Pagar "
     "devem ser preenchidos!! ",
     MessageIcon::Warning},
}};

// Step 51: all four rules apply only when ATIVA_HORARIO_PEDIDOS is 1, and they are checked in
// order. A start 0.5 with an end 0.25 passes the first two and fails the third. Equal times fail
// only the fourth.
const std::array<Check, 4> kHorarioPedidos = {{
    {[](const Registro& r) { return r.is("ATIVA_HORARIO_PEDIDOS", 1) && r.empty("HORA_INICIAL"); },
     "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por "
     "favor "
     "verifique!"},
    {[](const Registro& r) { return r.is("ATIVA_HORARIO_PEDIDOS", 1) && r.empty("HORA_FINAL"); },
     "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por "
     "favor "
     "verifique!"},
    {[](const Registro& r) {
       return r.is("ATIVA_HORARIO_PEDIDOS", 1) && r.num("HORA_INICIAL") > r.num("HORA_FINAL");
     },
     "Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique."},
    {[](const Registro& r) {
       return r.is("ATIVA_HORARIO_PEDIDOS", 1) && r.num("HORA_INICIAL") == r.num("HORA_FINAL");
     },
     "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"},
}};

// Step 45: the toll expense of the export layout 3 (no control to focus).
void despesaPedagio(Registro& r, const Tela& tela) {
  // Any layout other than 3 empties all three toll columns, so a toll expense is kept only for
  // layout 3.
  if (r.num("LAYOUT_EXPORTACAO_DADOS") != 3) {
    for (const char* col : {"DESCRICAO_DESPESA_PEDAGIO", "ID_TIPO_DESPESA_PEDAGIO", "CODIGO_DESPESA_PEDAGIO"})
      r.clear(col);
    return;
  }
  // Under layout 3 the toll code is optional; only a typed code is looked up.
  if (r.empty("CODIGO_DESPESA_PEDAGIO")) return;
  despesaDeCredito(r, tela,
                   {.codigo = "CODIGO_DESPESA_PEDAGIO",
                    .chave = "ID_TIPO_DESPESA_PEDAGIO",
                    .descricao = "DESCRICAO_DESPESA_PEDAGIO",
                    .inexistente = "Tipo Despesa inválido ou não cadastrado.",
                    .recebeDescricao = true});
}

// Step 50: the registration type the user may use; the one rule that warns and saves.
void tipoCadastro(Registro& r, const Tela& tela) {
  // The edit shows CODIGO_TIPO_CADASTRO; without the column, its text.
  const std::string texto = r.has("CODIGO_TIPO_CADASTRO")
                                ? r.text("CODIGO_TIPO_CADASTRO")
                                : tela.controlText("DBEdittipocadastro").value_or("");
  // A blank code, after trimControl, empties the stored key and skips every check below.
  if (session::trimControl(texto).empty()) {
    r.clear("ID_TIPO_CADASTRO");
    return;
  }
  // The key of the registration type whose Codigo equals the text. A null key means no such type
  // exists, and the save is refused.
  const db::Variant chave =
      session::RetornaCampo("ZAVRO_FIN.TIPO_CADASTRO", "ID_TIPO_CADASTRO", "Codigo", "", texto);
  if (chave.isNull())
    recusa(tela, "Tipo Cadastro não encontrado!", MessageIcon::Information, {}, "DBEdittipocadastro");
  // When the found key equals the stored, non-empty key, the type has not changed, so the user's
  // permission is not checked again.
  if (db::sameValue(db::Variant(chave.asFloat()), db::Variant(r.num("ID_TIPO_CADASTRO"))) &&
      !r.empty("ID_TIPO_CADASTRO"))
    return;
  auto q = consulta(
      " Select T.codigo    From Zavro_Fin.tipo_cadastro_usuario U       , Zavro_fin.Tipo_Cadastro T  WHERE "
      "T.id_tipo_cadastro = U.id_tipo_cadastro     AND T.codigo =  :Codigo  AND U.usuario = :usuario",
      {{"Codigo", texto}, {"usuario", session::RetornaUsuario()}});
  // A user without this type in tipo_cadastro_usuario only gets a warning. The save goes on, and
  // ID_TIPO_CADASTRO keeps its previous value.
  if (q->isEmpty() || q->field(0).asString() != texto) {
    aviso("Você não possui Permissão para Alterar o Tipo Cadastro!");
    return;
  }
  // Reached only for a permitted type, which becomes the stored key.
  r.set("ID_TIPO_CADASTRO", chave);
}

// Step 52: the auto text of the price-release notification.
void notificacaoLiberacaoPreco(Registro& r, const Tela& tela) {
  // With the notification off, both auto text columns are emptied and nothing is checked.
  if (!r.is("UTILIZA_NOTIFICACAO_LIB_PRECO", 1)) {
    r.clear("ID_AUTO_TEXTO_LIBERACAO_PRECO");
    r.clear("DESC_AUTO_TEXTO_LIB_PRECO");
    return;
  }
  // Because recusa() never returns, the lookup below always has an id to look for.
  if (r.empty("ID_AUTO_TEXTO_LIBERACAO_PRECO"))
    recusa(tela,
           "Atenção! Não foi informado o auto texto da notificação de Agente de Vendas na Liberação de Preço "
           "Pedido, "
           "por favor verifique!",
           MessageIcon::Error);
  // The auto text must exist and belong to notification process 7; a matching id under another
  // process is refused as not located.
  if (!existe(
          "SELECT 1   FROM ZAVRO.AUTO_TEXTO AT WHERE AT.ID_PROCESSO_NOTIFICACAO = 7   AND AT.ID_AUTO_TEXTO = "
          ":ID_AUTO_TEXTO",
          {{"ID_AUTO_TEXTO", r.get("ID_AUTO_TEXTO_LIBERACAO_PRECO")}}))
    recusa(tela, "Auto Texto Liberação Preço Pedido não localizado. Por favor verifique.",
           MessageIcon::Warning);
}

// Step 55: the freight-closing e-mail text must be a logistics auto text.
void autoTextoLogistica(const Registro& r, const Tela& tela) {
  // An unset logistics auto text is allowed; only a set one is looked up.
  if (r.blank("ID_AUTO_TEXTO_LOGISTICA")) return;
  auto q = consulta(
      "SELECT T.NOME,                                           T.ID_AUTO_TEXTO,                             "
      "     "
      "T.ID_PROCESSO_NOTIFICACAO                    FROM ZAVRO.AUTO_TEXTO T                          WHERE "
      "T.ID_AUTO_TEXTO = :ID_AUTO_TEXTO ",
      {{"ID_AUTO_TEXTO", r.get("ID_AUTO_TEXTO_LOGISTICA")}});
  // A missing row and a row whose notification process is not 5 get different warnings. Both
  // select the Frete tab, then its freight-closing sheet, then focus the e-mail edit.
  const char* falha =
      q->isEmpty()
          ? "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado."
      : q->fieldByName("ID_PROCESSO_NOTIFICACAO").asFloat() != 5
          ? "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo "
            "Logística."
          : nullptr;
  if (falha)
    recusa(tela, falha, MessageIcon::Warning, {"Frete", "Fechamento Frete de Venda"}, "edtAutoTextoEmail");
}

// Step 56: the automatic blocking of labels received back.
void bloqueioDevolucao(const SaveContext& c, const Registro& r, const Tela& tela) {
  // Every check below runs only with blocking on. Each refusal selects the same two tabs and
  // focuses the edit it concerns.
  if (!r.is("ATIVA_BLOQUEIO_DEVOLUCAO", 1)) return;
  static constexpr std::array<const char*, 2> kAbas = {"Recepção de Produtos", "Devolução Entrada Física"};
  constexpr const char* kSetor = "Edit_CodigoSetor";
  constexpr const char* kMotivo = "Edt_CodigoMotivoBloqueio";
  if (r.blank("ID_SETOR_INDUSTRIA"))
    recusa(tela,
           "Atenção! Não foi informado o Setor Responsável para a aba Recepção de Produtos- > Devolução "
           "Entrada Física.",
           MessageIcon::Error, kAbas, kSetor);
  if (r.blank("ID_MOTIVO_BLOQUEIO"))
    recusa(tela,
           "Atenção! Não foi informado o Motivo Bloqueio para a aba Recepção de Produtos- > Devolução "
           "Entrada Física.",
           MessageIcon::Error, kAbas, kMotivo);
  // The note is required only when the context carries one.
  if (c.returnBlockingNote && session::trimControl(*c.returnBlockingNote).empty())
    recusa(tela,
           "Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas por "
           "Devolução "
           "para a aba Recepção de Produtos- > Devolução Entrada Física.",
           MessageIcon::Error, kAbas, "Memo_ObservacaoBloqueioEtiquetas");
  {
    // The sector is looked up by CODIGO_SETOR, while the blank check above is on
    // ID_SETOR_INDUSTRIA. NVL makes a null ATIVO count as inactive.
    auto q = consulta(
        "SELECT CODIGO_SETOR,                       DESCRICAO,                          ID_SETOR_INDUSTRIA,  "
        "        "
        "        NVL(ATIVO,0)ATIVO              FROM ZAVRO_PCP.SETOR_INDUSTRIA T    WHERE CODIGO_SETOR = "
        ":CODIGO_SETOR ",
        {{"CODIGO_SETOR", r.get("CODIGO_SETOR")}});
    // Refused before ATIVO is read, since an empty result has no row to read.
    if (q->isEmpty())
      recusa(tela, "Setor Responsável inválido ou não cadastrado.", MessageIcon::Warning, kAbas, kSetor);
    if (q->fieldByName("ATIVO").asFloat() == 0)
      recusa(tela, "Setor Responsável " + q->fieldByName("DESCRICAO").asString() + " inativo no sistema.",
             MessageIcon::Warning, kAbas, kSetor);
  }
  // The reason must exist, be active (a null ATIVO counts as 0) and be of type B, checked in that
  // order. Every failure focuses the reason edit.
  auto q = consulta(
      "SELECT ID_MOTIVO_BLOQUEIO,                 DESCRICAO,                          TIPO,                  "
      "      "
      "        NVL(ATIVO,0)ATIVO              FROM ZAVRO_PCP.MOTIVO_BLOQUEIO T    WHERE "
      "CODIGO_MOTIVO_BLOQUEIO = "
      ":CODIGO_MOTIVO_BLOQUEIO ",
      {{"CODIGO_MOTIVO_BLOQUEIO", r.get("CODIGO_MOTIVO_BLOQUEIO")}});
  if (q->isEmpty())
    recusa(tela, "Motivo Bloqueio inválido ou não cadastrado.", MessageIcon::Warning, kAbas, kMotivo);
  // Read once so that the inactive and wrong-type messages both name the reason.
  const std::string descricao = q->fieldByName("DESCRICAO").asString();
  if (q->fieldByName("ATIVO").asFloat() == 0)
    recusa(tela, "Motivo Bloqueio " + descricao + " inativo no sistema.", MessageIcon::Warning, kAbas,
           kMotivo);
  if (q->fieldByName("TIPO").asString() != "B")
    recusa(tela, "Motivo Bloqueio " + descricao + " não é do tipo de Bloqueio.", MessageIcon::Warning, kAbas,
           kMotivo);
}

// Step 58: the Multi CT-e integration.
void integracaoMultiCte(Registro& r, const Tela& tela) {
  // With the integration off, the three Multi CT-e columns are emptied and nothing is checked.
  if (!r.is("ATIVAR_INTEGRACAO_MULTI_CTE", 1)) {
    for (const char* col :
         {"CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE"})
      r.clear(col);
    return;
  }
  // Zero and negative codes are refused just as a missing one is; the API id below follows the
  // same rule.
  if (!(r.num("CODIGO_FILIAL_INTEG_MULTI_CTE") > 0))
    recusa(tela,
           "Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor verifique",
           MessageIcon::Warning);
  if (!(r.num("ID_INTEGRACAO_API_MULTI_CTE") > 0))
    recusa(tela, "Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique",
           MessageIcon::Warning);
  // Reached only with a positive API id, which must also exist in INTEGRACAO_API.
  if (!existe("SELECT 1   FROM ZAVRO_MAT.INTEGRACAO_API IA WHERE IA.ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
              {{"ID_INTEGRACAO_API", r.get("ID_INTEGRACAO_API_MULTI_CTE")}}))
    recusa(tela, "API Integração Multi CTe não localizada. Por favor verifique.", MessageIcon::Warning);
}

}  // namespace

// True when any row of config_zavro has calculo_faturamento METODO_M; step 47 depends on it.
bool Fn_CalculoFaturamentoMetodoM() {
  return existe(
      "select calculo_faturamento                 from zavro.config_zavro t                where "
      "calculo_faturamento "
      "= 'METODO_M' ");
}

void secaoSafeTrace(SaveContext& c, Registro& r) {
  const Tela tela(c.editor);
  // Any non-zero value counts as on. Then every connection field must be non-blank, the auto text
  // id positive and at least one customer active in Safe Trace, or the save is refused.
  if (r.num("INTEGRA_SAFE_TRACE") != 0) {
    bool completo = !r.blank("HOST_SAFE_TRACE") && !r.blank("URL_SAFE_TRACE") &&
                    !r.blank("USUARIO_SAFE_TRACE") && !r.blank("SENHA_SAFE_TRACE") &&
                    !r.blank("DESTINATARIO_SAFE_TRACE") && r.num("ID_AUTO_TEXTO_SAFE_TRACE") > 0;
    if (completo) {
      // A customer count supplied by the context takes precedence over the one counted in CLIENTE.
      const int clientes = c.safeTraceCustomers.value_or(
          static_cast<int>(consulta("SELECT COUNT(*) FROM ZAVRO_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1")
                               ->field(0)
                               .asInteger()));
      // Reached only with every field set, so zero active customers alone is enough to refuse.
      completo = clientes > 0;
    }
    if (!completo)
      recusa(tela,
             "Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário "
             "preencher todos "
             "os campos referênte a Integração e adicionar os clientes que ativos na integração. ",
             MessageIcon::Warning);
    return;
  }
  // With the integration off, this record's six Safe Trace fields are emptied.
  for (const char* col : {"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE", "SENHA_SAFE_TRACE",
                          "DESTINATARIO_SAFE_TRACE", "ID_AUTO_TEXTO_SAFE_TRACE"})
    r.clear(col);
  // Active customers are then switched off, but only when no other company's parameters still have
  // the integration on. The update itself has no company filter.
  executa(
      "BEGIN   UPDATE ZAVRO_FIN.CLIENTE       SET ATIVO_SAFE_TRACE = 0     WHERE ATIVO_SAFE_TRACE = 1       "
      "AND NOT "
      "EXISTS (SELECT 1                      FROM ZAVRO_VEN.PARAMETROS                     WHERE "
      "CODIGO_EMPRESA <> "
      ":CODIGO_EMPRESA                       AND INTEGRA_SAFE_TRACE = 1); END;",
      {{"CODIGO_EMPRESA", r.get("CODIGO_EMPRESA")}});
}

// Steps 44 to 58 run in order. A step that aborts stops every later one, except a noted table
// rule, which lets the save go on. Steps 46 and 47 abort through aviso and abortar rather than
// recusa(), so an AnotaRecusas adds no refusal to its list for them.
void secaoFinal(SaveContext& c, Registro& r) {
  const Tela tela(c.editor);
  // 44
  if (r.num("BUSCA_ESPECIE_COBRANCA_VENDA") != 0) {
    // With the flag on, a default collection species is required.
    if (r.text("ID_ESPECIE_COBRANCA_PADRAO").empty())
      recusa(
          tela,
          "Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é "
          "necessário preencher o campo Espécie Cobrança Padrão. ",
          MessageIcon::Warning);
  } else {
    // With the flag off, the default species is emptied.
    r.clear("ID_ESPECIE_COBRANCA_PADRAO");
  }
  despesaPedagio(r, tela);  // 45
  // 46
  if (r.is("COTA_FATURAMENTO_ATE", 1) &&
      (r.blank("COTA_QUANTIDADE_DIAS") || !(r.num("COTA_QUANTIDADE_DIAS") > 0))) {
    // Step 46: a quota limit needs a day count above zero. A blank count is refused before its
    // number is compared, and 0 fails the same way.
    aviso(
        "ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor "
        "verifique.");
    // The billing tab is selected first, then the vertical grid row holding the day count.
    tela.selectTabs({kFaturamento[0]});
    tela.focusGridRow("DBVerticalGrid_Faturamento", "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS");
    abortar();
  }
  // 47: the gate of everything below
  if (r.is("HORA_SAIDA_FATURAMENTO", 1) && !Fn_CalculoFaturamentoMetodoM()) {
    // Step 47: typing the departure hour by hand is allowed only under billing method M. While
    // this fails, steps 48 to 58 never run.
    aviso(
        "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for "
        "\"M\"");
    tela.selectTabs({kFaturamento[0]});
    tela.focusGridRow("DBVerticalGrid_Faturamento",
                      "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO");
    abortar();
  }
  // Outside an AnotaRecusas, the first failing rule refuses and aborts; inside one, each failure
  // is noted and the next rule runs.
  aplica(kPreCadastroEFundeinfra, r, tela);  // 48, 49
  tipoCadastro(r, tela);                     // 50
  aplica(kHorarioPedidos, r, tela);          // 51
  notificacaoLiberacaoPreco(r, tela);        // 52
  // 53
  if (r.is("REALIZA_RECEPCAO_AUTO", 1) && r.empty("CODIGO_DESTINO"))
    recusa(
        tela,
        "O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento Nota, está "
        "marcado. Informe o destino recepção!",
        MessageIcon::Warning);
  // 54
  if (r.is("ATIVAR_CONTROLE_DT_FATURAMENTO", 1)) {
    // An empty start date is refused before it is read as a date.
    if (r.empty("DATA_INICIO_CONTROLE_FAT"))
      recusa(tela,
             "Precisa ser informado data \"Validar Notas A Partir de\" no botão Ativar Controle Data "
             "Faturamento, "
             "Verifique!",
             MessageIcon::Error);
    // A start date later than the workstation's today is refused; today itself passes.
    if (r.get("DATA_INICIO_CONTROLE_FAT").asDateTime().days > hojeEstacao())
      recusa(tela,
             "A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a data "
             "atual!",
             MessageIcon::Error);
  }
  // Steps 55 and 56 only check: they read the record without changing it.
  autoTextoLogistica(r, tela);    // 55
  bloqueioDevolucao(c, r, tela);  // 56
  // 57
  if (!r.is("CONTA_CORRENTE_FLEX_UTILIZA", 1))
    r.clear("CONTA_CORRENTE_FLEX_INICIO");
  else if (r.empty("CONTA_CORRENTE_FLEX_INICIO"))
    recusa(tela, "Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique",
           MessageIcon::Warning);
  // As the last step, an earlier refusal leaves the Multi CT-e columns as typed, even when the
  // integration is off.
  integracaoMultiCte(r, tela);  // 58
}

}  // namespace zavro::parametros::save
