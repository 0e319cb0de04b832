/*
 * Builds and runs three pages of the sales-parameters editor: weekday delivery-date rules, a
 * typing-hour window with per-user time exceptions, and the list of users allowed to change the
 * expedition form. The constructor declares the queries from the constant descriptions below,
 * creates controls from the Controle tables, and connects grid, dataset and button events to the
 * class's methods. Q_DescricaoAbaDataEntrega supplies the delivery-date tabs, and sequenciais_
 * keeps each tab's region or line number in tab order. Changing tab rebinds and reopens
 * Q_TabelaHorariosDataEntrega. Rule rows are inserted or deleted by SQL run through the kit
 * outside the edited record, and the tabs are then rebuilt.
 */
#include "parametros/editor/abas/data_entrega.h"

#include <cmath>
#include <utility>

#include "parametros/f_parametros_venda.h"
#include "parametros/save/hours.h"
#include "platform/db/abort.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

// Edit mask for the two hour columns of the week grid. Its blank character is '_', which the
// validator and fracaoDe turn into '0' before parsing.
constexpr const char* kMascaraHora = "!90:00;1;_";
// Shown when a typed hour fails save::horaDoDia, just before the edit is aborted.
constexpr const char* kHoraInvalida = "Atenção! Hora Inválida. Por favor verifique.";

// One column list shared by the three UNION branches of kHorarios, so their SELECT lists stay
// identical. It is pasted by string-literal concatenation and undefined right after use. The DESC_
// columns are display text computed by the database, and DESCRICAO_SEMANA maps DIA_SEMANA 1..7 to
// day names.
#define ZAVRO_COLUNAS_HORARIO                                                                               \
  "PR.ID_PARAMETROS_DT_ENTREGA_PED, PR.CODIGO_EMPRESA, PR.DIA_SEMANA, PR.ATE_HORARIO, PR.ATE_NUMERO_DIAS, " \
  "PR.APOS_HORARIO, PR.APOS_NUMERO_DIAS, PR.SEQUENCIAL_REGIAO_VENDA, PR.SEQUENCIAL_LINHA, "                 \
  "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(PR.ATE_HORARIO),1,5) DESC_ATE_HORARIO, "                           \
  "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(PR.APOS_HORARIO),1,5) DESC_APOS_HORARIO, "                         \
  "CASE WHEN PR.DIA_SEMANA = 1 THEN 'Domingo' WHEN PR.DIA_SEMANA = 2 THEN 'Segunda-Feira' "                 \
  "WHEN PR.DIA_SEMANA = 3 THEN 'Terça-Feira' WHEN PR.DIA_SEMANA = 4 THEN 'Quarta-Feira' "                  \
  "WHEN PR.DIA_SEMANA = 5 THEN 'Quinta-Feira' WHEN PR.DIA_SEMANA = 6 THEN 'Sexta-Feira' "                   \
  "WHEN PR.DIA_SEMANA = 7 THEN 'Sábado' END DESCRICAO_SEMANA  "

// The bind pair selects a single branch. Both 0 returns the company's general rows, where region
// and line are NULL. SEQUENCIAL_REGIAO_VENDA = n returns only region n's rows, and
// SEQUENCIAL_LINHA = n returns only line n's rows. naoGravadas lists the computed columns, which
// are not written back to the table.
constexpr Consulta kHorarios{
    .nome = "Q_TabelaHorariosDataEntrega",
    .sql =
        "SELECT DISTINCT * FROM (\n"
        "/*Geral*/ SELECT " ZAVRO_COLUNAS_HORARIO
        "FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED PR WHERE PR.CODIGO_EMPRESA = :CODIGO_EMPRESA "
        "AND PR.SEQUENCIAL_REGIAO_VENDA IS NULL AND PR.SEQUENCIAL_LINHA IS NULL "
        "AND :SEQUENCIAL_LINHA = 0 AND :SEQUENCIAL_REGIAO_VENDA = 0\n"
        "UNION\n/*Região de Venda*/ SELECT " ZAVRO_COLUNAS_HORARIO
        "FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED PR, ZAVRO_FIN.REGIAO_VENDA RV "
        "WHERE RV.SEQUENCIAL_REGIAO_VENDA = PR.SEQUENCIAL_REGIAO_VENDA AND PR.CODIGO_EMPRESA = "
        ":CODIGO_EMPRESA "
        "AND PR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA AND PR.SEQUENCIAL_LINHA IS NULL\n"
        "UNION\n/*Linha de Produto*/ SELECT " ZAVRO_COLUNAS_HORARIO
        "FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED PR, ZAVRO_VEN.LINHA L "
        "WHERE L.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA AND PR.CODIGO_EMPRESA = :CODIGO_EMPRESA "
        "AND PR.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA AND PR.SEQUENCIAL_REGIAO_VENDA IS NULL\n"
        ") ORDER BY DIA_SEMANA",
    .tabela = "ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED",
    .chave = "ID_PARAMETROS_DT_ENTREGA_PED",
    .naoGravadas = "DESC_ATE_HORARIO|DESC_APOS_HORARIO|DESCRICAO_SEMANA",
    .parametroEmpresa = "CODIGO_EMPRESA",
};
#undef ZAVRO_COLUNAS_HORARIO

// The tabs in their overall order: "Geral", the regions by name, the lines by description.
constexpr Consulta kAbas{
    .nome = "Q_DescricaoAbaDataEntrega",
    .sql =
        "SELECT TMP.* FROM (\n"
        "SELECT 0 GRUPO, 0 INDICE, 0 SEQUENCIAL, 'Geral' DESCRICAO FROM DUAL\n"
        "UNION ALL\n"
        "SELECT 1 GRUPO, ROW_NUMBER() OVER(ORDER BY RV.NOME ASC) INDICE, RV.SEQUENCIAL_REGIAO_VENDA "
        "SEQUENCIAL, "
        "RV.NOME DESCRICAO FROM ZAVRO_FIN.REGIAO_VENDA RV WHERE EXISTS (SELECT 1 FROM "
        "ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND "
        "P.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA)\n"
        "UNION ALL\n"
        "SELECT 2 GRUPO, ROW_NUMBER() OVER(ORDER BY L.DESCRICAO ASC) INDICE, L.SEQUENCIAL_LINHA SEQUENCIAL, "
        "L.DESCRICAO DESCRICAO FROM ZAVRO_VEN.LINHA L WHERE EXISTS (SELECT 1 FROM "
        "ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND "
        "P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA)\n"
        ") TMP ORDER BY TMP.GRUPO ASC, TMP.INDICE ASC",
    .parametroEmpresa = "CODIGO_EMPRESA",
};

// The default general week, only for a company without general rules.
constexpr std::string_view kInsereSemanaGeral =
    "BEGIN\n"
    "  FOR D IN (SELECT S.DIA, S.HORA, S.ATE_DIAS, S.APOS_DIAS FROM (\n"
    "      SELECT 1 DIA, 17/24 HORA, 1 ATE_DIAS, 2 APOS_DIAS FROM DUAL UNION ALL\n"
    "      SELECT 2, 17/24, 1, 2 FROM DUAL UNION ALL SELECT 3, 17/24, 1, 2 FROM DUAL UNION ALL\n"
    "      SELECT 4, 17/24, 1, 2 FROM DUAL UNION ALL SELECT 5, 17/24, 1, 2 FROM DUAL UNION ALL\n"
    "      SELECT 6, 17/24, 1, 2 FROM DUAL UNION ALL SELECT 7, 11/24, 2, 3 FROM DUAL) S\n"
    "     WHERE NOT EXISTS (SELECT 1 FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
    "                        WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_REGIAO_VENDA IS "
    "NULL)) LOOP\n"
    "    INSERT INTO ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, "
    "DIA_SEMANA,\n"
    "      ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS)\n"
    "    VALUES (ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, :CODIGO_EMPRESA, D.DIA, D.HORA, D.ATE_DIAS, "
    "D.HORA,\n"
    "      D.APOS_DIAS);\n"
    "  END LOOP;\n"
    "END;";

// A new exception starts as a copy of the general week.
constexpr std::string_view kInsereExcecao =
    "BEGIN\n"
    "  FOR R IN (SELECT P.DIA_SEMANA, P.ATE_HORARIO, P.ATE_NUMERO_DIAS, P.APOS_HORARIO, P.APOS_NUMERO_DIAS\n"
    "              FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "               AND P.SEQUENCIAL_REGIAO_VENDA IS NULL AND P.SEQUENCIAL_LINHA IS NULL) LOOP\n"
    "    INSERT INTO ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, "
    "DIA_SEMANA,\n"
    "      ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS, SEQUENCIAL_REGIAO_VENDA, "
    "SEQUENCIAL_LINHA)\n"
    "    VALUES (ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, :CODIGO_EMPRESA, R.DIA_SEMANA, "
    "R.ATE_HORARIO,\n"
    "      R.ATE_NUMERO_DIAS, R.APOS_HORARIO, R.APOS_NUMERO_DIAS,\n"
    "      decode(:SEQUENCIAL_REGIAO_VENDA, 0 , null ,:SEQUENCIAL_REGIAO_VENDA ),\n"
    "      decode(:SEQUENCIAL_LINHA , 0 , null , :SEQUENCIAL_LINHA ));\n"
    "  END LOOP;\n"
    "END;";

// Deletes every delivery-date rule of the company: general, region and line rows together.
constexpr std::string_view kExcluiTudo =
    "DELETE FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
// Deletes one product line's exception rows. The line number is bound from the grid's current row.
constexpr std::string_view kExcluiLinha =
    "DELETE FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND "
    "SEQUENCIAL_LINHA = "
    ":SEQUENCIAL_LINHA";
// Deletes one sales region's exception rows. The region number is bound from the grid's current
// row.
constexpr std::string_view kExcluiRegiao =
    "DELETE FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND "
    "SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA";

// The lookups list what is not excepted yet; the company is a bind.
constexpr std::string_view kPesquisaLinha =
    "SELECT L.CODIGO_LINHA \"Código\",        L.DESCRICAO  \"Descrição\"   FROM ZAVRO_VEN.LINHA L  WHERE NOT "
    "EXISTS "
    "(SELECT 1                      FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED P                     WHERE "
    "P.CODIGO_EMPRESA = :CODIGO_EMPRESA                      AND P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA )   "
    "ORDER BY "
    "L.DESCRICAO  ASC ";
// Returns the region number itself as "Código", so the chosen value needs no translation, unlike
// lines, which go through CODIGO_LINHA.
constexpr std::string_view kPesquisaRegiao =
    "SELECT RV.SEQUENCIAL_REGIAO_VENDA \"Código\",        RV.NOME \"Descrição\"   FROM "
    "ZAVRO_FIN.REGIAO_VENDA RV  WHERE "
    "RV.CODIGO_EMPRESA =  :CODIGO_EMPRESA   AND NOT EXISTS (SELECT 1                      FROM "
    "ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED P                     WHERE P.CODIGO_EMPRESA = RV.CODIGO_EMPRESA    "
    "      "
    "            AND P.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA)   ORDER BY RV.NOME ASC ";

// The per-user time windows of the typing-hour rule. The grid reads the DESC_ columns, which are
// HH24:MI text and are never saved.
constexpr Consulta kExcecoesHorario{
    .nome = "Q_ExcecoesUsuarioPedidos",
    .sql =
        "SELECT ID_USUARIO_EXCECAO_HORARIO,\nCODIGO_EMPRESA,\nUSUARIO,\nHORARIO_INICIAL,\nHORARIO_FINAL,\n"
        "TO_CHAR(HORARIO_INICIAL, 'HH24:MI') DESC_HORARIO_INICIAL,\n"
        "TO_CHAR(HORARIO_FINAL,   'HH24:MI') DESC_HORARIO_FINAL\n"
        "FROM ZAVRO_VEN.USUARIO_EXCECAO_HORARIO\nWHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
    .tabela = "ZAVRO_VEN.USUARIO_EXCECAO_HORARIO",
    .chave = "ID_USUARIO_EXCECAO_HORARIO",
    .naoGravadas = "DESC_HORARIO_INICIAL|DESC_HORARIO_FINAL",
    .parametroEmpresa = "CODIGO_EMPRESA",
};

// User list of the exceptions page. It names its sequence, group, buttons, grid and lookup. The
// lookup offers only users with a username who are not yet listed for the company.
constexpr Lista kExcecoesDataEntrega{
    .consulta = {.nome = "Q_ExcecoesUsuarioDataEntrega",
                 .sql = "SELECT ID_USUARIO_EXCECAO_DT_ENTREGA,\nCODIGO_EMPRESA,\nUSUARIO       \n"
                        "FROM ZAVRO_VEN.USUARIO_EXCECAO_DT_ENTREGA \nWHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                 .tabela = "ZAVRO_VEN.USUARIO_EXCECAO_DT_ENTREGA",
                 .chave = "ID_USUARIO_EXCECAO_DT_ENTREGA",
                 .parametroEmpresa = "CODIGO_EMPRESA"},
    .sequencia = "ZAVRO_VEN.SQ_USUARIO_EXCECAO_DT_ENTREGA",
    .grupo = "grbExcecoesDataEntrega",
    .legendaGrupo = "Usuários",
    .adiciona = "SpeedButton45",
    .exclui = "SpeedButton46",
    .grade = "cxGridExcecoesDataEntrega",
    .colunas = "USUARIO=Usuário",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM ZAVRO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL   AND NOT "
        "EXISTS(SELECT 1 FROM ZAVRO_VEN.USUARIO_EXCECAO_DT_ENTREGA PC WHERE PC.USUARIO = F.USERNAME AND "
        "PC.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
    .colunaEscolha = "USUARIO",
    .pergunta = "Deseja excluir o registro?",
    .iconePergunta = Icone::Confirmacao,
};

// Users allowed to change the expedition form. The lookup skips blank usernames and those already
// listed, and it is sorted by username.
constexpr Lista kUsuariosFormaExpedicao{
    .consulta = {.nome = "Q_UsuarioFormaExpedicao",
                 .sql =
                     "SELECT UFE.ID_USUARIO_FORMA_EXPEDICAO\n,      UFE.CODIGO_EMPRESA\n,      UFE.USUARIO\n"
                     "FROM ZAVRO_VEN.USUARIO_FORMA_EXPEDICAO UFE\n,    ZAVRO_VEN.PARAMETROS              P\n"
                     "WHERE UFE.CODIGO_EMPRESA = P.CODIGO_EMPRESA\nAND P.CODIGO_EMPRESA   = :CODIGO_EMPRESA",
                 .tabela = "ZAVRO_VEN.USUARIO_FORMA_EXPEDICAO",
                 .chave = "ID_USUARIO_FORMA_EXPEDICAO",
                 .parametroEmpresa = "CODIGO_EMPRESA"},
    .sequencia = "ZAVRO_VEN.SQ_USUARIO_FORMA_EXPEDICAO",
    .grupo = "grbUsuariosFormaExpedicao",
    .legendaGrupo = "Usuários permitidos",
    .adiciona = "btn_adicionarUsuarioExpedicao",
    .exclui = "btn_ExcluirUsuarioExpedicao",
    .grade = "cxGRD_UsuarioFormaExpedicao",
    .colunas = "USUARIO=Usuário",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM ZAVRO_RH.FUNCIONARIO F WHERE TRIM(F.USERNAME) IS NOT NULL   AND "
        "NOT "
        "EXISTS(SELECT 1 FROM ZAVRO_VEN.USUARIO_FORMA_EXPEDICAO UFE WHERE UFE.USUARIO = F.USERNAME AND "
        "UFE.CODIGO_EMPRESA = :CODIGO_EMPRESA)   ORDER BY F.USERNAME ",
    .colunaEscolha = "USUARIO",
    .pergunta = "Deseja excluir o registro?",
    .iconePergunta = Icone::Confirmacao,
};

// Controls of the delivery-date page in creation order. mesmaLinha places a control on the same
// row as the one before it. The radio stores 'R' or 'L', which porRegiao reads.
constexpr Controle kDataEntrega[] = {
    {.tipo = Tipo::Check,
     .nome = "ckbValidarDataEntregaPedido",
     .legenda = "Ativar",
     .coluna = "VALIDAR_DATA_ENTREGA_PEDIDO"},
    {.tipo = Tipo::Radio,
     .nome = "rdgTipoValidacaoData",
     .rotulo = "Forma de Exceção",
     .coluna = "TIPO_VALIDACAO_DATA_ENTREGA",
     .itens = "Região de Venda|Linha de Produto",
     .valores = "R|L",
     .colunas = 2},
    {.tipo = Tipo::Botao, .nome = "btnAdicionarExcecaoRegiaoVenda", .legenda = "A&diciona Exceções"},
    {.tipo = Tipo::Botao,
     .nome = "btnExcluirExcecaoRegiaoVenda",
     .legenda = "E&xclui Exceção",
     .mesmaLinha = true},
    {.tipo = Tipo::Edit,
     .nome = "dbMaximoDiasEntrega",
     .rotulo = "Dias Máximo Entrega",
     .coluna = "DIAS_MAXIMO_ENTREGA",
     .largura = 50},
    {.tipo = Tipo::Radio,
     .nome = "rgMaximoDiasEntrega",
     .coluna = "TIPO_DIAS_MAXIMO_ENTREGA",
     .itens = "Dias Corridos|Dias Úteis",
     .valores = "C|U",
     .colunas = 2,
     .mesmaLinha = true},
};

// Controls of the typing-hour page. The three buttons are children of the "Exceções" group, which
// also receives the cxgExcecoes grid in the constructor.
constexpr Controle kHorarioDigitacao[] = {
    {.tipo = Tipo::Check,
     .nome = "dbchkAtivaHorario",
     .legenda = "Ativar regra de horário para Digitação de Pedidos",
     .coluna = "ATIVA_HORARIO_PEDIDOS"},
    {.tipo = Tipo::Edit,
     .nome = "cxdbedtHoraInicial",
     .rotulo = "Hora Inicial",
     .coluna = "HORA_INICIAL",
     .largura = 60},
    {.tipo = Tipo::Edit,
     .nome = "cxdbedtHoraFinal",
     .rotulo = "Hora Final",
     .coluna = "HORA_FINAL",
     .largura = 60,
     .mesmaLinha = true},
    {.tipo = Tipo::Grupo, .nome = "grbExcecaoHorario", .legenda = "Exceções"},
    {.tipo = Tipo::Botao,
     .nome = "btnAdicionarHorarioPedido",
     .legenda = "Inclui Exceção",
     .pai = "grbExcecaoHorario"},
    {.tipo = Tipo::Botao,
     .nome = "btnExcluirHorarioPedido",
     .legenda = "Exclui Exceção",
     .pai = "grbExcecaoHorario",
     .mesmaLinha = true},
    {.tipo = Tipo::Botao,
     .nome = "btnAtualizaHorarioPedido",
     .legenda = "Altera Item",
     .pai = "grbExcecaoHorario",
     .mesmaLinha = true},
};

// The expedition-form lock. Its state also gates the exclude button once the user list opens.
constexpr Controle kFormaExpedicao[] = {
    {.tipo = Tipo::Check,
     .nome = "dbchk_bloqueia_formaexpedicao",
     .legenda = "Bloqueia alteração da Forma Expedição",
     .coluna = "BLOQUEIA_FORMA_EXPEDICAO"},
};

// Each rule names a trigger check box, the '|'-separated controls it acts on, and the step to run.
// They are handed to kit.regras in the constructor.
constexpr Regra kRegras[] = {
    {.gatilho = "dbchkAtivaHorario",
     .alvos = "cxdbedtHoraInicial|cxdbedtHoraFinal|btnAdicionarHorarioPedido|btnExcluirHorarioPedido|"
              "btnAtualizaHorarioPedido|cxgExcecoes",
     .passo = Passo::HabilitaHorarioDigitacao},
    {.gatilho = "dbchk_bloqueia_formaexpedicao",
     .alvos = "btn_adicionarUsuarioExpedicao|btn_ExcluirUsuarioExpedicao|cxGRD_UsuarioFormaExpedicao",
     .passo = Passo::HabilitaUsuariosFormaExpedicao},
};

// The week grid: the day is shown, the hours and days typed.
struct ColunaSemana {
  const char* campo;
  const char* titulo;
  // True for hour columns, which get the edit mask and the hour validator.
  bool hora;
};
// DESCRICAO_SEMANA is made read-only in the constructor; the others stay editable.
constexpr ColunaSemana kColunasSemana[] = {
    {"DESCRICAO_SEMANA", "Dia Semana", false},
    {"DESC_ATE_HORARIO", "Até Horário", true},
    {"ATE_NUMERO_DIAS", "Data Entrega Maior ou  Igual Data Emissão mais 'n' dias", false},
    {"DESC_APOS_HORARIO", "Após Horário", true},
    {"APOS_NUMERO_DIAS", "Data Entrega Maior ou Igual Data Emissão mais 'n' dias", false},
};

// Takes the text by value so the caller's field text is unchanged. With '_' read as '0', "08:3_"
// is parsed as "08:30". An unparseable hour yields 0.0.
double fracaoDe(std::string texto) {
  for (char& c : texto)
    if (c == '_') c = '0';
  return save::horaDoDia(texto).value_or(0.0);
}

// Reads a database value as a number, with NULL counted as 0.0. This matches the 0 that the SQL
// uses for "no region or line".
double numero(const db::Variant& v) {
  return v.isNull() ? 0.0 : v.asFloat();
}

// Creates a grid filling its parent and bound to fonte. Rows can be neither inserted nor deleted
// from the grid itself, though cells stay editable unless the caller turns editing off.
ui::DataGrid& grade(TF_ParametrosVendaDetalhe& editor, ui::Control& pai, const char* nome,
                    db::DataSource& fonte) {
  auto& g = editor.make<ui::DataGrid>(&pai, nome);
  g.setAlign(ui::Align::Client);
  g.inserting = false;
  g.deleting = false;
  g.setDataSource(&fonte);
  return g;
}

// Factory stored in the registration record, so the editor can create this tab on demand.
std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaDataEntrega>(editor);
}

}  // namespace

// The extern declaration gives this namespace-scope const object external linkage, which it would
// otherwise lack, so code in other translation units can see it.
extern const RegistroAba aba_data_entrega;
// Registers the tab under sheet "tabDataEntrega" with order 35 and the factory above.
const RegistroAba aba_data_entrega{.ordem = 35, .folha = "tabDataEntrega", .cria = &cria};

// The members are initialized from the editor parameter, not editor_, because editor_ is declared
// last and is only set at the end of this list. The lambdas below use editor_ only when they run
// later.
AbaDataEntrega::AbaDataEntrega(TF_ParametrosVendaDetalhe& editor)
    : Q_TabelaHorariosDataEntrega(editor.declaraConsulta(kHorarios)),
      Q_DescricaoAbaDataEntrega(editor.declaraConsulta(kAbas)),
      Q_ExcecoesUsuarioPedidos(editor.declaraConsulta(kExcecoesHorario)),
      ExcecoesUsuarioDataEntrega(editor.kit.lista(editor.sheet("tabExcecoes"), kExcecoesDataEntrega)),
      UsuarioFormaExpedicao(editor.kit.lista(editor.sheet("tabFormaExpedicao"), kUsuariosFormaExpedicao)),
      tabControlDataEntrega(editor.make<ui::TabControl>(nullptr, "tabControlDataEntrega")),
      editor_(editor) {
  Kit& kit = editor.kit;
  ui::TabSheet& validar = editor.sheet("tabValidarDataEntrega");
  kit.cria(validar, kDataEntrega);
  // The tab control is created without a parent and attached only after the page's own controls
  // exist.
  tabControlDataEntrega.setParent(&validar);
  tabControlDataEntrega.setAlign(ui::Align::Client);
  ui::DataGrid& semana = grade(editor, tabControlDataEntrega, "cxGridDataEntregaPedido",
                               editor.fonte("Q_TabelaHorariosDataEntrega"));
  for (const ColunaSemana& c : kColunasSemana) {
    // Column names are prefixed with the grid name, so each one is distinct within the editor.
    auto& coluna = editor.make<ui::GridColumn>(semana, std::string("cxGridDataEntregaPedido") + c.campo,
                                               c.titulo, c.campo);
    coluna.editable = std::string_view(c.campo) != "DESCRICAO_SEMANA";
    if (!c.hora) continue;
    coluna.editMask = kMascaraHora;
    // Checks the text with the same '_' to '0' rule as fracaoDe. On failure it warns and throws
    // db::Abort, which rejects the typed value.
    coluna.onValidate = [](ui::GridColumn&, std::string& texto) {
      std::string t = texto;
      for (char& ch : t)
        if (ch == '_') ch = '0';
      if (!save::horaDoDia(t)) {
        ui::messageBox(kHoraInvalida, ui::MessageIcon::Warning);
        throw db::Abort();
      }
    };
  }
  // beforePost derives the stored hours and the "after" columns from what was typed. afterPost
  // hands the query to aplicaJa once each row is posted.
  Q_TabelaHorariosDataEntrega.beforePost = [this](db::Dataset& d) { aoPostarHorario(d); };
  // The cast holds because this handler is attached only to Q_TabelaHorariosDataEntrega, which is
  // a Query.
  Q_TabelaHorariosDataEntrega.afterPost = [](db::Dataset& d) { aplicaJa(static_cast<db::Query&>(d)); };

  ExcecoesUsuarioDataEntrega.grupo->setAlign(ui::Align::Client);

  ui::TabSheet& horario = editor.sheet("tabHorarioDigitacao");
  kit.cria(horario, kHorarioDigitacao);
  auto& excecoes = grade(editor, editor.get<ui::Control>("grbExcecaoHorario"), "cxgExcecoes",
                         editor.fonte("Q_ExcecoesUsuarioPedidos"));
  // Read-only here, because exceptions are added, changed and removed through the dialog.
  excecoes.editing = false;
  for (auto [campo, titulo] :
       {std::pair{"USUARIO", "Usuário"}, std::pair{"DESC_HORARIO_INICIAL", "Hora Inicial"},
        std::pair{"DESC_HORARIO_FINAL", "Hora Final"}})
    editor.make<ui::GridColumn>(excecoes, std::string("cxgExcecoes") + campo, titulo, campo);
  // Each new exception gets its key from the sequence and the current company before the dialog
  // fills it in.
  Q_ExcecoesUsuarioPedidos.afterInsert = [this](db::Dataset& d) {
    d.fieldByName("ID_USUARIO_EXCECAO_HORARIO")
        .setValue(db::Variant(session::ProximoSequencial("ZAVRO_VEN.SQ_USUARIO_EXCECAO_HORARIO")));
    d.fieldByName("CODIGO_EMPRESA").setValue(editor_.kit.empresa());
  };
  Q_ExcecoesUsuarioPedidos.beforePost = [this](db::Dataset& d) { verificaExcecaoHorario(d); };

  kit.cria(editor.sheet("tabFormaExpedicao"), kFormaExpedicao);
  UsuarioFormaExpedicao.grupo->setAlign(ui::Align::Client);
  UsuarioFormaExpedicao.adiciona->onClick = [this](ui::Component&) { adicionaUsuarioFormaExpedicao(); };
  // Exclude is possible only while the lock is checked and the reopened list has at least one
  // user.
  UsuarioFormaExpedicao.consulta->afterOpen = [this](db::Dataset& d) {
    const bool bloqueia = editor_.get<ui::CheckBox>("dbchk_bloqueia_formaexpedicao").checked();
    UsuarioFormaExpedicao.exclui->setEnabled(bloqueia && !d.isEmpty());
  };

  // Installs the enable/disable rules of kRegras on their trigger check boxes.
  kit.regras(kRegras);
  editor.get<ui::CheckBox>("ckbValidarDataEntregaPedido").onClick = [this](ui::Component&) {
    ckbValidarDataEntregaPedidoClick();
  };
  tabControlDataEntrega.onChange = [this](ui::Component&) { tabControlDataEntregaChange(); };
  editor.get<ui::SpeedButton>("btnAdicionarExcecaoRegiaoVenda").onClick = [this](ui::Component&) {
    btnAdicionarExcecaoRegiaoVendaClick();
  };
  editor.get<ui::SpeedButton>("btnExcluirExcecaoRegiaoVenda").onClick = [this](ui::Component&) {
    btnExcluirExcecaoRegiaoVendaClick();
  };
  // Maps the three exception buttons to their methods. Each lambda captures its own member pointer
  // by value.
  const std::pair<const char*, void (AbaDataEntrega::*)()> excecoesHorario[] = {
      {"btnAdicionarHorarioPedido", &AbaDataEntrega::btnAdicionarHorarioPedidoClick},
      {"btnAtualizaHorarioPedido", &AbaDataEntrega::btnAtualizaHorarioPedidoClick},
      {"btnExcluirHorarioPedido", &AbaDataEntrega::btnExcluirHorarioPedidoClick},
  };
  for (const auto& [botao, acao] : excecoesHorario)
    editor.get<ui::Control>(botao).onClick = [this, acao](ui::Component&) { (this->*acao)(); };
  // These steps are run by the editor's step mechanism, not by a control event of this page.
  editor.passos.registra(Passo::AlinhaValidacaoDataEntrega, [this] { AlinhaValidacaoDataEntrega(); });
  editor.passos.registra(Passo::HabilitaValidacaoDataEntrega, [this] { HabilitaValidacaoDataEntrega(); });
  editor.passos.registra(Passo::HabilitaTipoValidacaoDataEntrega,
                         [this] { HabilitaTipoValidacaoDataEntrega(); });
}

// "Ativar" shows its caption before the box.
void AbaDataEntrega::AlinhaValidacaoDataEntrega() {
  // Places the caption on the box's left side.
  editor_.get<ui::CheckBox>("ckbValidarDataEntregaPedido").setCaptionSide(ui::CaptionSide::Left);
}

// A NULL or any value other than "R" counts as product line, so an unset type behaves as 'L'.
bool AbaDataEntrega::porRegiao() const {
  const db::Field& tipo = editor_.kit.registro().fieldByName("TIPO_VALIDACAO_DATA_ENTREGA");
  return !tipo.isNull() && tipo.asString() == "R";
}

// Returns the selected tab's region or line number, or 0.0 when no tab is selected or the index is
// past sequenciais_. For example, index -1 after clearTabs gives 0.0, the "Geral" value.
double AbaDataEntrega::sequencialDaAba() const {
  const int i = tabControlDataEntrega.tabIndex();
  return i >= 0 && i < static_cast<int>(sequenciais_.size()) ? sequenciais_[static_cast<std::size_t>(i)]
                                                             : 0.0;
}

// Reopening the query first makes newly added or deleted exceptions appear. Tabs and sequenciais_
// are rebuilt together so their indexes match.
void AbaDataEntrega::CarregaAbasDataEntrega(double sequencial) {
  db::Query& q = Q_DescricaoAbaDataEntrega;
  q.close();
  q.open();
  tabControlDataEntrega.clearTabs();
  sequenciais_.clear();
  int escolhida = 0;
  for (q.first(); !q.eof(); q.next()) {
    const double seq = numero(q.fieldByName("SEQUENCIAL").value());
    // A match records the index the tab is about to get. When several rows share the number, the
    // last match wins. Passing 0 selects "Geral", whose SEQUENCIAL is 0.
    if (seq == sequencial) escolhida = tabControlDataEntrega.tabCount();
    sequenciais_.push_back(seq);
    tabControlDataEntrega.addTab(q.fieldByName("DESCRICAO").asString());
  }
  tabControlDataEntrega.setTabIndex(escolhida);
  // Called directly so the week grid is loaded for the selected tab.
  tabControlDataEntregaChange();
}

void AbaDataEntrega::tabControlDataEntregaChange() {
  const double sequencial = sequencialDaAba();
  db::Query& q = Q_TabelaHorariosDataEntrega;
  q.close();
  q.paramByName("SEQUENCIAL_REGIAO_VENDA").setValue(db::Variant(porRegiao() ? sequencial : 0.0));
  q.paramByName("SEQUENCIAL_LINHA").setValue(db::Variant(porRegiao() ? 0.0 : sequencial));
  q.open();
  const bool escrita = !editor_.SomenteLeitura();
  editor_.get<ui::Control>("btnAdicionarExcecaoRegiaoVenda").setEnabled(escrita);
  // Exclude needs a tab after "Geral", since index 0 is the general week.
  editor_.get<ui::Control>("btnExcluirExcecaoRegiaoVenda")
      .setEnabled(escrita && tabControlDataEntrega.tabIndex() > 0);
}

// The rule counts as on only when the field is exactly 1. NULL or any other value disables the
// buttons and the tabs.
void AbaDataEntrega::HabilitaValidacaoDataEntrega() {
  const db::Field& ativa = editor_.kit.registro().fieldByName("VALIDAR_DATA_ENTREGA_PEDIDO");
  const bool ligada = !ativa.isNull() && ativa.asFloat() == 1;
  for (const char* nome :
       {"btnAdicionarExcecaoRegiaoVenda", "btnExcluirExcecaoRegiaoVenda", "tabControlDataEntrega"})
    editor_.get<ui::Control>(nome).setEnabled(ligada);
  if (!ligada) {
    // Closing both queries empties the week grid and the tab source while the rule is off.
    Q_TabelaHorariosDataEntrega.close();
    Q_DescricaoAbaDataEntrega.close();
    return;
  }
  // Reloads the tabs from the database and selects "Geral".
  CarregaAbasDataEntrega(0);
}

void AbaDataEntrega::HabilitaTipoValidacaoDataEntrega() {
  // The exception type can be switched only while "Geral" is the sole tab, that is, when no region
  // or line exceptions exist. With no tabs at all it stays disabled.
  editor_.get<ui::Control>("rdgTipoValidacaoData").setEnabled(tabControlDataEntrega.tabCount() == 1);
}

void AbaDataEntrega::ckbValidarDataEntregaPedidoClick() {
  // Only the user's click acts: a value loaded or reverted (a discarded edit) neither
  // creates nor deletes rules.
  const auto& ativar = editor_.get<ui::CheckBox>("ckbValidarDataEntregaPedido");
  // Ignored before the editor is ready.
  if (!editor_.Pronto || !editor_.kit.cliqueDoUsuario(ativar)) return;
  const bool marcado = ativar.checked();
  if (marcado) {
    // Safe to repeat, because the block inserts the default week only when the company has no
    // general rows.
    editor_.kit.executaForaDoRegistro(kInsereSemanaGeral);
    // The field is set explicitly so HabilitaValidacaoDataEntrega sees 1 and reloads the tabs.
    editor_.kit.registroEmEdicao().fieldByName("VALIDAR_DATA_ENTREGA_PEDIDO").setValue(db::Variant(1.0));
    HabilitaValidacaoDataEntrega();
  } else if (Q_TabelaHorariosDataEntrega.active() && !Q_TabelaHorariosDataEntrega.isEmpty()) {
    // No keeps the rules and the box checked; the record's other edits stay as typed.
    if (ui::messageBox(kPerguntaExcluiDataEntrega, ui::MessageIcon::Warning, ui::MessageButtons::YesNo) !=
        ui::MessageAnswer::Yes)
      throw db::Abort();
    // Deletes the general and every exception row, then stores 0 so the page disables itself.
    editor_.kit.executaForaDoRegistro(kExcluiTudo);
    editor_.kit.registroEmEdicao().fieldByName("VALIDAR_DATA_ENTREGA_PEDIDO").setValue(db::Variant(0.0));
    HabilitaValidacaoDataEntrega();
    // The tabs and sequenciais_ are cleared together, so tabCount becomes 0 and the type radio
    // stays disabled.
    tabControlDataEntrega.clearTabs();
    sequenciais_.clear();
  }
  HabilitaTipoValidacaoDataEntrega();
}

// Runs the lookup for the active kind, inserts a copy of the general week for the choice, and
// opens its tab.
void AbaDataEntrega::btnAdicionarExcecaoRegiaoVendaClick() {
  if (editor_.SomenteLeitura()) return;
  // A record being edited is saved and put back into editing before the rules are changed outside
  // it.
  if (editor_.kit.registro().isEditing()) editor_.kit.gravaEEdita();
  const bool regiao = porRegiao();
  const std::string_view sql = regiao ? kPesquisaRegiao : kPesquisaLinha;
  // Column 1 of the lookup ("Código") is the result, and column 2 ("Descrição") is the searched
  // column. The binds are taken from the chosen SQL, which here is the company.
  const db::Variant escolhido = editor_.kit.pesquisa({.sql = std::string(sql),
                                                      .colunaResultado = 1,
                                                      .colunaPesquisa = 2,
                                                      .operador = static_cast<int>(kit::Operador::Finalizado),
                                                      .parametros = editor_.kit.vinculos(sql)});
  if (!escolhido.isNull()) {
    // For a line, the lookup returns CODIGO_LINHA, which is translated to SEQUENCIAL_LINHA. A
    // missing line gives 0.
    const double sequencial = regiao ? escolhido.asFloat()
                                     : numero(session::RetornaCampo("ZAVRO_VEN.LINHA", "SEQUENCIAL_LINHA",
                                                                    "CODIGO_LINHA", "", escolhido));
    // Only one of the two binds is non-zero. The PL/SQL decode turns the 0 into NULL in the
    // inserted rows.
    editor_.kit.executaForaDoRegistro(kInsereExcecao,
                                      {{"SEQUENCIAL_REGIAO_VENDA", db::Variant(regiao ? sequencial : 0.0)},
                                       {"SEQUENCIAL_LINHA", db::Variant(regiao ? 0.0 : sequencial)}});
    // Selects the new exception's tab, which also loads its copied week.
    CarregaAbasDataEntrega(sequencial);
  }
  // Runs even when the lookup is cancelled, so the radio matches the current tab count.
  HabilitaTipoValidacaoDataEntrega();
}

void AbaDataEntrega::btnExcluirExcecaoRegiaoVendaClick() {
  if (editor_.SomenteLeitura()) return;
  const std::string pergunta =
      "Deseja excluir a Exceção por Região Venda (" + tabControlDataEntrega.selectedCaption() + ")?";
  if (ui::messageBox(pergunta, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNo) !=
      ui::MessageAnswer::Yes)
    return;
  // Checked after the question, so answering Yes on "Geral" deletes nothing.
  if (tabControlDataEntrega.tabIndex() <= 0) return;  // "Geral" is never removed
  const bool regiao = porRegiao();
  const char* coluna = regiao ? "SEQUENCIAL_REGIAO_VENDA" : "SEQUENCIAL_LINHA";
  // The number is read from the grid's current row, which belongs to the selected tab's region or
  // line.
  editor_.kit.executaForaDoRegistro(regiao ? kExcluiRegiao : kExcluiLinha,
                                    {{coluna, Q_TabelaHorariosDataEntrega.fieldByName(coluna).value()}});
  // Back on "Geral", since the deleted tab no longer exists.
  CarregaAbasDataEntrega(0);
  HabilitaTipoValidacaoDataEntrega();
}

// The "after" columns always follow the cut-off hour, with one day more.
void AbaDataEntrega::aoPostarHorario(db::Dataset& d) {
  // Aborts the post in read-only mode, so nothing in the grid can be stored.
  if (editor_.SomenteLeitura()) throw db::Abort();
  const std::string ate = d.fieldByName("DESC_ATE_HORARIO").asString();
  // Example: "17:__" is read as "17:00" and its fraction goes to both ATE_HORARIO and
  // APOS_HORARIO. ATE_NUMERO_DIAS 1 gives APOS_NUMERO_DIAS 2, and NULL gives 1.
  const double fracao = fracaoDe(ate);
  d.fieldByName("ATE_HORARIO").setValue(db::Variant(fracao));
  d.fieldByName("DESC_APOS_HORARIO").setValue(db::Variant(ate));
  d.fieldByName("APOS_HORARIO").setValue(db::Variant(fracao));
  d.fieldByName("APOS_NUMERO_DIAS")
      .setValue(db::Variant(numero(d.fieldByName("ATE_NUMERO_DIAS").value()) + 1));
}

// Only while the typing-hour rule is on.
void AbaDataEntrega::verificaExcecaoHorario(db::Dataset& d) {
  // Reads the check box, not the record field, so the control's current state is what counts.
  if (!editor_.get<ui::CheckBox>("dbchkAtivaHorario").checked()) return;
  // Shows the message and throws db::Abort, which stops the post with the row still open for
  // correction.
  auto recusa = [](const char* texto, ui::MessageIcon icone) {
    ui::messageBox(texto, icone);
    throw db::Abort();
  };
  const db::Field& inicial = d.fieldByName("HORARIO_INICIAL");
  const db::Field& final_ = d.fieldByName("HORARIO_FINAL");
  if (inicial.isNull())
    recusa(
        "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, "
        "por "
        "favor verifique!",
        ui::MessageIcon::Warning);
  if (final_.isNull())
    recusa(
        "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, "
        "por favor "
        "verifique!",
        ui::MessageIcon::Warning);
  // fmod keeps only the fractional part, so the date part of each value is ignored. For example,
  // 45000.75 and 1.75 both give 0.75 and are compared as the same time of day.
  const double de = std::fmod(inicial.asFloat(), 1.0);
  const double ate = std::fmod(final_.asFloat(), 1.0);
  if (ate < de)
    recusa("Hora inicial não pode ser maior que hora final. Por favor verifique!", ui::MessageIcon::Error);
  if (ate == de)
    recusa("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!",
           ui::MessageIcon::Error);
}

// Each operation makes its dialog and releases it; the list is read again after it.
void AbaDataEntrega::editaExcecaoHorario(
    const std::function<void(TF_ParametrosVendaDetalheExcecoesHorario&)>& operacao) {
  // The dialog works on the editor's data source of the exception query and uses the kit's lookup.
  auto dialogo = ui::makeForm<TF_ParametrosVendaDetalheExcecoesHorario>(
      editor_.fonte("Q_ExcecoesUsuarioPedidos"), editor_.kit.pesquisaDosDialogos());
  try {
    operacao(*dialogo);
  } catch (...) {
    // The list is reopened before rethrowing, so the grid matches the database after a failure
    // too.
    reabreExcecoesHorario();
    throw;
  }
  reabreExcecoesHorario();
}

// Close then open rereads the company's exceptions from the database.
void AbaDataEntrega::reabreExcecoesHorario() {
  Q_ExcecoesUsuarioPedidos.close();
  Q_ExcecoesUsuarioPedidos.open();
}

// A new record is saved first: its exceptions need it stored.
void AbaDataEntrega::btnAdicionarHorarioPedidoClick() {
  if (editor_.SomenteLeitura()) return;
  // Only the insert state triggers the save; a record already stored is left as it is.
  if (editor_.kit.registro().state() == db::DatasetState::Insert) editor_.kit.gravaEEdita();
  editaExcecaoHorario([this](auto& d) { d.NovoRegistro(Q_ExcecoesUsuarioPedidos); });
}

// Does nothing while the list is closed or empty, since there is no row to change.
void AbaDataEntrega::btnAtualizaHorarioPedidoClick() {
  if (!Q_ExcecoesUsuarioPedidos.active() || Q_ExcecoesUsuarioPedidos.isEmpty()) return;
  editaExcecaoHorario([this](auto& d) { d.AlteraRegistro(Q_ExcecoesUsuarioPedidos); });
}

// Skipped in read-only mode and when there is no row to delete.
void AbaDataEntrega::btnExcluirHorarioPedidoClick() {
  if (editor_.SomenteLeitura() || !Q_ExcecoesUsuarioPedidos.active() || Q_ExcecoesUsuarioPedidos.isEmpty())
    return;
  // The true argument is passed to ExcluiRegistro together with the query.
  editaExcecaoHorario([this](auto& d) { d.ExcluiRegistro(Q_ExcecoesUsuarioPedidos, true); });
}

// In a transaction of its own; any failure is rolled back, the list reopened, and
// the error shown as every other error is.
void AbaDataEntrega::adicionaUsuarioFormaExpedicao() {
  if (editor_.SomenteLeitura()) return;
  // The connection of the edited record is used, so the list is written in the same session.
  db::Connection& conexao = *editor_.kit.registro().connection();
  // A transaction is started, and later committed or rolled back, only when none is open already.
  // An outer transaction stays under its owner's control.
  const bool propria = !conexao.inTransaction();
  if (propria) conexao.startTransaction();
  try {
    editor_.kit.adicionaNaLista(UsuarioFormaExpedicao);
    if (propria) conexao.commit();
  } catch (...) {
    // Checks inTransaction before rolling back, because the failure may already have ended the
    // transaction.
    if (propria && conexao.inTransaction()) conexao.rollback();
    db::Query& q = *UsuarioFormaExpedicao.consulta;
    // A pending insert is cancelled before the reopen, so the list again shows only stored users.
    if (q.isEditing()) q.cancel();
    q.close();
    q.open();
    throw;
  }
}

}  // namespace zavro::parametros
