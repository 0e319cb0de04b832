#pragma once
// The editor kit: one mechanism per pattern the tabs repeat, run from the rows a
// tab declares (declaracoes.h). Each editor has one kit (`editor.kit`); a tab's
// constructor calls it with its tables and keeps only its particular handlers.
//
//   kit.cria(folha, kControles, kCodigos, kHoras);  // controls in layout order
//   kit.regras(kRegras);                            // enable and visibility rules
//   kit.lista(folha, kListaRemocao);                // a child list with add and remove
//
// Code fields follow the editor's pattern: F3 in the edit clicks the lookup button;
// the button (only when enabled) focuses the edit (unless the row's `focaNaPesquisa`
// is off) and opens the lookup dialog; a chosen value goes into the code column and
// the exit runs; the exit reads the description (and a stored key), refuses an
// unknown code or a failed check where the row says so, and writes only what changed.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/pesquisa_global.h"
#include "parametros/dialogs/pesquisa_dialogo.h"
#include "parametros/editor/kit/declaracoes.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/variant.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "platform/ui/labels.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::parametros {

class TF_ParametrosVendaDetalhe;

namespace kit {

// Splits "a|b|c" (an empty text gives no item).
std::vector<std::string> itens(std::string_view lista);
// Whether `valor` is one of the items of `lista`.
bool contem(std::string_view lista, const std::string& valor);

// The message box icon of a declared icon.
ui::MessageIcon icone(Icone i);

// Applies a child query's cached change at once; a failed apply forgets it.
void aplicaJa(db::Query& q);

// What the lookup dialog is asked.
struct PedidoPesquisa {
  std::string sql;
  int colunaResultado = 1;
  int colunaPesquisa = 2;
  int operador = 1;
  std::string ordem;
  std::vector<forms::ParametroPesquisa> parametros;
};

// The controls made for one code-field row.
struct CampoCodigo {
  const Codigo* decl = nullptr;
  ui::Edit* edit = nullptr;
  ui::SpeedButton* botao = nullptr;
  ui::Label* rotulo = nullptr;
};

// One child list: its query, source and controls.
struct ListaFilha {
  const Lista* decl = nullptr;
  db::Query* consulta = nullptr;
  db::DataSource fonte;
  ui::GroupBox* grupo = nullptr;
  ui::SpeedButton* adiciona = nullptr;
  ui::SpeedButton* exclui = nullptr;
  ui::DataGrid* grade = nullptr;
};

class Kit {
 public:
  explicit Kit(TF_ParametrosVendaDetalhe& editor);
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  // The lookup dialog (the library's by default; tests and tools may replace it).
  // Returns the chosen row's result column, or Null.
  std::function<db::Variant(const PedidoPesquisa&)> pesquisa;
  // The same lookup, as the auxiliary dialogs ask for it.
  PesquisaDialogo pesquisaDosDialogos();

  // ---- controls, code fields and hour edits, made in the order of `controles`.
  void cria(ui::Control& folha, std::span<const Controle> controles, std::span<const Codigo> codigos = {},
            std::span<const Hora> horas = {});
  CampoCodigo& codigo(std::string_view edit);
  // The code field's exit and button, as the pattern runs them (a tab's own
  // handler may run them and add its rule).
  void saidaCodigo(CampoCodigo& campo);
  // The code fields made so far, in creation order.
  const std::vector<std::unique_ptr<CampoCodigo>>& codigos() const { return codigos_; }
  // The refusal the exit shows for the record's code when its description read finds
  // nothing (an unknown code, or one whose row no longer meets the condition); nullopt
  // when the code is empty or read, or the field accepts an unknown code.
  std::optional<std::string> codigoDesconhecido(const CampoCodigo& campo) const;
  void pesquisaCodigo(CampoCodigo& campo);
  // Runs the exits of these code fields in order, as leaving each would (a page that
  // refills its descriptions when shown): a refusal among them does not stop the others.
  void repeteSaidas(std::span<const std::string_view> edits);
  // The hour edit's exit: refuses what is not a time of day, writes the fraction when it differs.
  void saidaHora(const Hora& hora);

  // ---- enable and visibility rules: wired to their triggers now, run on every
  // change of the trigger and under their show step.
  void regras(std::span<const Regra> regras);
  // Runs the rules of a trigger (a control or column name) now, as its change would.
  void aplicaRegras(std::string_view gatilho);

  // ---- vertical grids: the rows in order (a category before the rows under it)
  ui::VerticalGrid& grade(ui::Control& folha, std::string_view nome, std::span<const LinhaGrade> linhas,
                          const AparenciaGrade& aparencia = {});
  // Dependency rules between rows of the grids made so far: run on a change of the
  // controller (its value posted first) and under their show step.
  void dependencias(std::span<const Dependencia> dependencias);
  void aplicaDependencia(const Dependencia& d, bool mostrando);

  // ---- folder choosers: only while the record is edited; start at the edit's
  // trimmed text or the program's folder; a folder that does not exist is created
  // after the user confirms; the choice is written into the column.
  void pastas(std::span<const Pasta> pastas);
  void escolhePasta(const Pasta& pasta);
  // The program's folder, where a chooser with an empty path starts.
  std::string pastaDoPrograma;

  // ---- cost objects of an account (declaracoes.h, ObjetoCusto): their code fields
  // made already, the lookup and the exit replaced by the account's rules.
  void objetosCusto(std::span<const ObjetoCusto> objetos);
  void pesquisaObjetoCusto(const ObjetoCusto& objeto);
  void saidaObjetoCusto(const ObjetoCusto& objeto);
  // What the cost objects of an account number depend on: the account of the record's
  // company (or head office), whether it has a cost centre and linked cost objects.
  struct SituacaoConta {
    bool encontrada = false;
    bool centroCusto = false;
    bool comObjetos = false;
    db::Variant codigo;  // CODIGO_CONTA_CONTABIL
  };
  SituacaoConta situacaoConta(const db::Variant& conta) const;
  // Runs `acao` with the editor's ready flag cleared, and sets it again whatever happens.
  void semPronto(const std::function<void()>& acao);

  // ---- child lists
  ListaFilha& lista(ui::Control& folha, const Lista& decl);
  void adicionaNaLista(ListaFilha& lista);
  void excluiDaLista(ListaFilha& lista);
  // A list whose `editaveis` columns are typed in place (see Lista::editaveis).
  void editavelNoLugar(ListaFilha& lista);

  // A bound check box's click handler runs before the new state reaches the column:
  // it is the user's click when the state differs from the column (a load or the
  // revert of a discarded edit has written the column already). With the focus too.
  bool cliqueDoUsuario(const ui::CheckBox& box) const;

  // ---- grids over editor queries: read-only, columns "FIELD=Title|..." named grid + field.
  ui::DataGrid& gradeConsulta(ui::Control& folha, std::string_view nome, std::string_view consulta,
                              std::string_view colunas);
  // The add button of a list typed into its grid: posts a row being inserted, else
  // appends one and opens the grid for typing (its post closes it again).
  void adicionaDigitando(db::Query& consulta, ui::DataGrid& grade);

  // ---- controls that write outside the record at once (lists of shared tables):
  // disabled for a user without update rights; their handlers also check `semDireito`.
  void desabilitaSemDireito(std::span<const std::string_view> controles);
  bool semDireito() const;

  // ---- the record and values outside it
  db::Query& registro() const;
  // The record, put into edit when it is not being edited.
  db::Dataset& registroEmEdicao() const;
  db::Variant empresa() const;
  // Values of a statement's binds: `extras` by name, else record columns by name,
  // EMPRESA_SESSAO the session's company.
  std::vector<forms::ParametroPesquisa> vinculos(
      std::string_view sql, const std::vector<forms::ParametroPesquisa>& extras = {}) const;
  // Saves the record through the editor's transactional save and puts it back into
  // edit (a child row needs its parent stored). Stops (Abort) when the save fails.
  void gravaEEdita();
  // A child row posted while the record is edited: the record's changes (only while
  // it is being edited, not inserted) and the child's cached change are written in
  // one transaction, committed once or rolled back whole; a transaction already
  // open is left to its owner. Afterwards both change logs are cleared and the
  // record is back in edit. On failure nothing is cleared and the error goes on.
  void gravaFilhaComRegistro(db::Query& filha);
  // A statement outside the record (a PL/SQL block, an update of another table),
  // with its binds as above plus `extras`, in a transaction of its own unless one
  // is open; refused silently for a user without update rights.
  void executaForaDoRegistro(std::string_view sql, const std::vector<forms::ParametroPesquisa>& extras = {});

 private:
  void criaControle(ui::Control& pai, const Controle& c, std::span<const Codigo> codigos,
                    std::span<const Hora> horas);
  void criaCodigo(ui::Control& pai, const Codigo& decl);
  void criaHora(ui::Control& pai, const Hora& decl);
  db::Variant leDescricao(const Codigo& decl, const db::Variant& codigo, std::string_view valor) const;
  void recusa(const Recusa& r, CampoCodigo& campo, const db::Variant& codigo,
              const db::Variant& descricao = {});
  void aplica(const Regra& regra, bool mostrando);
  bool ligado(const Regra& regra) const;
  ui::Control& container(ui::Control& folha, std::string_view pai);

  TF_ParametrosVendaDetalhe& editor_;
  std::vector<std::unique_ptr<CampoCodigo>> codigos_;
  std::vector<std::unique_ptr<ListaFilha>> listas_;
  std::vector<const Regra*> regras_;
};

}  // namespace kit
}  // namespace zavro::parametros
