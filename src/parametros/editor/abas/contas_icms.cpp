#include "parametros/editor/abas/contas_icms.h"

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/variant.h"
#include "platform/ui/control.h"

namespace zavro::parametros {

namespace {

constexpr std::string_view kContaContabilSql =
    "SELECT /*PRG# 4512*/ Tmp.*,\n"
    "o.descricao\n"
    "FROM(\n"
    "SELECT e.codigo_empenho,\n"
    "c.possui_centro_custo,\n"
    "(SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co\n"
    "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,\n"
    "decode((SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co\n"
    "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),1,\n"
    "(SELECT co.codigo_objeto_custo FROM zavro_fis.conta_contabil_objeto_custo co\n"
    "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),NULL) codigo_objeto_custo,\n"
    "c.codigo_conta_contabil,\n"
    "c.conta\n"
    "FROM zavro_ger.empenho e,\n"
    "zavro_fis.conta_contabil c\n"
    "WHERE e.Id_Conta_Contabil = c.codigo_conta_contabil\n"
    "and e.codigo_empenho = :codigo_empenho\n"
    ")tmp,\n"
    "zavro_ger.objeto_custo o\n"
    "WHERE tmp.codigo_objeto_custo = o.codigo_objeto_custo (+)";

constexpr std::string_view kContaContabilAntSql =
    "SELECT /*PRG# 5998*/ Tmp.*,\n"
    "o.descricao\n"
    "FROM(\n"
    "SELECT c.conta,\n"
    "c.possui_centro_custo,\n"
    "(SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co\n"
    "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,\n"
    "decode((SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co\n"
    "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),1,\n"
    "(SELECT co.codigo_objeto_custo FROM zavro_fis.conta_contabil_objeto_custo co\n"
    "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),NULL) codigo_objeto_custo,\n"
    "c.codigo_conta_contabil\n"
    "FROM zavro_fis.conta_contabil c\n"
    "WHERE c.conta = :conta\n"
    "AND ((c.codigo_empresa = :codigo_empresa) OR\n"
    "(codigo_empresa IN (SELECT e.codigo_empresa\n"
    "FROM zavro_fis.filial e\n"
    "WHERE e.codigo_empresa_filial = :codigo_empresa)))\n"
    ")tmp,\n"
    "zavro_ger.objeto_custo o\n"
    "WHERE tmp.codigo_objeto_custo = o.codigo_objeto_custo (+)";

// One cost object derived from an account: the query that read the account, the
// record's cost-object columns and the tab's edit and lookup button.
struct ObjetoCusto {
  const char* query;
  const char* objeto;
  const char* descricao;
  const char* edit;
  const char* botao;
};

constexpr ObjetoCusto kObjetoIcms{"Q_ContaContabil", "OBJETO_CUSTO_ICMS", "DESCRICAO_OBJETO_ICMS", "DBEdit15",
                                  "SpeedButton6"};
constexpr ObjetoCusto kObjetoIcmsSt{"Q_ContaContabilAnt", "OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT",
                                    "DBEdit86", "b_objeto_custo"};

// A number of the account row; Null (no row, empty column) reads as 0.
double numero(const db::Query& q, const char* column) {
  if (q.isEmpty()) return 0;
  const db::Field& f = q.fieldByName(column);
  return f.isNull() ? 0 : f.asFloat();
}

db::Variant valor(const db::Query& q, const char* column) {
  return q.isEmpty() ? db::Variant{} : q.fieldByName(column).value();
}

db::Dataset& registroEmEdicao(TF_ParametrosVendaDetalhe& editor) {
  db::Dataset& row = editor.lista().MainTable;
  if (!row.isEditing()) row.edit();
  return row;
}

// Enables the cost object's edit and button (window colour) or disables them
// (menu colour); a control the editor does not have is left alone.
void habilitaObjetoCusto(TF_ParametrosVendaDetalhe& editor, const ObjetoCusto& alvo, bool habilitado) {
  if (auto* edit = editor.find<ui::Control>(alvo.edit)) {
    edit->setEnabled(habilitado);
    edit->setColor(habilitado ? ui::Color::Window : ui::Color::Menu);
  }
  if (auto* botao = editor.find<ui::Control>(alvo.botao)) botao->setEnabled(habilitado);
}

// Steps shared by both checks, once the account query is open on the account.
void aplicaObjetoCusto(TF_ParametrosVendaDetalhe& editor, const ObjetoCusto& alvo) {
  const db::Query& conta = editor.query(alvo.query);
  db::Dataset& row = editor.lista().MainTable;
  const double centroCusto = numero(conta, "possui_centro_custo");
  if (centroCusto == 1 && numero(conta, "possui_objeto_custo") == 1) {
    row.fieldByName(alvo.objeto).setValue(valor(conta, "codigo_objeto_custo"));
    row.fieldByName(alvo.descricao).setValue(valor(conta, "descricao"));
    habilitaObjetoCusto(editor, alvo, false);
  } else if (centroCusto != 0) {
    habilitaObjetoCusto(editor, alvo, true);
  } else {
    row.fieldByName(alvo.objeto).setValue(db::Variant{});
    row.fieldByName(alvo.descricao).setValue(db::Variant{});
    habilitaObjetoCusto(editor, alvo, false);
  }
}

// The account number as a number (an account number typed as text counts when it
// reads as one).
double numeroDaConta(const db::Variant& conta) {
  if (conta.isNull()) return 0;
  try {
    return conta.asFloat();
  } catch (const db::ConversionError&) {
    return 0;
  }
}

std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  editor.declaraConsulta({.nome = "Q_ContaContabil", .sql = kContaContabilSql});
  editor.declaraConsulta({.nome = "Q_ContaContabilAnt", .sql = kContaContabilAntSql});
  editor.passos.registra(Passo::VerificaContasIcms, [&editor] {
    const db::Dataset& row = editor.lista().MainTable;
    verifica_conta_contabil(editor, row.fieldByName("EMPENHO_ICMS").value());
    verifica_conta_contabil_st_antecipado(editor, row.fieldByName("CONTA").value());
  });
  return std::make_unique<Aba>();
}

}  // namespace

extern const RegistroAba aba_contas_icms;
const RegistroAba aba_contas_icms{.ordem = 80, .cria = &cria};

void verifica_conta_contabil(TF_ParametrosVendaDetalhe& editor, const db::Variant& empenho) {
  db::Query& q = editor.query(kObjetoIcms.query);
  q.close();
  q.paramByName("codigo_empenho").setValue(empenho);
  q.open();
  registroEmEdicao(editor);
  aplicaObjetoCusto(editor, kObjetoIcms);
}

void verifica_conta_contabil_st_antecipado(TF_ParametrosVendaDetalhe& editor, const db::Variant& conta) {
  db::Query& q = editor.query(kObjetoIcmsSt.query);
  q.close();
  q.paramByName("conta").setValue(conta);
  q.paramByName("codigo_empresa").setValue(editor.lista().MainTable.fieldByName("CODIGO_EMPRESA").value());
  q.open();
  db::Dataset& row = registroEmEdicao(editor);
  if (numeroDaConta(conta) > 0)
    row.fieldByName("CONTA_CONTABIL_ICMSST_ANT").setValue(valor(q, "codigo_conta_contabil"));
  aplicaObjetoCusto(editor, kObjetoIcmsSt);
}

}  // namespace zavro::parametros
