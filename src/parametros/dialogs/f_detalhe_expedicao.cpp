#include "parametros/dialogs/f_detalhe_expedicao.h"

#include "session/helpers.h"

namespace zavro::parametros {

namespace {

constexpr const char* kExcecoesSql =
    "SELECT PR.CODIGO_PRODUTO \n"
    "      , PR.DESCRICAO\n"
    "      , P.CODIGO_EMPRESA\n"
    "      , P.SEQUENCIAL_PRODUTO\n"
    "      , P.ID_PARAMETRO_EXPEDICAO_TENDAL\n"
    "  FROM ZAVRO_VEN.PARAMETRO_EXPEDICAO_TENDAL  P ,\n"
    "             ZAVRO_VEN.PRODUTO PR \n"
    "WHERE P.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO \n"
    "      AND P.CODIGO_EMPRESA   = :CODIGO_EMPRESA";

constexpr const char* kEstacoesSql =
    "select pexped.id_parametro_estacao_expedicao\n"
    "      ,pexped.id_parametro_balanca\n"
    "      ,pexped.codigo_empresa\n"
    "      ,pexped.permite_carne_com_osso\n"
    "      ,pexped.permite_caixaria\n"
    "      ,pb.estacao\n"
    "      ,pb.nome_alias\n"
    "  from zavro_ven.parametros_estacao_expedicao pexped\n"
    "      ,zavro_pcp.parametro_balanca pb\n"
    " where pexped.id_parametro_balanca = pb.id_parametro_balanca\n"
    "   and pexped.codigo_empresa = :codigo_empresa\n"
    "   and ((:filtra_carne_osso = 0) or ((:filtra_carne_osso = 1) and (pexped.permite_carne_com_osso = "
    ":permite_carne_com_osso)))\n"
    "   and ((:filtra_caixaria = 0) or ((:filtra_caixaria = 1) and (pexped.permite_caixaria = "
    ":permite_caixaria)))\n"
    "   order by pb.estacao";

db::Variant numero(double v) {
  return db::Variant(v);
}

}  // namespace

ListaExpedicao::ListaExpedicao(std::string classe, std::string nome, db::Connection& connection,
                               db::Variant empresa, PesquisaExpedicao pesquisa)
    : TCF_DetailGridXE(std::move(classe), std::move(nome)),
      btnAdicionarProduto(make<ui::SpeedButton>(this, "btnAdicionarProduto")),
      btnExcluirProduto(make<ui::SpeedButton>(this, "btnExcluirProduto")),
      consulta_(&connection),
      fonte_(&consulta_),
      grade_(make<ui::DataGrid>(this, "cxGrid1")),
      empresa_(std::move(empresa)),
      pesquisa_(std::move(pesquisa)) {
  btnAdicionarProduto.setHint("Inclui Matéria-Prima");
  btnExcluirProduto.setHint("Exclui Matéria-Prima");
  btnAdicionarProduto.onClick = [this](ui::Component&) { adiciona(); };
  btnExcluirProduto.onClick = [this](ui::Component&) { exclui(); };
  grade_.setAlign(ui::Align::Client);
  grade_.inserting = false;
  grade_.deleting = false;
  grade_.setDataSource(&fonte_);
  B_Novo.setVisible(false);
  B_Grava.setVisible(false);
}

void ListaExpedicao::configura(const char* nome, const char* sql, db::UpdateTarget alvo,
                               std::initializer_list<std::pair<const char*, const char*>> colunas,
                               std::string sequencia) {
  consulta_.setName(nome);
  consulta_.setSql(sql);
  const std::string chave = alvo.keyFields.front();
  consulta_.setUpdateTarget(std::move(alvo));
  for (auto [campo, titulo] : colunas)
    make<ui::GridColumn>(grade_, std::string("cxGrid1") + campo, titulo, campo).editable = false;
  // A new row: the company and the key from the sequence.
  consulta_.afterInsert = [this, chave, sequencia = std::move(sequencia)](db::Dataset& d) {
    d.fieldByName("CODIGO_EMPRESA").setValue(empresa_);
    d.fieldByName(chave).setValue(numero(session::ProximoSequencial(sequencia)));
  };
}

void ListaExpedicao::exclui() {
  if (!consulta_.active() || consulta_.isEmpty()) return;
  consulta_.deleteRecord();
}

void ListaExpedicao::reabre() {
  consulta_.close();
  consulta_.open();
}

TF_ParametrosVendaDetalheExcecoes::TF_ParametrosVendaDetalheExcecoes(db::Connection& connection,
                                                                     db::Variant empresa,
                                                                     PesquisaExpedicao pesquisa)
    : ListaExpedicao("TF_ParametrosVendaDetalheExcecoes", "F_ParametrosVendaDetalheExcecoes", connection,
                     std::move(empresa), std::move(pesquisa)) {
  setCaption("Confirmação de Peso na Expedição de Tendal - Exceções");
  configura("Q_ParametrosProdutoExpedicao", kExcecoesSql,
            {"ZAVRO_VEN.PARAMETRO_EXPEDICAO_TENDAL",
             {"ID_PARAMETRO_EXPEDICAO_TENDAL"},
             {"CODIGO_PRODUTO", "DESCRICAO"}},
            {{"CODIGO_PRODUTO", "Produto"}, {"DESCRICAO", "Descrição"}},
            "ZAVRO_VEN.SQ_PARAMETRO_EXPEDICAO_TENDAL");
}

void TF_ParametrosVendaDetalheExcecoes::Abre() {
  consulta_.close();
  consulta_.paramByName("CODIGO_EMPRESA").setValue(empresa_);
  consulta_.open();
  showModal();
}

// The row is inserted before the lookup, so its sequence value is spent even when
// the user cancels.
void TF_ParametrosVendaDetalheExcecoes::adiciona() {
  consulta_.append();
  const db::Variant codigo = pesquisa_(
      "SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\" FROM ZAVRO_VEN.PRODUTO PR WHERE "
      "PR.TIPO_CLASSIFICACAO = 'CCO' AND NOT EXISTS (SELECT 1 FROM ZAVRO_VEN.PARAMETRO_EXPEDICAO_TENDAL P "
      "WHERE "
      "P.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
      1, 2, {{"CODIGO_EMPRESA", empresa_}});
  if (codigo.isNull()) {
    consulta_.cancel();
    return;
  }
  const db::Variant produto =
      session::RetornaCampo("ZAVRO_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "", codigo);
  consulta_.fieldByName("SEQUENCIAL_PRODUTO")
      .setValue(produto.isNull() ? produto : numero(produto.asFloat()));
  consulta_.post();
  reabre();
}

TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(
    db::Connection& connection, db::Variant empresa, PesquisaExpedicao pesquisa)
    : ListaExpedicao("TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao",
                     "F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao", connection, std::move(empresa),
                     std::move(pesquisa)) {
  setCaption("Estações de Trabalho - Expedição");
  configura("Q_ParametrosEstacao", kEstacoesSql,
            {"ZAVRO_VEN.PARAMETROS_ESTACAO_EXPEDICAO",
             {"ID_PARAMETRO_ESTACAO_EXPEDICAO"},
             {"ESTACAO", "NOME_ALIAS"}},
            {{"ESTACAO", "Nome Computador"}, {"NOME_ALIAS", "Estação de Trabalho"}},
            "ZAVRO_VEN.SQ_parametro_estacao_expedicao");
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::Abre() {
  const bool caixaria = v_caixaria == 1;
  setCaption(caixaria ? "Estações de Trabalho Permitidas - Caixaria"
                      : "Estações de Trabalho Permitidas - Carne com Osso");
  consulta_.close();
  consulta_.paramByName("codigo_empresa").setValue(empresa_);
  consulta_.paramByName("filtra_carne_osso").setValue(numero(caixaria ? 0 : 1));
  consulta_.paramByName("filtra_caixaria").setValue(numero(caixaria ? 1 : 0));
  consulta_.paramByName("permite_caixaria").setValue(numero(caixaria ? 1 : 0));
  consulta_.paramByName("permite_carne_com_osso").setValue(numero(caixaria ? 0 : 1));
  consulta_.open();
  showModal();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::adiciona() {
  const bool caixaria = v_caixaria == 1;
  const db::Variant balanca = pesquisa_(
      std::string(" select p.estacao \"Nome Computador\"        ,p.nome_alias \"Estação de Trabalho\"        "
                  ",p.id_parametro_balanca \"Id\"           from zavro_pcp.parametro_balanca p          "
                  "where p.codigo_empresa = :CODIGO_EMPRESA "
                  "            and not exists (select 1                              from "
                  "zavro_ven.parametros_estacao_expedicao pe                             where "
                  "pe.id_parametro_balanca = "
                  "p.id_parametro_balanca ") +
          (caixaria ? " and pe.permite_caixaria = 1 )" : " and pe.permite_carne_com_osso = 1 )") +
          " order by p.nome_alias ",
      3, 2, {{"CODIGO_EMPRESA", empresa_}});
  if (balanca.isNull()) return;
  consulta_.append();
  consulta_.fieldByName("ID_PARAMETRO_BALANCA").setValue(numero(balanca.asFloat()));
  consulta_.fieldByName("PERMITE_CAIXARIA").setValue(numero(caixaria ? 1 : 0));
  consulta_.fieldByName("PERMITE_CARNE_COM_OSSO").setValue(numero(caixaria ? 0 : 1));
  consulta_.post();
  reabre();
}

}  // namespace zavro::parametros
