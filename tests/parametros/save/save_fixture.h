#pragma once
// A demo database per test (copied from one made per test program), the library's
// session connected to it as GERENTE, the headless interaction, an editor-like form
// with the controls and tab sheets the save rules name, and the parameters record
// of a company opened as MainTable opens it (stored columns plus the joined code and
// hour-text columns the rules read).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "parametros/save/record_sql.h"
#include "parametros/save/save_context.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/suitedb/database.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_interaction.h"
#include "platform/ui/interaction.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "platform/ui/vertical_grid.h"
#include "session/global_library.h"
#include "suitedb/schema/schema_fixture.h"

namespace zavro::parametros::save::test {

// The editor's controls that the rules focus or read, on tab sheets with the captions
// the rules select.
class EditorStandIn : public ui::Form {
 public:
  EditorStandIn() : Form("TF_ParametrosVendaDetalhe", "F_ParametrosVendaDetalhe") {
    auto& pages = make<ui::PageControl>(this, "PageControl1");
    auto& geral = make<ui::TabSheet>(pages, "TS_Geral");
    geral.setCaption("Parâmetros Gerais");
    auto& devolucao = make<ui::TabSheet>(pages, "TS_Devolucao");
    devolucao.setCaption("Devolução Nota de Saída");
    make<ui::Edit>(&devolucao, "DBEdit97");
    make<ui::Edit>(&devolucao, "DBEdit23");
    auto& faturamento = make<ui::TabSheet>(pages, "TS_Faturamento");
    faturamento.setCaption("Faturamento");
    auto& grid = make<ui::VerticalGrid>(&faturamento, "DBVerticalGrid_Faturamento");
    auto& credito = make<ui::TabSheet>(pages, "TS_Credito");
    credito.setCaption("Bloqueio / Desbloqueio Cliente");
    make<ui::Edit>(&credito, "edtRotinaInadimplencia");
    auto& integracao = make<ui::TabSheet>(pages, "TS_Integracao");
    integracao.setCaption("Integração");
    make<ui::Edit>(&integracao, "DBEdittipocadastro");
    make<ui::Memo>(&geral, "mmDados");

    // Freight: the closing page is not the one showing first.
    auto& frete = make<ui::TabSheet>(pages, "TS_Frete");
    frete.setCaption("Frete");
    auto& paginasFrete = make<ui::PageControl>(&frete, "PC_Frete");
    auto& cte = make<ui::TabSheet>(paginasFrete, "TS_CTe");
    cte.setCaption("CT-e");
    make<ui::Edit>(&cte, "edtEmitente");
    auto& fechamento = make<ui::TabSheet>(paginasFrete, "TS_FechamentoFrete");
    fechamento.setCaption("Fechamento Frete de Venda");
    for (const char* name : {"edtDespesaDescarga", "edtDespesaTaxaEntrega", "Edt_CategoriaEntradaFrete",
                             "Edit_TipoDespesaComplemento", "edtAutoTextoEmail"})
      make<ui::Edit>(&fechamento, name);
    make<ui::Label>(&fechamento, "Lbl_CategoriaEntrada").setCaption("Categoria de Entrada");
    make<ui::Label>(&fechamento, "Lbl_TipoDespesaComplemento").setCaption("Tipo Despesa Complemento");
    paginasFrete.setActivePage(&cte);

    // Product reception: the general page first, the returns page second.
    auto& recepcao = make<ui::TabSheet>(pages, "TS_Recepcao");
    recepcao.setCaption("Recepção de Produtos");
    auto& paginasRecepcao = make<ui::PageControl>(&recepcao, "PC_Recepcao");
    auto& recepcaoGeral = make<ui::TabSheet>(paginasRecepcao, "TS_RecepcaoGeral");
    recepcaoGeral.setCaption("Geral");
    make<ui::Edit>(&recepcaoGeral, "dbLayoutTesteira");
    make<ui::Edit>(&recepcaoGeral, "dbLayoutTendal");
    auto& devolucaoFisica = make<ui::TabSheet>(paginasRecepcao, "TS_DevolucaoFisica");
    devolucaoFisica.setCaption("Devolução Entrada Física");
    make<ui::Edit>(&devolucaoFisica, "Edit_CodigoSetor");
    make<ui::Edit>(&devolucaoFisica, "Edt_CodigoMotivoBloqueio");
    make<ui::Memo>(&devolucaoFisica, "Memo_ObservacaoBloqueioEtiquetas");
    paginasRecepcao.setActivePage(&recepcaoGeral);

    // Expedition: the label-layout row is not the grid's first.
    auto& expedicao = make<ui::TabSheet>(pages, "TS_Expedicao");
    expedicao.setCaption("Expedição");
    auto& gridExpedicao = make<ui::VerticalGrid>(&expedicao, "cxDBVerticalGrid1");
    make<ui::VGridRow>(gridExpedicao, nullptr, "cxDBVerticalGrid1TIPO_EXPEDICAO", ui::RowKind::Text,
                       "Tipo Expedição", "TIPO_EXPEDICAO");
    make<ui::VGridRow>(gridExpedicao, nullptr, "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO",
                       ui::RowKind::Text, "Layout Etiqueta", "LAYOUT_ETQ_CLIENTE_EXPEDICAO");
    make<ui::VGridRow>(grid, nullptr, "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS", ui::RowKind::Number,
                       "A partir de quantos dias:  ", "COTA_QUANTIDADE_DIAS");
    make<ui::VGridRow>(grid, nullptr, "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO",
                       ui::RowKind::Radio, "Gerar automaticamente", "HORA_SAIDA_FATURAMENTO");

    pages.setActivePage(&geral);
  }
  ui::Edit& edit(std::string_view name) { return get<ui::Edit>(name); }
  ui::PageControl& pages() { return get<ui::PageControl>("PageControl1"); }
  // Shows a tab sheet and, inside it, a page (as the user leaves the editor before saving).
  void mostra(std::string_view tab, std::string_view page = {});
  // The caption of the page showing inside the active tab sheet ("" when it has no pages).
  std::string paginaInterna();
  // The focused row of the vertical grid that holds the row `row`, by name ("" when none).
  std::string linhaFocada(std::string_view row);
};

class SaveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Opens company's parameters row as MainTable (cached updates) and puts it into edit.
  std::unique_ptr<db::Query> abre(int empresa);
  // The detail form's save: transaction, post (before-post and after-post run), commit;
  // rollback on Abort or error. True when the row was saved.
  bool grava(db::Query& record);
  SaveContext contexto(db::Query& record);

  // Administration on the database file (outside the library's session).
  std::vector<suitedb::schema::test::Row> sql(const std::string& text,
                                              const suitedb::schema::test::Binds& binds = {});
  void exec(const std::string& text, const suitedb::schema::test::Binds& binds = {});
  std::string valor(const std::string& text, const suitedb::schema::test::Binds& binds = {});

  const std::vector<ui::ShownMessage>& mensagens() const { return headless.messages(); }
  std::string ultimaMensagem() const { return mensagens().empty() ? "" : mensagens().back().message.text; }

  suitedb::schema::test::TempDir dir;
  std::string path;
  std::shared_ptr<suitedb::Database> database;
  std::unique_ptr<session::TGlobal_Library> library;
  ui::HeadlessInteraction headless;
  std::unique_ptr<ui::InteractionScope> scope;
  ui::FormPtr<EditorStandIn> editor;
  bool useEditor = true;
  // Set by the tests that need them.
  std::optional<int> safeTraceCustomers;
  // Applied to every context the fixture makes (editor items that are not controls).
  std::function<void(SaveContext&)> ajusteContexto;

 private:
  static std::unique_ptr<suitedb::schema::test::TempDir> templateDir_;
  static std::string templatePath_;
};

}  // namespace zavro::parametros::save::test
