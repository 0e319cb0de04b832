#include "parametros/editor/abas/nfe.h"

#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr const char* kMascaraData = "99/99/9999";

constexpr Controle kGeral[] = {
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox47",
     .legenda = "Nota Fiscal Eletrônica",
     .coluna = "UTILIZA_NFE"},
    {.tipo = Tipo::Grupo, .nome = "GroupBox17"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit68",
     .rotulo = "Versão XML",
     .coluna = "VERSAO_XML_NFE",
     .pai = "GroupBox17"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit70",
     .rotulo = "Versão proc.",
     .coluna = "VERSAO_PROCESSO_EMISSAO_NFE",
     .pai = "GroupBox17",
     .mesmaLinha = true},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit69",
     .rotulo = "Destino",
     .coluna = "PASTA_DESTINO_NFE",
     .pai = "GroupBox17"},
    {.tipo = Tipo::Botao, .nome = "SpeedButton35", .legenda = "…", .pai = "GroupBox17", .mesmaLinha = true},
    {.tipo = Tipo::Edit, .nome = "DBEdit72", .rotulo = "IP", .coluna = "IP_NFE", .pai = "GroupBox17"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit73",
     .rotulo = "Porta",
     .coluna = "PORTA_NFE",
     .pai = "GroupBox17",
     .largura = 60,
     .tamanhoMaximo = 6,
     .mesmaLinha = true},
    {.tipo = Tipo::Radio,
     .nome = "cxDBRadioGroup1",
     .legenda = "Identificação Ambiente",
     .coluna = "IDENTIFICACAO_AMBIENTE_NFE",
     .pai = "GroupBox17",
     .itens = "1 - Produção|2 - Homologação",
     .valores = "1|2",
     .colunas = 2},
    {.tipo = Tipo::Radio,
     .nome = "cxDBRadioGroup2",
     .legenda = "Formato DANFE",
     .coluna = "FORMATO_IMPRESSAO_DANFE",
     .pai = "GroupBox17",
     .itens = "1 - Retrato|2 - Paisagem",
     .valores = "1|2",
     .colunas = 2},
    {.tipo = Tipo::Radio,
     .nome = "cxDBRadioGroup4",
     .legenda = "Emissor",
     .coluna = "TIPO_EMISSOR",
     .pai = "GroupBox17",
     .itens = "1 - Zavro|2 - Sefaz",
     .valores = "1|2",
     .colunas = 2},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox54",
     .legenda = "Imprime DANFE Conferência",
     .coluna = "IMPRIME_DANFE_CONFERENCIA",
     .pai = "GroupBox17"},
    {.tipo = Tipo::Check,
     .nome = "CB_Imprime_NSServicoFormulario",
     .legenda = "Imprimir Nota Saída Serviço em Formulário",
     .coluna = "IMPRIME_NOTA_AVULSA_PAPEL",
     .pai = "GroupBox17"},
    {.tipo = Tipo::Check,
     .nome = "CB_IMPRIMIR_TARJA_NFE_CANCELADA",
     .legenda = "Imprimir Tarja de NFe Cancelada",
     .coluna = "NFE_TARJA_CANCELADA",
     .pai = "GroupBox17"},
    {.tipo = Tipo::Check,
     .nome = "CB_IMPRIMIR_DODUMENTO_PDF",
     .legenda = "Imprimir NFe - Formato PDF",
     .coluna = "IMPRIME_DOCUMENTO_PDF",
     .pai = "GroupBox17"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox12",
     .legenda = "Não enviar grupo Transporte nas operações Intermunicipais",
     .coluna = "NAO_ENVIAR_TRANSP_OP_INTERMUN",
     .pai = "GroupBox17"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox2",
     .legenda = "Permite utilizar contingência FSDA",
     .coluna = "PERMITE_CONTIGENCIA_FSDA",
     .pai = "GroupBox17"},
};

constexpr Pasta kPastas[] = {{.botao = "SpeedButton35", .edit = "DBEdit69", .coluna = "PASTA_DESTINO_NFE"}};

constexpr Controle kContingencia[] = {
    {.tipo = Tipo::Botao, .nome = "SpeedButton41", .legenda = "Ad&iciona"},
    {.tipo = Tipo::Botao, .nome = "SpeedButton39", .legenda = "Excl&ui", .mesmaLinha = true},
};

constexpr Controle kAutorizacaoXml[] = {
    {.tipo = Tipo::Botao, .nome = "btnAdicionaAutorizacaoDownloadXML", .legenda = "Ad&iciona"},
    {.tipo = Tipo::Botao,
     .nome = "btnExcluiAutorizacaoDownloadXML",
     .legenda = "Excl&ui",
     .mesmaLinha = true},
};

constexpr Consulta kQContingencia{
    .nome = "Q_NFE_Contingencia",
    .sql =
        "SELECT /*PRG#4512*/\np.id_param_nfe_contingencia,\np.codigo_empresa,\np.numero_autorizacao,\n"
        "p.data_inicio,\np.quantidade,\np.numero_inicial,\np.numero_final,\np.vencido,\n"
        "DECODE(p.vencido,1,'Sim','Não') descricao_vencido\nFROM zavro_ven.parametros_nfe_contingencia p\n"
        "WHERE p.codigo_empresa = :codigo_empresa",
    .tabela = "ZAVRO_VEN.PARAMETROS_NFE_CONTINGENCIA",
    .chave = "ID_PARAM_NFE_CONTINGENCIA",
    .naoGravadas = "DESCRICAO_VENCIDO",
    .parametroEmpresa = "codigo_empresa"};

constexpr Consulta kQAutorizacaoXml{
    .nome = "Q_Autorizacao_Download_XML",
    .sql =
        "SELECT E.CODIGO_ENTIDADE,\nE.NOME,\nSUBSTR(DECODE(E.TIPO_ENTIDADE, 'F', "
        "ZAVRO.FORMATA_CPF(E.CPF_CNPJ), 'J', "
        "ZAVRO.FORMATA_CNPJ((E.CPF_CNPJ))), 1, 19) CPF_CNPJ,\nE.TIPO_ENTIDADE,\nP.CODIGO_EMPRESA,\n"
        "P.ID_PARAMETROS_AUTORIZA_XML,\nP.ID_ENTIDADE\nFROM ZAVRO_VEN.PARAMETROS_AUTORIZA_XML P,\n"
        "ZAVRO_VEN.ENTIDADE E\nWHERE P.ID_ENTIDADE = E.ID_ENTIDADE\nAND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY E.CODIGO_ENTIDADE",
    .tabela = "ZAVRO_VEN.PARAMETROS_AUTORIZA_XML",
    .chave = "ID_PARAMETROS_AUTORIZA_XML",
    .naoGravadas = "CODIGO_ENTIDADE|NOME|CPF_CNPJ|TIPO_ENTIDADE",
    .parametroEmpresa = "CODIGO_EMPRESA"};

constexpr Consulta kQEntidade{
    .nome = "Q_EntidadeAutorizacaoXml",
    .sql =
        "SELECT CODIGO_ENTIDADE,                                                   \n"
        "NOME,                                                                     \n"
        "SUBSTR(DECODE(TIPO_ENTIDADE, 'F', ZAVRO.FORMATA_CPF(CPF_CNPJ), 'J', "
        "ZAVRO.FORMATA_CNPJ((CPF_CNPJ))), 1, "
        "19) CPF_CNPJ,\n"
        "TIPO_ENTIDADE                                                             \n"
        "FROM ZAVRO_VEN.ENTIDADE                                                   \n"
        "WHERE ID_ENTIDADE = :id_entidade                                          \n"
        "ORDER BY CODIGO_ENTIDADE                                                  "};

// The buttons that write the lists at once.
constexpr std::string_view kEscrevemJa[] = {
    "SpeedButton41", "SpeedButton39", "btnAdicionaAutorizacaoDownloadXML", "btnExcluiAutorizacaoDownloadXML"};

bool vazio(const db::Variant& v) {
  return v.isNull() || v.asText().empty();
}

void aplica(db::Dataset& d) {
  static_cast<db::Query&>(d).applyUpdates();
}

bool confirma(const char* pergunta) {
  return ui::messageBox(pergunta, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNo) ==
         ui::MessageAnswer::Yes;
}

std::unique_ptr<Aba> criaAbaNfe(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaNfe>(editor);
}

}  // namespace

extern const RegistroAba aba_nfe;
const RegistroAba aba_nfe{.ordem = 45, .folha = "TabSheet20", .cria = &criaAbaNfe};

std::string RecusaContingencia(const db::Variant& autorizacao, const db::Variant& inicio,
                               const db::Variant& numeroInicial, const db::Variant& numeroFinal) {
  if (vazio(autorizacao)) return "É necessário informar o Número de Autorização";
  if (vazio(inicio)) return "É necessário informar a Data Início";
  if (vazio(numeroInicial)) return "É necessário informar o Número Inicial";
  if (vazio(numeroFinal)) return "É necessário informar o Número Final";
  if (numeroFinal.asFloat() <= numeroInicial.asFloat())
    return "O Número Inicial deve ser menor que o Número Final";
  return {};
}

AbaNfe::AbaNfe(TF_ParametrosVendaDetalhe& editor) : editor_(editor) {
  Kit& kit = editor.kit;
  kit.cria(editor.sheet("TabSheet21"), kGeral);
  kit.pastas(kPastas);
  editor.get<ui::Edit>("DBEdit69").setReadOnly(true);
  for (const char* nome : {"DBCheckBox47", "DBCheckBox12"})
    editor.get<ui::CheckBox>(nome).onClick = [this](ui::Component&) { DBCheckBox47Click(); };
  editor.get<ui::RadioGroup>("cxDBRadioGroup1").onClick = [this](ui::Component&) { VerificaTipoNF(); };
  editor.get<ui::RadioGroup>("cxDBRadioGroup4").onClick = [this](ui::Component&) { cxDBRadioGroup4Click(); };
  editor.passos.registra(Passo::AplicaTipoNFe, [this] { DBCheckBox47Click(); });
  editor.passos.registra(Passo::HabilitaAmbienteEmissor, [this] {
    HabilitaAmbienteEmissor();
    editor_.kit.desabilitaSemDireito(kEscrevemJa);
  });

  // Contingency authorisations: written at once, the grid writable only while one is added.
  ui::TabSheet& contingencia = editor.sheet("TabSheet22");
  kit.cria(contingencia, kContingencia);
  db::Query& q = editor.declaraConsulta(kQContingencia);
  kit.gradeConsulta(
      contingencia, "DBGrid4", "Q_NFE_Contingencia",
      "NUMERO_AUTORIZACAO=Número Autorização|DATA_INICIO=Data Início|NUMERO_INICIAL=Número Inicial|"
      "NUMERO_FINAL=Número Final|DESCRICAO_VENCIDO=Vencido|QUANTIDADE=Quantidade");
  q.afterOpen = [](db::Dataset& d) { d.fieldByName("DATA_INICIO").setEditMask(kMascaraData); };
  q.afterInsert = [this](db::Dataset& d) {
    d.fieldByName("ID_PARAM_NFE_CONTINGENCIA")
        .setValue(db::Variant(session::ProximoSequencial("ZAVRO_VEN.SQ_PARAM_NFE_CONTINGENCIA")));
    d.fieldByName("CODIGO_EMPRESA").setValue(editor_.kit.empresa());
    d.fieldByName("VENCIDO").setValue(db::Variant(0.0));
    d.fieldByName("DESCRICAO_VENCIDO").setValue(db::Variant("Não"));
    d.fieldByName("DATA_INICIO").setEditMask(kMascaraData);
  };
  q.beforePost = [](db::Dataset& d) {
    const std::string recusa =
        RecusaContingencia(d.fieldByName("NUMERO_AUTORIZACAO").value(), d.fieldByName("DATA_INICIO").value(),
                           d.fieldByName("NUMERO_INICIAL").value(), d.fieldByName("NUMERO_FINAL").value());
    if (!recusa.empty()) {
      ui::messageBox(recusa, ui::MessageIcon::Warning);
      throw db::Abort();
    }
    d.fieldByName("QUANTIDADE")
        .setValue(db::Variant(d.fieldByName("NUMERO_FINAL").asFloat() -
                              d.fieldByName("NUMERO_INICIAL").asFloat() + 1));
  };
  q.afterPost = [this](db::Dataset& d) {
    aplica(d);
    db::Query& lista = static_cast<db::Query&>(d);
    lista.close();
    lista.paramByName("codigo_empresa").setValue(editor_.kit.empresa());
    lista.open();
    editor_.get<ui::DataGrid>("DBGrid4").editing = false;
  };
  editor.get<ui::SpeedButton>("SpeedButton41").onClick = [this](ui::Component&) { AdicionaContingencia(); };
  editor.get<ui::SpeedButton>("SpeedButton39").onClick = [this](ui::Component&) { ExcluiContingencia(); };

  // XML download authorisations.
  ui::TabSheet& xml = editor.sheet("TabSheet3");
  kit.cria(xml, kAutorizacaoXml);
  db::Query& autorizacoes = editor.declaraConsulta(kQAutorizacaoXml);
  editor.declaraConsulta(kQEntidade);
  kit.gradeConsulta(xml, "cxGrid2", "Q_Autorizacao_Download_XML",
                    "CODIGO_ENTIDADE=Código Entidade|NOME=Razão Social|CPF_CNPJ=CNPJ/CPF");
  autorizacoes.afterInsert = [this](db::Dataset& d) {
    d.fieldByName("CODIGO_EMPRESA").setValue(editor_.kit.empresa());
    d.fieldByName("ID_PARAMETROS_AUTORIZA_XML")
        .setValue(db::Variant(session::ProximoSequencial("ZAVRO_VEN.SQ_PARAMETROS_AUTORIZA_XML")));
  };
  autorizacoes.beforePost = [this](db::Dataset& d) {
    db::Query& entidade = editor_.query("Q_EntidadeAutorizacaoXml");
    entidade.close();
    entidade.paramByName("id_entidade").setValue(d.fieldByName("ID_ENTIDADE").value());
    entidade.open();
    if (!entidade.isEmpty())
      for (const char* coluna : {"CODIGO_ENTIDADE", "NOME", "CPF_CNPJ"})
        d.fieldByName(coluna).setValue(entidade.fieldByName(coluna).value());
    entidade.close();
  };
  autorizacoes.afterPost = aplica;
  autorizacoes.afterDelete = aplica;
  editor.get<ui::SpeedButton>("btnAdicionaAutorizacaoDownloadXML").onClick = [this](ui::Component&) {
    AdicionaAutorizacaoXml();
  };
  editor.get<ui::SpeedButton>("btnExcluiAutorizacaoDownloadXML").onClick = [this](ui::Component&) {
    ExcluiAutorizacaoXml();
  };
}

void AbaNfe::DBCheckBox47Click() {
  editor_.get<ui::GroupBox>("GroupBox17").setEnabled(editor_.get<ui::CheckBox>("DBCheckBox47").checked());
  VerificaTipoNF();
}

// Printing service invoices on paper is for NF-e users in production only.
void AbaNfe::VerificaTipoNF() {
  db::Query& r = editor_.kit.registro();
  if (!r.active()) return;
  auto& formulario = editor_.get<ui::CheckBox>("CB_Imprime_NSServicoFormulario");
  const bool producao = editor_.get<ui::RadioGroup>("cxDBRadioGroup1").value() == "1";
  const bool permitido = editor_.get<ui::CheckBox>("DBCheckBox47").checked() && producao;
  formulario.setEnabled(permitido);
  db::Field& papel = r.fieldByName("IMPRIME_NOTA_AVULSA_PAPEL");
  if (!permitido && r.isEditing() && (papel.isNull() || papel.asFloat() != 0))
    papel.setValue(db::Variant(0.0));
}

// The own emitter is a one-way choice: No stores the state emitter back.
void AbaNfe::cxDBRadioGroup4Click() {
  auto& emissor = editor_.get<ui::RadioGroup>("cxDBRadioGroup4");
  if (!editor_.Pronto || emissor.value() != "1") return;
  db::Dataset& r = editor_.kit.registroEmEdicao();
  if (confirma("Uma vez escolhido Emissor Zavro, não será possível voltar para Emissor Sefaz.\rDeseja "
               "Continuar?")) {
    r.fieldByName("TIPO_EMISSOR").setValue(db::Variant("1"));
    emissor.setEnabled(false);
  } else {
    r.fieldByName("TIPO_EMISSOR").setValue(db::Variant("2"));
    emissor.setItemIndex(1);
  }
}

void AbaNfe::HabilitaAmbienteEmissor() {
  db::Query& r = editor_.kit.registro();
  if (!r.active()) return;
  auto valor = [&](const char* coluna) {
    const db::Field& f = r.fieldByName(coluna);
    return f.isNull() ? std::string() : f.asString();
  };
  editor_.get<ui::RadioGroup>("cxDBRadioGroup1").setEnabled(valor("IDENTIFICACAO_AMBIENTE_NFE") != "1");
  editor_.get<ui::RadioGroup>("cxDBRadioGroup4").setEnabled(valor("TIPO_EMISSOR") != "1");
}

void AbaNfe::AdicionaContingencia() {
  if (editor_.kit.semDireito()) return;
  editor_.kit.adicionaDigitando(editor_.query("Q_NFE_Contingencia"), editor_.get<ui::DataGrid>("DBGrid4"));
}

void AbaNfe::ExcluiContingencia() {
  if (editor_.kit.semDireito()) return;
  db::Query& q = editor_.query("Q_NFE_Contingencia");
  if (!q.active() || q.isEmpty() || !confirma("Deseja excluir o registro?")) return;
  editor_.kit.executaForaDoRegistro(
      "Delete from zavro_ven.parametros_nfe_contingencia p where p.id_param_nfe_contingencia = "
      ":id_param_nfe_contingencia",
      {{"id_param_nfe_contingencia", q.fieldByName("ID_PARAM_NFE_CONTINGENCIA").value()}});
  q.close();
  q.paramByName("codigo_empresa").setValue(editor_.kit.empresa());
  q.open();
}

void AbaNfe::AdicionaAutorizacaoXml() {
  if (editor_.kit.semDireito()) return;
  // The entities not yet authorised; the company is bound, not written into the text.
  const db::Variant entidade = editor_.kit.pesquisa(PedidoPesquisa{
      .sql = "SELECT CODIGO_ENTIDADE \"Código Entidade\",        NOME \"Nome\",                              "
             "CPF_CNPJ \"CNPJ/CPF\",                      ID_ENTIDADE \"ID Entidade\"            FROM "
             "ZAVRO_VEN.V_ENTIDADE                 WHERE ID_ENTIDADE NOT IN (SELECT X.ID_ENTIDADE FROM "
             "ZAVRO_VEN.PARAMETROS_AUTORIZA_XML X WHERE X.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
      .colunaResultado = 4,
      .colunaPesquisa = 2,
      .operador = static_cast<int>(Operador::Iniciado),
      .parametros = editor_.kit.vinculos(":CODIGO_EMPRESA")});
  if (entidade.isNull()) return;
  db::Query& q = editor_.query("Q_Autorizacao_Download_XML");
  q.append();
  q.fieldByName("ID_ENTIDADE").setValue(entidade);
  q.post();
}

void AbaNfe::ExcluiAutorizacaoXml() {
  if (editor_.kit.semDireito()) return;
  db::Query& q = editor_.query("Q_Autorizacao_Download_XML");
  if (!q.active() || q.isEmpty() || !confirma("Deseja excluir o registro?")) return;
  q.deleteRecord();
}

}  // namespace zavro::parametros
