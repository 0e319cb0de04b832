#include "platform/suitedb/cli/options.h"

#include <cstdlib>

namespace suitedb::cli {

Options Options::parse(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || arg[0] != '-') {
      options.positional_.push_back(arg);
      continue;
    }
    const OptionSpec* decl = nullptr;
    for (const OptionSpec& s : specs)
      if (s.name == arg) decl = &s;
    if (!decl) throw UsageError("unknown option " + arg);
    auto& slot = options.values_[arg];
    if (!slot.empty() && !decl->repeatable) throw UsageError("option " + arg + " given twice");
    if (decl->takesValue) {
      if (i + 1 >= args.size()) throw UsageError("option " + arg + " needs a value");
      slot.push_back(args[++i]);
    } else {
      slot.emplace_back();
    }
  }
  return options;
}

std::optional<std::string> Options::value(std::string_view name) const {
  auto it = values_.find(std::string(name));
  if (it == values_.end() || it->second.empty()) return std::nullopt;
  return it->second.front();
}

const std::vector<std::string>& Options::values(std::string_view name) const {
  static const std::vector<std::string> none;
  auto it = values_.find(std::string(name));
  return it == values_.end() ? none : it->second;
}

long long parseInteger(std::string_view option, const std::string& text) {
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0')
    throw UsageError(std::string(option) + " needs a whole number, not \"" + text + "\"");
  return v;
}

double parseNumber(std::string_view option, const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0')
    throw UsageError(std::string(option) + " needs a number, not \"" + text + "\"");
  return v;
}

}  // namespace suitedb::cli
