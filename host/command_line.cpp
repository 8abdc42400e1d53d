/*
 * Sorts a program's arguments into options and operands, or refuses them with a reason, and then
 * answers the standard options. Parsing stops at the first refusal and returns what it had read
 * until then, so `refusal` has to be looked at before anything else in the line.
 * AnswerStandardOptions does so, and the program goes on only when it returns nullopt.
 */
#include "host/command_line.h"

#include <algorithm>

#include "host/line_reader.h"

#ifndef FP_VERSION
#error "FP_VERSION names the project's version"
#endif

namespace host {

namespace {

constexpr KnownOption kStandard[] = {{"help"}, {"version"}};

// The result points into kStandard or the caller's table, not to a copy, and is null when neither
// has the name. The standard table is searched first, so a program cannot redefine "help" or
// "version".
const KnownOption* Find(std::string_view name, std::span<const KnownOption> known) {
  for (std::span<const KnownOption> table : {std::span<const KnownOption>(kStandard), known}) {
    const auto it = std::find_if(table.begin(), table.end(), [&](const KnownOption& o) { return o.name == name; });
    if (it != table.end()) return &*it;
  }
  return nullptr;
}

}  // namespace

bool CommandLine::Has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(), [&](const GivenOption& o) { return o.name == name; });
}

std::optional<std::string> CommandLine::Value(std::string_view name) const {
  std::optional<std::string> value;
  // A later option without a value does not erase an earlier one: "--improve=5 --improve" gives
  // "5".
  for (const GivenOption& o : options)
    if (o.name == name && o.value) value = o.value;
  return value;
}

CommandLine ParseCommandLine(std::span<const char* const> args, std::span<const KnownOption> known,
                             std::size_t operands_allowed) {
  CommandLine line;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // An empty argument is an operand too. This test comes before the one for "--", so a second
    // "--" is an operand.
    if (options_ended || arg == "-" || !arg.starts_with('-')) {
      if (line.operands.size() == operands_allowed) {
        line.refusal = "unexpected argument '" + std::string(arg) + "'";
        return line;
      }
      line.operands.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    if (!arg.starts_with("--")) {
      line.refusal = "unknown option '" + std::string(arg) + "'";
      return line;
    }
    const std::size_t equals = arg.find('=');
    // In "--improve=500" the sign is at 9, so the name is the 7 characters from 2. Only the first
    // '=' splits: "--report=a=b" has the value "a=b".
    const std::string_view name = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
    const KnownOption* option = Find(name, known);
    if (option == nullptr) {
      line.refusal = "unknown option '--" + std::string(name) + "'";
      return line;
    }
    GivenOption given{std::string(name), std::nullopt};
    if (equals != arg.npos) {
      if (option->argument == OptionArgument::None) {
        line.refusal = "option '--" + given.name + "' takes no value";
        return line;
      }
      // "--report=" gives an empty value, which still counts as one.
      given.value = std::string(arg.substr(equals + 1));
    } else if (option->argument == OptionArgument::Required) {
      if (i + 1 == args.size()) {
        line.refusal = "option '--" + given.name + "' needs a value";
        return line;
      }
      // The next argument is taken whatever it looks like, even "--keep", and is not parsed again.
      given.value = std::string(args[++i]);
    }
    line.options.push_back(std::move(given));
  }
  return line;
}

std::string_view Version() { return FP_VERSION; }

std::optional<int> AnswerStandardOptions(const CommandLine& line, const ProgramInfo& info, std::ostream& out,
                                         std::ostream& err) {
  // Comes first, so --help beside an unknown option is still refused.
  if (!line.refusal.empty()) {
    err << info.name << ": " << Printable(line.refusal) << '\n' << info.usage << std::flush;
    return 2;
  }
  if (line.Has("help")) {
    out << info.usage << std::flush;
    return 0;
  }
  if (line.Has("version")) {
    out << info.name << ' ' << Version() << '\n' << std::flush;
    return 0;
  }
  return std::nullopt;
}

}  // namespace host
