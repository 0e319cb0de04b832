// suitedb clock FILE [--offset HOURS]
#include <memory>
#include <ostream>

#include "platform/suitedb/cli/commands.h"

namespace suitedb::cli {
namespace {

struct ClockOptions {
  std::string path;
  std::optional<double> offsetHours;
};

int clock(const ClockOptions& options, Io& io) {
  auto db = Database::open(options.path);
  if (options.offsetHours) db->setClockOffsetHours(*options.offsetHours);
  io.out << "Clock offset: " << formatNumber(static_cast<double>(db->clockOffsetSeconds()) / 3600)
         << " hours\n";
  io.out << "SYSDATE: " << Value(db->sysdate()).asText() << "\n";
  return 0;
}

}  // namespace

Command addClock(CLI::App& program, Io& io) {
  auto options = std::make_shared<ClockOptions>();
  CLI::App* clock = program.add_subcommand("clock",
                                           "Shows the database's clock, or sets how far it runs "
                                           "ahead of (or behind) the machine's.");
  addDatabaseFile(*clock, options->path);
  clock->add_option("--offset", options->offsetHours,
                    "hours the database's clock is set ahead (negative: behind)");
  return {clock, [options, &io] { return cli::clock(*options, io); }};
}

}  // namespace suitedb::cli
