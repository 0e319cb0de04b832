// The " Fundeinfra " page of the invoicing tab: the payable title of the Fundeinfra
// contribution (tax type, local company, species, supplier, ledger account and cost
// object, document prefix, due day, collection). The descriptions are labels the
// page fills itself whenever it is shown; they are not stored.
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/check_box.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr Codigo kCodigos[] = {
    {.edit = "dbeTipoImpostoFundeinfra",
     .botao = "btnPesquisaImpostoFundeinfra",
     .rotuloDescricao = "lblDescricaoImpostoFundeinfra",
     .coluna = "TIPO_IMPOSTO_FUNDEINFRA",
     .sql = "SELECT i.DESCRICAO \"Descrição\", i.CODIGO_TIPO_IMPOSTO \"Código\"FROM ZAVRO_FIS.TIPO_IMPOSTO i "
            "ORDER BY "
            "i.DESCRICAO ",
     .colunaResultado = 2,
     .tabela = "ZAVRO_FIS.TIPO_IMPOSTO",
     .valor = "(DESCRICAO)",
     .chave = "CODIGO_TIPO_IMPOSTO",
     .desconhecido = {.texto = "Tipo de Imposto Fundeinfra não localizado, por favor verifique!",
                      .limpa = Limpa::Descricao}},
    {.edit = "dbeEmpresaLocal",
     .botao = "btnEmpresaLocalFundeinfra",
     .rotuloDescricao = "lblDescricaoEmpresaLocal",
     .coluna = "EMPRESA_LOCAL_FUNDEINFRA",
     .sql = "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM ZAVRO_FIS.EMPRESA ",
     .colunaResultado = 2,
     .tabela = "ZAVRO_FIS.EMPRESA",
     .valor = "RAZAO_SOCIAL",
     .chave = "CODIGO_EMPRESA",
     .desconhecido = {.texto = "Empresa não encontrada. Verifique!", .icone = Icone::Erro}},
    {.edit = "dbeEspecie",
     .botao = "btnEspecieFundeinfra",
     .rotuloDescricao = "lblDescricaoEspecie",
     .coluna = "ESPECIE_FUNDEINFRA",
     .sql = "SELECT SEQUENCIAL_ESPECIE_TITULO \"Cód\", (CODIGO_ESPECIE||' - '||DESCRICAO) \"Descrição\", "
            "CODIGO_ESPECIE \"Código\" FROM ZAVRO_FIN.ESPECIE_TITULO",
     .tabela = "ZAVRO_FIN.ESPECIE_TITULO",
     .valor = "(CODIGO_ESPECIE||' - '||DESCRICAO)",
     .chave = "SEQUENCIAL_ESPECIE_TITULO",
     .desconhecido = {.texto = "Espécie não encontrada, por favor, verifique!", .limpa = Limpa::Descricao}},
    {.edit = "dbeFornecedor",
     .botao = "btnFornecedorFundeinfra",
     .rotuloDescricao = "lblDescricaoFornecedor",
     .coluna = "FORNECEDOR_FUNDEINFRA",
     .sql = "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM "
            "ZAVRO_MAT.FORNECEDOR ",
     .tabela = "ZAVRO_MAT.FORNECEDOR",
     .valor = "RAZAO_SOCIAL",
     .chave = "CODIGO_FORNECEDOR",
     .desconhecido = {.texto = "Fornecedor não encontrado. por favor, verifique!",
                      .limpa = Limpa::Descricao}},
    {.edit = "dbeContaContabil",
     .botao = "btnContaContabilFundeinfra",
     .rotuloDescricao = "lblDescricaoContaContabil",
     .coluna = "CONTA_CONTABIL_FUNDEINFRA",
     .sql = kContasDaEmpresaSql,
     .colunaResultado = 2,
     .tabela = "ZAVRO_FIS.CONTA_CONTABIL",
     .valor = "Descricao",
     .chave = "CONTA",
     .condicao = kCondicaoContaDaEmpresa,
     .desconhecido = {.texto = "Conta Contábil não encontrada, por favor, verifique",
                      .limpa = Limpa::CodigoEDescricao}},
    {.edit = "dbeObjetoCusto",
     .botao = "btnObjetoCustoFundeinfra",
     .rotuloDescricao = "lblDescricaoObjetoCusto",
     .coluna = "OBJETO_CUSTO_FUNDEINFRA",
     .sql = "SELECT o.Descricao \"Descrição\", o.Codigo_Objeto_Custo \"Código\" FROM ZAVRO_GER.OBJETO_CUSTO "
            "o WHERE "
            "o.Ativo = 1 ",
     .colunaResultado = 2},
};

constexpr ObjetoCusto kObjetosCusto[] = {
    {.edit = "dbeObjetoCusto",
     .colunaConta = "CONTA_CONTABIL_FUNDEINFRA",
     .semDescricao = "Objeto Custo não encontrado, por favor, verifique!"},
};

// The six code fields the generation of the title switches, and the columns they hold.
constexpr std::string_view kCamposTitulo[] = {
    "dbeTipoImpostoFundeinfra", "dbeEmpresaLocal", "dbeEspecie", "dbeFornecedor",
    "dbeContaContabil",         "dbeObjetoCusto"};

constexpr Controle kControles[] = {
    {.tipo = Tipo::Painel, .nome = "pnlGerarFundeinfra"},
    {.tipo = Tipo::Check,
     .nome = "cbkGerarFundeinfra",
     .legenda = "Gerar Título Pagar Recolhimento Fundeinfra",
     .coluna = "GERAR_CONTRIBUICAO_FUNDEINFRA",
     .pai = "pnlGerarFundeinfra"},
    {.tipo = Tipo::Codigo,
     .nome = "dbeTipoImpostoFundeinfra",
     .rotulo = "Tipo Imposto",
     .pai = "pnlGerarFundeinfra"},
    {.tipo = Tipo::Painel, .nome = "pnlTituloFundeinfra"},
    {.tipo = Tipo::Codigo,
     .nome = "dbeEmpresaLocal",
     .rotulo = "Empresa Local",
     .pai = "pnlTituloFundeinfra"},
    {.tipo = Tipo::Codigo, .nome = "dbeEspecie", .rotulo = "Espécie", .pai = "pnlTituloFundeinfra"},
    {.tipo = Tipo::Codigo, .nome = "dbeFornecedor", .rotulo = "Fornecedor", .pai = "pnlTituloFundeinfra"},
    {.tipo = Tipo::Codigo,
     .nome = "dbeContaContabil",
     .rotulo = "Conta Contábil",
     .pai = "pnlTituloFundeinfra"},
    {.tipo = Tipo::Codigo, .nome = "dbeObjetoCusto", .rotulo = "Objeto Custo", .pai = "pnlTituloFundeinfra"},
    {.tipo = Tipo::Painel, .nome = "pnlRecolhimentoFundeinfra"},
    {.tipo = Tipo::Edit,
     .nome = "dbePrefixoDocumento",
     .rotulo = "Prefixo Documento",
     .coluna = "PREFIXO_DOCUMENTO_FUNDEINFRA",
     .pai = "pnlRecolhimentoFundeinfra"},
    {.tipo = Tipo::Spin,
     .nome = "dbsDiaVencimento",
     .rotulo = "Dia Vencimento",
     .coluna = "DIAS_VENCIMENTO_FUNDEINFRA",
     .pai = "pnlRecolhimentoFundeinfra",
     .largura = 60},
    {.tipo = Tipo::Check,
     .nome = "cbkVencimentoProximoMes",
     .legenda = "Vencimento no Próximo Mês",
     .coluna = "VENCIMENTO_PROX_MES_FUNDEINFRA",
     .pai = "pnlRecolhimentoFundeinfra"},
    {.tipo = Tipo::Radio,
     .nome = "cxDBRadioGroup6",
     .rotulo = "Recolhimento",
     .coluna = "RECOLHIMENTO_FUNDEINFRA",
     .pai = "pnlRecolhimentoFundeinfra",
     .itens = "Na emissão da Nota|Periodicamente na Apuração",
     .valores = "E|A",
     .colunas = 2},
};

class AbaFundeinfra : public Aba {
 public:
  explicit AbaFundeinfra(TF_ParametrosVendaDetalhe& editor) : editor_(editor), kit_(editor.kit) {
    ui::TabSheet& folha = editor.sheet("tbsFundeinfra");
    kit_.cria(folha, kControles, kCodigos);
    kit_.objetosCusto(kObjetosCusto);
    for (std::string_view nome : kCamposTitulo) {
      CampoCodigo& campo = kit_.codigo(nome);
      campo.botao->setEnabled(false);
      campo.edit->onChange = [&campo](ui::Component&) {
        if (campo.edit->text().find_first_not_of(' ') == std::string::npos) campo.rotulo->setCaption("");
      };
    }
    auto& gerar = editor.get<ui::CheckBox>("cbkGerarFundeinfra");
    gerar.onClick = [this, &gerar](ui::Component&) { cbkGerarFundeinfraClick(gerar); };
    cbkGerarFundeinfraClick(gerar);  // the state the box loaded when it was made
    folha.onShow = [this](ui::Component&) { tbsFundeinfraShow(); };
  }

  // Enables or disables the six code fields, painting the edits; `limpa` also clears
  // their columns and labels.
  void HabilitaFundeinfra(bool habilitado, ui::Color cor, bool limpa) {
    for (std::string_view nome : kCamposTitulo) {
      CampoCodigo& campo = kit_.codigo(nome);
      campo.edit->setEnabled(habilitado);
      campo.edit->setColor(cor);
      campo.botao->setEnabled(habilitado);
    }
    if (!limpa || !kit_.registro().active()) return;
    db::Dataset& row = kit_.registroEmEdicao();
    for (std::string_view nome : kCamposTitulo) {
      CampoCodigo& campo = kit_.codigo(nome);
      if (!row.fieldByName(campo.decl->coluna).isNull()) row.fieldByName(campo.decl->coluna).clear();
      campo.rotulo->setCaption("");
    }
  }

 private:
  // Unchecking the box by hand clears the title's fields; the state a record loads
  // with only switches them.
  void cbkGerarFundeinfraClick(const ui::CheckBox& gerar) {
    if (gerar.checked())
      HabilitaFundeinfra(true, ui::Color::Window, false);
    else
      HabilitaFundeinfra(false, ui::Color::Menu, kit_.cliqueDoUsuario(gerar));
  }

  // The fields follow the box; the labels are refilled from the record by the six
  // exits (a refusal among them does not stop the others); a new record collects
  // periodically again.
  void tbsFundeinfraShow() {
    db::Query& row = kit_.registro();
    if (!row.active()) return;
    const bool gerar = editor_.get<ui::CheckBox>("cbkGerarFundeinfra").checked();
    HabilitaFundeinfra(gerar, gerar ? ui::Color::Window : ui::Color::Menu, false);
    if (row.state() == db::DatasetState::Insert)
      row.fieldByName("RECOLHIMENTO_FUNDEINFRA").setValue(db::Variant("A"));
    kit_.repeteSaidas(kCamposTitulo);
  }

  TF_ParametrosVendaDetalhe& editor_;
  Kit& kit_;
};

std::unique_ptr<Aba> criaAbaFundeinfra(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaFundeinfra>(editor);
}

}  // namespace

extern const RegistroAba aba_fundeinfra;
const RegistroAba aba_fundeinfra{.ordem = 46, .folha = "tbsFundeinfra", .cria = &criaAbaFundeinfra};

}  // namespace zavro::parametros
