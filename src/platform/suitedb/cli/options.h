#pragma once
// Command-line options of the suitedb commands: positional arguments, options with a value
// ("--user U", "-c STATEMENT"), repeatable options and flags, checked against a table.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace suitedb::cli {

// A command line that does not fit the command's usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct OptionSpec {
  std::string_view name;  // "--user", "-c"
  bool takesValue = false;
  bool repeatable = false;
};

class Options {
 public:
  // Throws UsageError on an unknown option, a missing value or a repeated single option.
  static Options parse(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs);

  const std::vector<std::string>& positional() const { return positional_; }
  std::optional<std::string> value(std::string_view name) const;
  const std::vector<std::string>& values(std::string_view name) const;
  bool has(std::string_view name) const { return values_.count(std::string(name)) != 0; }

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::vector<std::string>> values_;  // flags hold one empty value
};

// A whole number from an option's text; UsageError naming the option otherwise.
long long parseInteger(std::string_view option, const std::string& text);
double parseNumber(std::string_view option, const std::string& text);

}  // namespace suitedb::cli
