// Record checks and derived keys of the save, second half: cost objects and
// accounts of the unified chart of accounts, categories, write-offs, the freight
// parties, layouts, expenses, stock rooms and the reminder hour.

#include <string>

#include "parametros/save/checks.h"
#include "parametros/save/hours.h"
#include "parametros/save/sections.h"
#include "session/helpers.h"

namespace zavro::parametros::save {
namespace {

using ui::MessageIcon;

// Finds an active cost object linked to the given account through conta_contabil_objeto_custo.
// existe() only asks whether a row comes back, so the selected columns do not matter.
constexpr const char* kObjetoCustoPermitido =
    "SELECT /*PRG# 4511*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" FROM "
    "ZAVRO_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1    AND EXISTS (SELECT 1 FROM "
    "zavro_fis.conta_contabil_objeto_custo co "
    "WHERE co.codigo_objeto_custo = o.codigo_objeto_custo                   AND co.codigo_conta_contabil = "
    ":codigo_conta_contabil)   AND O.codigo_objeto_custo = :codigo_objeto_custo";

// Matches an active empenho of the financial type with the given code. Step 24 runs it for the
// ICMS empenho and for each freight empenho.
constexpr const char* kEmpenhoFinanceiro =
    " SELECT /*PRG #4511*/ E.CODIGO_EMPENHO    FROM ZAVRO_GER.EMPENHO E   WHERE E.ATIVO                   = "
    "1     "
    "AND E.TIPO_EMPENHO_FINANCEIRO = 1     AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO ";

// The account rows the ICMS tab keeps open: whether the account needs a cost centre,
// how many cost objects it has, and its key.
struct Conta {
  // False in the default Conta that a failed lookup returns. Its zero counts then keep every cost
  // rule from firing.
  bool encontrada = false;
  // Compared with 1 in step 21. Only an account whose flag is exactly 1 demands the ICMS-ST cost
  // object.
  double possuiCentroCusto = 0;
  // The number of cost objects linked to the account. A count of one or more means the chosen
  // object has to be one of them.
  double possuiObjetoCusto = 0;
  // The account key, bound as :codigo_conta_contabil when kObjetoCustoPermitido checks a cost
  // object.
  db::Variant codigo;
};

// fromWhere supplies the FROM and WHERE parts, so each caller decides how the account is found.
// The three selected columns stay in the fixed order that the reads below rely on.
Conta leConta(std::string_view fromWhere, std::initializer_list<Bind> binds) {
  auto q = consulta(
      "SELECT c.possui_centro_custo, (SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co "
      "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo, "
      "c.codigo_conta_contabil " +
          std::string(fromWhere),
      binds);
  // No row gives a default Conta with encontrada false and zero counts.
  if (q->isEmpty()) return {};
  // A Null cost-centre flag reads as 0. The second column comes from COUNT, which always yields a
  // number, so it is read without a Null check.
  return {true, q->field(0).isNull() ? 0 : q->field(0).asFloat(), q->field(1).asFloat(), q->field(2).value()};
}

// The account row an editor query holds (closed or empty: no account).
Conta contaAberta(const db::Query& q) {
  // A closed or empty editor query gives the same default as a failed lookup, so step 24 then
  // skips its cost object rule.
  if (!q.active() || q.isEmpty()) return {};
  // Fields are found by name, so the editor's account query has to select possui_centro_custo,
  // possui_objeto_custo and codigo_conta_contabil under these names.
  const db::Field& centro = q.fieldByName("possui_centro_custo");
  const db::Field& objetos = q.fieldByName("possui_objeto_custo");
  return {true, centro.isNull() ? 0 : centro.asFloat(), objetos.isNull() ? 0 : objetos.asFloat(),
          q.fieldByName("codigo_conta_contabil").value()};
}

bool objetoCustoPermitido(const db::Variant& conta, const db::Variant& objeto) {
  // An empty object binds Null, and the equality in the query then matches no row. So an empty
  // cost object counts as not permitted.
  return existe(kObjetoCustoPermitido, {{"codigo_conta_contabil", conta}, {"codigo_objeto_custo", objeto}});
}

// Step 21: the ICMS-ST-in-advance account's cost rules.
void contaIcmsStAntecipado(const Registro& r, const Tela& tela) {
  // With no CONTA there are no cost rules to apply here.
  if (r.empty("CONTA")) return;
  // The same company-and-filial account lookup the first half uses to derive
  // CONTA_CONTABIL_ICMSST_ANT, here reading the account's cost flags.
  const Conta conta = leConta(
      "FROM zavro_fis.conta_contabil c WHERE c.conta = :conta AND ((c.codigo_empresa = :codigo_empresa) OR "
      "(c.codigo_empresa IN (SELECT e.codigo_empresa FROM zavro_fis.filial e WHERE e.codigo_empresa_filial = "
      ":codigo_empresa)))",
      {{"conta", r.get("CONTA")}, {"codigo_empresa", r.get("CODIGO_EMPRESA")}});
  // An account that is not found passes without a message.
  if (!conta.encontrada) return;
  // For example, a cost-centre flag of 1 with OBJETO_CUSTO_ICMSST_ANT Null is refused. A flag of 0
  // goes straight to the linked-object rule.
  if (conta.possuiCentroCusto == 1 && r.empty("OBJETO_CUSTO_ICMSST_ANT"))
    recusa(
        tela,
        "É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST "
        "Antecipado! ",
        MessageIcon::Error);
  // Checked independently of the rule above. With two linked objects and an object tied to
  // neither, the rate-table message is shown.
  if (conta.possuiObjetoCusto >= 1 && !objetoCustoPermitido(conta.codigo, r.get("OBJETO_CUSTO_ICMSST_ANT")))
    recusa(tela,
           "Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não "
           "permitido para "
           "esta Conta Contábil! Verificar Tabela de Rateio! ",
           MessageIcon::Error);
}

// Step 24: accounts and entry categories under the unified chart of accounts.
void planoContasUnificado(const SaveContext& c, const Registro& r, const Tela& tela) {
  // When set, the context's verifier receives the ICMS empenho before any check, even when it is
  // Null.
  if (c.verificaContaContabil) c.verificaContaContabil(r.get("EMPENHO_ICMS"));
  if (!r.empty("EMPENHO_ICMS")) {
    // The account is taken from the editor's open account query when the context holds one. Only
    // without it is the account read through the empenho's Id_Conta_Contabil.
    const Conta conta =
        c.contaContabil
            ? contaAberta(*c.contaContabil)
            : leConta(
                  "FROM zavro_ger.empenho e, zavro_fis.conta_contabil c WHERE e.Id_Conta_Contabil = "
                  "c.codigo_conta_contabil and e.codigo_empenho = :codigo_empenho",
                  {{"codigo_empenho", r.get("EMPENHO_ICMS")}});
    // Once the account has cost objects, an empty OBJETO_CUSTO_ICMS is refused too, since a Null
    // object matches no row.
    if (conta.possuiObjetoCusto >= 1 && !objetoCustoPermitido(conta.codigo, r.get("OBJETO_CUSTO_ICMS")))
      recusa(tela, "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
             MessageIcon::Error);
    // This does not depend on the account: the empenho itself must be active and of the financial
    // type.
    if (!existe(kEmpenhoFinanceiro, {{"CODIGO_EMPENHO", r.get("EMPENHO_ICMS")}}))
      recusa(tela,
             "Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
             "cadastro de Plano de Contas! ",
             MessageIcon::Error);
  }
  struct Categoria {
    const char* col;
    const char* message;
  };
  // Step 24's entry categories, each with its own message. An empty column is skipped, and each
  // filled one runs its own query.
  static constexpr Categoria kCategorias[] = {
      {"CATEGORIA_FRETE_VENDA", "Categoria de Entrada de venda não está ativa! "},
      {"CATEGORIA_FRETE_TRANSFERENCIA", "Categoria de Entrada de transferência não está ativa! "},
      {"CATEGORIA_ENTRADA", "Categoria de Entrada não está ativa! "},
  };
  for (const Categoria& cat : kCategorias) {
    if (r.empty(cat.col)) continue;
    auto q = consulta(
        " SELECT /*PRG #4511*/ ATIVA    FROM ZAVRO_MAT.CATEGORIA_NOTA_ENTRADA    WHERE "
        "SEQUENCIAL_CATEGORIA_ENTRADA  "
        "       = :SEQUENCIAL_CATEGORIA_ENTRADA ",
        {{"SEQUENCIAL_CATEGORIA_ENTRADA", r.get(cat.col)}});
    // A missing category row, a Null ATIVA or ATIVA 0 all count as inactive.
    if (q->isEmpty() || q->field(0).isNull() || q->field(0).asFloat() == 0)
      recusa(tela, cat.message, MessageIcon::Error);
  }
  struct Empenho {
    const char* col;
    const char* message;
  };
  // The text shared by both receivable-freight empenho columns below.
  static constexpr const char* kReceberFrete =
      "Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo Financeiro! É "
      "necessário "
      "configurá-la no cadastro de Plano de Contas! ";
  static constexpr Empenho kEmpenhos[] = {
      {"EMPENHO_FRETE",
       "Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
       "cadastro de "
       "Plano de Contas! "},
      {"EMPENHO_RECEBER_DE_FRETE", kReceberFrete},
      {"EMPENHO_RECEBER_FE_FRETE", kReceberFrete},
  };
  // Only filled empenho columns are checked, each with its own lookup against kEmpenhoFinanceiro.
  for (const Empenho& e : kEmpenhos)
    if (!r.empty(e.col) && !existe(kEmpenhoFinanceiro, {{"CODIGO_EMPENHO", r.get(e.col)}}))
      recusa(tela, e.message, MessageIcon::Error);
}

// Steps 26 and 27. Storage remittance needs a movement type. Stock from imported outgoing invoices
// needs both a stock room and a movement type.
const std::array<Check, 3> kArmazenagemEImportacao = {{
    {[](const Registro& r) {
       return r.is("UTILIZA_REMESSA_ARMAZENAGEM", 1) && r.empty("TIPO_MOV_ARMAZENAGEM");
     },
     "A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque corretamente "
     "! "},
    {[](const Registro& r) {
       return r.is("GERA_ESTOQUE_IMPORTACAO_NOTA", 1) && r.empty("ALMOXARIFADO_ESTOQUE_NOTA");
     },
     "É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! "},
    {[](const Registro& r) {
       return r.is("GERA_ESTOQUE_IMPORTACAO_NOTA", 1) && r.empty("TIPO_MOVIMENTACAO_IMPORTACAO");
     },
     "É necessário informar o Tipo de Movimentação corretamente na \"Aba Importação Nota Saída\" ! "},
}};

// Step 29: the commission kind reversed on returns.
void especieComissao(Registro& r, const Tela& tela) {
  // The commission key is derived only when the record has the credit species column. Otherwise
  // the stored key is left as it is.
  if (r.has("CODIGO_ESPECIE_CREDITO")) {
    if (r.empty("CODIGO_ESPECIE_CREDITO")) {
      // An empty species clears the key. The check at the end then treats it as missing whenever a
      // payable cancellation occurrence is set.
      r.clear("ESPECIE_COMISSAO_CANCELAMENTO");
    } else {
      // The typed code is matched on codigo_especie, and SEQUENCIAL_ESPECIE_COMISSAO of that row
      // is returned. Null means there is no such credit species.
      const db::Variant chave =
          session::RetornaCampo("zavro_fin.especie_comissao", "SEQUENCIAL_ESPECIE_COMISSAO", "codigo_especie",
                                "", r.get("CODIGO_ESPECIE_CREDITO"));
      // A code the table does not have is refused as the returns tab refuses it.
      if (chave.isNull())
        recusa(tela, "Espédie inválida ou não cadastrada como crédito!", MessageIcon::Error,
               {"Devolução Nota de Saída", nullptr}, "DBEdit97");
      r.set("ESPECIE_COMISSAO_CANCELAMENTO", chave.asFloat());
    }
  }
  // Runs whether or not the code column exists. A cancellation occurrence always needs a reversal
  // species key.
  if (!r.empty("OCORRENCIA_PAGAR_CANCELAMENTO") && r.empty("ESPECIE_COMISSAO_CANCELAMENTO"))
    recusa(tela,
           "Não foi configurado a espécie de estorno do conta corrente agente para os casos de devolução com "
           "titulo a "
           "pagar! ",
           MessageIcon::Error);
}

// Shared with step 38, so the issuer resolved here and the issuer checked for activity come from
// the same carrier join.
constexpr const char* kEmitenteTabela = "ZAVRO_VEN.ENTIDADE E, ZAVRO_VEN.TRANSPORTADORA TR";
constexpr const char* kEmitenteCondicao =
    "E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1";

// Step 30: the CT-e issuer must be a carrier that issues transport documents.
void emitente(Registro& r, const Tela& tela) {
  if (r.empty("CODIGO_EMITENTE")) return;
  // Looks up the typed entity code among carriers flagged to generate transport documents. Any
  // other entity gives Null.
  const db::Variant id = session::RetornaCampo(kEmitenteTabela, "E.ID_ENTIDADE", "E.CODIGO_ENTIDADE",
                                               kEmitenteCondicao, r.get("CODIGO_EMITENTE"));
  if (id.isNull()) {
    // The warning and the focus move happen only when the focus is elsewhere. The save aborts in
    // both cases.
    if (!tela.hasFocus("edtEmitente")) {
      aviso("ATENÇÃO! Emitente não localizado, por favor verifique!");
      tela.focus("edtEmitente");
    }
    abortar();
  }
  // EMITENTE_ID_ENTIDADE is written only after the issuer is found.
  r.set("EMITENTE_ID_ENTIDADE", id);
}

// Step 31: the reception layouts must be active.
void layoutsRecepcao(const Registro& r, const Tela& tela) {
  struct Layout {
    const char* col;
    const char* control;
    const char* prefix;
  };
  // Each layout names its column, the control to focus and the start of its message.
  static constexpr Layout kLayouts[] = {
      {"ID_LAYOUT_TESTEIRA_RECEPCAO", "dbLayoutTesteira", "O \"Layout Testeira\" ("},
      {"ID_LAYOUT_TENDAL_RECEPCAO", "dbLayoutTendal", "O \"Layout Tendal\" ("},
  };
  for (const Layout& l : kLayouts) {
    // A Null layout, or one that LayoutExpedicaoAtivo reports as nonzero, passes. Only an inactive
    // layout reaches the warning.
    if (r.empty(l.col) || session::LayoutExpedicaoAtivo(r.num(l.col)) != 0) continue;
    if (!tela.hasFocus(l.control)) {
      // The message shows the control's displayed text, or the column's text when there is no such
      // control. For example: O "Layout Tendal" (12) da aba "Recepção de Produtos" encontra-se
      // inativo!
      aviso(l.prefix + tela.controlText(l.control).value_or(r.text(l.col)) +
            ") da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! ");
      tela.focus(l.control);
    }
    // The save aborts whether or not the warning was shown.
    abortar();
  }
}

// Step 32: the customer label layout of the expedition must be active.
void layoutEtiqueta(const Registro& r, const Tela& tela) {
  // The label layout is a row of a vertical grid, so the focus goes through the grid and its row
  // rather than a control.
  constexpr const char* kGrid = "cxDBVerticalGrid1";
  constexpr const char* kRow = "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO";
  if (r.empty("LAYOUT_ETQ_CLIENTE_EXPEDICAO") ||
      session::LayoutExpedicaoAtivo(r.num("LAYOUT_ETQ_CLIENTE_EXPEDICAO")) != 0)
    return;
  // The warning is shown only when neither the grid nor its row already has the focus, as with the
  // reception layouts.
  if (!tela.gridOrRowFocused(kGrid, kRow)) {
    // Unlike the reception layouts, this message always uses the column's own text.
    aviso("O \"Layout Etiqueta\" (" + r.text("LAYOUT_ETQ_CLIENTE_EXPEDICAO") +
          ") da aba \"Expedição\" encontra-se inativo! Por favor, verifique! ");
    tela.focusGridRow(kGrid, kRow);
  }
  abortar();
}

// Step 35: the freight-closing expenses.
void despesasFechamentoFrete(Registro& r, const Tela& tela) {
  // 35.1
  if (!r.empty("CODIGO_DESPESA_DESCARGA"))
    despesaDeCredito(r, tela,
                     {.codigo = "CODIGO_DESPESA_DESCARGA",
                      .chave = "SEQUENCIAL_TIPO_DESPESA_DESCAR",
                      .descricao = "DESCRICAO_DESPESA_DESCARGA",
                      .inexistente = "Tipo Despesa inválido ou não cadastrado.",
                      .focus = "edtDespesaDescarga"});
  // 35.2
  if (!r.is("TAXA_ENTREGA_SETOR", 1)) {
    // When the delivery fee is not 1, Null included, the fee expense key is cleared. The typed
    // code column is left as it is.
    r.clear("DESPESA_TAXA_ENTREGA");
  } else {
    // When the fee is on, its code is required and then resolved by despesaDeCredito into
    // DESPESA_TAXA_ENTREGA.
    if (r.empty("CODIGO_DESPESA_TAXA_ENTREGA"))
      recusa(tela, "ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique.",
             MessageIcon::Error, {}, "edtDespesaTaxaEntrega");
    despesaDeCredito(r, tela,
                     {.codigo = "CODIGO_DESPESA_TAXA_ENTREGA",
                      .chave = "DESPESA_TAXA_ENTREGA",
                      .descricao = "DESCRICAO_DESPESA_TAXA_ENTREGA",
                      .inexistente = "Tipo Despesa Taxa Entrega inválido ou não cadastrado.",
                      .focus = "edtDespesaTaxaEntrega"});
  }
  // 35.3: the message names the field by its label's caption; without the label (no
  // editor, or a freight tab not built) by the caption the label carries.
  struct Obrigatorio {
    // col is the required column and inicio the message start with its article. label names the
    // control whose caption is used, legenda is the fallback caption, and focus is the control to
    // focus.
    const char* col;
    const char* inicio;
    const char* label;
    const char* legenda;
    const char* focus;
  };
  static constexpr Obrigatorio kPrevistoRealizado[] = {
      {"CATEGORIA_ENTRADA_FRETE", "ATENÇÃO! É obrigatório informar a ", "Lbl_CategoriaEntrada",
       "Categoria de Entrada", "Edt_CategoriaEntradaFrete"},
      {"TIPO_DESPESA_COMPLEMENTO", "ATENÇÃO! É obrigatório informar o ", "Lbl_TipoDespesaComplemento",
       "Tipo Despesa Complemento", "Edit_TipoDespesaComplemento"},
  };
  // The 35.3 checks apply only when planned-versus-realised freight validation is 1. Steps 35.1
  // and 35.2 always run before this.
  if (!r.is("VALIDAR_FRETE_PREV_REALIZADO", 1)) return;
  // blank() trims, so spaces count as missing. The message is inicio plus the caption plus ". Por
  // favor verifique.", with the tabs Frete and Fechamento Frete de Venda passed on.
  for (const Obrigatorio& o : kPrevistoRealizado)
    if (r.blank(o.col))
      recusa(tela, o.inicio + tela.controlText(o.label).value_or(o.legenda) + ". Por favor verifique.",
             MessageIcon::Error, {"Frete", "Fechamento Frete de Venda"}, o.focus);
}

// Step 36: the default reception stock room belongs to the company.
void almoxarifadoRecepcao(const Registro& r, const Tela& tela) {
  if (!r.is("UTILIZA_ALMOX_PADRAO_RECEPCAO", 1)) return;
  // num reads Null as 0, so an unset stock room and code 0 both get this warning.
  if (r.num("ALMOXARIFADO_PADRAO_RECEPCAO") == 0)
    recusa(tela,
           "É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!",
           MessageIcon::Warning);
  // The view is filtered by the record's company, so a stock room of another company returns no
  // row.
  auto q = consulta(
      "SELECT nome FROM zavro_mat.v_almoxarifado WHERE codigo_almoxarifado = :codigo_almoxarifado "
      "AND (CODIGO_EMPRESA = :codigo_empresa)",
      {{"codigo_almoxarifado", r.get("ALMOXARIFADO_PADRAO_RECEPCAO")},
       {"codigo_empresa", r.get("CODIGO_EMPRESA")}});
  // No row, or a Null name, means the stock room does not belong to this company.
  if (q->isEmpty() || q->field(0).isNull())
    recusa(tela, "Almoxarifado Informado na Recepção não Pertence a esta Empresa!", MessageIcon::Warning);
}

// Step 38: the parties the record names must be active entities.
void partesAtivas(const Registro& r, const Tela& tela) {
  struct Parte {
    const char* col;
    const char* tabela;
    const char* chave;
    const char* condicao;
    const char* message;
  };
  // Each party names its column, the table and key column to look it up by, an extra condition
  // (empty for most) and its message.
  static constexpr Parte kPartes[] = {
      {"SEQUENCIAL_TRANSPORTADORA", "ZAVRO_VEN.transportadora", "Sequencial_Transportadora", "",
       "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o "
       "Cadastro "
       "de Entidades! "},
      {"TRANSPORTADORA_TRANSFERENCIA", "ZAVRO_VEN.transportadora", "Sequencial_Transportadora", "",
       "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no "
       "Sistema. "
       "Verificar o Cadastro de Entidades! "},
      {"FORNECEDOR_TITULO_FRETE", "ZAVRO_mat.FORNECEDOR", "CODIGO_FORNECEDOR", "",
       "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"FORNECEDOR_IMPORT_FRETE", "ZAVRO_mat.FORNECEDOR", "CODIGO_FORNECEDOR", "",
       "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"CODIGO_AGENTE_RECEBER_FRETE", "ZAVRO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "",
       "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"CODIGO_EMITENTE", kEmitenteTabela, "E.CODIGO_ENTIDADE", kEmitenteCondicao,
       "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"FORNECEDOR_ICMS", "ZAVRO_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "",
       "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"FORNECEDOR_FRETE", "ZAVRO_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "",
       "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
  };
  for (const Parte& p : kPartes) {
    // Null and 0 both mean no party is named, so neither is checked.
    if (r.empty(p.col) || r.num(p.col) == 0) continue;
    // The issuer entry joins aliased tables, so its result column is qualified with E. The other
    // tables return id_entidade directly.
    const std::string resultado =
        std::string(p.chave) == "E.CODIGO_ENTIDADE" ? "E.ID_ENTIDADE" : "id_entidade";
    const db::Variant id = session::RetornaCampo(p.tabela, resultado, p.chave, p.condicao, r.get(p.col));
    double entidade = 0;
    // A result that does not convert is taken as entity 0 rather than stopping the save.
    // EntidadeAtiva then decides for 0, as it does for a party that was not found.
    try {
      entidade = id.isNull() ? 0 : id.asFloat();
    } catch (const db::ConversionError&) {
      entidade = 0;
    }
    // A result of 0 from EntidadeAtiva counts as inactive and refuses with that party's message.
    if (session::EntidadeAtiva(entidade) == 0) recusa(tela, p.message, MessageIcon::Error);
  }
}

}  // namespace

// Runs steps 21 to 40 in order. It reads c.unifiedChartOfAccounts without filling it and relies on
// secaoA1 having set the flag.
void secaoA2(SaveContext& c, Registro& r) {
  const Tela tela(c.editor);
  // Under the unified chart the ICMS-ST account follows its own cost rules. Without it, step 20 in
  // secaoA1 already demanded a cost object.
  if (*c.unifiedChartOfAccounts) contaIcmsStAntecipado(r, tela);  // 21
  // 22
  if (r.has("CODIGO_CATEGORIA_VIAGEM"))
    r.set("ID_CATEGORIA_VIAGEM",
          r.empty("CODIGO_CATEGORIA_VIAGEM")
              ? db::Variant{}
              : session::RetornaCampo("ZAVRO_FRO.CATEGORIA_VIAGEM", "ID_CATEGORIA_VIAGEM", "CODIGO", "",
                                      r.get("CODIGO_CATEGORIA_VIAGEM")));
  // 23
  if (!r.empty("CATEGORIA_TRANSFERENCIA") &&
      !existe(" SELECT /*PRG #4511*/ C.SEQUENCIAL_CATEGORIA_PEDIDO \"CÓDIGO\"    FROM "
              "ZAVRO_VEN.CATEGORIA_PEDIDO C      "
              "                    WHERE C.OPERACAO = 'R'                                      AND "
              "C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO ",
              {{"SEQUENCIAL_CATEGORIA_PEDIDO", r.get("CATEGORIA_TRANSFERENCIA")}}))
    recusa(tela, "Categoria de Saída de Transferência inválida! ", MessageIcon::Error);
  // Step 24 also applies only under the unified chart.
  if (*c.unifiedChartOfAccounts) planoContasUnificado(c, r, tela);  // 24
  // 25
  if (c.existeInconsistenciaNumeroTabela)
    c.existeInconsistenciaNumeroTabela(r.is("TABELA_PRECO_DESCENTRALIZADA", 1), r.get("CODIGO_EMPRESA"));
  aplica(kArmazenagemEImportacao, r, tela);                           // 26, 27
  // A blank break limit, spaces included, is stored as 0.
  if (r.blank("LIMITE_QUEBRA_PESO")) r.set("LIMITE_QUEBRA_PESO", 0);  // 28
  especieComissao(r, tela);                                           // 29
  // Resolves the issuer before step 38 checks that the same issuer is an active entity.
  emitente(r, tela);                                                  // 30
  layoutsRecepcao(r, tela);                                           // 31
  layoutEtiqueta(r, tela);                                            // 32
  // 33
  if (!r.empty("TIPO_MOV_ESTOQUE_CANCELAMENTO") &&
      !existe("   SELECT T.CODIGO_TIPO_MOVIMENTACAO         ,T.DESCRICAO     FROM "
              "ZAVRO_MAT.TIPO_MOVIMENTACAO T        "
              "  ,ZAVRO_MAT.ESPECIE E  WHERE T.CODIGO_ESPECIE = E.CODIGO_ESPECIE    AND "
              "T.CODIGO_TIPO_MOVIMENTACAO = "
              ":CODIGO_TIPO_MOVIMENTACAO    AND T.OPERACAO = 'E'   AND E.INCIDE_VALOR_CUSTO = 0    AND "
              "E.SOBREPOR_VALOR_CUSTO = 0 ",
              {{"CODIGO_TIPO_MOVIMENTACAO", r.get("TIPO_MOV_ESTOQUE_CANCELAMENTO")}}))
    recusa(tela,
           "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e "
           "que não "
           "incida no Custo Médio. ",
           MessageIcon::Error);
  // 34
  if (r.is("IMPRIME_CANHOTO_PENDENTE_FAT", 1) && r.num("CANHOTO_PENDENTE_DIAS") < 0)
    recusa(tela,
           "ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique.",
           MessageIcon::Error);
  despesasFechamentoFrete(r, tela);  // 35
  almoxarifadoRecepcao(r, tela);     // 36
  // 37
  if (r.text("CONDICAO_DESCONTO") == "C" &&
      existe(
          "SELECT /*PRG #4511*/ CODIGO_CLIENTE       FROM ZAVRO_VEN.CONDICAO_DESCONTO       WHERE "
          "CODIGO_EMPRESA = "
          ":CODIGO_EMPRESA  GROUP BY CODIGO_CLIENTE                HAVING COUNT(CODIGO_CLIENTE) > 1        ",
          {{"CODIGO_EMPRESA", r.get("CODIGO_EMPRESA")}}))
    recusa(
        tela,
        "Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por Condição "
        "existem clientes cadastrados mais de uma vez! Verifique!",
        MessageIcon::Error);
  partesAtivas(r, tela);  // 38
  // 39: the reminder hour, only a time of day
  if (r.is("NOTIFICAR_TITULO_VENCENDO", 1) && r.has("DESC_HORA_NOTIF_LEMBRETE_TIT")) {
    // horaDoDia yields a value only for text that is a time of day. Any other text leaves it empty
    // and is refused with kHorarioInvalido.
    const auto hora = horaDoDia(r.text("DESC_HORA_NOTIF_LEMBRETE_TIT"));
    if (!hora) recusa(tela, kHorarioInvalido, MessageIcon::Warning);
    // HORA_NOTIFICACAO_LEMBRETE_TIT is assigned only when db::sameValue finds it different from
    // the parsed hour.
    if (!db::sameValue(r.get("HORA_NOTIFICACAO_LEMBRETE_TIT"), db::Variant(*hora)))
      r.set("HORA_NOTIFICACAO_LEMBRETE_TIT", *hora);
  }
  // 40
  if ((r.num("ID_AUTO_TEXTO") == 0) && r.is("NOTIFICAR_TITULO_VENCENDO", 1))
    recusa(tela, "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.",
           MessageIcon::Warning);
  // The has() guard matters here. A missing column reads as Null, which num gives as 0, so without
  // the guard this rule would refuse every record that has notifications on.
  if (r.has("HORA_NOTIFICACAO_LEMBRETE_TIT") && r.num("HORA_NOTIFICACAO_LEMBRETE_TIT") == 0 &&
      r.is("NOTIFICAR_TITULO_VENCENDO", 1))
    recusa(tela, "É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento.",
           MessageIcon::Warning);
}

}  // namespace zavro::parametros::save
