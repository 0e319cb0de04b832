// zavro-host: plays the suite's application around the plug-in. Loads it, hands it
// the connection settings, selects the company, opens the sales parameters screen
// (in a window, headless under a script, or as PNG pictures) and releases it.
// The password never appears in any output.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "frame/settings_text.h"
#include "host/host_options.h"
#include "host/plugin.h"
#include "platform/command_line/command_line.h"
#include "platform/ui/script/script_driver.h"
#include "session/secret_text.h"

namespace {

using namespace zavro;

// Reads the file's bytes unchanged (binary mode keeps any \r\n). `what` names the file in the
// error, giving for example "cannot read the settings file PATH".
std::string readFile(const std::string& path, const char* what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read the ") + what + " " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The host's text is 8-bit (Windows-1252): characters beyond it become "?".
std::string toWindows1252(const std::string& utf8) {
  std::string out;
  // Only two-byte sequences can survive, and only code points U+00A0 to U+00FF keep their value as
  // a single byte. For example, C3 A9 gives ((0xC3 & 0x1F) << 6) | (0xA9 & 0x3F) = 0xC0 | 0x29 =
  // 0xE9. U+0080 to U+009F become "?".
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      const unsigned code = ((b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      out += code >= 0xA0 && code <= 0xFF ? static_cast<char>(code) : '?';
      i += 2;
    } else {
      out += '?';
      ++i;
      while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    }
  }
  return out;
}

// The settings text comes from one of two sources. A settings file is passed on exactly as read,
// with no conversion. Otherwise the text is composed from --database, --user and --password as
// CRLF-separated lines and converted to 8-bit, and the UTF-8 copy is handed to session::wipeText.
session::SecretText settingsText(const host::HostOptions& o) {
  if (!o.settingsFile.empty()) return session::SecretText{readFile(o.settingsFile, "settings file")};
  std::string text = "SERVER NAME=" + o.database + "\r\nUSER NAME=" + o.user + "\r\nPASSWORD=" + o.password;
  // The DEFAULT COMPANY line is added only when --company was given.
  if (o.company) text += "\r\nDEFAULT COMPANY=" + *o.company;
  session::SecretText converted{toWindows1252(text)};
  session::wipeText(text);
  return converted;
}

// The company travels to the plug-in as a double. Codes of up to nine digits are represented
// exactly, so for example "42" becomes 42.0. Anything that fails isCompanyCode throws, and main
// turns that into exit status 1.
double companyOf(const std::string& text) {
  if (!host::isCompanyCode(text))
    throw std::runtime_error("the company \"" + text + "\" is not a company code (a whole number from 1)");
  return static_cast<double>(std::stol(text));
}

// A script is read a line at a time, each line at most ui::kMaxScriptLine bytes, so
// that no file (not even an endless one) is read whole. Its NUL bytes are kept for
// the script driver, which reports them on their line.
std::string readScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the script " + path);
  std::string script;
  std::string line;
  // `number` counts lines only so that the error can name the one that is too long.
  for (int number = 1;; ++number) {
    line.clear();
    int c;
    while ((c = in.get()) != std::char_traits<char>::eof() && c != '\n') {
      // The size is tested before each byte is appended. A line of exactly ui::kMaxScriptLine
      // bytes is accepted, and one more byte throws.
      if (line.size() == ui::kMaxScriptLine)
        throw std::runtime_error("the script " + path + " has a line longer than " +
                                 std::to_string(ui::kMaxScriptLine) + " bytes (line " +
                                 std::to_string(number) + ")");
      line.push_back(static_cast<char>(c));
    }
    script += line;
    // End of file finishes the script; a final line without a newline is kept as it is. Traced:
    // "a\n" gives "a\n" on the first pass, then an empty line with EOF, and returns "a\n".
    if (c != '\n') return script;
    script += '\n';
  }
}

// Pictures need an existing folder the host may write into; said before anything runs.
void requireWritableFolder(const std::string& folder) {
  std::error_code error;
  // The error_code overload makes a missing or inaccessible path report "no such folder" instead
  // of throwing std::filesystem::filesystem_error.
  if (!std::filesystem::is_directory(folder, error))
    throw std::runtime_error("cannot write pictures into " + folder + ": no such folder");
  // Write permission alone is not enough to create files in a directory; search (X_OK) is needed
  // too.
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    throw std::runtime_error("cannot write pictures into " + folder + ": the folder is not writable");
}

// Run holds references to the options and the password, so it must not outlive them; main builds
// it as a temporary for a single call. Steps run in a fixed order: the folder is checked, the
// plug-in is loaded and the script is read, all before ZAVRO_HOST_ATTACH. As a result, a bad
// folder or script fails before the plug-in is attached.
class Run {
 public:
  Run(const host::HostOptions& o, const std::string& secret) : options_(o), secret_(secret) {}

  int operator()() {
    if (options_.presentation == host::Presentation::Screenshots)
      requireWritableFolder(options_.screenshotDir);
    host::Plugin plugin(options_.plugin);
    // s.script points into this string, which stays alive until operator() returns, past the
    // detach.
    const std::string script = options_.scriptFile.empty() ? "" : readScript(options_.scriptFile);
    // Value-initialised, so every session field not set below starts at zero or null.
    ZavroHostSession s{};
    s.version = ZAVRO_HOST_INTERFACE_VERSION;
    s.presentation = presentation();
    s.script = script.c_str();
    s.scriptLength = script.size();
    s.folder = options_.screenshotDir.c_str();
    const int attached = plugin.ZavroHost_Control(&s, ZAVRO_HOST_ATTACH);
    if (attached == ZAVRO_HOST_NOT_AVAILABLE)
      return fail("this build of the plug-in has no Qt rendering; use --script FILE");
    if (attached != ZAVRO_HOST_OK) return fail("the plug-in refused the host session");

    // Once attached, LibExit and DETACH run after the session whether it succeeded or failed, and
    // the session's status is kept.
    int status = session(plugin, s);
    plugin.LibExit();
    plugin.ZavroHost_Control(&s, ZAVRO_HOST_DETACH);
    // Errors the plug-in counted in s.errors turn an otherwise successful run into exit status 1.
    if (status == 0 && s.errors > 0)
      status = fail(std::string("the screen reported an error: ") + s.lastError);
    return status;
  }

 private:
  int presentation() const {
    switch (options_.presentation) {
      case host::Presentation::Script:
        return ZAVRO_PRESENT_SCRIPT;
      case host::Presentation::Screenshots:
        return ZAVRO_PRESENT_SCREENSHOTS;
      case host::Presentation::Windows:
        break;
    }
    return ZAVRO_PRESENT_WINDOWS;
  }

  // The braces limit the settings text to this block, so its SecretText is destroyed right after
  // DBSyncXE, before the company and screen steps run.
  int session(host::Plugin& plugin, ZavroHostSession& s) {
    double company = 0;
    {
      session::SecretText text = settingsText(options_);
      const frame::SettingsText parsed = frame::SettingsText::fromHost(text.reveal().c_str());
      // --company takes precedence over the settings' DEFAULT COMPANY. Whichever is used must pass
      // isCompanyCode, or companyOf throws.
      company = companyOf(options_.company.value_or(parsed.value(frame::kDefaultCompany)));
      plugin.DBSyncXE(nullptr, nullptr, text.reveal().c_str());
    }
    // After each plug-in call, failure is read back from s.errors and s.lastError, which the
    // plug-in fills.
    if (s.errors > 0) return fail(std::string("connecting to the database failed: ") + s.lastError);
    plugin.SetEmpresa(company);
    if (s.errors > 0) return fail(std::string("selecting the company failed: ") + s.lastError);
    s.company = company;
    if (plugin.ZavroHost_Control(&s, ZAVRO_HOST_CHECK_COMPANY) != ZAVRO_HOST_OK)
      return fail(std::string("selecting the company failed: ") + s.lastError);
    // A task replaces the screen entirely, so Ex_F_ParametrosVenda is never called for --check,
    // --export or --import.
    if (options_.task != host::Task::Screen) return task(plugin, s);
    plugin.Ex_F_ParametrosVenda(nullptr, options_.modal ? 1 : 0);
    if (s.errors > 0) return fail(std::string("opening the screen failed: ") + s.lastError);
    // A script the screen did not start (its form never showed) runs against what the export left.
    const bool scriptPending = options_.presentation == host::Presentation::Script && s.scriptResult == -1;
    // ZAVRO_HOST_RUN is issued for a modeless screen, or for a script that is still pending. A
    // modal screen whose script already ran skips it.
    if ((!options_.modal || scriptPending) && plugin.ZavroHost_Control(&s, ZAVRO_HOST_RUN) != ZAVRO_HOST_OK)
      return fail(s.lastError);
    if (options_.presentation == host::Presentation::Script) {
      // A scriptResult of -1 means the script never started, 0 means it succeeded, and any other
      // value is a failure described in s.lastError.
      if (s.scriptResult == -1) return fail("the script did not run: no screen was shown");
      if (s.scriptResult != 0) return fail(s.lastError);
    }
    if (options_.presentation == host::Presentation::Screenshots)
      std::cout << "zavro-host: " << s.screenshots << " picture(s) written to " << options_.screenshotDir
                << "\n";
    return 0;
  }

  // A task instead of the screen; its report is on standard output.
  int task(host::Plugin& plugin, ZavroHostSession& s) {
    // Maps the host's task to the plug-in's constant; Import is the remaining case, because Screen
    // never reaches task.
    s.task = options_.task == host::Task::Check    ? ZAVRO_TASK_CHECK
             : options_.task == host::Task::Export ? ZAVRO_TASK_EXPORT
                                                   : ZAVRO_TASK_IMPORT;
    s.taskFile = options_.taskFile.c_str();
    if (plugin.ZavroHost_Control(&s, ZAVRO_HOST_TASK) != ZAVRO_HOST_OK) return fail(s.lastError);
    return 0;
  }

  // The password is stripped from every message before it is printed. The return value of 1 lets
  // callers write `return fail(...)` to exit with status 1.
  int fail(const std::string& text) {
    std::cerr << "zavro-host: " << session::withoutSecret(text, secret_) << "\n";
    return 1;
  }

  const host::HostOptions& options_;
  const std::string& secret_;
};

// The plug-in beside an installed host (ZAVRO_INSTALLED_PLUGIN, relative to the host's
// folder), else the one built with it.
std::string defaultPlugin() {
  std::error_code error;
  // /proc/self/exe gives the running binary's path on Linux. If it cannot be read, or no installed
  // plug-in exists beside the binary, the built plug-in path is used.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = self.parent_path() / ZAVRO_INSTALLED_PLUGIN;
    if (std::filesystem::exists(installed, error)) return installed.lexically_normal().string();
  }
  return ZAVRO_BUILT_PLUGIN;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = host::parseOptions(std::vector<std::string>(argv + 1, argv + argc), defaultPlugin(),
                                         std::cout, std::cerr);
  // The argument vector was already copied for parsing, so the --password value can now be cleared
  // from argv for the rest of the process.
  command_line::wipeOptionValues(argc, argv, {"--password"});
  if (const int* answered = std::get_if<int>(&parsed)) return *answered;
  const host::HostOptions& options = std::get<host::HostOptions>(parsed);
  try {
    return Run(options, options.password)();
  } catch (const std::exception& e) {
    // Exception messages can quote option or file text, so the password is stripped from them as
    // well.
    std::cerr << "zavro-host: " << session::withoutSecret(e.what(), options.password) << "\n";
    return 1;
  }
}
