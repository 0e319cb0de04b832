#include "parametros/editor/abas/pre_cadastro.h"

#include <string>

#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/db/format.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr const char* kSemTipoAtendimento = "É Necessário Informar o Tipo de Atendimento!";

// The sales channel of the customer type for the service type: a channel row of the
// type for that service type or for every service type, else the type's own channel.
constexpr Consulta kBuscaCanalVendas{
    .nome = "Q_BuscaCanalVendas",
    .sql =
        "SELECT TMP.*\n"
        "  FROM(\n"
        "SELECT NVL(IC.ID_CANAL_VENDAS,TP.ID_CANAL_VENDAS) ID_CANAL_VENDAS ,\n"
        "       NVL(CVI.DESCRICAO,CVP.DESCRICAO) DESCRICAO_CANAL_VENDAS ,\n"
        "       TP.CODIGO_TIPO_CLIENTE ,\n"
        "       IC.ID_TIPO_ATENDIMENTO\n"
        "  FROM ZAVRO_FIN.TIPO_CLIENTE TP ,\n"
        "       ZAVRO_FIN.TIPO_CLIENTE_CANAL IC ,\n"
        "       ZAVRO_VEN.CANAL_VENDAS CVP ,\n"
        "       ZAVRO_VEN.CANAL_VENDAS CVI \n"
        " WHERE IC.SEQUENCIAL_TIPO_CLIENTE(+)                    = TP.SEQUENCIAL_TIPO_CLIENTE \n"
        "   AND CVP.ID_CANAL_VENDAS(+)                           = TP.ID_CANAL_VENDAS\n"
        "   AND CVI.ID_CANAL_VENDAS(+)                           = IC.ID_CANAL_VENDAS   \n"
        "   AND NVL(IC.ID_TIPO_ATENDIMENTO,:ID_TIPO_ATENDIMENTO) = :ID_TIPO_ATENDIMENTO \n"
        "   AND TP.CODIGO_TIPO_CLIENTE                           = :CODIGO_TIPO_CLIENTE\n"
        "   ) TMP\n"
        " WHERE    ID_CANAL_VENDAS IS NOT NULL",
    .cachedUpdates = false};

constexpr const char* kTipoClienteSql =
    "SELECT T.DESCRICAO , T.SEQUENCIAL_TIPO_CLIENTE, T.DETALHES \n"
    "  FROM ZAVRO_FIN.TIPO_CLIENTE T                            \n"
    " WHERE T.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE        ";

constexpr const char* kItensAtendimentoSql =
    "SELECT T.ID_CLIENTE_METRAGEM  ,                               \n"
    "       T.ID_CLIENTE_FUNCIONARIOS,                             \n"
    "       T.ID_CLIENTE_NIVEIS,                                   \n"
    "       T.BANDEJADO                                            \n"
    "  FROM ZAVRO_VEN.TIPO_ATENDIMENTO_ITEM T                      \n"
    " WHERE T.ID_TIPO_ATENDIMENTO  = :ID_TIPO_ATENDIMENTO          ";

// What the first item row of a service type gives the record.
constexpr const char* kColunasDoItem[] = {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS",
                                          "ID_CLIENTE_NIVEIS", "BANDEJADO"};
// The edits whose exits follow a change of the service type.
constexpr std::string_view kItens[] = {"edtMetragem", "edtFuncionarios", "edtNivel"};

constexpr std::string_view kRegiaoSql =
    " SELECT R.SEQUENCIAL_REGIAO_VENDA \"Região\", R.NOME \"Nome\"     FROM ZAVRO_FIN.REGIAO_VENDA R        "
    ",ZAVRO_FIN.REGIAO_REPRESENTANTE RR";
constexpr std::string_view kRegiaoDoUsuarioSql =
    "\n       ,ZAVRO_FIN.REGIAO_USUARIO U"
    "\n  WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA "
    "\n    AND U.USUARIO =  USER "
    "\n    AND RR.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
    "\n    AND RR.CODIGO_REPRESENTANTE = :AGENTE";
constexpr std::string_view kRegiaoDoAgenteSql =
    "\n WHERE RR.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
    "\n   AND RR.CODIGO_REPRESENTANTE = :AGENTE";

constexpr std::string_view kRegiaoTabelas =
    " ZAVRO_FIN.REGIAO_VENDA R          ,ZAVRO_FIN.REGIAO_REPRESENTANTE RR ";
constexpr std::string_view kRegiaoCondicao =
    " RR.CODIGO_REPRESENTANTE = :AGENTE AND RR.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA";
constexpr std::string_view kRegiaoDoUsuarioTabela = ",ZAVRO_FIN.REGIAO_USUARIO U";
constexpr std::string_view kRegiaoDoUsuarioCondicao =
    " AND U.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA AND U.USUARIO = USER";

// A classification of the customer: its description by id, an id 0 cleared,
// an unknown one refused with `recusa`.
constexpr Codigo classificacao(std::string_view edit, std::string_view botao, std::string_view rotulo,
                               std::string_view coluna, std::string_view colunaDescricao,
                               std::string_view sql, std::string_view tabela, std::string_view valor,
                               std::string_view chave, std::string_view condicao, std::string_view recusa) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = colunaDescricao,
          .sql = sql,
          .operador = Operador::Contendo,
          .tabela = tabela,
          .valor = valor,
          .chave = chave,
          .condicao = condicao,
          .vazio = Vazio::LimpaTudo,
          .zeroVazio = true,
          .desconhecido = {.texto = recusa}};
}

constexpr Codigo kCodigos[] = {
    {.edit = "DBEditagente",
     .botao = "btnagente",
     .rotuloDescricao = "DBdescagente",
     .coluna = "CODIGO_REPRESENTANTE",
     .colunaDescricao = "NOME_FANTASIA_AGENTE",
     .sql =
         "SELECT RS.CODIGO_REPRESENTANTE \"Código\",        RS.NOME_FANTASIA \"Fantasia\",        RS.CGC_CPF "
         "\"CPF/CNPJ\"   FROM ZAVRO_FIN.REPRESENTANTE RS ",
     .operador = Operador::Contendo,
     .tabela = "ZAVRO_FIN.REPRESENTANTE",
     .valor = "NOME_FANTASIA",
     .chave = "CODIGO_REPRESENTANTE",
     .zeroVazio = true,
     .desconhecido = {.texto = "ATENÇÃO! Agente não localizado. Por favor verifique.",
                      .icone = Icone::Erro,
                      .limpa = Limpa::Descricao,
                      .abortaSaida = false,
                      .devolveFoco = false}},
    // The region's lookup and exit depend on the agent and on the user's permission (the tab's own handlers).
    {.edit = "dbregiaovendaprecad",
     .botao = "btnregiaovenda",
     .rotuloDescricao = "dbregiaovenda",
     .coluna = "SEQUENCIAL_REGIAO_VENDA",
     .colunaDescricao = "DESCRICAO_REGIAO_VENDA"},
    {.edit = "DBEdittipocadastro",
     .botao = "btntipocadstro",
     .rotuloDescricao = "DBTextdesctipocadastro",
     .coluna = "CODIGO_TIPO_CADASTRO",
     .colunaDescricao = "DESCRICAO_TIPO_CADASTRO",
     .sql = "SELECT DISTINCT tc.Codigo \"Código\", tc.Descricao \"Descrição\"  FROM Zavro_Fin.Tipo_Cadastro "
            "tc,  "
            "zavro_fin.tipo_cadastro_usuario tu WHERE tu.id_tipo_cadastro = tc.id_tipo_cadastro   AND "
            "tu.usuario = "
            ":USUARIO_SESSAO ORDER BY tc.codigo",
     .operador = Operador::Contendo,
     .tabela = "ZAVRO_FIN.TIPO_CADASTRO",
     .valor = "Descricao",
     .chave = "Codigo",
     .soEmEdicao = true},
    // The customer type and service type have exits of their own.
    {.edit = "edtTipoCliente",
     .botao = "btnTipoCliente",
     .rotuloDescricao = "txtTipoCliente",
     .coluna = "CODIGO_TIPO_CLIENTE",
     .colunaDescricao = "DESCRICAO_TIPO_CLIENTE",
     .sql = "SELECT TC.CODIGO_TIPO_CLIENTE \"Código\" ,         TC.DESCRICAO \"Descrição\"             FROM "
            "ZAVRO_FIN.TIPO_CLIENTE TC           order by tc.codigo_tipo_cliente          ",
     .operador = Operador::Contendo},
    classificacao(
        "edtTamanho", "btnTamanho", "txtTamanho", "ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO",
        "SELECT T.ID_CLIENTE_TAMANHO \"Código\" ,          T.DESCRICAO \"Descrição\"             FROM "
        "ZAVRO_FIN.CLIENTE_TAMANHO T        order by T.ID_CLIENTE_TAMANHO           ",
        "ZAVRO_FIN.CLIENTE_TAMANHO", "DESCRICAO", "ID_CLIENTE_TAMANHO", "",
        "Tamanho Cliente não Cadastrado!"),
    {.edit = "edtTipoAtendimento",
     .botao = "btnTipoAtendimento",
     .rotuloDescricao = "txtTipoAtendimento",
     .coluna = "ID_TIPO_ATENDIMENTO",
     .colunaDescricao = "DESCRICAO_TIPO_ATENDIMENTO",
     .sql = "SELECT C.ID_TIPO_ATENDIMENTO \"Código\",                C.DESCRICAO  \"Descrição\"              "
            "    "
            "FROM ZAVRO_VEN.TIPO_ATENDIMENTO C             ORDER BY C.ID_TIPO_ATENDIMENTO                ",
     .operador = Operador::Contendo},
    // Floor area and staff: only the values listed among the service type's items.
    classificacao(
        "edtMetragem", "btnMetragem", "txtMetragem", "ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM",
        " SELECT C.ID_CLIENTE_METRAGEM \"Código\",                                       C.DESCRICAO  "
        "\"Descrição\"                                           FROM ZAVRO_FIN.CLIENTE_METRAGEM C          "
        "                          WHERE EXISTS (SELECT 1 FROM ZAVRO_VEN.TIPO_ATENDIMENTO_ITEM TM          "
        "              WHERE TM.ID_CLIENTE_METRAGEM  = C.ID_CLIENTE_METRAGEM                    AND "
        "TM.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO)  ORDER BY C.ID_CLIENTE_METRAGEM                  "
        "                     ",
        "ZAVRO_FIN.CLIENTE_METRAGEM C", "C.DESCRICAO", "C.ID_CLIENTE_METRAGEM",
        "EXISTS (SELECT 1 FROM ZAVRO_VEN.TIPO_ATENDIMENTO_ITEM TM                               WHERE "
        "TM.ID_CLIENTE_METRAGEM  = C.ID_CLIENTE_METRAGEM                     AND TM.ID_TIPO_ATENDIMENTO = "
        ":ID_TIPO_ATENDIMENTO ) ",
        "Metragem Cliente não Cadastrada para este Tipo de Atendimento!"),
    classificacao(
        "edtFuncionarios", "btnFuncionarios", "txtFuncionarios", "ID_CLIENTE_FUNCIONARIOS",
        "DESCRICAO_CLIENTE_FUNCIONARIO",
        "SELECT C.ID_CLIENTE_FUNCIONARIOS \"Código\",                C.DESCRICAO  \"Descrição\"          "
        "            FROM ZAVRO_FIN.CLIENTE_FUNCIONARIOS C             WHERE EXISTS (SELECT 1 FROM "
        "ZAVRO_VEN.TIPO_ATENDIMENTO_ITEM TM                        WHERE TM.ID_CLIENTE_FUNCIONARIOS  = "
        "C.ID_CLIENTE_FUNCIONARIOS                    AND TM.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO) "
        "ORDER BY C.ID_CLIENTE_FUNCIONARIOS                ",
        "ZAVRO_FIN.CLIENTE_FUNCIONARIOS C", "C.DESCRICAO", "C.ID_CLIENTE_FUNCIONARIOS",
        " EXISTS (SELECT 1 FROM ZAVRO_VEN.TIPO_ATENDIMENTO_ITEM TM                             WHERE "
        "TM.ID_CLIENTE_FUNCIONARIOS  = C.ID_CLIENTE_FUNCIONARIOS                 AND "
        "TM.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO ) ",
        "Funcionário Cliente não Cadastrado!"),
    // Levels: a service type is needed, but any existing level is accepted.
    classificacao(
        "edtNivel", "btnNivel", "txtNivel", "ID_CLIENTE_NIVEIS", "DESCRICAO_NIVEIS",
        "SELECT C.ID_CLIENTE_NIVEIS \"Código\",                C.DESCRICAO  \"Descrição\"                "
        "   FROM ZAVRO_FIN.CLIENTE_NIVEIS C            ORDER BY C.ID_CLIENTE_NIVEIS               ",
        "ZAVRO_FIN.CLIENTE_NIVEIS", "DESCRICAO", "ID_CLIENTE_NIVEIS", "", "Níveis Cliente não Cadastrado!"),
    // An id 0 empties the description but stays.
    {.edit = "edtPublico",
     .botao = "btnPublico",
     .rotuloDescricao = "txtPublico",
     .coluna = "ID_PUBLICO_VENDAS",
     .colunaDescricao = "DESCRICAO_PUBLICO_VENDAS",
     .sql = "SELECT P.ID_PUBLICO_VENDAS \"Código\",                P.DESCRICAO  \"Descrição\"                "
            "FROM "
            "ZAVRO_VEN.PUBLICO_VENDAS P             ORDER BY P.ID_PUBLICO_VENDAS                ",
     .operador = Operador::Contendo,
     .tabela = "ZAVRO_VEN.PUBLICO_VENDAS",
     .valor = "DESCRICAO",
     .chave = "ID_PUBLICO_VENDAS",
     .zeroVazio = true,
     .desconhecido = {.texto = "Publico Vendas não Cadastrado!"}},
};

constexpr Controle kPreCadastro[] = {
    {.tipo = Tipo::Grupo,
     .nome = "grpintegracaoprecadastro",
     .legenda = "Valores Padrão para os dados Pré-Cadastro"},
    {.tipo = Tipo::Codigo, .nome = "DBEditagente", .rotulo = "Agente", .pai = "grpintegracaoprecadastro"},
    {.tipo = Tipo::Codigo,
     .nome = "dbregiaovendaprecad",
     .rotulo = "Região de Venda",
     .pai = "grpintegracaoprecadastro"},
    {.tipo = Tipo::Codigo,
     .nome = "DBEdittipocadastro",
     .rotulo = "Tipo Cadastro",
     .pai = "grpintegracaoprecadastro"},

    {.tipo = Tipo::Grupo,
     .nome = "grppadraoinformcomercais",
     .legenda = "Valores Padrão para Informações Comerciais"},
    {.tipo = Tipo::Codigo,
     .nome = "edtTipoCliente",
     .rotulo = "Tipo Cliente",
     .pai = "grppadraoinformcomercais"},
    {.tipo = Tipo::Rotulo,
     .nome = "txtDetalhe",
     .rotulo = "Detalhe",
     .coluna = "DETALHE_TIPO_CLIENTE",
     .pai = "grppadraoinformcomercais"},
    {.tipo = Tipo::Codigo, .nome = "edtTamanho", .rotulo = "Tamanho", .pai = "grppadraoinformcomercais"},
    {.tipo = Tipo::Codigo,
     .nome = "edtTipoAtendimento",
     .rotulo = "Tipo Atendimento",
     .pai = "grppadraoinformcomercais"},
    {.tipo = Tipo::Codigo, .nome = "edtMetragem", .rotulo = "Metragem", .pai = "grppadraoinformcomercais"},
    {.tipo = Tipo::Codigo, .nome = "edtNivel", .rotulo = "Nível", .pai = "grppadraoinformcomercais"},
    {.tipo = Tipo::Codigo,
     .nome = "edtFuncionarios",
     .rotulo = "Funcionários",
     .pai = "grppadraoinformcomercais"},
    {.tipo = Tipo::Radio,
     .nome = "rdgBandejados",
     .legenda = "Bandejado",
     .coluna = "BANDEJADO",
     .pai = "grppadraoinformcomercais",
     .itens = "Não|Sim|N/A",
     .valores = "0|1|2",
     .colunas = 3},
    {.tipo = Tipo::Codigo,
     .nome = "edtPublico",
     .rotulo = "Publico Vendas",
     .pai = "grppadraoinformcomercais"},
    {.tipo = Tipo::Rotulo,
     .nome = "txtCanal",
     .rotulo = "Canal Vendas",
     .coluna = "DESCRICAO_CANAL_VENDAS",
     .pai = "grppadraoinformcomercais"},
};

// A record's number, Null read as 0.
double numero(const db::Dataset& registro, std::string_view coluna) {
  const db::Field& f = registro.fieldByName(coluna);
  return f.isNull() ? 0.0 : f.asFloat();
}

db::Variant numeroOuNulo(const db::Field& f) {
  return f.isNull() ? db::Variant() : db::Variant(f.asFloat());
}

void recusa(const char* texto, ui::Control& foco) {
  ui::messageBox(texto, ui::MessageIcon::Warning);
  foco.setFocus();
  throw db::Abort();
}

std::unique_ptr<Aba> criaAbaPreCadastro(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaPreCadastro>(editor);
}

}  // namespace

extern const RegistroAba aba_pre_cadastro;
const RegistroAba aba_pre_cadastro{.ordem = 122, .folha = "tabRoteirizacao", .cria = &criaAbaPreCadastro};

AbaPreCadastro::AbaPreCadastro(TF_ParametrosVendaDetalhe& editor)
    : editor_(editor), Q_BuscaCanalVendas(editor.declaraConsulta(kBuscaCanalVendas)) {
  Kit& kit = editor.kit;
  kit.cria(editor.sheet("TabSheetIntegracaoPreCadastro"), kPreCadastro, kCodigos);
  kit.codigo("edtTipoCliente").edit->onExit = [this](ui::Component&) { edtTipoClienteExit(); };
  kit.codigo("edtTipoAtendimento").edit->onExit = [this](ui::Component&) { edtTipoAtendimentoExit(); };
  kit.codigo("dbregiaovendaprecad").edit->onExit = [this](ui::Component&) { dbregiaovendaprecadExit(); };
  kit.codigo("dbregiaovendaprecad").botao->onClick = [this](ui::Component&) { btnregiaovendaClick(); };
  for (std::string_view item : kItens) {
    CampoCodigo& campo = kit.codigo(item);
    campo.edit->onExit = [this, item](ui::Component&) { saidaItem(item); };
    campo.botao->onClick = [this, item](ui::Component&) { pesquisaItem(item); };
  }
  // The memory starts from the record while the editor is being shown (not on a later close-up).
  editor.passos.registra(Passo::LayoutRoteirizacaoCloseUp, [this] {
    if (!editor_.Pronto) lembraDoRegistro();
  });
}

void AbaPreCadastro::lembraDoRegistro() {
  const db::Dataset& registro = editor_.kit.registro();
  tipoClienteLembrado_ = numero(registro, "CODIGO_TIPO_CLIENTE");
  tipoAtendimentoLembrado_ = numero(registro, "ID_TIPO_ATENDIMENTO");
}

bool AbaPreCadastro::semTipoAtendimento() const {
  const db::Field& f = editor_.kit.registro().fieldByName("ID_TIPO_ATENDIMENTO");
  return f.isNull() || f.asString().empty();
}

void AbaPreCadastro::saidaItem(std::string_view edit) {
  CampoCodigo& campo = editor_.kit.codigo(edit);
  db::Query& registro = editor_.kit.registro();
  if (!registro.active()) return;
  if (numero(registro, campo.decl->coluna) != 0 && semTipoAtendimento()) {
    ui::messageBox(kSemTipoAtendimento, ui::MessageIcon::Warning);
    throw db::Abort();
  }
  editor_.kit.saidaCodigo(campo);
}

// Floor area and staff focus their edit before the check, the level after it.
void AbaPreCadastro::pesquisaItem(std::string_view edit) {
  CampoCodigo& campo = editor_.kit.codigo(edit);
  if (edit != "edtNivel") campo.edit->setFocus();
  if (semTipoAtendimento()) recusa(kSemTipoAtendimento, editor_.get<ui::Edit>("edtTipoAtendimento"));
  editor_.kit.pesquisaCodigo(campo);
}

void AbaPreCadastro::edtTipoClienteExit() {
  Kit& kit = editor_.kit;
  if (!kit.registro().active()) return;
  const double codigo = numero(kit.registro(), "CODIGO_TIPO_CLIENTE");
  if (codigo == 0) {
    db::Dataset& registro = kit.registroEmEdicao();
    for (const char* coluna : {"DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE",
                               "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
      registro.fieldByName(coluna).clear();
    tipoClienteLembrado_ = 0;
    return;
  }
  if (codigo == tipoClienteLembrado_) return;
  db::Query tipo(kit.registro().connection());
  tipo.setSql(kTipoClienteSql);
  tipo.paramByName("CODIGO_TIPO_CLIENTE").setValue(db::Variant(codigo));
  tipo.open();
  if (tipo.isEmpty()) recusa("Tipo Cliente não Cadastrado!", *kit.codigo("edtTipoCliente").edit);
  db::Dataset& registro = kit.registroEmEdicao();
  registro.fieldByName("DESCRICAO_TIPO_CLIENTE").setValue(tipo.fieldByName("DESCRICAO").value());
  registro.fieldByName("DETALHE_TIPO_CLIENTE").setValue(tipo.fieldByName("DETALHES").value());
  registro.fieldByName("SEQUENCIAL_TIPO_CLIENTE")
      .setValue(tipo.fieldByName("SEQUENCIAL_TIPO_CLIENTE").value());
  if (numero(registro, "ID_TIPO_ATENDIMENTO") != 0) atualizaCanal();
  tipoClienteLembrado_ = codigo;
}

void AbaPreCadastro::edtTipoAtendimentoExit() {
  Kit& kit = editor_.kit;
  if (!kit.registro().active()) return;
  const double id = numero(kit.registro(), "ID_TIPO_ATENDIMENTO");
  if (id == 0) {
    db::Dataset& registro = kit.registroEmEdicao();
    for (const char* coluna :
         {"DESCRICAO_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS",
          "ID_TIPO_ATENDIMENTO", "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
      registro.fieldByName(coluna).clear();
    tipoAtendimentoLembrado_ = 0;
    for (std::string_view item : kItens) saidaItem(item);
    return;
  }
  if (numero(kit.registro(), "CODIGO_TIPO_CLIENTE") == 0)
    recusa("É Necessário informar o Tipo de Cliente!", *kit.codigo("edtTipoCliente").edit);
  if (id == tipoAtendimentoLembrado_) return;
  const db::Variant descricao = session::RetornaCampo("ZAVRO_VEN.TIPO_ATENDIMENTO", "DESCRICAO",
                                                      "ID_TIPO_ATENDIMENTO", "", db::Variant(id));
  if (descricao.isNull()) return;
  db::Dataset& registro = kit.registroEmEdicao();
  registro.fieldByName("DESCRICAO_TIPO_ATENDIMENTO").setValue(descricao);
  db::Query itens(kit.registro().connection());
  itens.setSql(kItensAtendimentoSql);
  itens.paramByName("ID_TIPO_ATENDIMENTO").setValue(db::Variant(id));
  itens.open();
  if (itens.isEmpty())
    recusa("Itens do Tipo de Atendimento não Cadastrado!", *kit.codigo("edtTipoAtendimento").edit);
  for (const char* coluna : kColunasDoItem) {
    const db::Field& valor = itens.fieldByName(coluna);
    registro.fieldByName(coluna).setValue(db::Variant(valor.isNull() ? 0.0 : valor.asFloat()));
  }
  for (std::string_view item : kItens) saidaItem(item);
  atualizaCanal();
  tipoAtendimentoLembrado_ = id;
}

void AbaPreCadastro::atualizaCanal() {
  db::Dataset& registro = editor_.kit.registroEmEdicao();
  Q_BuscaCanalVendas.close();
  for (const char* parametro : {"CODIGO_TIPO_CLIENTE", "ID_TIPO_ATENDIMENTO"})
    Q_BuscaCanalVendas.paramByName(parametro).setValue(numeroOuNulo(registro.fieldByName(parametro)));
  Q_BuscaCanalVendas.open();
  const bool achou = !Q_BuscaCanalVendas.isEmpty();
  for (const char* coluna : {"ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"}) {
    if (achou)
      registro.fieldByName(coluna).setValue(Q_BuscaCanalVendas.fieldByName(coluna).value());
    else
      registro.fieldByName(coluna).clear();
  }
}

// ---- sales region

double AbaPreCadastro::agente() const {
  std::string texto = editor_.get<ui::Edit>("DBEditagente").text();
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return 0;
  return db::textToFloat(texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1)).value_or(0);
}

// Any permission other than 1, a user without an employee row included, restricts
// the regions to those granted to the user.
bool AbaPreCadastro::restringeRegioes() const {
  const db::Query& permissao = editor_.Q_PermissaoUsuario;
  if (!permissao.active() || permissao.isEmpty()) return true;
  const db::Field* visualizar = permissao.findField("VISUALIZAR_REGIOES");
  return !visualizar || visualizar->isNull() || visualizar->asFloat() != 1;
}

void AbaPreCadastro::btnregiaovendaClick() {
  CampoCodigo& campo = editor_.kit.codigo("dbregiaovendaprecad");
  if (!campo.botao->effectivelyEnabled()) return;
  campo.edit->setFocus();
  std::string sql(kRegiaoSql);
  sql += restringeRegioes() ? kRegiaoDoUsuarioSql : kRegiaoDoAgenteSql;
  const PedidoPesquisa pedido{.sql = sql,
                              .colunaResultado = 1,
                              .colunaPesquisa = 2,
                              .operador = static_cast<int>(Operador::Contendo),
                              .parametros = {{"AGENTE", db::Variant(agente())}}};
  const db::Variant escolhido = editor_.kit.pesquisa(pedido);
  if (escolhido.isNull()) return;
  editor_.kit.registroEmEdicao()
      .fieldByName("SEQUENCIAL_REGIAO_VENDA")
      .setValue(db::Variant(escolhido.asFloat()));
  campo.edit->onExit(*campo.edit);
}

// A region not linked to the agent (or not granted to the user) is reported and its
// name emptied; the code stays and the focus moves on.
void AbaPreCadastro::dbregiaovendaprecadExit() {
  Kit& kit = editor_.kit;
  if (!kit.registro().active()) return;
  const double regiao = numero(kit.registro(), "SEQUENCIAL_REGIAO_VENDA");
  db::Field& descricao = kit.registro().fieldByName("DESCRICAO_REGIAO_VENDA");
  if (regiao == 0) {
    if (!descricao.isNull()) kit.registroEmEdicao().fieldByName("DESCRICAO_REGIAO_VENDA").clear();
    return;
  }
  std::string tabelas(kRegiaoTabelas);
  std::string condicao(kRegiaoCondicao);
  if (restringeRegioes()) {
    tabelas += kRegiaoDoUsuarioTabela;
    condicao += kRegiaoDoUsuarioCondicao;
  }
  const db::Variant nome = session::RetornaCampo(tabelas, "R.NOME", "R.SEQUENCIAL_REGIAO_VENDA", condicao,
                                                 db::Variant(regiao), {{"AGENTE", db::Variant(agente())}});
  if (nome.isNull()) {
    kit.registroEmEdicao().fieldByName("DESCRICAO_REGIAO_VENDA").clear();
    ui::messageBox("ATENÇÃO! Região de Venda não localizado. Por favor verifique.", ui::MessageIcon::Error);
    return;
  }
  if (!(descricao.value() == nome))
    kit.registroEmEdicao().fieldByName("DESCRICAO_REGIAO_VENDA").setValue(nome);
}

}  // namespace zavro::parametros
