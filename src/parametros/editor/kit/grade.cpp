// Vertical property grids: typed rows bound to the record, and the dependency
// rules that make rows editable, or hide them, from the value of another row.
#include <cstdlib>
#include <stdexcept>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"

namespace zavro::parametros::kit {

namespace {

// Maps each declared row type to the grid's row kind; a value outside the listed cases falls
// through to a plain text row.
ui::RowKind tipoDe(TipoLinha t) {
  switch (t) {
    case TipoLinha::Categoria:
      return ui::RowKind::Category;
    case TipoLinha::Texto:
      return ui::RowKind::Text;
    case TipoLinha::Alterna:
      return ui::RowKind::Toggle;
    case TipoLinha::Radio:
      return ui::RowKind::Radio;
    case TipoLinha::Spin:
      return ui::RowKind::Spin;
    case TipoLinha::Numero:
      return ui::RowKind::Number;
    case TipoLinha::Data:
      return ui::RowKind::Date;
    case TipoLinha::Hora:
      return ui::RowKind::Time;
    case TipoLinha::Lista:
      return ui::RowKind::List;
    case TipoLinha::ListaConsulta:
      return ui::RowKind::LookupList;
    case TipoLinha::Botao:
      return ui::RowKind::ButtonText;
  }
  return ui::RowKind::Text;
}

}  // namespace

// The grid is bound to the editor's record and gets two style pairs: Plain for editable rows and
// Grey for read-only ones, which alternaEdicao later switches between. Rows are made in
// declaration order, and a row's category is fetched by name when the row is made, so each
// category row must come before the rows under it.
ui::VerticalGrid& Kit::grade(ui::Control& folha, std::string_view nome, std::span<const LinhaGrade> linhas,
                             const AparenciaGrade& aparencia) {
  auto& grid = editor_.make<ui::VerticalGrid>(&folha, std::string(nome));
  grid.setDataSource(&editor_.record());
  grid.setRowHeaderWidth(aparencia.larguraCabecalho);
  grid.setStyleNames(ui::RowStyle::Plain,
                     {std::string(aparencia.conteudoEditavel), std::string(aparencia.cabecalhoEditavel)});
  grid.setStyleNames(ui::RowStyle::Grey, {std::string(aparencia.conteudoSomenteLeitura),
                                          std::string(aparencia.cabecalhoSomenteLeitura)});
  for (const LinhaGrade& l : linhas) {
    // An empty category gives a top-level row; otherwise a row with that name must already exist,
    // or the lookup fails here.
    ui::VGridRow* pai = l.categoria.empty() ? nullptr : &editor_.get<ui::VGridRow>(l.categoria);
    auto& row = editor_.make<ui::VGridRow>(grid, pai, std::string(l.nome), tipoDe(l.tipo),
                                           std::string(l.legenda), std::string(l.coluna));
    // A toggle takes its checked and unchecked values from `itens`: "S|N" gives checked "S" and
    // unchecked "N". Any count other than two leaves the row's own defaults, and the other kinds
    // take `itens` and `valores` as their list entries instead.
    if (l.tipo == TipoLinha::Alterna) {
      if (const auto v = itens(l.itens); v.size() == 2) {
        row.valueChecked = v[0];
        row.valueUnchecked = v[1];
      }
    } else {
      row.items = itens(l.itens);
      row.values = itens(l.valores);
    }
    // A lookup row needs exactly three parts, query|key|list, and the query is resolved through
    // the editor's data sources.
    if (!l.lista.empty()) {
      const auto lista = itens(l.lista);
      if (lista.size() != 3) throw std::logic_error("lookup row " + row.name() + " needs query|key|list");
      row.listSource = &editor_.fonte(lista[0]);
      row.keyField = lista[1];
      row.listField = lista[2];
    }
    row.displayFormat = std::string(l.formato);
    row.setButtonCaption(std::string(l.legendaBotao));
    if (l.somenteLeitura) row.setReadOnly(true);
    if (l.recolhida) row.setExpanded(false);
  }
  return grid;
}

// The controller and every row in `tambemAoMudar` get a change handler that wraps whatever handler
// the row already had, so several rules on one row all run, the older ones first. The handler
// keeps `d` by reference, so the declared rules must outlive the rows.
void Kit::dependencias(std::span<const Dependencia> dependencias) {
  for (const Dependencia& d : dependencias) {
    std::vector<std::string> gatilhos = itens(d.tambemAoMudar);
    gatilhos.insert(gatilhos.begin(), std::string(d.controlador));
    for (const std::string& nome : gatilhos) {
      ui::VGridRow& gatilho = editor_.get<ui::VGridRow>(nome);
      gatilho.onEditValueChanged = [this, &d, &gatilho,
                                    anterior = std::move(gatilho.onEditValueChanged)](ui::Component& c) {
        // Posting first puts the new value into the record, because aplicaDependencia reads the
        // controller's column and not the editor's text.
        gatilho.grid().postEditValue();  // the rule reads the record
        if (anterior) anterior(c);
        aplicaDependencia(d, false);
      };
    }
    // Under the show step the rule runs in showing mode: it sets editability, visibility and
    // buttons but writes no column.
    if (d.passo) editor_.passos.registra(*d.passo, [this, &d] { aplicaDependencia(d, true); });
  }
}

namespace {

// A controller's value as a whole number: 0 for anything that is not a number.
bool diferenteDeZero(const std::string& texto) {
  // When strtod reads nothing, `fim` stays at the start, so "" and "abc" both count as zero; "0.0"
  // reads as zero too.
  char* fim = nullptr;
  const double valor = std::strtod(texto.c_str(), &fim);
  return fim != texto.c_str() && valor != 0;
}

// Editable: editing option on, editor writable, plain style; read-only the reverse.
// `somenteEdicao` leaves the editor's read-only flag alone.
void alternaEdicao(ui::VGridRow& row, bool editavel, bool somenteEdicao) {
  row.setEditing(editavel);
  if (!somenteEdicao) row.setReadOnly(!editavel);
  row.setStyle(editavel ? ui::RowStyle::Plain : ui::RowStyle::Grey);
}

}  // namespace

// Does nothing while the record is closed. `ligado` is the test result flipped by `inverso`: with
// ligado "S|1" and the column at "S", the rule is on; with `inverso` set it is off. A null column
// is read as empty text.
void Kit::aplicaDependencia(const Dependencia& d, bool mostrando) {
  if (!registro().active()) return;
  const ui::VGridRow& controlador = editor_.get<ui::VGridRow>(d.controlador);
  const db::Field& valor = registro().fieldByName(controlador.fieldName());
  const std::string texto = valor.isNull() ? std::string() : valor.asString();
  const bool ligado = (d.diferenteDeZero ? diferenteDeZero(texto) : contem(d.ligado, texto)) != d.inverso;
  const bool podeAlterar = !editor_.SomenteLeitura();
  for (const std::string& nome : itens(d.dependentes)) {
    ui::VGridRow& row = editor_.get<ui::VGridRow>(nome);
    switch (d.acao) {
      case AcaoDependencia::Editavel:
      case AcaoDependencia::Visivel:
        alternaEdicao(row, ligado, d.somenteEdicao);
        // Only Editavel clears a dependent when a real change turns it off; Visivel just greys the
        // row. The null check avoids putting the record into edit when there is nothing to clear.
        if (d.acao == AcaoDependencia::Editavel && !ligado && !mostrando &&
            !registro().fieldByName(row.fieldName()).isNull())
          registroEmEdicao().fieldByName(row.fieldName()).clear();
        break;
      case AcaoDependencia::OcultaZera: {
        row.setVisible(ligado);
        if (ligado || mostrando) break;  // showing changes no value
        // Writes zero only when the column is not already "0", so a hidden row that is already
        // zero leaves the record untouched.
        const db::Field& campo = registro().fieldByName(row.fieldName());
        if (campo.isNull() || campo.asString() != "0")
          registroEmEdicao().fieldByName(row.fieldName()).setValue(db::Variant(0.0));
        break;
      }
      case AcaoDependencia::Botao:
        // With `exigeAlteracao`, the button also needs a user who may change the record.
        row.setButtonEnabled(ligado && (podeAlterar || !d.exigeAlteracao));
        break;
      // Mirrors the state into each dependent column as 1 or 0, and compares the column as text
      // first so that an equal value does not start an edit.
      case AcaoDependencia::Define: {
        if (mostrando) break;
        const char* novo = ligado ? "1" : "0";
        const db::Field& campo = registro().fieldByName(row.fieldName());
        if (campo.isNull() || campo.asString() != novo)
          registroEmEdicao().fieldByName(row.fieldName()).setValue(db::Variant(ligado ? 1.0 : 0.0));
        break;
      }
    }
  }
}

}  // namespace zavro::parametros::kit
