// suitedb clock FILE [--offset HOURS]
#include <ostream>

#include "platform/suitedb/cli/commands.h"
#include "platform/suitedb/cli/options.h"

namespace suitedb::cli {

int runClock(const std::vector<std::string>& args, Io& io) {
  Options options = Options::parse(args, {{"--offset", true}});
  if (options.positional().size() != 1) throw UsageError("give exactly one database file");
  auto db = Database::open(options.positional()[0]);
  if (auto offset = options.value("--offset")) db->setClockOffsetHours(parseNumber("--offset", *offset));
  io.out << "Clock offset: " << formatNumber(static_cast<double>(db->clockOffsetSeconds()) / 3600)
         << " hours\n";
  io.out << "SYSDATE: " << Value(db->sysdate()).asText() << "\n";
  return 0;
}

}  // namespace suitedb::cli
