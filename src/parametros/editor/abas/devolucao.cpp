#include "parametros/editor/abas/devolucao.h"

#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/check_box.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

// An instruction that reverses the agent's commission cannot cancel an abatement; an
// empty flag counts as 0.
bool semEstornoComissao(const Leitura& l) {
  const db::Variant estorno = session::RetornaCampo(
      "zavro_fin.instrucao_cobranca", "gera_estorno_comissao", "codigo_instrucao_cobranca",
      "campo_modificacao = 'A' and tipo_modificacao  = 'S' ", l.codigo);
  if (estorno.isNull()) return true;
  const std::string texto = estorno.asText();
  return texto.find_first_not_of(' ') == std::string::npos || estorno.asFloat() == 0;
}

constexpr Recusa aviso(std::string_view texto, Limpa limpa = Limpa::CodigoEDescricao) {
  return {.texto = texto, .limpa = limpa};
}

constexpr Codigo kCodigos[] = {
    {.edit = "DBEdit23",
     .botao = "b_BaixaDev",
     .rotuloDescricao = "DBText14",
     .coluna = "CODIGO_BAIXA_DEVOLUCAO",
     .colunaDescricao = "DESCRICAO_BAIXA_DEVOLUCAO",
     .sql = "SELECT Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\"  FROM Zavro_Fin.Tipo_Baixa  WHERE "
            "Tipo = 'N' "
            "ORDER BY Descricao",
     .tabela = "ZAVRO_FIN.Tipo_Baixa",
     .valor = "Descricao",
     .chave = "Codigo_Tipo_Baixa"},
    {.edit = "DBEdit95",
     .botao = "SpeedButton44",
     .rotuloDescricao = "DBText55",
     .coluna = "INSTRUCAO_COB_CANCELAMENTO",
     .colunaDescricao = "DESC_CANC_COBRANCA_TITULO",
     .sql = " SELECT codigo_instrucao_cobranca \"Código\" ,         descricao \"Descrição\"                  "
            " FROM "
            "zavro_fin.instrucao_cobranca i         WHERE i.campo_modificacao = 'A'              and "
            "i.tipo_modificacao "
            " = 'S'            ORDER BY \"Código\"                          ",
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "zavro_fin.instrucao_cobranca",
     .valor = "descricao",
     .chave = "codigo_instrucao_cobranca",
     .condicao = "campo_modificacao = 'A' and  tipo_modificacao  = 'S'",
     .vazio = Vazio::Ignora,
     .desconhecido = aviso("Instrução de cobrança inválida ou não cadastrada como abatimento!"),
     .verifica = semEstornoComissao,
     .recusaVerificacao =
         aviso("Essa instrução esta configurada para gerar estorno na comissão do agente. Favor "
               "Verifique!")},
    {.edit = "DBEdit96",
     .botao = "b_OcorrenciaPagar",
     .rotuloDescricao = "DBText56",
     .coluna = "OCORRENCIA_PAGAR_CANCELAMENTO",
     .colunaDescricao = "DESC_OCORRENCIA_CANCELAMENTO",
     .sql = " SELECT id_ocorrencia_pagar \"Código\" ,          descricao \"Descrição\"              FROM "
            "zavro_fin.ocorrencia_pagar        WHERE campo_modificacao = 'A'         order by \"Código\"     "
            "           "
            "     ",
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "zavro_fin.ocorrencia_pagar",
     .valor = "descricao",
     .chave = "id_ocorrencia_pagar",
     .condicao = "campo_modificacao = 'A' ",
     .vazio = Vazio::Ignora,
     .desconhecido = aviso("Ocorrência titulo pagar inválida ou não cadastrada como abatimento!")},
    // The stored species is derived from the code when the record is saved; a refused
    // code keeps the typed text and empties the stored one.
    {.edit = "DBEdit97",
     .botao = "b_EspeciedebitoComissao",
     .rotuloDescricao = "DBText57",
     .coluna = "codigo_especie_credito",
     .colunaDescricao = "DESC_ESPECIE_CANCEL",
     .sql = "SELECT codigo_especie \"Código\" ,         nome           \"Descrição\"   FROM "
            "zavro_fin.especie_comissao  "
            "WHERE operacao = 'C'            ORDER BY \"Código\"                ",
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "zavro_fin.especie_comissao",
     .valor = "nome",
     .chave = "codigo_especie",
     .condicao = "operacao = 'C' ",
     .colunaChave = "ESPECIE_COMISSAO_CANCELAMENTO",
     .valorChave = "SEQUENCIAL_ESPECIE_COMISSAO",
     .vazio = Vazio::Ignora,
     .desconhecido = aviso("Espédie inválida ou não cadastrada como crédito!", Limpa::DescricaoEChave)},
    // The company's accounts only, bound rather than written into the statement. The exit
    // is the tab's own (DBEDT_ContaExit).
    {.edit = "DBEDT_Conta",
     .botao = "B_ContaBancaria",
     .rotuloDescricao = "DBTXT_Conta",
     .coluna = "CONTA_BANCARIA",
     .colunaDescricao = "DESCRICAO_CONTA",
     .sql = "SELECT CR.NUMERO_CONTA \"Número Conta\"  ,      CR.NOME \"Nome\"                    FROM "
            "ZAVRO_FIN.CONTA_CORRENTE CR      WHERE CR.ATIVA              = 'S'      AND CR.CODIGO_EMPRESA "
            "=:CODIGO_EMPRESA    ORDER BY CR.NUMERO_CONTA ",
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado},
    {.edit = "DBEDT_BaixaReceber",
     .botao = "B_BaixaReceber",
     .rotuloDescricao = "DBTXT_BaixaReceber",
     .coluna = "TIPO_BAIXA_COMPEN_DEV_RECEBER",
     .colunaDescricao = "DESCRICAO_RECEBER",
     .sql = " SELECT TB.CODIGO_TIPO_BAIXA \"Código\"  ,      CAST(TB.DESCRICAO AS VARCHAR2(60)) "
            "\"Descrição\"    FROM "
            "ZAVRO_FIN.TIPO_BAIXA TB         WHERE TB.TIPO    = 'CD'               AND TB.RECEBER = 1        "
            "        ",
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FIN.TIPO_BAIXA",
     .valor = "DESCRICAO",
     .chave = "CODIGO_TIPO_BAIXA",
     .condicao = "TIPO = 'CD' AND RECEBER = 1",
     .desconhecido = aviso("Tipo de Baixa Receber não localizado ou não permitido para a Operação!")},
    {.edit = "DBEDT_BaixaPagar",
     .botao = "B_BaixaPagar",
     .rotuloDescricao = "DBTXT_BaixaPagar",
     .coluna = "TIPO_BAIXA_COMPEN_DEV_PAGAR",
     .colunaDescricao = "DESCRICAO_PAGAR",
     .sql = " SELECT TB.CODIGO_TIPO_BAIXA \"Código\"  ,      CAST(TB.DESCRICAO AS VARCHAR2(60)) "
            "\"Descrição\"    FROM "
            "ZAVRO_FIN.TIPO_BAIXA TB         WHERE TB.TIPO    = 'CD'               AND TB.PAGAR   = 1        "
            "        ",
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FIN.TIPO_BAIXA",
     .valor = "DESCRICAO",
     .chave = "CODIGO_TIPO_BAIXA",
     .condicao = "TIPO = 'CD' AND PAGAR = 1",
     .desconhecido = aviso("Tipo de Baixa Pagar não localizado ou não permitido para operação!")},
};

constexpr Controle kControles[] = {
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox16",
     .legenda = "Utiliza Abatimento de Título",
     .coluna = "ABATIMENTO_TITULO_DEVOLUCAO"},
    {.tipo = Tipo::Rotulo, .nome = "Label30", .legenda = "Tipo Baixa"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit23", .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox43",
     .legenda = "Incluir Número Nota Venda Na Observação do Registro de Entrada",
     .coluna = "INCLUIR_NOTA_DEV_REG_ENTRADA"},
    {.tipo = Tipo::Check, .nome = "DBCheckBox45", .legenda = "Incluir Fretes", .coluna = "INCLUIR_FRETES"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox77",
     .legenda = "Manter a Rastreabilidade das Caixas Expedidas ao Refaturar",
     .coluna = "RASTREABILIDADE_REFATURAMENTO"},
    {.tipo = Tipo::Check,
     .nome = "chkPermitirNFeNaoAutorizada",
     .legenda = "Permitir NFe's não autorizadas",
     .coluna = "PERMITE_NFE_NAO_AUTORIZADA_DEV"},
    {.tipo = Tipo::Check,
     .nome = "ckbDescontoAcordoComercial",
     .legenda = "Realizar Automaticamente a Devolução de Desconto do Acordo Comercial (Nota de Entrada)",
     .coluna = "GERA_DESC_TIT_ACORDO_COMERCIAL"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBoxPermiteDevolucaoUmBoAberto",
     .legenda = "Permite Expedir Etiquetas com um processo de Dovolução em Aberto",
     .coluna = "EXPEDIR_COM_UMA_DEV_PENDENTE"},
    {.tipo = Tipo::Check,
     .nome = "chkIncluirBODanfe",
     .legenda = "Incluir Número do Boletim de Ocorrência nos Dados Adicionais do DANFE",
     .coluna = "ADD_BO_INFORM_ADICIONAIS_NFE"},
    {.tipo = Tipo::Grupo, .nome = "GBX_QuebraPeso", .legenda = "Quebra Peso"},
    {.tipo = Tipo::Edit,
     .nome = "DBEQuebraPeso",
     .rotulo = "Peso limite para Ajuste Estoque Automático",
     .coluna = "LIMITE_QUEBRA_PESO",
     .pai = "GBX_QuebraPeso",
     .unidade = "KG"},
    {.tipo = Tipo::Grupo,
     .nome = "GroupBox8",
     .legenda = "Cancelamento Abatimento Concedido (Titulo Receber)"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit95", .rotulo = "Instrução Cancelamento", .pai = "GroupBox8"},
    {.tipo = Tipo::Grupo,
     .nome = "GroupBox21",
     .legenda = "Cancelamento Abatimento Concedido (Titulo Pagar)"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit96", .rotulo = "Ocorrência Titulo Pagar", .pai = "GroupBox21"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit97", .rotulo = "Espécie Crédito Comissão", .pai = "GroupBox21"},
    {.tipo = Tipo::Grupo,
     .nome = "GRB_CompensacaoDevolucao",
     .legenda = "Compensação Financeira (Encontro de Contas)"},
    {.tipo = Tipo::Codigo,
     .nome = "DBEDT_Conta",
     .rotulo = "Conta Bancária",
     .pai = "GRB_CompensacaoDevolucao"},
    {.tipo = Tipo::Codigo,
     .nome = "DBEDT_BaixaReceber",
     .rotulo = "Tipo Baixa Receber",
     .pai = "GRB_CompensacaoDevolucao"},
    {.tipo = Tipo::Codigo,
     .nome = "DBEDT_BaixaPagar",
     .rotulo = "Tipo Baixa Pagar",
     .pai = "GRB_CompensacaoDevolucao"},
};

// "Incluir Número Nota Venda..." runs the same click handler, which still follows only
// "Utiliza Abatimento de Título".
constexpr Regra kRegras[] = {
    {.gatilho = "DBCheckBox16",
     .alvos = "Label30|DBEdit23|b_BaixaDev|DBText14",
     .efeito = Efeito::Visivel,
     .passo = Passo::UtilizaAbatimentoTituloClick},
};

struct CodigoCancelamento {
  const char* edit;
  const char* botao;
};

constexpr CodigoCancelamento kCancelamento[] = {
    {"DBEdit95", "SpeedButton44"},
    {"DBEdit96", "b_OcorrenciaPagar"},
    {"DBEdit97", "b_EspeciedebitoComissao"},
};

constexpr std::string_view kContaCorrente =
    "SELECT SEQUENCIAL_CONTA_CORRENTE  \n"
    "  FROM ZAVRO_FIN.CONTA_CORRENTE   \n"
    " WHERE NUMERO_CONTA    = :CONTA   \n"
    "   AND CODIGO_EMPRESA  = :EMPRESA ";

std::unique_ptr<Aba> criaAbaDevolucao(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaDevolucao>(editor);
}

}  // namespace

extern const RegistroAba aba_devolucao;
const RegistroAba aba_devolucao{.ordem = 110, .folha = "TabSheet24", .cria = &criaAbaDevolucao};

AbaDevolucao::AbaDevolucao(TF_ParametrosVendaDetalhe& editor) : editor_(editor) {
  kit::Kit& kit = editor.kit;
  kit.cria(editor.sheet("TabSheet24"), kControles, kCodigos);
  kit.regras(kRegras);
  auto& incluirNota = editor.get<ui::CheckBox>("DBCheckBox43");
  incluirNota.onClick = [this, anterior = std::move(incluirNota.onClick)](ui::Component& c) {
    if (anterior) anterior(c);
    DBCheckBox16Click();
  };
  kit.codigo("DBEDT_Conta").edit->onExit = [this](ui::Component&) { DBEDT_ContaExit(); };
  editor.passos.registra(Passo::HabilitaCodigosCancelamento, [this] { HabilitaCodigosCancelamento(); });
}

void AbaDevolucao::DBCheckBox16Click() {
  editor_.kit.aplicaRegras("DBCheckBox16");
}

void AbaDevolucao::HabilitaCodigosCancelamento() {
  for (const CodigoCancelamento& c : kCancelamento) {
    auto& edit = editor_.get<ui::Edit>(c.edit);
    const bool livre = edit.text().empty();
    edit.setEnabled(livre);
    edit.setColor(livre ? ui::Color::Window : ui::Color::ButtonFace);
    editor_.get<ui::SpeedButton>(c.botao).setEnabled(livre);
  }
}

double AbaDevolucao::retornaContaCorrente(double empresa, double conta) {
  db::Query consulta(editor_.lista().MainTable.connection());
  consulta.setSql(std::string(kContaCorrente));
  consulta.paramByName("CONTA").setValue(db::Variant(conta));
  consulta.paramByName("EMPRESA").setValue(db::Variant(empresa));
  consulta.open();
  return consulta.eof() || consulta.field(0).isNull() ? 0 : consulta.field(0).asFloat();
}

void AbaDevolucao::DBEDT_ContaExit() {
  db::Query& registro = editor_.kit.registro();
  if (!registro.active()) return;
  constexpr const char* kColunas[] = {"CONTA_COMPENSACAO_DEV", "CONTA_BANCARIA", "DESCRICAO_CONTA"};
  auto limpa = [&] {
    for (const char* coluna : kColunas)
      if (!registro.fieldByName(coluna).isNull()) editor_.kit.registroEmEdicao().fieldByName(coluna).clear();
  };
  const db::Field& conta = registro.fieldByName("CONTA_BANCARIA");
  if (conta.isNull()) {
    limpa();
    return;
  }
  const db::Variant empresa = registro.fieldByName("CODIGO_EMPRESA").value();
  const double sequencial = retornaContaCorrente(empresa.isNull() ? 0 : empresa.asFloat(), conta.asFloat());
  db::Dataset& edicao = editor_.kit.registroEmEdicao();
  edicao.fieldByName("CONTA_COMPENSACAO_DEV").setValue(db::Variant(sequencial));
  const db::Variant nome = session::RetornaCampo("ZAVRO_FIN.CONTA_CORRENTE", "NOME",
                                                 "SEQUENCIAL_CONTA_CORRENTE", "", db::Variant(sequencial));
  if (nome.isNull()) {
    limpa();
    ui::messageBox("Conta Corrente não localizada ou não cadastrada!", ui::MessageIcon::Warning);
    throw db::Abort();
  }
  if (registro.fieldByName("DESCRICAO_CONTA").value() != nome)
    edicao.fieldByName("DESCRICAO_CONTA").setValue(nome);
}

}  // namespace zavro::parametros
