#pragma once
// A demo database per test (copied from one made per test program), the library's
// session connected to it as GERENTE, the headless interaction, an editor-like form
// with the controls and tab sheets the save rules name, and the parameters record
// of a company opened as MainTable opens it (stored columns plus the joined code and
// hour-text columns the rules read).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "parametros/save/save_context.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/suitedb/database.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_interaction.h"
#include "platform/ui/interaction.h"
#include "platform/ui/pages.h"
#include "platform/ui/vertical_grid.h"
#include "session/global_library.h"
#include "suitedb/schema/schema_fixture.h"

namespace zavro::parametros::save::test {

// The MainTable of the tests: every stored column and the joined ones the rules read.
inline constexpr const char* kRecordSql =
    "SELECT P.*, "
    "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(P.HORA_NOTIFICACAO_LEMBRETE_TIT), 1, 10) DESC_HORA_NOTIF_LEMBRETE_TIT, "
    "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_JOB_CANCEL_PEDIDO), 1, 10) DESC_HR_EXECUCAO_CANCEL_PED, "
    "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_JOB_PONTUALIDADE), 1, 10) DESC_HR_EXECUCAO_PONTUALIDADE, "
    "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(P.HORA_BLOQUEIO_INATIVIDADE), 1, 10) DESC_HR_EXECUCAO_INATIVIDADE, "
    "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(P.HORA_BLOQUEIO_INADIMPLENCIA), 1, 10) DESC_HR_EXECUCAO_INADIMPLE, "
    "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_MAIOR_ACUMULO), 1, 10) DESC_HR_EXECUCAO_MAC, "
    "SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_MAIOR_EXPOSICAO), 1, 10) DESC_HR_EXECUCAO_MEC, "
    "CAST(NULL AS VARCHAR2(20)) DESC_PROXIMA_EXEC_MEC, "
    "(SELECT E.CODIGO_ESPECIE FROM ZAVRO_FIN.ESPECIE_TITULO E WHERE E.SEQUENCIAL_ESPECIE_TITULO = "
    "P.ESPECIE_TITULO_ICMSST_ANT) CODIGO_ESPECIE_ANT, "
    "(SELECT C.CONTA FROM ZAVRO_FIS.CONTA_CONTABIL C WHERE C.CODIGO_CONTA_CONTABIL = P.CONTA_CONTABIL_ICMSST_ANT) CONTA, "
    "(SELECT K.CODIGO_ESPECIE FROM ZAVRO_FIN.ESPECIE_COMISSAO K WHERE K.SEQUENCIAL_ESPECIE_COMISSAO = "
    "P.ESPECIE_COMISSAO_CANCELAMENTO) CODIGO_ESPECIE_CREDITO, "
    "(SELECT T.CODIGO_TIPO_CLIENTE FROM ZAVRO_FIN.TIPO_CLIENTE T WHERE T.SEQUENCIAL_TIPO_CLIENTE = "
    "P.SEQUENCIAL_TIPO_CLIENTE) CODIGO_TIPO_CLIENTE, "
    "(SELECT TC.CODIGO FROM ZAVRO_FIN.TIPO_CADASTRO TC WHERE TC.ID_TIPO_CADASTRO = P.ID_TIPO_CADASTRO) "
    "CODIGO_TIPO_CADASTRO, "
    "(SELECT S.CODIGO_SETOR FROM ZAVRO_PCP.SETOR_INDUSTRIA S WHERE S.ID_SETOR_INDUSTRIA = P.ID_SETOR_INDUSTRIA) "
    "CODIGO_SETOR, "
    "(SELECT M.CODIGO_MOTIVO_BLOQUEIO FROM ZAVRO_PCP.MOTIVO_BLOQUEIO M WHERE M.ID_MOTIVO_BLOQUEIO = "
    "P.ID_MOTIVO_BLOQUEIO) CODIGO_MOTIVO_BLOQUEIO "
    "FROM ZAVRO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

inline const std::vector<std::string> kJoinedColumns = {
    "DESC_HORA_NOTIF_LEMBRETE_TIT", "DESC_HR_EXECUCAO_CANCEL_PED", "DESC_HR_EXECUCAO_PONTUALIDADE",
    "DESC_HR_EXECUCAO_INATIVIDADE", "DESC_HR_EXECUCAO_INADIMPLE",  "DESC_HR_EXECUCAO_MAC",
    "DESC_HR_EXECUCAO_MEC",         "DESC_PROXIMA_EXEC_MEC",       "CODIGO_ESPECIE_ANT",
    "CONTA",                        "CODIGO_ESPECIE_CREDITO",      "CODIGO_TIPO_CLIENTE",
    "CODIGO_TIPO_CADASTRO",         "CODIGO_SETOR",                "CODIGO_MOTIVO_BLOQUEIO"};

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
    (void)grid;
    auto& credito = make<ui::TabSheet>(pages, "TS_Credito");
    credito.setCaption("Bloqueio / Desbloqueio Cliente");
    make<ui::Edit>(&credito, "edtRotinaInadimplencia");
    auto& integracao = make<ui::TabSheet>(pages, "TS_Integracao");
    integracao.setCaption("Integração");
    make<ui::Edit>(&integracao, "DBEdittipocadastro");
    make<ui::Memo>(&geral, "mmDados");
    pages.setActivePage(&geral);
  }
  ui::Edit& edit(std::string_view name) { return get<ui::Edit>(name); }
  ui::PageControl& pages() { return get<ui::PageControl>("PageControl1"); }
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
  std::vector<suitedb::schema::test::Row> sql(const std::string& text, const suitedb::schema::test::Binds& binds = {});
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

 private:
  static std::unique_ptr<suitedb::schema::test::TempDir> templateDir_;
  static std::string templatePath_;
};

}  // namespace zavro::parametros::save::test
