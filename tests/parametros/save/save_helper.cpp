// A second process saving a company's parameters: waits until the barrier file
// exists, then saves the company with its greatest-exposure job switched on at the
// hour, and prints the job number it got. Used by the concurrency test.
//
//   parametros_save_helper DATABASE COMPANY HOUR BARRIER

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "parametros/save/record_sql.h"
#include "parametros/save/save_context.h"
#include "platform/db/abort.h"
#include "platform/ui/headless_interaction.h"
#include "session/global_library.h"
#include "suitedb/schema/schema_fixture.h"

using namespace zavro;

// The exit code tells the caller what happened: 2 for a wrong argument count, 3 when a rule aborts
// the save, 1 for any other exception, and 0 after the job number has been printed.
int main(int argc, char** argv) {
  if (argc != 5) return 2;
  try {
    session::TGlobal_Library library;
    library.setRolePasswordSource(
        [] { return session::SecretText{suitedb::schema::test::kTestRolePassword}; });
    session::Global_Library = &library;
    library.DBXConnection.setDatabase(argv[1]);
    library.DBXConnection.setUserName("GERENTE");
    library.DBXConnection.setPassword(suitedb::schema::test::kTestUsersPassword);
    library.DBXConnection.setParam(session::kDefaultCompanyParam, argv[2]);
    library.DBXConnection.open();
    ui::HeadlessInteraction headless;
    ui::InteractionScope scope(headless);

    db::Query record(&library.DBXConnection);
    record.setSql(parametros::save::test::kRecordSql);
    // argv[2] is both the default company parameter and the row that is opened. std::stoi throws
    // on non-numeric text, which returns 1.
    record.paramByName("CODIGO_EMPRESA").setAsInteger(std::stoi(argv[2]));
    record.setUpdateTarget(
        {"ZAVRO_VEN.PARAMETROS", {"CODIGO_EMPRESA"}, parametros::save::test::kJoinedColumns});
    record.setCachedUpdates(true);
    record.open();
    record.edit();
    record.fieldByName("PROCESSA_MAIOR_EXPOSICAO").setValue(1);
    // The job number is cleared before the save. What is printed afterwards is the value the save
    // left in the record.
    record.fieldByName("NUMERO_JOB_MAIOR_EXPOSICAO").clear();
    record.fieldByName("DESC_HR_EXECUCAO_MEC").setValue(std::string(argv[3]));
    parametros::save::SaveContext context(record);
    record.beforePost = [&](db::Dataset&) { parametros::save::MainTableBeforePost(context); };
    record.afterPost = [&](db::Dataset&) { parametros::save::MainTableAfterPost(context); };

    // Polls every millisecond up to 10000 times, about ten seconds, then goes on even if the
    // barrier file never appeared.
    for (int wait = 0; wait < 10000 && !std::filesystem::exists(argv[4]); ++wait) usleep(1000);
    library.DBXConnection.startTransaction();
    record.post();
    library.DBXConnection.commit();
    record.commitUpdates();
    std::printf("%lld\n",
                static_cast<long long>(record.fieldByName("NUMERO_JOB_MAIOR_EXPOSICAO").asInteger()));
    // Cleared before the library is destroyed at the end of the try block.
    session::Global_Library = nullptr;
    return 0;
  } catch (const db::Abort&) {
    std::fprintf(stderr, "aborted\n");
    return 3;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
