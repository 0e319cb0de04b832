#include "parametros/editor/abas/leituras_expedicao.h"

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"

namespace zavro::parametros {

namespace {

// The scale parameters of one workstation of one company.
constexpr std::string_view kPermiteCamaraSql =
    "SELECT PB.PERMITE_ENDERECAR_CAMARA\n"
    "  FROM ZAVRO_PCP.PARAMETRO_BALANCA PB\n"
    " WHERE PB.ESTACAO = :ESTACAO\n"
    "   AND PB.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// One row per exception, by name; the text joins them (a name may hold a comma).
constexpr std::string_view kExcecoesExpedicaoSql =
    "select pr.codigo_produto||'-'||pr.descricao excecoes\n"
    "  from zavro_ven.parametro_expedicao_tendal pet\n"
    "     , zavro_ven.produto pr\n"
    " where pet.sequencial_produto = pr.sequencial_produto\n"
    "   and pet.codigo_empresa     = :codigo_empresa\n"
    " order by 1";

const db::Field& empresaDoRegistro(TF_ParametrosVendaDetalhe& editor) {
  return editor.lista().MainTable.fieldByName("CODIGO_EMPRESA");
}

struct LeiturasExpedicao : Aba {
  explicit LeiturasExpedicao(TF_ParametrosVendaDetalhe& editor) {
    editor.declaraConsulta({.nome = "Q_PermiteCamara", .sql = kPermiteCamaraSql});
    editor.declaraConsulta({.nome = "Q_ExcecoesExpedicao", .sql = kExcecoesExpedicaoSql});
    editor.passos.registra(Passo::LePermiteCamara,
                           [&editor] { editor.PermiteEnderecarCamara = lePermiteCamara(editor); });
    editor.passos.registra(Passo::LeExcecoesExpedicao,
                           [&editor] { editor.ExcecoesExpedicao = leExcecoesExpedicao(editor); });
  }
};

std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<LeiturasExpedicao>(editor);
}

}  // namespace

extern const RegistroAba aba_leituras_expedicao;
const RegistroAba aba_leituras_expedicao{.ordem = 60, .cria = &cria};

int lePermiteCamara(TF_ParametrosVendaDetalhe& editor) {
  db::Query& q = editor.query("Q_PermiteCamara");
  q.close();
  q.paramByName("ESTACAO").setAsString(editor.NomeEstacao);
  db::Param& empresa = q.paramByName("CODIGO_EMPRESA");
  empresa.setDataType(db::ParamType::Float);
  const db::Field& codigo = empresaDoRegistro(editor);
  empresa.setValue(codigo.isNull() ? db::Variant{} : db::Variant(codigo.asFloat()));
  q.open();
  if (q.isEmpty()) return 0;
  const db::Field& permite = q.fieldByName("PERMITE_ENDERECAR_CAMARA");
  return permite.isNull() ? 0 : static_cast<int>(permite.asInteger());
}

std::string leExcecoesExpedicao(TF_ParametrosVendaDetalhe& editor) {
  db::Query& q = editor.query("Q_ExcecoesExpedicao");
  q.close();
  db::Param& empresa = q.paramByName("codigo_empresa");
  empresa.setDataType(db::ParamType::Integer);
  const db::Field& codigo = empresaDoRegistro(editor);
  empresa.setValue(codigo.isNull() ? db::Variant{} : db::Variant(codigo.asInteger()));
  q.open();
  return juntaLinhas(q, "excecoes");
}

std::string juntaLinhas(db::Query& q, std::string_view coluna) {
  std::string texto;
  for (q.first(); !q.eof(); q.next()) {
    const db::Field& campo = q.fieldByName(std::string(coluna));
    if (campo.isNull()) continue;
    if (!texto.empty()) texto += ';';
    texto += campo.asString();
  }
  return texto;
}

}  // namespace zavro::parametros
