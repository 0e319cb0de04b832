/*
 * Builds one demo database per test suite and gives each test its own copy of it. Each test's
 * library session connects to that copy as GERENTE, company 1, with messages routed to a headless
 * interaction and an EditorStandIn form shown. SetUpTestSuite must run before SetUp, because SetUp
 * copies templatePath_. abre opens a company's parameters row in edit with cached updates. grava
 * attaches the save callbacks and runs post, applyUpdates and commit in one transaction, rolling
 * back on any exception. TearDown releases objects in reverse order, clearing Global_Library
 * before the library it points to is destroyed.
 */
#include "parametros/save/save_fixture.h"

#include "platform/db/abort.h"
#include "session/secret_text.h"

namespace zavro::parametros::save::test {

namespace schema = suitedb::schema::test;

// Shared by every test of the suite; created in SetUpTestSuite and released in TearDownTestSuite.
std::unique_ptr<schema::TempDir> SaveTest::templateDir_;
std::string SaveTest::templatePath_;

void SaveTest::SetUpTestSuite() {
  templateDir_ = std::make_unique<schema::TempDir>();
  templatePath_ = templateDir_->file("demo.db");
  // The schema is built once per suite. Each test then works on a copy, so one test's writes never
  // reach another.
  schema::createDatabase(templatePath_, true);  // closed again when the handle goes
}

void SaveTest::TearDownTestSuite() {
  templateDir_.reset();
}

void SaveTest::SetUp() {
  db::formatSettings().decimalSeparator = ',';  // the interval text must not follow it
  path = dir.file("suite.db");
  std::filesystem::copy_file(templatePath_, path);
  database = suitedb::Database::open(path);
  library = std::make_unique<session::TGlobal_Library>();
  // The role password is supplied by a callback that the library calls when it needs it.
  library->setRolePasswordSource([] { return session::SecretText{schema::kTestRolePassword}; });
  // Points at this test's library. TearDown sets it back to null before the library is reset.
  session::Global_Library = library.get();
  db::Connection& c = library->DBXConnection;
  c.setDatabase(path);
  c.setUserName("GERENTE");
  c.setPassword(schema::kTestUsersPassword);
  c.setParam(session::kDefaultCompanyParam, "1");
  c.open();
  // Messages raised while the scope lives go to headless, which mensagens() reads.
  scope = std::make_unique<ui::InteractionScope>(headless);
  editor = ui::makeForm<EditorStandIn>();
  editor->show();
}

void SaveTest::TearDown() {
  // Released in reverse order of SetUp: the form and scope first, then the global pointer, the
  // library, and finally the database.
  editor.reset();
  scope.reset();
  session::Global_Library = nullptr;
  library.reset();
  database.reset();
}

// The row is keyed by CODIGO_EMPRESA, and updates go only to ZAVRO_VEN.PARAMETROS. With cached
// updates, post only records the change; applyUpdates in grava writes it.
std::unique_ptr<db::Query> SaveTest::abre(int empresa) {
  auto q = std::make_unique<db::Query>(&library->DBXConnection);
  q->setSql(kRecordSql);
  q->paramByName("CODIGO_EMPRESA").setAsInteger(empresa);
  q->setUpdateTarget({"ZAVRO_VEN.PARAMETROS", {"CODIGO_EMPRESA"}, kJoinedColumns});
  q->setCachedUpdates(true);
  q->open();
  q->edit();
  return q;
}

SaveContext SaveTest::contexto(db::Query& record) {
  // When useEditor is false, the context gets no form, so rules run without controls to focus.
  SaveContext c(record, useEditor ? editor.get() : nullptr);
  c.safeTraceCustomers = safeTraceCustomers;
  if (ajusteContexto) ajusteContexto(c);
  return c;
}

bool SaveTest::grava(db::Query& record) {
  SaveContext c = contexto(record);
  // Both callbacks capture c by reference. c lives until grava returns, which is after post has
  // run.
  record.beforePost = [&](db::Dataset&) { MainTableBeforePost(c); };
  record.afterPost = [&](db::Dataset&) { MainTableAfterPost(c); };
  db::Connection& connection = library->DBXConnection;
  connection.startTransaction();
  try {
    record.post();
    record.applyUpdates(-1);
    connection.commit();
  } catch (const db::Abort&) {
    connection.rollback();
    return false;
  } catch (...) {
    connection.rollback();
    throw;
  }
  // Called only after a successful commit, so a rolled-back save keeps its cached changes.
  record.commitUpdates();
  return true;
}

// Every sheet whose caption matches tab is activated. Inside it, each inner PageControl gets the
// page whose caption matches page. An empty page stops right after the first matching tab.
void EditorStandIn::mostra(std::string_view tab, std::string_view page) {
  for (ui::TabSheet* sheet : pages().pages()) {
    if (sheet->text() != tab) continue;
    pages().setActivePage(sheet);
    if (page.empty()) return;
    for (ui::Control* child : sheet->controls())
      if (auto* inner = dynamic_cast<ui::PageControl*>(child))
        for (ui::TabSheet* p : inner->pages())
          if (p->text() == page) inner->setActivePage(p);
  }
}

std::string EditorStandIn::paginaInterna() {
  ui::TabSheet* sheet = pages().activePage();
  if (!sheet) return "";
  for (ui::Control* child : sheet->controls())
    if (auto* inner = dynamic_cast<ui::PageControl*>(child))
      return inner->activePage() ? inner->activePage()->text() : "";
  return "";
}

// Returns "" when no row has that name or the grid has no focused row.
std::string EditorStandIn::linhaFocada(std::string_view row) {
  auto* r = find<ui::VGridRow>(row);
  if (!r || !r->grid().focusedRow()) return "";
  return r->grid().focusedRow()->name();
}

std::vector<schema::Row> SaveTest::sql(const std::string& text, const schema::Binds& binds) {
  auto admin = database->adminSession();
  return schema::rows(*admin, text, binds);
}

void SaveTest::exec(const std::string& text, const schema::Binds& binds) {
  auto admin = database->adminSession();
  schema::execute(*admin, text, binds);
}

std::string SaveTest::valor(const std::string& text, const schema::Binds& binds) {
  const auto r = sql(text, binds);
  // Returns "<null>" for no rows, a row without columns, or a null first value. The tests compare
  // against that text.
  if (r.empty() || r[0].empty() || r[0][0].isNull()) return "<null>";
  return r[0][0].asText();
}

}  // namespace zavro::parametros::save::test
