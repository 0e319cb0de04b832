// Declared controls and hour edits, made in the order of the tab's table.
#include <algorithm>
#include <stdexcept>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/save/hours.h"
#include "platform/db/abort.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros::kit {

namespace {

constexpr const char* kHoraInvalida = "Atenção! Hora Inválida. Por favor verifique.";
constexpr const char* kMascaraHora = "!90:00;1;_";

template <class T>
const T& linha(std::span<const T> tabela, std::string_view nome, std::string_view (*chave)(const T&)) {
  for (const T& t : tabela)
    if (ui::sameName(chave(t), nome)) return t;
  throw std::logic_error("no row declared for " + std::string(nome));
}

ui::Label& rotulo(ui::Component& dono, ui::Control& pai, std::string nome, std::string_view legenda) {
  auto& label = dono.make<ui::Label>(&pai, std::move(nome));
  label.setCaption(std::string(legenda));
  return label;
}

// The edit takes at most as many characters as the text column holds (the record's
// fields exist once the list form has opened it).
void tamanhoDaColuna(ui::Edit& edit, std::string_view coluna) {
  const db::Dataset* registro = edit.dataSource() ? edit.dataSource()->dataSet() : nullptr;
  const db::Field* campo = registro ? registro->findField(std::string(coluna)) : nullptr;
  if (campo && campo->size() > 0) edit.setMaxLength(campo->size());
}

ui::Edit& novoEdit(ui::Component& dono, ui::Control& pai, const std::string& nome, Tipo tipo) {
  switch (tipo) {
    case Tipo::Memo:
      return dono.make<ui::Memo>(&pai, nome, "TDBMemo");
    case Tipo::Spin:
      return dono.make<ui::ValueEdit>(&pai, nome, ui::ValueKind::Spin, "TcxDBSpinEdit");
    default:
      return dono.make<ui::Edit>(&pai, nome, "TDBEdit");
  }
}

}  // namespace

void Kit::cria(ui::Control& folha, std::span<const Controle> controles, std::span<const Codigo> codigos,
               std::span<const Hora> horas) {
  for (const Controle& c : controles) criaControle(container(folha, c.pai), c, codigos, horas);
}

void Kit::criaControle(ui::Control& pai, const Controle& c, std::span<const Codigo> codigos,
                       std::span<const Hora> horas) {
  ui::Component& dono = editor_;
  db::DataSource* registro = &editor_.record();
  const std::string nome(c.nome);
  if (!c.rotulo.empty()) rotulo(dono, pai, "LBL_" + nome, c.rotulo);
  ui::Control* feito = nullptr;
  switch (c.tipo) {
    case Tipo::Check: {
      auto& box = dono.make<ui::CheckBox>(&pai, nome, "TDBCheckBox");
      box.setCaption(std::string(c.legenda));
      if (const auto valores = itens(c.valores); valores.size() == 2) {
        box.valueChecked = valores[0];
        box.valueUnchecked = valores[1];
      }
      box.bind(registro, std::string(c.coluna));
      feito = &box;
      break;
    }
    case Tipo::Radio: {
      auto& group = dono.make<ui::RadioGroup>(&pai, nome, "TDBRadioGroup");
      group.setCaption(std::string(c.legenda));
      group.setItems(itens(c.itens));
      group.setValues(itens(c.valores));
      if (c.colunas > 0) group.setColumns(c.colunas);
      if (!c.padrao.empty()) {
        const auto valores = itens(c.valores);
        const auto padrao = std::find(valores.begin(), valores.end(), c.padrao);
        if (padrao != valores.end()) group.shownWhenNull = static_cast<int>(padrao - valores.begin());
      }
      group.bind(registro, std::string(c.coluna));
      feito = &group;
      break;
    }
    case Tipo::Edit:
    case Tipo::Memo:
    case Tipo::Spin: {
      ui::Edit& edit = novoEdit(dono, pai, nome, c.tipo);
      if (!c.mascara.empty()) edit.setEditMask(c.mascara);
      if (c.tamanhoMaximo > 0) edit.setMaxLength(c.tamanhoMaximo);
      if (!c.coluna.empty()) {
        edit.bind(registro, std::string(c.coluna));
        if (!c.formato.empty())
          editor_.lista().MainTable.fieldByName(c.coluna).setDisplayFormat(std::string(c.formato));
        if (c.tamanhoDaColuna) tamanhoDaColuna(edit, c.coluna);
      }
      if (c.senha) edit.setPasswordChar(U'*');
      feito = &edit;
      break;
    }
    case Tipo::Lookup: {
      const auto lista = itens(c.lista);
      if (lista.size() != 3) throw std::logic_error("lookup combo " + nome + " needs query|key|list");
      auto& combo = dono.make<ui::LookupComboBox>(&pai, nome);
      combo.bind(registro, std::string(c.coluna));
      combo.setList(&editor_.fonte(lista[0]), lista[1], lista[2]);
      feito = &combo;
      break;
    }
    case Tipo::Rotulo: {
      ui::Label& label = rotulo(dono, pai, nome, c.legenda);
      if (!c.coluna.empty()) label.bind(registro, std::string(c.coluna));
      feito = &label;
      break;
    }
    case Tipo::Grupo:
      feito = &dono.make<ui::GroupBox>(&pai, nome);
      feito->setCaption(std::string(c.legenda));
      break;
    case Tipo::Painel:
      feito = &dono.make<ui::Panel>(&pai, nome);
      break;
    case Tipo::Botao:
      feito = &dono.make<ui::SpeedButton>(&pai, nome);
      feito->setCaption(std::string(c.legenda));
      break;
    case Tipo::Codigo:
      criaCodigo(pai, linha<Codigo>(codigos, c.nome, [](const Codigo& k) { return k.edit; }));
      feito = &editor_.get<ui::Control>(c.nome);
      break;
    case Tipo::Hora:
      criaHora(pai, linha<Hora>(horas, c.nome, [](const Hora& h) { return h.edit; }));
      feito = &editor_.get<ui::Control>(c.nome);
      break;
  }
  if (c.mesmaLinha) feito->setBesidePrevious(true);
  if (c.largura > 0) feito->setSize(c.largura, feito->height());
  if (c.somenteLeitura) feito->setReadOnly(true);
  if (c.desabilitado) {
    feito->setEnabled(false);
    feito->setColor(ui::Color::ButtonFace);
  }
  if (!c.unidade.empty()) rotulo(dono, pai, "LBL_" + nome + "_Unidade", c.unidade);
}

// ---- hour edits

void Kit::criaHora(ui::Control& pai, const Hora& decl) {
  auto& edit = editor_.make<ui::Edit>(&pai, std::string(decl.edit), "TDBEdit");
  edit.setEditMask(kMascaraHora);
  edit.bind(&editor_.record(), std::string(decl.colunaTexto));
  edit.onExit = [this, &decl](ui::Component&) { saidaHora(decl); };
}

// "_" reads as "0" (the mask's blank), a blank text as midnight; hours above 23 or
// minutes above 59 are refused and the focus stays.
void Kit::saidaHora(const Hora& decl) {
  db::Query& row = registro();
  if (!row.active()) return;
  std::string texto = editor_.get<ui::Edit>(decl.edit).text();
  for (char& ch : texto)
    if (ch == '_') ch = '0';
  const std::optional<double> fracao = save::horaDoDia(texto);
  if (!fracao) {
    ui::messageBox(kHoraInvalida, ui::MessageIcon::Warning);
    throw db::Abort();
  }
  const db::Field& hora = row.fieldByName(decl.colunaHora);
  if (!hora.isNull() && hora.asFloat() == *fracao) return;
  registroEmEdicao().fieldByName(decl.colunaHora).setValue(db::Variant(*fracao));
}

}  // namespace zavro::parametros::kit
