#pragma once
// TF_ParametrosVendaDetalhe (object name F_ParametrosVendaDetalhe): the editor of
// one sales parameters record, "Detalhes Parâmetros Módulo de Vendas". It edits in
// place the current row of the MainTable of the list form that created it: every
// record-bound control is bound to that list form's dsMainTable. Above the tabs
// sits the company selector; PageControl1 holds the tree of tabs (tab_tree.h).
//
// The list form drives it through the detail-form protocol (NovoRegistro,
// AlteraRegistro, ExcluiRegistro). The tabs (kit/aba.h) are made with the editor:
// they add their controls to the sheets through the kit, declare the queries the
// frame opens by name, and fill the steps the frame runs in a fixed order
// (FormShow, B_NovoClick, PageControl1Change, B_GravaClick).

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/detail_grid.h"
#include "parametros/editor/kit/aba.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/editor/kit/passos.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "session/form_data.h"

namespace zavro::parametros {

class DialogosEditor;

class TF_ParametrosVenda;

inline constexpr const char* kAdvertencia = ".:: Advertência ::.";
inline constexpr const char* kEtiquetaClienteSemLayout =
    "O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa "
    "Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da "
    "etiqueta. Por favor verifique!";

class TF_ParametrosVendaDetalhe : public forms::TCF_DetailGridXE, public session::FormData {
 public:
  // Makes the editor with the given tabs (those the build registered by default).
  explicit TF_ParametrosVendaDetalhe(TF_ParametrosVenda& lista,
                                     std::span<const RegistroAba* const> abas = abasRegistradas());
  // The four dialogs and the routines that open them (dialogos.h).
  DialogosEditor& dialogos() { return *dialogos_; }
  // The instance of a tab made with this editor (null when none is of that type).
  template <class T>
  T* aba() const {
    for (const auto& a : abas_)
      if (auto* found = dynamic_cast<T*>(a.get())) return found;
    return nullptr;
  }
  ~TF_ParametrosVendaDetalhe() override;

  // The list form whose record this editor edits.
  TF_ParametrosVenda& lista() const { return lista_; }
  db::DataSource& record() const;

  ui::Panel& Panel1;
  ui::Label& Label1;
  ui::LookupComboBox& DBLookupComboBox1;
  ui::PageControl& PageControl1;

  db::Query Q_Empresa;
  db::DataSource DS_Empresa;
  db::Query Q_PermissaoUsuario;

  // The record and the queries, for tools that drive the screen from outside.
  db::Dataset* editedRecord() override;
  db::Dataset* namedQuery(std::string_view name) override;

  // The queries the tabs declare; the frame opens and posts them by name. `query`
  // throws for a name no tab declared; `findQuery` gives null.
  db::Query& declaraConsulta(const kit::Consulta& decl);
  db::Query& query(std::string_view name);
  db::Query* findQuery(std::string_view name);
  // A data source over a declared query, made on first use.
  db::DataSource& fonte(std::string_view consulta);
  ui::TabSheet& sheet(std::string_view name) const;
  ui::PageControl& pageControl(std::string_view name) const;

  kit::Kit kit;
  Passos passos;

  // Set once FormShow has finished.
  bool Pronto = false;
  // "N" / "S": the invoicing grid's last validation failed ("S").
  std::string ValidacaoGridFaturamento = "N";
  int PlanoContasUnificado = 0;
  int UtilizaIcmsStAntecipado = 0;
  int PermiteEnderecarCamara = 0;
  std::string NomeEstacao;
  std::string ExcecoesExpedicao;

  // Runs a step's functions (those the tabs registered, in the tabs' order).
  void passo(Passo p) { passos.executa(p); }

  void DBLookupComboBox1CloseUp();
  void PageControl1Change();
  // The duplicate price-table number check: warns and aborts when two price
  // tables (of the company when `Descentralizada`, else of every company) share
  // a number. Only while MainTable is editing or inserting.
  void ExisteInconsistenciaNumeroTabela(bool Descentralizada, double codigo_empresa);

 protected:
  void FormCreate() override;
  void FormShow() override;
  void FormClose(ui::CloseAction& Action) override;
  void B_NovoClick() override;
  void B_GravaClick() override;
  void FormCloseQuery(bool& CanClose);
  void FormDestroy();

 private:
  bool novo() const;
  bool alteracao() const;
  db::Field& campo(const std::string& name) const;
  bool etiquetaClienteSemLayout() const;
  void mostraEtiquetaClienteSemLayout();
  bool contaContabilIncompleta(const char* contaColumn, const char* objetoColumn, const char* mensagemConta,
                               const char* mensagemObjeto);
  void reabre(std::string_view name);
  void gravaObservacao();
  bool observacaoPendente() const;
  void buildTabTree();

  struct ConsultaDeclarada {
    std::unique_ptr<db::Query> query;
    std::unique_ptr<db::DataSource> fonte;
  };

  TF_ParametrosVenda& lista_;
  std::map<std::string, ConsultaDeclarada, std::less<>> consultas_;
  std::map<std::string, ui::PageControl*, std::less<>> pageControls_;
  // The tabs come last: they hold handlers on the controls and queries above.
  std::vector<std::unique_ptr<Aba>> abas_;
  std::unique_ptr<DialogosEditor> dialogos_;
};

// The editor of the current action (the list form sets it before each call).
extern TF_ParametrosVendaDetalhe* F_ParametrosVendaDetalhe;

}  // namespace zavro::parametros
