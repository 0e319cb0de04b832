// The suitedb program: see cli.h for its commands.
#include <cstdlib>
#include <iostream>

#include "platform/command_line/command_line.h"
#include "platform/suitedb/cli/cli.h"

int main(int argc, char** argv) {
  suitedb::cli::Io io{std::cin, std::cout, std::cerr,
                      [](std::string_view name) -> std::optional<std::string> {
                        const char* value = std::getenv(std::string(name).c_str());
                        if (!value) return std::nullopt;
                        return std::string(value);
                      }};
  const std::vector<std::string> args(argv + 1, argv + argc);
  zavro::command_line::wipeOptionValues(argc, argv, {"--password", "--role-password"});
  return suitedb::cli::run(args, io);
}
