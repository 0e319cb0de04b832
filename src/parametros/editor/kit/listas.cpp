// Child lists of the company with add and remove buttons: every change reaches the
// database at once, apart from saving the record.
#include <algorithm>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros::kit {

namespace {

// Closes and reopens the query so its rows are fetched again after a change was applied, showing
// what the database now holds, including keys assigned on insert.
void reabre(db::Query& q) {
  q.close();
  q.open();
}

}  // namespace

// Builds one child list from its declaration: a group box with "+" and "−" buttons and a read-only
// grid over the declared query. The list lives on the heap and only its owning pointer moves into
// listas_, so the references the lambdas below capture stay valid as more lists are added. decl is
// kept by pointer and by reference, so it must outlive the Kit.
ListaFilha& Kit::lista(ui::Control& folha, const Lista& decl) {
  auto lista = std::make_unique<ListaFilha>();
  ListaFilha& l = *lista;
  l.decl = &decl;
  l.consulta = &editor_.declaraConsulta(decl.consulta);
  // A new row gets the next value of the declared sequence in the first item of the key, the
  // record's company, and each declared initial value, written as COLUMN=VALUE; for "ATIVO=1" the
  // column ATIVO receives the text "1".
  l.consulta->afterInsert = [this, &decl](db::Dataset& d) {
    const std::string chave = itens(decl.consulta.chave).at(0);
    d.fieldByName(chave).setValue(db::Variant(session::ProximoSequencial(decl.sequencia)));
    d.fieldByName("CODIGO_EMPRESA").setValue(empresa());
    for (const std::string& inicial : itens(decl.iniciais)) {
      const auto igual = inicial.find('=');
      d.fieldByName(inicial.substr(0, igual)).setValue(db::Variant(inicial.substr(igual + 1)));
    }
  };

  l.grupo = &editor_.make<ui::GroupBox>(&folha, std::string(decl.grupo));
  l.grupo->setCaption(std::string(decl.legendaGrupo));
  l.adiciona = &editor_.make<ui::SpeedButton>(l.grupo, std::string(decl.adiciona));
  l.adiciona->setCaption("+");
  l.exclui = &editor_.make<ui::SpeedButton>(l.grupo, std::string(decl.exclui));
  l.exclui->setCaption("−");
  l.grade = &editor_.make<ui::DataGrid>(l.grupo, std::string(decl.grade));
  l.grade->setAlign(ui::Align::Client);
  // All three grid operations start off, so rows change only through the buttons; editavelNoLugar
  // may turn editing back on once the query opens.
  l.grade->editing = false;
  l.grade->inserting = false;
  l.grade->deleting = false;
  // Each declared column reads FIELD=Caption; "USUARIO=Usuário" shows field USUARIO under the
  // caption Usuário, in a column named after the grid plus the field.
  for (const std::string& coluna : itens(decl.colunas)) {
    const auto igual = coluna.find('=');
    const std::string campo = coluna.substr(0, igual);
    editor_.make<ui::GridColumn>(*l.grade, std::string(decl.grade) + campo, coluna.substr(igual + 1), campo);
  }
  l.fonte.setDataSet(l.consulta);
  l.grade->setDataSource(&l.fonte);
  if (!decl.editaveis.empty()) editavelNoLugar(l);
  l.adiciona->onClick = [this, &l](ui::Component&) { adicionaNaLista(l); };
  l.exclui->onClick = [this, &l](ui::Component&) { excluiDaLista(l); };
  listas_.push_back(std::move(lista));
  return l;
}

// Lets the grid edit in place, but only in columns named in editaveis (compared with
// ui::sameName); every other column stays read-only.
void Kit::editavelNoLugar(ListaFilha& l) {
  const auto editaveis = itens(l.decl->editaveis);
  for (ui::GridColumn* coluna : l.grade->columns())
    coluna->editable = std::any_of(editaveis.begin(), editaveis.end(),
                                   [&](const std::string& c) { return ui::sameName(c, coluna->fieldName); });
  // Editing is switched on at each open, following the editor's read-only state at that moment; a
  // post in read-only mode is stopped by db::Abort, and a post that goes through is handed to
  // aplicaJa at once.
  l.consulta->afterOpen = [this, &l](db::Dataset&) { l.grade->editing = !editor_.SomenteLeitura(); };
  l.consulta->beforePost = [this](db::Dataset&) {
    if (editor_.SomenteLeitura()) throw db::Abort();
  };
  l.consulta->afterPost = [](db::Dataset& d) { aplicaJa(static_cast<db::Query&>(d)); };
}

// In read-only mode the click does nothing, and a null search result means nothing was chosen.
void Kit::adicionaNaLista(ListaFilha& lista) {
  if (editor_.SomenteLeitura()) return;
  const Lista& decl = *lista.decl;
  const db::Variant escolhido = pesquisa({.sql = std::string(decl.pesquisa),
                                          .colunaResultado = decl.colunaResultado,
                                          .colunaPesquisa = decl.colunaPesquisa,
                                          .operador = static_cast<int>(decl.operador),
                                          .parametros = vinculos(decl.pesquisa)});
  if (escolhido.isNull()) return;
  db::Query& q = *lista.consulta;
  if (!q.active()) q.open();
  // The duplicate check runs only when a duplicate message is declared; a value already present in
  // colunaEscolha shows it and aborts before any row is appended.
  if (!decl.duplicado.empty() && q.locate(std::string(decl.colunaEscolha), escolhido)) {
    ui::messageBox(std::string(decl.duplicado), ui::MessageIcon::Warning);
    throw db::Abort();
  }
  // append fires afterInsert, which fills the key, company and initial values before the chosen
  // value is set.
  q.append();
  try {
    q.fieldByName(decl.colunaEscolha).setValue(escolhido);
    q.post();
  } catch (...) {
    if (q.isEditing()) q.cancel();
    throw;
  }
  aplicaJa(q);
  reabre(q);
}

void Kit::excluiDaLista(ListaFilha& lista) {
  if (editor_.SomenteLeitura()) return;
  db::Query& q = *lista.consulta;
  const std::string chave = itens(lista.decl->consulta.chave).at(0);
  // Nothing happens when the query is closed, empty, or its current row has no key yet; declining
  // the question raises db::Abort.
  if (!q.active() || q.isEmpty() || q.fieldByName(chave).isNull()) return;
  if (ui::messageBox(std::string(lista.decl->pergunta), icone(lista.decl->iconePergunta),
                     ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
    throw db::Abort();
  q.deleteRecord();
  aplicaJa(q);
  reabre(q);
}

}  // namespace zavro::parametros::kit
