#include "parametros/editor/abas/frete.h"

#include "parametros/f_parametros_venda.h"
#include "platform/ui/edits.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr int kAlturaFreteCtrc = 230;

// ---- checks after a code was read

// An inactive entity (ativa 0) is refused; an entity that cannot be read is not checked.
bool entidadeAtivaDe(std::string_view tabela, std::string_view chave, const db::Variant& codigo) {
  const db::Variant entidade = session::RetornaCampo(tabela, "ID_ENTIDADE", chave, "", codigo);
  return entidade.isNull() || session::EntidadeAtiva(entidade.asFloat()) != 0;
}

bool fornecedorAtivo(const Leitura& l) {
  return l.descricao.isNull() || entidadeAtivaDe("ZAVRO_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", l.codigo);
}

bool agenteAtivo(const Leitura& l) {
  return l.codigo.asFloat() == 0 ||
         entidadeAtivaDe("ZAVRO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", l.codigo);
}

constexpr std::string_view kTabelaEmitente = "ZAVRO_VEN.ENTIDADE E, ZAVRO_VEN.TRANSPORTADORA TR";
constexpr std::string_view kCondicaoEmitente =
    "E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1";

bool emitenteAtivo(const Leitura& l) {
  if (l.descricao.isNull()) return true;
  const db::Variant entidade = session::RetornaCampo(kTabelaEmitente, "E.ID_ENTIDADE", "E.CODIGO_ENTIDADE",
                                                     kCondicaoEmitente, l.codigo);
  return entidade.isNull() || session::EntidadeAtiva(entidade.asFloat()) != 0;
}

// Only credit expense types ("C") may be given where the freight closing credits an expense.
bool despesaDeCredito(const Leitura& l) {
  const db::Variant tipo =
      session::RetornaCampo("ZAVRO_FRO.TIPO_DESPESA", "TIPO_DESPESA", "CODIGO_DESPESA", "", l.codigo);
  return !tipo.isNull() && tipo.asText() == "C";
}

// The e-mail text of the freight closing must belong to the logistics notification process.
bool autoTextoDeLogistica(const Leitura& l) {
  const db::Variant processo =
      session::RetornaCampo("ZAVRO.AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO", "ID_AUTO_TEXTO", "", l.codigo);
  return !processo.isNull() && processo.asFloat() == 5;
}

// ---- lookups shared by several fields

constexpr std::string_view kNaturezas =
    "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from "
    "zavro_mat.natureza_operacao  ORDER "
    "BY nome";
constexpr std::string_view kEmpenhos =
    "select /*PRG#4512*/ codigo_empenho \"Código\", descricao \"Descrição\" from ZAVRO_ger.empenho where "
    "ativo = 1 "
    "and tipo_empenho_financeiro = 1 ";
constexpr std::string_view kEmpresas =
    "select /*PRG#4512*/ codigo_empresa \"Código\", Razao_social \"Razão Social\" from zavro_fis.empresa ";
constexpr std::string_view kCategoriasEntrada =
    "SELECT /*PRG#4512*/ c.sequencial_categoria_entrada \"Código\", c.descricao \"Categoria\" FROM "
    "zavro_mat.categoria_nota_entrada c where c.ativa = 1";
constexpr std::string_view kFornecedores =
    "select /*PRG#4512*/ F.codigo_fornecedor \"Código\", F.Razao_social \"Fornecedor\" from "
    "ZAVRO_mat.fornecedor F, "
    "zavro_ven.v_entidade e where F.id_entidade = e.id_entidade ";
constexpr std::string_view kDespesasDeCredito =
    "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM zavro_fro.tipo_despesa    "
    "WHERE "
    "tipo_despesa = 'C'     ORDER BY codigo_despesa         ";
constexpr std::string_view kEmpresaDoTitulo = "A Empresa Local será a mesma do título";

constexpr Recusa fornecedorInativo(std::string_view texto) {
  return {.texto = texto, .icone = Icone::Erro};
}

constexpr Codigo natureza(std::string_view edit, std::string_view botao, std::string_view rotulo,
                          std::string_view coluna, std::string_view descricao) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = kNaturezas,
          .tabela = "ZAVRO_MAT.natureza_operacao",
          .valor = "nome",
          .chave = "codigo_natureza_operacao"};
}

constexpr Codigo empenho(std::string_view edit, std::string_view botao, std::string_view rotulo,
                         std::string_view coluna, std::string_view descricao, Operador operador) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = kEmpenhos,
          .operador = operador,
          .tabela = "ZAVRO_GER.EMPENHO",
          .valor = "DESCRICAO",
          .chave = "CODIGO_EMPENHO"};
}

constexpr Codigo empresaLocal(std::string_view edit, std::string_view botao, std::string_view rotulo,
                              std::string_view coluna, std::string_view descricao) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = kEmpresas,
          .operador = Operador::Finalizado,
          .tabela = "ZAVRO_FIS.EMPRESA",
          .valor = "RAZAO_SOCIAL",
          .chave = "CODIGO_EMPRESA",
          .vazio = Vazio::TextoFixo,
          .textoVazio = kEmpresaDoTitulo};
}

constexpr Codigo categoriaEntrada(std::string_view edit, std::string_view botao, std::string_view rotulo,
                                  std::string_view coluna, std::string_view descricao) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = kCategoriasEntrada,
          .operador = Operador::Finalizado,
          .tabela = "ZAVRO_MAT.CATEGORIA_NOTA_ENTRADA",
          .valor = "DESCRICAO",
          .chave = "SEQUENCIAL_CATEGORIA_ENTRADA"};
}

constexpr Codigo fornecedor(std::string_view edit, std::string_view botao, std::string_view rotulo,
                            std::string_view coluna, std::string_view descricao, std::string_view sql,
                            std::string_view inativo) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = sql,
          .operador = Operador::Finalizado,
          .tabela = "ZAVRO_MAT.FORNECEDOR",
          .valor = "RAZAO_SOCIAL",
          .chave = "CODIGO_FORNECEDOR",
          .verifica = fornecedorAtivo,
          .recusaVerificacao = fornecedorInativo(inativo)};
}

// Discharge and delivery fee: the record keeps the expense type's sequence, the edit its code.
constexpr Codigo despesaDeCreditoCampo(std::string_view edit, std::string_view botao, std::string_view rotulo,
                                       std::string_view coluna, std::string_view descricao,
                                       std::string_view chave, std::string_view desconhecida) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = kDespesasDeCredito,
          .operador = Operador::Finalizado,
          .tabela = "ZAVRO_FRO.TIPO_DESPESA",
          .valor = "DESCRICAO",
          .chave = "CODIGO_DESPESA",
          .colunaChave = chave,
          .valorChave = "SEQUENCIAL_TIPO_DESPESA",
          .desconhecido = {.texto = desconhecida, .limpa = Limpa::DescricaoEChave},
          .verifica = despesaDeCredito,
          .recusaVerificacao = {
              .texto = "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.",
              .limpa = Limpa::DescricaoEChave}};
}

// The description labels are named after their edit.
#define DESCRICAO(edit) .rotuloDescricao = "DBT_" edit

constexpr Codigo kCodigos[] = {
    // operation natures
    natureza("DBEdit21", "SpeedButton12", "DBT_DBEdit21", "CFOP_FRETE_DE", "DESC_NATUREZA_DE"),
    natureza("DBEdit22", "SpeedButton10", "DBT_DBEdit22", "CFOP_FRETE_FE", "DESC_NATUREZA_FE"),
    natureza("DBEdit24", "SpeedButton13", "DBT_DBEdit24", "CFOP_NOTA_FRETE_DE", "DESC_NATUREZA_DE_N"),
    natureza("DBEdit25", "SpeedButton14", "DBT_DBEdit25", "CFOP_NOTA_FRETE_FE", "DESC_NATUREZA_FE_N"),
    // sales freight closing
    {.edit = "DBEdit36",
     .botao = "SpeedButton21",
     DESCRICAO("DBEdit36"),
     .coluna = "CODIGO_CATEGORIA_VIAGEM",
     .colunaDescricao = "DESC_CATEGORIA_VIAGEM",
     .sql = "SELECT /*PRG#4512*/ codigo \"Código\", descricao \"Categoria\" FROM zavro_fro.categoria_viagem",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FRO.CATEGORIA_VIAGEM",
     .valor = "DESCRICAO",
     .chave = "CODIGO",
     .vazio = Vazio::Executa},
    {.edit = "DBEdit75",
     .botao = "B_TIPO_DESPESA",
     DESCRICAO("DBEdit75"),
     .coluna = "CODIGO_DESPESA",
     .colunaDescricao = "DESCRICAO_DESPESA",
     .sql =
         "SELECT /*PRG#4512*/ codigo_despesa \"Código\", descricao \"Descrição\" FROM zavro_fro.tipo_despesa",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FRO.TIPO_DESPESA",
     .valor = "DESCRICAO",
     .chave = "CODIGO_DESPESA",
     .colunaChave = "SEQUENCIAL_TIPO_DESPESA",
     .valorChave = "SEQUENCIAL_TIPO_DESPESA",
     .vazio = Vazio::Executa},
    despesaDeCreditoCampo("edtDespesaDescarga", "btnDespesaDescarga", "DBT_edtDespesaDescarga",
                          "CODIGO_DESPESA_DESCARGA", "DESCRICAO_DESPESA_DESCARGA",
                          "SEQUENCIAL_TIPO_DESPESA_DESCAR", "Tipo Despesa inválido ou não cadastrado."),
    despesaDeCreditoCampo("edtDespesaTaxaEntrega", "btnDespesaTaxaEntrega", "DBT_edtDespesaTaxaEntrega",
                          "CODIGO_DESPESA_TAXA_ENTREGA", "DESCRICAO_DESPESA_TAXA_ENTREGA",
                          "DESPESA_TAXA_ENTREGA", "Tipo Despesa Taxa Entrega inválido ou não cadastrado."),
    {.edit = "edtAutoTextoEmail",
     .botao = "SpB_AutoTextoEmail",
     DESCRICAO("edtAutoTextoEmail"),
     .coluna = "ID_AUTO_TEXTO_LOGISTICA",
     .colunaDescricao = "DESC_AUTO_TEXTO_EMAIL",
     .sql = "SELECT /*PRG #4087*/ ATXT.ID_AUTO_TEXTO \"Código\",        ATXT.NOME  \"Descrição\",            "
            "        "
            "       ATXT.ASSUNTO \"Assunto\"                       FROM ZAVRO.AUTO_TEXTO ATXT                "
            "       "
            "WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 5            ORDER BY ATXT.ID_AUTO_TEXTO ASC               "
            "   ",
     .tabela = "ZAVRO.AUTO_TEXTO",
     .valor = "NOME",
     .chave = "ID_AUTO_TEXTO",
     .zeroVazio = true,
     .desconhecido = {.texto =
                          "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não "
                          "cadastrado.",
                      .limpa = Limpa::Descricao},
     .verifica = autoTextoDeLogistica,
     .recusaVerificacao =
         {.texto = "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não "
                   "é do Tipo Logística.",
          .limpa = Limpa::Descricao}},
    {.edit = "Edt_CategoriaEntradaFrete",
     .botao = "SpB_CategoriaEntradaFrete",
     .rotuloDescricao = "Txt_CategoriaEntradaFrete",
     .coluna = "CATEGORIA_ENTRADA_FRETE",
     .colunaDescricao = "DESCRICAO_CATEGORIA_FRETE",
     .sql = "SELECT Sequencial_Categoria_Entrada \"Código\"   ,   Descricao \"Descrição\"   FROM "
            "zavro_mat.Categoria_Nota_Entrada  WHERE ativa = 1  ORDER BY Descricao",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_MAT.CATEGORIA_NOTA_ENTRADA",
     .valor = "DESCRICAO",
     .chave = "SEQUENCIAL_CATEGORIA_ENTRADA",
     .desconhecido = {.texto = "%r inválida ou não cadastrada.",
                      .rotulo = "Lbl_CategoriaEntrada",
                      .limpa = Limpa::Descricao}},
    {.edit = "Edit_TipoDespesaComplemento",
     .botao = "SpB_TipoDespesaComplemento",
     .rotuloDescricao = "Txt_TipoDespesaComplemento",
     .coluna = "CODIGO_DESPESA_FRETE",
     .colunaDescricao = "DESCRICAO_DESPESA_FRETE",
     .sql = "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM "
            "zavro_fro.tipo_despesa   ORDER "
            "BY codigo_despesa         ",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FRO.TIPO_DESPESA",
     .valor = "DESCRICAO",
     .chave = "CODIGO_DESPESA",
     .colunaChave = "TIPO_DESPESA_COMPLEMENTO",
     .valorChave = "SEQUENCIAL_TIPO_DESPESA",
     .desconhecido = {.texto = "Tipo %r inválido ou não cadastrado.",
                      .rotulo = "Lbl_TipoDespesaComplemento",
                      .limpa = Limpa::DescricaoEChave}},
    // inbound freight bills: payable titles and inbound invoices
    empenho("DBEdit31", "SpeedButton17", "DBT_DBEdit31", "EMPENHO_FRETE", "DESC_EMPENHO_FRETE",
            Operador::Finalizado),
    empresaLocal("DBEdit35", "SpeedButton20", "DBT_DBEdit35", "CODIGO_EMPRESA_LOCAL", "EMPRESA_LOCAL"),
    categoriaEntrada("DBEdit29", "SpeedButton15", "DBT_DBEdit29", "CATEGORIA_FRETE_VENDA",
                     "DESC_CATEGORIA_FRETE_VENDA"),
    categoriaEntrada("DBEdit30", "SpeedButton16", "DBT_DBEdit30", "CATEGORIA_FRETE_TRANSFERENCIA",
                     "DESC_CATEGORIA_FRETE_TRANSF"),
    fornecedor("DBEdit32", "SpeedButton18", "DBT_DBEdit32", "FORNECEDOR_FRETE", "DESC_FORNECEDOR_FRETE",
               "select /*PRG#4512*/ f.codigo_fornecedor \"Código\", f.Razao_social \"Fornecedor\" from "
               "ZAVRO_mat.fornecedor F, zavro_ven.v_entidade e where F.id_entidade = e.id_entidade ",
               "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro "
               "de Entidades! "),
    fornecedor("DBEdit33", "SpeedButton19", "DBT_DBEdit33", "FORNECEDOR_TITULO_FRETE",
               "DESC_FORNECEDOR_TITULO_FRETE", kFornecedores,
               "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o "
               "Cadastro de Entidades! "),
    fornecedor("DBEdit53", "SpeedButton26", "DBT_DBEdit53", "FORNECEDOR_IMPORT_FRETE",
               "DESC_FORNECEDOR_IMPORT_FRETE", kFornecedores,
               "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o "
               "Cadastro de Entidades! "),
    // outbound freight bills: receivable titles and outbound invoices
    empresaLocal("DBEdit71", "SpeedButton36", "DBT_DBEdit71", "CODIGO_EMPRESA_LOCAL_RECEBER",
                 "EMPRESA_LOCAL_RECEBER"),
    {.edit = "DBEdit59",
     .botao = "SpeedButton29",
     DESCRICAO("DBEdit59"),
     .coluna = "CODIGO_INDICE_TITULO_FRETE",
     .colunaDescricao = "DESC_INDICE_TITULO_FRETE",
     .sql = "select /*PRG#4512*/ codigo_indice \"Código\", descricao \"Descrição\" from ZAVRO_FIN.INDICE ",
     .tabela = "ZAVRO_FIN.INDICE",
     .valor = "DESCRICAO",
     .chave = "CODIGO_INDICE"},
    empenho("DBEdit60", "SpeedButton30", "DBT_DBEdit60", "EMPENHO_RECEBER_DE_FRETE",
            "DESC_EMPENHO_REC_DE_FRETE", Operador::Iniciado),
    empenho("DBEdit61", "SpeedButton31", "DBT_DBEdit61", "EMPENHO_RECEBER_FE_FRETE",
            "DESC_EMPENHO_REC_FE_FRETE", Operador::Iniciado),
    {.edit = "DBEdit62",
     .botao = "SpeedButton32",
     DESCRICAO("DBEdit62"),
     .coluna = "OBJETO_CUSTO_RECEBER_FRETE",
     .colunaDescricao = "DESC_OBJETO_CUSTO_REC_FRETE",
     .sql = "select /*PRG#4512*/ codigo_objeto_custo \"Código\", descricao \"Descrição\" from "
            "ZAVRO_ger.objeto_custo "
            "where ativo = 1 ",
     .tabela = "ZAVRO_GER.OBJETO_CUSTO",
     .valor = "DESCRICAO",
     .chave = "CODIGO_OBJETO_CUSTO"},
    {.edit = "DBEdit63",
     .botao = "SpeedButton33",
     DESCRICAO("DBEdit63"),
     .coluna = "ESPECIE_COBRANCA_FRETE",
     .colunaDescricao = "DESC_ESPECIE_COBRANCA_FRETE",
     .sql = "select /*PRG#4512*/ id_especie_cobranca \"Código\", descricao \"Descrição\" from "
            "ZAVRO_FIN.ESPECIE_COBRANCA ",
     .tabela = "ZAVRO_FIN.ESPECIE_COBRANCA",
     .valor = "DESCRICAO",
     .chave = "ID_ESPECIE_COBRANCA"},
    {.edit = "DBEdit64",
     .botao = "SpeedButton34",
     DESCRICAO("DBEdit64"),
     .coluna = "CODIGO_AGENTE_RECEBER_FRETE",
     .colunaDescricao = "NOME_AGENTE_RECEBER_FRETE",
     .sql = "select /*PRG#4512*/ R.codigo_representante \"Código\", R.razao_social \"Descrição\" from "
            "ZAVRO_FIN.REPRESENTANTE R, zavro_ven.v_entidade e where R.id_entidade = e.id_entidade ",
     .tabela = "ZAVRO_FIN.REPRESENTANTE",
     .valor = "RAZAO_SOCIAL",
     .chave = "CODIGO_REPRESENTANTE",
     .verifica = agenteAtivo,
     .recusaVerificacao =
         fornecedorInativo("Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. "
                           "Verificar o Cadastro de Entidades! ")},
    {.edit = "DBEdit89",
     .botao = "SpeedButton38",
     DESCRICAO("DBEdit89"),
     .coluna = "SEQUENCIAL_ESPECIE_TIT_FRETE",
     .colunaDescricao = "DESC_ESPECIE_COB_TIT_FRETE",
     .sql =
         "select /*PRG#4512*/ sequencial_especie_titulo \"Código\", descricao \"Descrição\", codigo_especie "
         "\"Espécie\" from ZAVRO_FIN.ESPECIE_TITULO ",
     .tabela = "ZAVRO_FIN.ESPECIE_TITULO",
     .valor = "DESCRICAO",
     .chave = "SEQUENCIAL_ESPECIE_TITULO"},
    {.edit = "DBEdit58",
     .botao = "SpeedButton28",
     DESCRICAO("DBEdit58"),
     .coluna = "CATEGORIA_FRETE_SAIDA",
     .colunaDescricao = "DESC_CATEGORIA_FRETE_SAIDA",
     .sql = "SELECT /*PRG#4512*/ c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" FROM "
            "zavro_ven.categoria_pedido c where c.ativa = 1",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_VEN.CATEGORIA_PEDIDO",
     .valor = "DESCRICAO",
     .chave = "SEQUENCIAL_CATEGORIA_PEDIDO",
     .condicao = "ativa = 1"},
    // CT-e
    {.edit = "edtEmitente",
     .botao = "btnEmitente",
     DESCRICAO("edtEmitente"),
     .coluna = "CODIGO_EMITENTE",
     .colunaDescricao = "RAZAO_EMITENTE",
     .sql = "SELECT /*PRG# 4512*/ E.CODIGO_ENTIDADE \"Código\",          E.NOME \"Razão Social\",            "
            "       "
            "          E.CPF_CNPJ \"CNPJ\",                                 E.FANTASIA \"Nome Fantasia\"     "
            "         "
            "      FROM ZAVRO_VEN.V_ENTIDADE E                              ,ZAVRO_VEN.TRANSPORTADORA TR     "
            "        "
            "     WHERE E.ID_ENTIDADE = TR.ID_ENTIDADE                 AND TR.GERAR_CONHECIMENTO_TRANSPORTE "
            "= 1      "
            "   ORDER BY E.NOME ASC                               ",
     .operador = Operador::Contendo,
     .tabela = kTabelaEmitente,
     .valor = "E.NOME",
     .chave = "E.CODIGO_ENTIDADE",
     .condicao = kCondicaoEmitente,
     .desconhecido = {.texto = "ATENÇÃO! Emitente não localizado, por favor verifique!",
                      .limpa = Limpa::Descricao,
                      .abortaSaida = false},
     .verifica = emitenteAtivo,
     .recusaVerificacao =
         fornecedorInativo("Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. "
                           "Verificar o Cadastro de Entidades! ")},
    {.edit = "edtInstCobranca",
     .botao = "btnInstCobranca",
     DESCRICAO("edtInstCobranca"),
     .coluna = "CODIGO_INSTRUCAO_COBRANCA",
     .colunaDescricao = "DESC_INSTRUCAO_COBRANCA",
     .sql =
         "select codigo_instrucao_cobranca \"Código\", descricao \"Descrição\"   from "
         "zavro_fin.instrucao_cobranca   "
         "where tipo_complemento = 'D'    and campo_modificacao = 'D'    and atualiza_titulo = 1  order by "
         "codigo_instrucao_cobranca DESC",
     .operador = Operador::Contendo,
     .tabela = "ZAVRO_FIN.INSTRUCAO_COBRANCA",
     .valor = "DESCRICAO",
     .chave = "CODIGO_INSTRUCAO_COBRANCA",
     .condicao = "CAMPO_MODIFICACAO = 'D'",
     .vazio = Vazio::Ignora,
     .desconhecido = {.texto = "Instrução de Cobrança inválida ou não cadastrada.",
                      .limpa = Limpa::Descricao,
                      .abortaSaida = false},
     .focaNaPesquisa = false},
};

#undef DESCRICAO

// ---- pages, in layout order

constexpr Controle kNaturezaCtrc[] = {
    {.tipo = Tipo::Codigo, .nome = "DBEdit21", .rotulo = "Dentro do Estado"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit22", .rotulo = "Fora do Estado"},
};

constexpr Controle kNaturezaNotaEntrada[] = {
    {.tipo = Tipo::Codigo, .nome = "DBEdit24", .rotulo = "Dentro do Estado"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit25", .rotulo = "Fora do Estado"},
};

constexpr Controle kFechamentoFreteVenda[] = {
    {.tipo = Tipo::Codigo, .nome = "DBEdit36", .rotulo = "Categoria Viagem"},
    {.tipo = Tipo::Check, .nome = "DBCheckBox20", .legenda = "Fechamento com RPA", .coluna = "FRETE_RPA"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox49",
     .legenda = "Utiliza peso bruto da nota no cálculo do frete",
     .coluna = "PESO_BRUTO_NOTA_FRETE"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit75", .rotulo = "Despesa  Monitoramento"},
    {.tipo = Tipo::Check,
     .nome = "cbValidarRecebimentoCanhotoFrete",
     .legenda = "Validar Recebimento de Canhoto no Fechamento do Frete",
     .coluna = "VALIDA_CANHOTO_FRETE"},
    {.tipo = Tipo::Codigo, .nome = "edtDespesaDescarga", .rotulo = "Despesa Descarga"},
    {.tipo = Tipo::Grupo, .nome = "GroupBox7"},
    {.tipo = Tipo::Check,
     .nome = "ckbCalcularTaxaEntregaSetor",
     .legenda = "Calcular Taxa Entrega por Setor",
     .coluna = "TAXA_ENTREGA_SETOR",
     .pai = "GroupBox7"},
    {.tipo = Tipo::Codigo,
     .nome = "edtDespesaTaxaEntrega",
     .rotulo = "Despesa Taxa Entrega",
     .pai = "GroupBox7"},
    {.tipo = Tipo::Codigo, .nome = "edtAutoTextoEmail", .rotulo = "Auto Texto E-mail"},
    {.tipo = Tipo::Grupo, .nome = "GroupBox14"},
    {.tipo = Tipo::Check,
     .nome = "CkB_ValidarFretePrevRealizado",
     .legenda = "Validar Valor Frete Previsto x Frete Realizado (CT-e´s)",
     .coluna = "VALIDAR_FRETE_PREV_REALIZADO",
     .pai = "GroupBox14"},
    {.tipo = Tipo::Rotulo,
     .nome = "Lbl_CategoriaEntrada",
     .legenda = "Categoria de Entrada",
     .pai = "GroupBox14"},
    {.tipo = Tipo::Codigo,
     .nome = "Edt_CategoriaEntradaFrete",
     .pai = "GroupBox14",
     .mesmaLinha = true,
     .desabilitado = true},
    {.tipo = Tipo::Rotulo,
     .nome = "Lbl_TipoDespesaComplemento",
     .legenda = "Tipo Despesa Complemento",
     .pai = "GroupBox14"},
    {.tipo = Tipo::Codigo,
     .nome = "Edit_TipoDespesaComplemento",
     .pai = "GroupBox14",
     .mesmaLinha = true,
     .desabilitado = true},
    {.tipo = Tipo::Check,
     .nome = "CkB_AprovarFreteDivergente",
     .legenda = "Enviar para aprovação caso relizado seja maior que o previsto",
     .coluna = "APROVAR_FRETE_DIVERGENTE",
     .pai = "GroupBox14",
     .desabilitado = true},
    {.tipo = Tipo::Rotulo,
     .nome = "Label97",
     .legenda = "Os Títulos a Pagar referentes ao CT-e´s lançados na categoria acima ficarão pendentes até a "
                "efetivação do fechamento do frete",
     .pai = "GroupBox14"},
};

constexpr Controle kFreteCtrc[] = {
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox56",
     .legenda = "Controle de CTRC por Empresa",
     .coluna = "CONTROLA_CTRC_EMPRESA"},
};

constexpr Controle kTitulosPagar[] = {
    {.tipo = Tipo::Rotulo, .nome = "Label35", .legenda = "Empenho"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit31", .mesmaLinha = true},
    {.tipo = Tipo::Codigo, .nome = "DBEdit35", .rotulo = "Código Empresa Local"},
};

constexpr Controle kNotasEntrada[] = {
    {.tipo = Tipo::Edit, .nome = "DBEdit26", .rotulo = "Espécie", .coluna = "ESPECIE_NOTA_FRETE"},
    {.tipo = Tipo::Edit, .nome = "DBEdit27", .rotulo = "Série", .coluna = "SERIE_NOTA_FRETE"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit29", .rotulo = "Categoria Venda"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit30", .rotulo = "Categoria Transferência"},
    {.tipo = Tipo::Edit, .nome = "DBEdit28", .rotulo = "Observação", .coluna = "OBSERVACAO_NOTA_FRETE"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit32", .rotulo = "Fornecedor do Frete"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit33", .rotulo = "Fornecedor Nota/Titulo"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit53", .rotulo = "Fornecedor para Importação"},
};

constexpr Controle kTituloReceber[] = {
    {.tipo = Tipo::Codigo, .nome = "DBEdit71", .rotulo = "Código Empresa Local"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit59", .rotulo = "Moeda"},
    {.tipo = Tipo::Rotulo, .nome = "Label65", .legenda = "Empenho Dentro do Estado"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit60", .mesmaLinha = true},
    {.tipo = Tipo::Rotulo, .nome = "Label66", .legenda = "Empenho Fora do Estado"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit61", .mesmaLinha = true},
    {.tipo = Tipo::Codigo, .nome = "DBEdit62", .rotulo = "Objeto de Custo"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit63", .rotulo = "Espécie Cobrança"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit64", .rotulo = "Agente"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit89", .rotulo = "Espécie Título"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox41",
     .legenda = "Gerar Título Receber de Terceiros",
     .coluna = "GERAR_RECEBER_FRETE_TERCEIRO"},
};

constexpr Controle kNotasSaida[] = {
    {.tipo = Tipo::Codigo, .nome = "DBEdit58", .rotulo = "Categoria Saída"},
    {.tipo = Tipo::Check,
     .nome = "CKB_ICMSPagoTomador",
     .legenda = "ICMS pago pelo tomador do serviço",
     .coluna = "ICMS_PAGO_TOMADOR"},
    {.tipo = Tipo::Check, .nome = "DBCheckBox24", .legenda = "Credita ICMS", .coluna = "CREDITA_ICMS_FRETE"},
};

constexpr Controle kObservacao[] = {
    {.tipo = Tipo::Edit, .nome = "DBEdit74", .coluna = "OBSERVACAO_CTRC"},
};

constexpr Controle kCte[] = {
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox57",
     .legenda = "Conhecimento de Transporte Eletrônico",
     .coluna = "UTILIZA_CTE"},
    {.tipo = Tipo::Grupo, .nome = "GroupBox25"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit77",
     .rotulo = "Versão Processo",
     .coluna = "VERSAO_PROCESSO_CTE",
     .pai = "GroupBox25"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit76",
     .rotulo = "Versão XML",
     .coluna = "VERSAO_LAYOUT_CTE",
     .pai = "GroupBox25"},
    {.tipo = Tipo::Radio,
     .nome = "cxDBRadioGroup5",
     .legenda = "Identificação Ambiente",
     .coluna = "IDENTIFICACAO_AMBIENTE_CTE",
     .pai = "GroupBox25",
     .itens = "1 - Produção|2 - Homologação",
     .valores = "1|2",
     .colunas = 2},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox58",
     .legenda = "Imprime DACTE de Conferência",
     .coluna = "IMPRIME_DACTE_CONFERENCIA",
     .pai = "GroupBox25"},
    {.tipo = Tipo::Edit, .nome = "DBEdit80", .rotulo = "Modelo", .coluna = "MODELO_CTE", .pai = "GroupBox25"},
    {.tipo = Tipo::Grupo, .nome = "GroupBox27", .legenda = "Série Frete CT-e", .pai = "GroupBox25"},
    // The series has no lookup: F3 does nothing in it.
    {.tipo = Tipo::Edit, .nome = "DBEdit84", .rotulo = "Série", .coluna = "SERIE_CTE", .pai = "GroupBox27"},
    {.tipo = Tipo::Check,
     .nome = "DBCheccValidaMotorista",
     .legenda = "Valida Campos Obrigatórios do Motorista",
     .coluna = "obrigatorio_motorista_cte"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox75",
     .legenda = "Valida Campos Obrigatórios do Veículo",
     .coluna = "obrigatorio_veiculo_cte"},
    {.tipo = Tipo::Codigo, .nome = "edtEmitente", .rotulo = "Emitente"},
    {.tipo = Tipo::Codigo, .nome = "edtInstCobranca", .rotulo = "Inst. de Cobrança"},
};

constexpr Regra kRegras[] = {
    // The CT-e settings are disabled, never cleared, without the electronic bill of lading.
    {.gatilho = "DBCheckBox57", .alvos = "GroupBox25", .passo = Passo::AplicaTipoNFe},
    {.gatilho = "ckbCalcularTaxaEntregaSetor",
     .alvos = "edtDespesaTaxaEntrega",
     .efeito = Efeito::SomenteLeitura,
     .cores = Cores::JanelaCinza,
     .limpa = "DESCRICAO_DESPESA_TAXA_ENTREGA|DESPESA_TAXA_ENTREGA|CODIGO_DESPESA_TAXA_ENTREGA",
     .quando = Limpeza::NaEdicaoTambemAoMostrar,
     .passo = Passo::HabilitaTaxaEntregaSetor},
    {.gatilho = "ckbCalcularTaxaEntregaSetor",
     .alvos = "btnDespesaTaxaEntrega",
     .passo = Passo::HabilitaTaxaEntregaSetor},
    {.gatilho = "CkB_ValidarFretePrevRealizado",
     .alvos = "Edt_CategoriaEntradaFrete|Edit_TipoDespesaComplemento",
     .cores = Cores::JanelaCinza,
     .passo = Passo::HabilitaValidacaoFretePrevisto},
    {.gatilho = "CkB_ValidarFretePrevRealizado",
     .alvos = "SpB_CategoriaEntradaFrete|Txt_CategoriaEntradaFrete|SpB_TipoDespesaComplemento|"
              "Txt_TipoDespesaComplemento|CkB_AprovarFreteDivergente",
     .passo = Passo::HabilitaValidacaoFretePrevisto},
};

struct RotuloEmpenho {
  const char* rotulo;
  const char* empenho;
  const char* conta;
};

constexpr RotuloEmpenho kRotulosEmpenho[] = {
    {"Label35", "Empenho", "Conta Contábil"},
    {"Label65", "Empenho Dentro do Estado", "Conta Contábil Dentro do Estado"},
    {"Label66", "Empenho Fora do Estado", "Conta Contábil Fora do Estado"},
};

std::unique_ptr<Aba> criaAbaFrete(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaFrete>(editor);
}

}  // namespace

extern const RegistroAba aba_frete;
const RegistroAba aba_frete{.ordem = 50, .folha = "TabSheet6", .cria = &criaAbaFrete};

AbaFrete::AbaFrete(TF_ParametrosVendaDetalhe& editor) : editor_(editor) {
  kit::Kit& kit = editor.kit;
  ui::TabSheet& folha = editor.sheet("TabSheet6");
  // "Frete CTRC" at the bottom of the page holds the freight-bill pages; the natures and
  // the sales freight closing fill the rest.
  auto& freteCtrc = editor.make<ui::GroupBox>(&folha, "GroupBox24");
  freteCtrc.setCaption("Frete CTRC");
  freteCtrc.setAlign(ui::Align::Bottom);
  freteCtrc.setSize(freteCtrc.width(), kAlturaFreteCtrc);
  kit.cria(freteCtrc, kFreteCtrc);
  ui::PageControl& paginasCtrc = editor.pageControl("PageControl2");
  paginasCtrc.setParent(&freteCtrc);
  paginasCtrc.setAlign(ui::Align::Client);
  editor.pageControl("PageControl10").setAlign(ui::Align::Client);

  kit.cria(editor.sheet("tabNaturezaOperacaoCTRC"), kNaturezaCtrc, kCodigos);
  kit.cria(editor.sheet("tabNaturezaOperacaoNotaEntrada"), kNaturezaNotaEntrada, kCodigos);
  kit.cria(editor.sheet("tabFechamentoFreteVenda"), kFechamentoFreteVenda, kCodigos);
  kit.cria(editor.sheet("TabSheet25"), kTitulosPagar, kCodigos);
  kit.cria(editor.sheet("TabSheet26"), kNotasEntrada, kCodigos);
  kit.cria(editor.sheet("TabSheet16"), kTituloReceber, kCodigos);
  kit.cria(editor.sheet("TabSheet17"), kNotasSaida, kCodigos);
  kit.cria(editor.sheet("TabSheet13"), kObservacao);
  kit.cria(editor.sheet("TabSheet14"), kCte, kCodigos);
  kit.regras(kRegras);
  editor.get<ui::Edit>("edtInstCobranca").setCharCase(ui::CharCase::Upper);

  editor.passos.registra(Passo::RotulosEmpenho, [this] { RotulosEmpenho(); });
  // The inner pages the editor opens on.
  editor.passos.registra(Passo::HabilitaTaxaEntregaSetor, [&editor] {
    editor.pageControl("PageControl3").setActivePage(&editor.sheet("TabSheet25"));
    editor.pageControl("PageControl6").setActivePage(&editor.sheet("TabSheet16"));
    editor.pageControl("PageControl10").setActivePage(&editor.sheet("tabFechamentoFreteVenda"));
  });
}

void AbaFrete::DBCheckBox57Click() {
  editor_.kit.aplicaRegras("DBCheckBox57");
}
void AbaFrete::HabilitaTaxaEntregaSetor() {
  editor_.kit.aplicaRegras("ckbCalcularTaxaEntregaSetor");
}
void AbaFrete::HabilitaValidacaoFretePrevisto() {
  editor_.kit.aplicaRegras("CkB_ValidarFretePrevRealizado");
}

void AbaFrete::RotulosEmpenho() {
  const bool unificado = editor_.PlanoContasUnificado == 1;
  for (const RotuloEmpenho& r : kRotulosEmpenho)
    editor_.get<ui::Label>(r.rotulo).setCaption(unificado ? r.conta : r.empenho);
}

}  // namespace zavro::parametros
