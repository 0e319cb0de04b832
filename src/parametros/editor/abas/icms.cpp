// The ICMS tab: the payment guide of ICMS (supplier, commitment or ledger account,
// cost object, title species) and, where the suite pays ICMS-ST in advance, the
// payable title of that tax and the receivable-title options passing it on.
// The account checks of the cost objects are in contas_icms.h.
#include "parametros/editor/abas/contas_icms.h"
#include "parametros/editor/dialogos.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/check_box.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

// An account number of the record's company or of its head office.
constexpr std::string_view kContaDaEmpresa =
    "((CODIGO_EMPRESA = :CODIGO_EMPRESA) OR (CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM "
    "ZAVRO_FIS.FILIAL E "
    "WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))";

constexpr std::string_view kEspecieSql =
    "SELECT /*PRG#4512*/ codigo_especie \"Espécie Titulo\", descricao \"Descrição\" FROM "
    "zavro_fin.especie_titulo ";

constexpr std::string_view kObjetoCustoSql =
    "select /*PRG#4512*/ o.codigo_objeto_custo \"Código\", o.descricao \"Objeto de Custo\" from "
    "ZAVRO_ger.objeto_custo o where o.ativo = 1 ";

// A supplier found is refused when its entity is inactive.
bool fornecedorAtivo(const Leitura& l) {
  const db::Variant entidade =
      session::RetornaCampo("ZAVRO_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", l.codigo);
  return !entidade.isNull() && session::EntidadeAtiva(entidade.asFloat()) == 1;
}

// The ST account must exist for the company, be active and be visible to finance.
std::string_view contaStRecusada(const Leitura& l) {
  db::Query q(l.editor.lista().MainTable.connection());
  const std::string sql =
      "Select /*PRG# 5998*/ ativa, visivel_financeiro from zavro_fis.conta_contabil  Where conta "
      "= :conta AND " +
      std::string(kContaDaEmpresa);
  q.setSql(sql);
  for (const auto& [nome, valor] : l.editor.kit.vinculos(sql, {{"conta", l.codigo}}))
    q.paramByName(nome).setValue(valor);
  q.open();
  auto zero = [&](const char* coluna) {
    const db::Field& f = q.fieldByName(coluna);
    return f.isNull() || f.asFloat() == 0;
  };
  if (q.isEmpty() || zero("ativa")) return "Conta Desativada!!";
  if (zero("visivel_financeiro")) return "Conta não permitida para Financeiro!!";
  return {};
}

constexpr Codigo kCodigos[] = {
    {.edit = "DBEdit12",
     .botao = "SpeedButton3",
     .rotuloDescricao = "DBText6",
     .coluna = "FORNECEDOR_ICMS",
     .colunaDescricao = "RAZAO_SOCIAL_FORNECEDOR_ICMS",
     .sql = "select /*PRG#4512*/ F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\" from "
            "ZAVRO_mat.fornecedor F, zavro_ven.v_entidade e where situacao = 'A' and F.id_entidade = "
            "e.id_entidade ",
     .tabela = "ZAVRO_MAT.FORNECEDOR",
     .valor = "RAZAO_SOCIAL",
     .chave = "CODIGO_FORNECEDOR",
     .condicao = "SITUACAO = 'A' ",
     .vazio = Vazio::Ignora,
     .desconhecido = {.texto = "Fornecedor inexistente ou inativo!",
                      .icone = Icone::Erro,
                      .limpa = Limpa::CodigoEDescricao,
                      .abortaSaida = false,
                      .devolveFoco = false},
     .verifica = fornecedorAtivo,
     .recusaVerificacao = {.texto = "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. "
                                    "Verificar o Cadastro de Entidades! ",
                           .icone = Icone::Erro}},
    {.edit = "DBEdit14",
     .botao = "SpeedButton4",
     .rotuloDescricao = "DBText7",
     .coluna = "EMPENHO_ICMS",
     .colunaDescricao = "DESCRICAO_EMPENHO_ICMS",
     .sql = "select /*PRG#4512*/ codigo_empenho \"Código\", descricao \"Descrição\" from ZAVRO_ger.empenho "
            "where "
            "ativo = 1 and tipo_empenho_financeiro = 1 ",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_GER.EMPENHO",
     .valor = "DESCRICAO",
     .chave = "CODIGO_EMPENHO",
     .vazio = Vazio::Ignora},
    {.edit = "DBEdit15",
     .botao = "SpeedButton6",
     .rotuloDescricao = "DBText8",
     .coluna = "OBJETO_CUSTO_ICMS",
     .colunaDescricao = "DESCRICAO_OBJETO_ICMS",
     .sql = kObjetoCustoSql,
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_GER.OBJETO_CUSTO",
     .valor = "DESCRICAO",
     .chave = "CODIGO_OBJETO_CUSTO",
     .vazio = Vazio::Ignora},
    {.edit = "DBEdit17",
     .botao = "SpeedButton7",
     .rotuloDescricao = "DBText9",
     .coluna = "CODIGO_ESPECIE",
     .colunaDescricao = "DESCRICAO_ESPECIE_ICMS",
     .sql = kEspecieSql,
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FIN.ESPECIE_TITULO",
     .valor = "DESCRICAO",
     .chave = "CODIGO_ESPECIE",
     .vazio = Vazio::Ignora},
    {.edit = "DBEdit88",
     .botao = "b_empresaLocal",
     .rotuloDescricao = "DBText49",
     .coluna = "EMPRESA_LOCAL_ICMSST_ANT",
     .colunaDescricao = "EMPRESA_ICMS_ANT",
     .sql = " select /*PRG #4434*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from "
            "zavro_fis.empresa where codigo_empresa in (select * from zavro.empresas_permitidas)",
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FIS.EMPRESA",
     .valor = "RAZAO_SOCIAL",
     .chave = "CODIGO_EMPRESA"},
    {.edit = "DBEdit85",
     .botao = "b_empenho_ant",
     .rotuloDescricao = "DBText46",
     .coluna = "CONTA",
     .colunaDescricao = "NOME_CONTA_ICMS_ANT",
     .sql =
         "SELECT /*PRG# 5998*/ cc.Descricao \"Descrição\", cc.conta \"Conta\" FROM zavro_fis.conta_contabil "
         "cc "
         "WHERE cc.ativa = 1 AND cc.visivel_financeiro = 1 AND ((cc.codigo_empresa = :CODIGO_EMPRESA) OR "
         "(codigo_empresa IN (SELECT e.codigo_empresa FROM zavro_fis.filial e WHERE e.codigo_empresa_filial "
         "= "
         ":CODIGO_EMPRESA))) AND zavro_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0 ",
     .colunaResultado = 2,
     .tabela = "ZAVRO_FIS.CONTA_CONTABIL",
     .valor = "Descricao",
     .chave = "CONTA",
     .condicao = kContaDaEmpresa,
     .motivoRecusa = contaStRecusada},
    {.edit = "DBEdit86",
     .botao = "b_objeto_custo",
     .rotuloDescricao = "DBText44",
     .coluna = "OBJETO_CUSTO_ICMSST_ANT",
     .colunaDescricao = "NOME_OBJETO_CST_ANT",
     .sql = "SELECT /*PRG# 5998*/ o.Descricao \"Descrição\", o.Codigo_Objeto_Custo \"Código\" FROM "
            "ZAVRO_GER.OBJETO_CUSTO o WHERE o.Ativo = 1 ",
     .colunaResultado = 2,
     .tabela = "ZAVRO_GER.OBJETO_CUSTO",
     .valor = "DESCRICAO",
     .chave = "CODIGO_OBJETO_CUSTO",
     .vazio = Vazio::Ignora},
    {.edit = "DBEdit87",
     .botao = "b_especie_ant",
     .rotuloDescricao = "DBText48",
     .coluna = "CODIGO_ESPECIE_ANT",
     .colunaDescricao = "DESCRICAO_ESPECIE_ANT",
     .sql = kEspecieSql,
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FIN.ESPECIE_TITULO",
     .valor = "DESCRICAO",
     .chave = "CODIGO_ESPECIE",
     .vazio = Vazio::Ignora},
};

constexpr Controle kControles[] = {
    {.tipo = Tipo::Grupo, .nome = "GroupBox4", .legenda = "Parâmetros para Pagamento da Guia de ICMS"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit12", .rotulo = "Fornecedor", .pai = "GroupBox4"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit14", .rotulo = "Empenho", .pai = "GroupBox4"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit15", .rotulo = "Objeto de Custo", .pai = "GroupBox4"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit17", .rotulo = "Espécie Titulo", .pai = "GroupBox4"},
    {.tipo = Tipo::Grupo, .nome = "GroupBox20", .legenda = "Parâmetros para ICMS-ST Antecipado"},
    {.tipo = Tipo::Grupo,
     .nome = "quadroStAntecipado",
     .legenda = "Dados do Título a Pagar",
     .pai = "GroupBox20"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit88", .rotulo = "Empresa Local", .pai = "quadroStAntecipado"},
    {.tipo = Tipo::Botao,
     .nome = "b_configurarUF",
     .legenda = "&Configurar por UF...",
     .rotulo = "Fornecedor",
     .pai = "quadroStAntecipado"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit85", .rotulo = "Conta Contábil", .pai = "quadroStAntecipado"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit86", .rotulo = "Objeto de Custo", .pai = "quadroStAntecipado"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit87", .rotulo = "Espécie Título", .pai = "quadroStAntecipado"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox67",
     .legenda = "Exibir Base Cálculo e Valor ICMS Antecipado nos Dados Adicionais do Danfe",
     .coluna = "EXIBIR_ICMS_ANTECIPADO_DANFE",
     .pai = "GroupBox20"},
    {.tipo = Tipo::Grupo, .nome = "GroupBox22", .legenda = "Dados do Título a Receber", .pai = "GroupBox20"},
    {.tipo = Tipo::Check,
     .nome = "DBcheckIncluiICMSAntecipado",
     .legenda = "Incluir Valor ICMS Antecipado para Título a Receber",
     .coluna = "INCLUI_ICMS_ANTECIPADO_RECEBER",
     .pai = "GroupBox22"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox68",
     .legenda = "Gerar TÍtulo Receber Separado (Não Vinculado à Primeira Parcela)",
     .coluna = "GERAR_TITULO_RECEBER_SEPARADO",
     .pai = "GroupBox22"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit98",
     .rotulo = "Dias para o Vencimento",
     .coluna = "DIA_VENCIMENTO_TITULO",
     .pai = "GroupBox22",
     .largura = 60},
};

class AbaIcms : public Aba {
 public:
  explicit AbaIcms(TF_ParametrosVendaDetalhe& editor) : editor_(editor) {
    Kit& kit = editor.kit;
    kit.cria(editor.sheet("TabSheet8"), kControles, kCodigos);
    auto& configura = editor.get<ui::Control>("b_configurarUF");
    configura.setHint("Abre tela de Configuração de fornecedor por UF");
    configura.onClick = [&editor](ui::Component&) { editor.dialogos().ConfiguraFornecedorUF(); };

    CampoCodigo& empenho = kit.codigo("DBEdit14");
    empenho.edit->onExit = [this, &empenho](ui::Component&) { DBEdit14Exit(empenho); };
    CampoCodigo& contaSt = kit.codigo("DBEdit85");
    contaSt.edit->onExit = [this, &contaSt](ui::Component&) { DBEdit85Exit(contaSt); };
    CampoCodigo& objeto = kit.codigo("DBEdit15");
    objeto.botao->onClick = [this, &objeto](ui::Component&) {
      pesquisaObjeto(objeto, "Q_ContaContabil",
                     [this] { verifica_conta_contabil(editor_, campo("EMPENHO_ICMS").value()); });
    };
    CampoCodigo& objetoSt = kit.codigo("DBEdit86");
    objetoSt.botao->onClick = [this, &objetoSt](ui::Component&) {
      pesquisaObjeto(objetoSt, "Q_ContaContabilAnt",
                     [this] { verifica_conta_contabil_st_antecipado(editor_, campo("CONTA").value()); });
    };

    encadeia("DBcheckIncluiICMSAntecipado", [this] { DBcheckIncluiICMSAntecipadoClick(); });
    encadeia("DBCheckBox68", [this] { DBCheckBox68Click(); });
    // The boxes loaded the record's values when they were made.
    DBcheckIncluiICMSAntecipadoClick();
    DBCheckBox68Click();
    editor.passos.registra(Passo::RotulosEmpenho, [this] {
      editor_.get<ui::Label>("LBL_DBEdit14")
          .setCaption(editor_.PlanoContasUnificado == 1 ? "Conta Contábil" : "Empenho");
    });
    editor.passos.registra(Passo::MostraIcmsStAntecipado, [this] {
      editor_.get<ui::Control>("GroupBox20").setVisible(editor_.UtilizaIcmsStAntecipado == 1);
    });
    editor.passos.registra(Passo::HabilitaDiasVencimentoIcms, [this] {
      DBcheckIncluiICMSAntecipadoClick();
      DBCheckBox68Click();
    });
  }

 private:
  db::Field& campo(std::string_view coluna) const { return editor_.kit.registro().fieldByName(coluna); }

  void encadeia(std::string_view nome, std::function<void()> acao) {
    auto& box = editor_.get<ui::CheckBox>(nome);
    box.onClick = [acao = std::move(acao), anterior = std::move(box.onClick)](ui::Component& c) {
      if (anterior) anterior(c);
      acao();
    };
  }

  // With the unified chart the commitment's account decides the cost object.
  void DBEdit14Exit(CampoCodigo& empenho) {
    editor_.kit.saidaCodigo(empenho);
    if (editor_.PlanoContasUnificado == 1 && !campo("EMPENHO_ICMS").isNull())
      verifica_conta_contabil(editor_, campo("EMPENHO_ICMS").value());
  }

  // An empty account clears what depends on it; otherwise, with the unified chart, the
  // account's check runs before the account is read and refused.
  void DBEdit85Exit(CampoCodigo& conta) {
    if (!editor_.kit.registro().active()) return;
    if (conta.edit->text().empty()) {
      db::Dataset& row = editor_.kit.registroEmEdicao();
      for (const char* coluna : {"OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT", "NOME_CONTA_ICMS_ANT"})
        if (!row.fieldByName(coluna).isNull()) row.fieldByName(coluna).clear();
      return;
    }
    if (editor_.PlanoContasUnificado == 1)
      verifica_conta_contabil_st_antecipado(editor_, campo("CONTA").value());
    editor_.kit.saidaCodigo(conta);
  }

  // Under the unified chart the account's check runs first: a single cost object is
  // filled and locked (no list then), several restrict the list to them.
  void pesquisaObjeto(CampoCodigo& objeto, std::string_view consulta, const std::function<void()>& verifica) {
    if (!objeto.botao->effectivelyEnabled()) return;
    const Codigo& decl = *objeto.decl;
    std::string sql(decl.sql);
    auto valores = editor_.kit.vinculos(decl.sql);
    if (editor_.PlanoContasUnificado == 1) {
      verifica();
      if (!objeto.botao->effectivelyEnabled()) return;
      const db::Query& conta = editor_.query(consulta);
      const db::Field& quantos = conta.fieldByName("possui_objeto_custo");
      if (!conta.isEmpty() && !quantos.isNull() && quantos.asFloat() > 1) {
        sql += kRestricaoObjetoCusto;
        valores.emplace_back("CODIGO_CONTA_CONTABIL", conta.fieldByName("codigo_conta_contabil").value());
      }
    }
    objeto.edit->setFocus();
    const db::Variant escolhido =
        editor_.kit.pesquisa(PedidoPesquisa{.sql = sql,
                                            .colunaResultado = decl.colunaResultado,
                                            .colunaPesquisa = decl.colunaPesquisa,
                                            .operador = static_cast<int>(decl.operador),
                                            .parametros = valores});
    if (escolhido.isNull()) return;
    editor_.kit.registroEmEdicao().fieldByName(decl.coluna).setValue(escolhido);
    editor_.kit.saidaCodigo(objeto);
  }

  // The separate receivable title needs the ICMS amount on the receivable title;
  // unchecking that (with the editor on screen) switches it off.
  void DBcheckIncluiICMSAntecipadoClick() {
    const auto& inclui = editor_.get<ui::CheckBox>("DBcheckIncluiICMSAntecipado");
    editor_.get<ui::Control>("DBCheckBox68").setEnabled(inclui.enabled() && inclui.checked());
    if (inclui.checked() || !editor_.isShowing() || !editor_.kit.registro().active()) return;
    if (campo("GERAR_TITULO_RECEBER_SEPARADO").value() != db::Variant(0.0))
      editor_.kit.registroEmEdicao().fieldByName("GERAR_TITULO_RECEBER_SEPARADO").setValue(db::Variant(0.0));
  }

  // The due days belong to the separate title only.
  void DBCheckBox68Click() {
    const bool separado = editor_.get<ui::CheckBox>("DBCheckBox68").checked();
    editor_.get<ui::Control>("DBEdit98").setVisible(separado);
    editor_.get<ui::Control>("LBL_DBEdit98").setVisible(separado);
    if (separado || !editor_.isShowing() || !editor_.kit.registro().active()) return;
    if (!campo("DIA_VENCIMENTO_TITULO").isNull())
      editor_.kit.registroEmEdicao().fieldByName("DIA_VENCIMENTO_TITULO").clear();
  }

  TF_ParametrosVendaDetalhe& editor_;
};

std::unique_ptr<Aba> criaAbaIcms(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaIcms>(editor);
}

}  // namespace

extern const RegistroAba aba_icms;
const RegistroAba aba_icms{.ordem = 80, .folha = "TabSheet8", .cria = &criaAbaIcms};

}  // namespace zavro::parametros
