#pragma once
// One function per suitedb command; cli.cpp dispatches to them by name.

#include <string>
#include <vector>

#include "platform/suitedb/cli/cli.h"
#include "platform/suitedb/database.h"

namespace suitedb::cli {

int runInit(const std::vector<std::string>& args, Io& io);
int runSql(const std::vector<std::string>& args, Io& io);
int runJobs(const std::vector<std::string>& args, Io& io);
int runUser(const std::vector<std::string>& args, Io& io);
int runClock(const std::vector<std::string>& args, Io& io);

// The password of an option, or of its environment variable when the option is absent.
std::optional<std::string> passwordFrom(const std::optional<std::string>& option, const char* variable,
                                        Io& io);

}  // namespace suitedb::cli
