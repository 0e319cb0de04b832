// Vertical property grids: typed rows bound to the record, and the dependency
// rules that make rows editable, or hide them, from the value of another row.
#include <stdexcept>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"

namespace zavro::parametros::kit {

namespace {

ui::RowKind tipoDe(TipoLinha t) {
  switch (t) {
    case TipoLinha::Categoria: return ui::RowKind::Category;
    case TipoLinha::Texto: return ui::RowKind::Text;
    case TipoLinha::Alterna: return ui::RowKind::Toggle;
    case TipoLinha::Radio: return ui::RowKind::Radio;
    case TipoLinha::Spin: return ui::RowKind::Spin;
    case TipoLinha::Numero: return ui::RowKind::Number;
    case TipoLinha::Data: return ui::RowKind::Date;
    case TipoLinha::Hora: return ui::RowKind::Time;
    case TipoLinha::Lista: return ui::RowKind::List;
    case TipoLinha::ListaConsulta: return ui::RowKind::LookupList;
    case TipoLinha::Botao: return ui::RowKind::ButtonText;
  }
  return ui::RowKind::Text;
}

bool contem(std::string_view lista, const std::string& valor) {
  for (const std::string& item : itens(lista))
    if (item == valor) return true;
  return false;
}

}  // namespace

ui::VerticalGrid& Kit::grade(ui::Control& folha, std::string_view nome, std::span<const LinhaGrade> linhas) {
  auto& grid = editor_.make<ui::VerticalGrid>(&folha, std::string(nome));
  grid.setDataSource(&editor_.record());
  for (const LinhaGrade& l : linhas) {
    ui::VGridRow* pai = l.categoria.empty() ? nullptr : &editor_.get<ui::VGridRow>(l.categoria);
    auto& row = editor_.make<ui::VGridRow>(grid, pai, std::string(l.nome), tipoDe(l.tipo), std::string(l.legenda),
                                           std::string(l.coluna));
    if (l.tipo == TipoLinha::Alterna) {
      if (const auto v = itens(l.itens); v.size() == 2) {
        row.valueChecked = v[0];
        row.valueUnchecked = v[1];
      }
    } else {
      row.items = itens(l.itens);
      row.values = itens(l.valores);
    }
    if (!l.lista.empty()) {
      const auto lista = itens(l.lista);
      if (lista.size() != 3) throw std::logic_error("lookup row " + row.name() + " needs query|key|list");
      row.listSource = &editor_.fonte(lista[0]);
      row.keyField = lista[1];
      row.listField = lista[2];
    }
    row.displayFormat = std::string(l.formato);
    if (l.somenteLeitura) row.setReadOnly(true);
    if (l.recolhida) row.setExpanded(false);
  }
  return grid;
}

void Kit::dependencias(std::span<const Dependencia> dependencias) {
  for (const Dependencia& d : dependencias) {
    ui::VGridRow& controlador = editor_.get<ui::VGridRow>(d.controlador);
    controlador.onEditValueChanged = [this, &d, &controlador, anterior = std::move(controlador.onEditValueChanged)](
                                         ui::Component& c) {
      controlador.grid().postEditValue();  // the rule reads the record
      if (anterior) anterior(c);
      aplicaDependencia(d, false);
    };
    if (d.passo) editor_.passos.registra(*d.passo, [this, &d] { aplicaDependencia(d, true); });
  }
}

void Kit::aplicaDependencia(const Dependencia& d, bool mostrando) {
  if (!registro().active()) return;
  const ui::VGridRow& controlador = editor_.get<ui::VGridRow>(d.controlador);
  const db::Field& valor = registro().fieldByName(controlador.fieldName());
  const std::string texto = valor.isNull() ? std::string() : valor.asString();
  const bool ligado = d.diferenteDeZero ? !texto.empty() && texto != "0" : contem(d.ligado, texto);
  for (const std::string& nome : itens(d.dependentes)) {
    ui::VGridRow& row = editor_.get<ui::VGridRow>(nome);
    const db::Field& campo = registro().fieldByName(row.fieldName());
    switch (d.acao) {
      case AcaoDependencia::Editavel:
      case AcaoDependencia::Visivel:
        row.setReadOnly(!ligado);
        if (d.acao == AcaoDependencia::Editavel && !ligado && !mostrando && !campo.isNull())
          registroEmEdicao().fieldByName(row.fieldName()).clear();
        break;
      case AcaoDependencia::OcultaZera:
        row.setVisible(ligado);
        if (!ligado && (campo.isNull() || campo.asString() != "0"))
          registroEmEdicao().fieldByName(row.fieldName()).setValue(db::Variant(0.0));
        break;
    }
  }
}

}  // namespace zavro::parametros::kit
