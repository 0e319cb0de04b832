#pragma once
// The command line of zavro-host.

#include <optional>
#include <string>
#include <vector>

namespace zavro::host {

enum class Presentation { Windows, Script, Screenshots };

struct HostOptions {
  std::string plugin;          // path of libparametros_venda.so
  std::string settingsFile;    // --settings FILE
  std::string database;        // --database FILE
  std::string user;            // --user U
  std::string password;        // --password P, else the variable ZAVRO_PASSWORD
  std::optional<std::string> company;  // --company N
  bool modal = true;           // --modeless clears it
  Presentation presentation = Presentation::Windows;
  std::string scriptFile;      // --script FILE
  std::string screenshotDir;   // --screenshot DIR
  bool help = false;
};

// Parses the arguments (without the program name). Throws std::invalid_argument
// with a message for the user on a wrong command line.
HostOptions parseOptions(const std::vector<std::string>& args, const std::string& defaultPlugin);

const char* usageText();

// A company code as the command line and the settings give it: digits, from 1.
bool isCompanyCode(const std::string& text);

// Overwrites the value of every --password in the process's arguments, so that it
// no longer shows in the process list once it has been read.
void wipePasswordArguments(int argc, char** argv);

}  // namespace zavro::host
