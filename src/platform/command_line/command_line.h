#pragma once
// The command lines of the programs (suitedb, zavro-host) on CLI11: --help for the program
// and for each of its commands, --version, "--option value" and "--option=value", and the
// exit statuses they share: 0 when the line was answered (help, version), 2 when refused.

#include <CLI/CLI.hpp>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavro::command_line {

inline constexpr int kRefused = 2;

// The version of the programs, as the build names it ("1.0.0").
const char* version();

// Adds --version ("NAME VERSION") and the text of a refused line: "NAME COMMAND: reason" and
// where the help is.
void prepare(CLI::App& program);

// Parses the arguments (without the program name). Returns nothing when the program should
// go on, else the exit status after writing the help or the version to `out`, or the reason
// the line was refused to `err`.
std::optional<int> parse(CLI::App& program, const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

// Overwrites the values of the named options ("--password P" and "--password=P") in the
// process's arguments, so that the process list no longer shows them once they have been read.
void wipeOptionValues(int argc, char** argv, std::initializer_list<std::string_view> options);

}  // namespace zavro::command_line
