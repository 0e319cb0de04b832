#pragma once
// TF_ParametrosVendaDetalhe (object name F_ParametrosVendaDetalhe): the editor of
// one sales parameters record, "Detalhes Parâmetros Módulo de Vendas". It edits in
// place the current row of the MainTable of the list form that created it: every
// record-bound control is bound to that list form's dsMainTable. Above the tabs
// sits the company selector; PageControl1 holds the tree of tabs (tab_tree.h).
//
// The list form drives it through the detail-form protocol (NovoRegistro,
// AlteraRegistro, ExcluiRegistro). The tabs add their controls to the sheets and
// fill the tab routines this frame calls in a fixed order (FormShow, B_GravaClick).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/detail_grid.h"
#include "parametros/editor/code_field.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "session/form_data.h"

namespace zavro::parametros {

class TabGeral;
class DialogosEditor;

class TF_ParametrosVenda;

inline constexpr const char* kAdvertencia = ".:: Advertência ::.";
inline constexpr const char* kEtiquetaClienteSemLayout =
    "O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa "
    "Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da "
    "etiqueta. Por favor verifique!";

class TF_ParametrosVendaDetalhe : public forms::TCF_DetailGridXE, public session::FormData {
 public:
  // The general tab ("Parâmetros Gerais"), made with the editor.
  TabGeral& tabGeral() { return *tabGeral_; }
  // The four dialogs and the routines that open them (dialogos.h).
  DialogosEditor& dialogos() { return *dialogos_; }
  explicit TF_ParametrosVendaDetalhe(TF_ParametrosVenda& lista);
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
  // The sources the child-table dialogs bind to.
  db::DataSource DS_Permissao_Agente;
  db::DataSource DS_Certificado_Inspecao;

  // The record and the queries, for tools that drive the screen from outside.
  db::Dataset* editedRecord() override;
  db::Dataset* namedQuery(std::string_view name) override;

  // The editor's other queries, by name (their statements come with their tabs).
  db::Query& query(std::string_view name);
  ui::TabSheet& sheet(std::string_view name) const;
  ui::PageControl& pageControl(std::string_view name) const;

  CodeFields codeFields;

  // Set once FormShow has finished.
  bool Pronto = false;
  // "N" / "S": the invoicing grid's last validation failed ("S").
  std::string ValidacaoGridFaturamento = "N";
  int PlanoContasUnificado = 0;
  int UtilizaIcmsStAntecipado = 0;
  int PermiteEnderecarCamara = 0;
  std::string NomeEstacao;
  std::string ExcecoesExpedicao;

  // Routines of the tabs by name. Each tab registers its own; the frame's steps
  // call them in the frame's order, and a routine no tab registered (its tab is
  // not built) contributes nothing.
  std::map<std::string, std::function<void()>, std::less<>> rotinas;
  void rotina(std::string_view name);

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
  void reabreComEmpresa(std::string_view name, std::string_view param);
  void reabre(std::string_view name);
  void gravaObservacao();
  bool observacaoPendente() const;
  void buildTabTree();

  TF_ParametrosVenda& lista_;
  std::map<std::string, std::unique_ptr<db::Query>, std::less<>> queries_;
  std::map<std::string, ui::PageControl*, std::less<>> pageControls_;
  // The tabs come last: they hold handlers on the controls and queries above.
  std::unique_ptr<TabGeral> tabGeral_;
  std::unique_ptr<DialogosEditor> dialogos_;
};

// The editor of the current action (the list form sets it before each call).
extern TF_ParametrosVendaDetalhe* F_ParametrosVendaDetalhe;

}  // namespace zavro::parametros
