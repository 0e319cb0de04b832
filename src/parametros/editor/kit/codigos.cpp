// The code-field pattern: edit + lookup button + description label.
#include <stdexcept>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "session/helpers.h"

namespace zavro::parametros::kit {

namespace {

std::string textoDaRecusa(TF_ParametrosVendaDetalhe& editor, const Recusa& r, const db::Variant& codigo,
                          const db::Variant& descricao) {
  std::string texto(r.texto);
  for (const auto& [marca, valor] : {std::pair{"%s", &codigo}, std::pair{"%d", &descricao}})
    if (const auto at = texto.find(marca); at != std::string::npos)
      texto.replace(at, 2, valor->isNull() ? std::string() : valor->asText());
  if (const auto at = texto.find("%r"); at != std::string::npos && !r.rotulo.empty())
    texto.replace(at, 2, editor.get<ui::Label>(r.rotulo).caption());
  return texto;
}

bool vazio(const Codigo& decl, const db::Variant& codigo) {
  return codigo.isNull() || (decl.zeroVazio && codigo.asFloat() == 0);
}

}  // namespace

void Kit::criaCodigo(ui::Control& pai, const Codigo& decl) {
  auto campo = std::make_unique<CampoCodigo>();
  CampoCodigo* c = campo.get();
  c->decl = &decl;
  c->edit = &editor_.make<ui::Edit>(&pai, std::string(decl.edit), "TDBEdit");
  c->edit->bind(&editor_.record(), std::string(decl.coluna));
  c->botao = &editor_.make<ui::SpeedButton>(&pai, std::string(decl.botao));
  c->botao->setCaption("…");
  c->botao->setBesidePrevious(true);
  if (!decl.rotuloDescricao.empty()) {
    c->rotulo = &editor_.make<ui::Label>(&pai, std::string(decl.rotuloDescricao));
    c->rotulo->setFontBold(true);
    c->rotulo->setColor(ui::Color::Navy);
    c->rotulo->setBesidePrevious(true);
    if (!decl.colunaDescricao.empty()) c->rotulo->bind(&editor_.record(), std::string(decl.colunaDescricao));
  }
  c->edit->onKeyDown = [c](ui::Component&, int& key, unsigned) {
    if (key != ui::vk::F3) return;
    key = 0;
    if (c->botao->effectivelyEnabled()) c->botao->click();
  };
  c->edit->onExit = [this, c](ui::Component&) { saidaCodigo(*c); };
  c->botao->onClick = [this, c](ui::Component&) { pesquisaCodigo(*c); };
  codigos_.push_back(std::move(campo));
}

CampoCodigo& Kit::codigo(std::string_view edit) {
  for (auto& c : codigos_)
    if (ui::sameName(c->decl->edit, edit)) return *c;
  throw std::out_of_range("code field not declared: " + std::string(edit));
}

void Kit::pesquisaCodigo(CampoCodigo& campo) {
  if (!campo.botao->effectivelyEnabled()) return;
  const Codigo& decl = *campo.decl;
  if (decl.editaAoPesquisar) registroEmEdicao();
  if (decl.focaNaPesquisa) campo.edit->setFocus();
  PedidoPesquisa pedido{.sql = std::string(decl.sql),
                        .colunaResultado = decl.colunaResultado,
                        .colunaPesquisa = decl.colunaPesquisa,
                        .operador = static_cast<int>(decl.operador),
                        .ordem = std::string(decl.ordem),
                        .parametros = vinculos(decl.sql)};
  const db::Variant escolhido = pesquisa(pedido);
  if (escolhido.isNull()) return;
  registroEmEdicao().fieldByName(decl.coluna).setValue(escolhido);
  campo.edit->onExit(*campo.edit);
}

void Kit::repeteSaidas(std::span<const std::string_view> edits) {
  for (std::string_view nome : edits) {
    CampoCodigo& campo = codigo(nome);
    try {
      campo.edit->onExit(*campo.edit);
    } catch (const db::Abort&) {
      // refused: its message is shown, the next field still runs
    }
  }
}

// Clears what the refusal names, shows it, and aborts the exit (the focus stays) or,
// without aborting, puts the focus back unless the refusal lets it go on.
void Kit::recusa(const Recusa& r, CampoCodigo& campo, const db::Variant& codigo,
                 const db::Variant& descricao) {
  const Codigo& decl = *campo.decl;
  db::Dataset& row = registroEmEdicao();
  auto limpa = [&](std::string_view coluna) {
    if (!coluna.empty()) row.fieldByName(coluna).clear();
  };
  switch (r.limpa) {
    case Limpa::CodigoEDescricao:
      limpa(decl.coluna);
      [[fallthrough]];
    case Limpa::Descricao:
      limpa(decl.colunaDescricao);
      if (decl.colunaDescricao.empty() && campo.rotulo) campo.rotulo->setCaption("");
      break;
    case Limpa::Chave:
      limpa(decl.colunaChave);
      break;
    case Limpa::DescricaoEChave:
      limpa(decl.colunaDescricao);
      limpa(decl.colunaChave);
      if (decl.colunaDescricao.empty() && campo.rotulo) campo.rotulo->setCaption("");
      break;
    case Limpa::Nada:
      break;
  }
  ui::messageBox(textoDaRecusa(editor_, r, codigo, descricao), icone(r.icone));
  if (r.abortaSaida) throw db::Abort();
  if (r.devolveFoco) campo.edit->setFocus();
}

// `valor` of the row of the field's table whose key is the code and that meets its condition.
db::Variant Kit::leDescricao(const Codigo& decl, const db::Variant& codigo, std::string_view valor) const {
  return session::RetornaCampo(decl.tabela, valor, decl.chave, decl.condicao, codigo,
                               vinculos(decl.condicao));
}

std::optional<std::string> Kit::codigoDesconhecido(const CampoCodigo& campo) const {
  const Codigo& decl = *campo.decl;
  const db::Query& row = registro();
  if (!row.active() || decl.tabela.empty() || decl.desconhecido.texto.empty()) return std::nullopt;
  const db::Variant lido = row.fieldByName(decl.coluna).value();
  if (vazio(decl, lido) || !leDescricao(decl, lido, decl.valor).isNull()) return std::nullopt;
  return textoDaRecusa(editor_, decl.desconhecido, lido, {});
}

void Kit::saidaCodigo(CampoCodigo& campo) {
  db::Query& row = registro();
  if (!row.active()) return;
  const Codigo& decl = *campo.decl;
  if (decl.soEmEdicao && !row.isEditing()) return;
  const db::Variant lido = row.fieldByName(decl.coluna).value();
  const db::Variant codigo = vazio(decl, lido) ? db::Variant() : lido;
  if (codigo.isNull() && decl.vazio == Vazio::Ignora) return;

  db::Variant descricao;
  db::Variant chave;
  const bool le = !codigo.isNull() || decl.vazio == Vazio::Executa;
  if (le && !decl.tabela.empty()) {
    descricao = leDescricao(decl, codigo, decl.valor);
    if (!decl.colunaChave.empty()) chave = leDescricao(decl, codigo, decl.valorChave);
  }
  if (codigo.isNull() && decl.vazio == Vazio::TextoFixo)
    descricao = db::Variant(std::string(decl.textoVazio));

  const bool desconhecido = !codigo.isNull() && descricao.isNull() && !decl.desconhecido.texto.empty();
  if (desconhecido && decl.desconhecido.abortaSaida) recusa(decl.desconhecido, campo, codigo);
  auto escreve = [&](std::string_view coluna, const db::Variant& valor) {
    if (coluna.empty() || row.fieldByName(coluna).value() == valor) return;
    registroEmEdicao().fieldByName(coluna).setValue(valor);
  };
  escreve(decl.colunaDescricao, descricao);
  escreve(decl.colunaChave, chave);
  if (codigo.isNull() && decl.vazio == Vazio::LimpaTudo) escreve(decl.coluna, db::Variant());
  if (decl.colunaDescricao.empty() && campo.rotulo)
    campo.rotulo->setCaption(descricao.isNull() ? "" : descricao.asText());
  if (desconhecido) {  // only warns: the columns are written, the focus goes back
    recusa(decl.desconhecido, campo, codigo);
    return;
  }
  if (decl.verifica && le && !decl.verifica(Leitura{editor_, codigo, descricao}))
    recusa(decl.recusaVerificacao, campo, codigo, descricao);
  if (decl.motivoRecusa && le) {
    const std::string_view motivo = decl.motivoRecusa(Leitura{editor_, codigo, descricao});
    if (motivo.empty()) return;
    Recusa r = decl.recusaVerificacao;
    r.texto = motivo;
    recusa(r, campo, codigo, descricao);
  }
}

}  // namespace zavro::parametros::kit
