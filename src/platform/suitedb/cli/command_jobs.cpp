// suitedb jobs FILE [--run]
#include <memory>
#include <ostream>

#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/cli/result_printer.h"

namespace suitedb::cli {
namespace {

struct JobsOptions {
  std::string path;
  bool run = false;
};

int jobs(const JobsOptions& options, Io& io) {
  auto db = Database::open(options.path);
  if (!options.run) {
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

}  // namespace

Command addJobs(CLI::App& program, Io& io) {
  auto options = std::make_shared<JobsOptions>();
  CLI::App* jobs = program.add_subcommand("jobs", "Lists the job queue, or runs the jobs that are due.");
  addDatabaseFile(*jobs, options->path);
  jobs->add_flag("--run", options->run, "run the jobs that are due (exit 1 when one fails)");
  return {jobs, [options, &io] { return cli::jobs(*options, io); }};
}

}  // namespace suitedb::cli
