// suitedb jobs FILE [--run]
#include <ostream>

#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/cli/options.h"
#include "platform/suitedb/cli/result_printer.h"

namespace suitedb::cli {

int runJobs(const std::vector<std::string>& args, Io& io) {
  Options options = Options::parse(args, {{"--run"}});
  if (options.positional().size() != 1) throw UsageError("give exactly one database file");
  auto db = Database::open(options.positional()[0]);

  if (!options.has("--run")) {
    auto session = db->adminSession();
    auto st = session->prepare(
        "SELECT JOB, LOG_USER, NEXT_DATE, INTERVAL, LAST_DATE, BROKEN, FAILURES, WHAT FROM DBA_JOBS ORDER BY "
        "JOB");
    runAndPrint(*st, io.out);
    return 0;
  }

  bool allGood = true;
  io.out << "JOB\tRESULT\tERROR\n";
  for (const JobRun& run : db->runDueJobs()) {
    io.out << run.job << "\t" << (run.succeeded ? "OK" : "FAILED") << "\t" << run.error << "\n";
    allGood = allGood && run.succeeded;
  }
  return allGood ? 0 : 1;
}

}  // namespace suitedb::cli
