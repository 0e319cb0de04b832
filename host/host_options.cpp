#include "host/host_options.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace zavro::host {

const char* usageText() {
  return "usage: zavro-host (--settings FILE | --database FILE --user USER [--password PASSWORD])\n"
         "                  [--company N] [--modeless] [--script FILE | --screenshot DIR] [--plugin PATH]\n"
         "  --settings FILE    the connection settings text (SERVER NAME=, USER NAME=, PASSWORD=, DEFAULT COMPANY=)\n"
         "  --database FILE    the suite database file; with --user and --password (or ZAVRO_PASSWORD)\n"
         "  --company N        the company to select (default: the settings' DEFAULT COMPANY)\n"
         "  --modeless         open the screen without modality\n"
         "  --script FILE      run the screen headless under the script; exit 0 when it succeeds\n"
         "  --screenshot DIR   write a PNG picture of the screen into DIR (offscreen)\n"
         "The role password comes from ZAVRO_ROLE_PASSWORD or ~/.config/zavro/role-password.\n";
}

bool isCompanyCode(const std::string& text) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return std::stol(text) > 0;
}

void wipePasswordArguments(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--password") == 0) {
      // Volatile writes: the compiler may not drop them as dead stores.
      for (volatile char* p = argv[i + 1]; *p; ++p) *p = 'x';
      ++i;
    }
}

HostOptions parseOptions(const std::vector<std::string>& args, const std::string& defaultPlugin) {
  HostOptions o;
  o.plugin = defaultPlugin;
  auto valueOf = [&](size_t& i) -> std::string {
    if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
    return args[++i];
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--settings") o.settingsFile = valueOf(i);
    else if (a == "--database") o.database = valueOf(i);
    else if (a == "--user") o.user = valueOf(i);
    else if (a == "--password") o.password = valueOf(i);
    else if (a == "--company") o.company = valueOf(i);
    else if (a == "--modeless") o.modal = false;
    else if (a == "--plugin") o.plugin = valueOf(i);
    else if (a == "--script") {
      o.scriptFile = valueOf(i);
      o.presentation = Presentation::Script;
    } else if (a == "--screenshot") {
      o.screenshotDir = valueOf(i);
      o.presentation = Presentation::Screenshots;
    } else if (a == "--help" || a == "-h") o.help = true;
    else throw std::invalid_argument("unknown option " + a);
  }
  if (o.help) return o;
  if (!o.scriptFile.empty() && !o.screenshotDir.empty())
    throw std::invalid_argument("--script and --screenshot exclude each other");
  if (o.settingsFile.empty() == o.database.empty())
    throw std::invalid_argument("give either --settings FILE or --database FILE with --user");
  if (o.company && !isCompanyCode(*o.company))
    throw std::invalid_argument("--company takes a company code (a whole number from 1), not \"" +
                                *o.company + "\"");
  if (!o.database.empty()) {
    if (o.user.empty()) throw std::invalid_argument("--database needs --user");
    if (o.password.empty())
      if (const char* p = std::getenv("ZAVRO_PASSWORD")) o.password = p;
  }
  return o;
}

}  // namespace zavro::host
