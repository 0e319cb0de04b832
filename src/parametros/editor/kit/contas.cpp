// Cost objects chosen for a ledger account: the lookup and the exit that follow the
// account under the unified chart of accounts.
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros::kit {

namespace {

constexpr std::string_view kContaSql =
    "SELECT POSSUI_CENTRO_CUSTO, CODIGO_CONTA_CONTABIL FROM ZAVRO_FIS.CONTA_CONTABIL CC WHERE CC.ATIVA = 1 "
    "AND "
    "CC.VISIVEL_FINANCEIRO = 1 AND ((CC.CODIGO_EMPRESA = :CODIGO_EMPRESA) OR (CODIGO_EMPRESA IN (SELECT "
    "E.CODIGO_EMPRESA FROM ZAVRO_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))) AND "
    "ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND CC.CONTA = :CONTA";

constexpr std::string_view kObjetosDaConta =
    "SELECT 1 FROM zavro_fis.conta_contabil_objeto_custo co WHERE co.codigo_conta_contabil = "
    ":CODIGO_CONTA_CONTABIL";

constexpr std::string_view kObjetoSql =
    "SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\" FROM ZAVRO_GER.OBJETO_CUSTO O WHERE "
    "O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO and  O.Ativo = 1 ";

constexpr const char* kObjetoNaoPermitido =
    "O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada.";

bool vazio(const db::Field& f) {
  if (f.isNull()) return true;
  const std::string texto = f.asString();
  return texto.find_first_not_of(' ') == std::string::npos;
}

bool vazio(const ui::Edit& edit) {
  return edit.text().find_first_not_of(' ') == std::string::npos;
}

}  // namespace

Kit::SituacaoConta Kit::situacaoConta(const db::Variant& conta) const {
  SituacaoConta situacao;
  if (conta.isNull()) return situacao;
  db::Query q(registro().connection());
  q.setSql(std::string(kContaSql));
  for (const auto& [nome, valor] : vinculos(kContaSql, {{"CONTA", conta}}))
    q.paramByName(nome).setValue(valor);
  q.open();
  if (q.isEmpty()) return situacao;
  situacao.encontrada = true;
  const db::Field& centro = q.fieldByName("POSSUI_CENTRO_CUSTO");
  situacao.centroCusto = !centro.isNull() && centro.asFloat() == 1;
  situacao.codigo = q.fieldByName("CODIGO_CONTA_CONTABIL").value();
  db::Query objetos(registro().connection());
  objetos.setSql(std::string(kObjetosDaConta));
  objetos.paramByName("CODIGO_CONTA_CONTABIL").setValue(situacao.codigo);
  objetos.open();
  situacao.comObjetos = !objetos.isEmpty();
  return situacao;
}

void Kit::semPronto(const std::function<void()>& acao) {
  const bool pronto = editor_.Pronto;
  editor_.Pronto = false;
  try {
    acao();
  } catch (...) {
    editor_.Pronto = pronto;
    throw;
  }
  editor_.Pronto = pronto;
}

void Kit::objetosCusto(std::span<const ObjetoCusto> objetos) {
  for (const ObjetoCusto& objeto : objetos) {
    CampoCodigo& campo = codigo(objeto.edit);
    campo.edit->onExit = [this, &objeto](ui::Component&) { saidaObjetoCusto(objeto); };
    campo.botao->onClick = [this, &objeto](ui::Component&) { pesquisaObjetoCusto(objeto); };
  }
}

namespace {

// Restricts a cost-object statement to the account's cost objects when the account
// has a cost centre and linked cost objects (an account not found restricts nothing).
void restringe(const Kit::SituacaoConta& conta, std::string& sql,
               std::vector<forms::ParametroPesquisa>& valores) {
  if (!conta.centroCusto || !conta.comObjetos) return;
  sql += kRestricaoObjetoCusto;
  valores.emplace_back("CODIGO_CONTA_CONTABIL", conta.codigo);
}

}  // namespace

void Kit::pesquisaObjetoCusto(const ObjetoCusto& objeto) {
  CampoCodigo& campo = codigo(objeto.edit);
  if (!campo.botao->effectivelyEnabled()) return;
  const db::Field& conta = registro().fieldByName(objeto.colunaConta);
  if (!objeto.semConta.empty() && vazio(conta)) {
    ui::messageBox(std::string(objeto.semConta), ui::MessageIcon::Warning);
    return;
  }
  const Codigo& decl = *campo.decl;
  std::string sql(decl.sql);
  std::vector<forms::ParametroPesquisa> valores = vinculos(decl.sql);
  if (editor_.PlanoContasUnificado == 1) restringe(situacaoConta(conta.value()), sql, valores);
  const db::Variant escolhido = pesquisa(PedidoPesquisa{.sql = sql,
                                                        .colunaResultado = decl.colunaResultado,
                                                        .colunaPesquisa = decl.colunaPesquisa,
                                                        .operador = static_cast<int>(decl.operador),
                                                        .ordem = std::string(decl.ordem),
                                                        .parametros = valores});
  if (escolhido.isNull()) return;
  registroEmEdicao().fieldByName(decl.coluna).setValue(escolhido);
  // The list respected the account already: the exit does not check it again.
  semPronto([&] { saidaObjetoCusto(objeto); });
}

void Kit::saidaObjetoCusto(const ObjetoCusto& objeto) {
  db::Query& row = registro();
  if (!row.active() || !row.isEditing()) return;
  CampoCodigo& campo = codigo(objeto.edit);
  const Codigo& decl = *campo.decl;
  auto descreve = [&](const db::Variant& descricao) {
    if (!decl.colunaDescricao.empty() && row.fieldByName(decl.colunaDescricao).value() != descricao)
      row.fieldByName(decl.colunaDescricao).setValue(descricao);
    if (decl.colunaDescricao.empty() && campo.rotulo)
      campo.rotulo->setCaption(descricao.isNull() ? "" : descricao.asText());
  };
  if (vazio(*campo.edit)) {
    descreve({});
    return;
  }
  std::string sql(kObjetoSql);
  std::vector<forms::ParametroPesquisa> valores{
      {"CODIGO_OBJETO_CUSTO", row.fieldByName(decl.coluna).value()}};
  if (editor_.PlanoContasUnificado == 1 && editor_.Pronto)
    restringe(situacaoConta(row.fieldByName(objeto.colunaConta).value()), sql, valores);
  db::Query q(row.connection());
  q.setSql(sql);
  for (const auto& [nome, valor] : valores) q.paramByName(nome).setValue(valor);
  q.open();
  if (q.isEmpty()) {
    ui::messageBox(kObjetoNaoPermitido, ui::MessageIcon::Warning);
    descreve({});
    row.fieldByName(decl.coluna).clear();
    throw db::Abort();
  }
  // A cost object without a description (blanks count as none) cannot be told apart
  // on screen: where the page says so it is refused, the code kept.
  const db::Field& descricao = q.fieldByName("Descrição");
  if (!objeto.semDescricao.empty() && vazio(descricao)) {
    descreve({});
    ui::messageBox(std::string(objeto.semDescricao), ui::MessageIcon::Warning);
    throw db::Abort();
  }
  descreve(descricao.value());
}

}  // namespace zavro::parametros::kit
