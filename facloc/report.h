#pragma once
// The console report: the evaluated assignments, the final one, and with a
// cost file the second pass and the phase whose result stands.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "facloc/exchange_pass.h"
#include "facloc/improvement.h"

namespace facloc {

/// `lead` and the numbers values[1..n] in 3 columns, each after the first
/// preceded by `separator`: at most 11 on the first line, then lines of at
/// most 10 that start with a separator. The separator a next number would
/// take still closes the last line, unless that line is full.
std::vector<std::string> NumberLines(std::string_view lead, std::string_view separator,
                                     std::span<const std::int32_t> values, int n);

/// A cost in 10 columns with 2 decimals, wider when it does not fit.
std::string CostField(double cost);

/// The blocks of one pass: each evaluated assignment with its cost, then the
/// final assignment; the second pass opens with its header and start.
void PrintPass(std::ostream& out, int n, const PassRecord& record, bool second_pass);

/// The line that names the phase whose result stands.
void PrintPhaseLine(std::ostream& out, int phase);

/// The section --improve adds after the report: the improved assignment
/// (from 11 facilities on, where two rows of locations would wrap, a line
/// for each facility), its full cost, the lower bound, and the gap between
/// them with what it means, or OPTIMAL.
void PrintImprovement(std::ostream& out, int n, const Improvement& improvement);

}  // namespace facloc
