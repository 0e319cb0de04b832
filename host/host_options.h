#pragma once
// The command line of zavro-host.

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zavro::host {

enum class Presentation { Windows, Script, Screenshots };
// What runs instead of the screen (headless, the report on standard output).
enum class Task { Screen, Check, Export, Import };

struct HostOptions {
  std::string plugin;                  // path of libparametros_venda.so
  std::string settingsFile;            // --settings FILE
  std::string database;                // --database FILE
  std::string user;                    // --user U
  std::string password;                // --password P, else the variable ZAVRO_PASSWORD
  std::optional<std::string> company;  // --company N
  bool modal = true;                   // --modeless clears it
  Presentation presentation = Presentation::Windows;
  std::string scriptFile;     // --script FILE
  std::string screenshotDir;  // --screenshot DIR
  Task task = Task::Screen;   // --check, --export FILE, --import FILE
  std::string taskFile;
};

// Reads the arguments (without the program name). Returns the options to run with, or the
// exit status when the line was answered (--help, --version: 0) or refused (2), the answer
// written to `out` or the reason to `err`.
std::variant<HostOptions, int> parseOptions(const std::vector<std::string>& args,
                                            const std::string& defaultPlugin, std::ostream& out,
                                            std::ostream& err);

// A company code as the command line and the settings give it: digits, from 1.
bool isCompanyCode(const std::string& text);

}  // namespace zavro::host
