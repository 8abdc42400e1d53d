/*
 * Turns pass records and improvements into the fixed-column text of the console report. The Print
 * functions write block after block to the stream they are given; rows of numbers come from
 * NumberLines and amounts from CostField. Each block brings its own leading blank lines, so
 * callers just print them in order. Arrays are read from index 1, as facilities count from 1.
 */
#include "facloc/report.h"

#include <array>
#include <span>

#include "host/numbers.h"

namespace facloc {
namespace {

constexpr int kFirstLineNumbers = 11;
constexpr int kLineNumbers = 10;
// Up to this many facilities the improved assignment's two rows of
// locations fit in 80 columns.
constexpr int kMostInTwoRows = 10;

// A number in its 3 columns. Facility and location numbers are formatted
// once, as the report prints them again and again.
std::string Field3(std::int32_t value) {
  // Built at the first call and then shared by all later ones; the language makes this
  // initialisation safe across threads.
  static const auto kNumbers = [] {
    std::array<std::string, kMaxFacilities + 1> numbers;
    for (int v = 0; v <= kMaxFacilities; ++v) numbers[v] = host::FieldFormat(v, "###");
    return numbers;
  }();
  // The range check guards the index; a number outside the table is formatted at each call.
  return value >= 0 && value <= kMaxFacilities ? kNumbers[value] : host::FieldFormat(value, "###");
}

void PrintLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << '\n';
}

std::vector<std::string> AssignmentLine(int n, const Assignment& P) {
  return NumberLines(std::string(13, ' '), " -- ", P, n);
}

void PrintEvaluation(std::ostream& out, int n, const Evaluation& evaluation) {
  out << "\n\nCURRENT ASSIGNMENT : \n";
  PrintLines(out, AssignmentLine(n, evaluation.P));
  out << "     ASSOCIATED COST = " << CostField(evaluation.TC) << '\n';
}

// The facilities 1..n over their locations.
void PrintLocations(std::ostream& out, int n, std::span<const std::int32_t> P) {
  // One entry longer than n, because NumberLines skips index 0.
  std::vector<std::int32_t> facilities(n + 1);
  for (int i = 1; i <= n; ++i) facilities[i] = i;
  PrintLines(out, NumberLines("     FACILITY :", " --", facilities, n));
  PrintLines(out, NumberLines("     LOCATION :", " --", P, n));
}

// A facility and its location a line, where the two rows above would wrap.
void PrintLocationLines(std::ostream& out, int n, std::span<const std::int32_t> P) {
  // No number up to n has more digits than n, so the padding below cannot go negative. This relies
  // on every location lying in 1..n.
  const int width = static_cast<int>(std::to_string(n).size());
  for (int i = 1; i <= n; ++i) {
    const std::string facility = std::to_string(i), location = std::to_string(P[i]);
    out << "     FACILITY " << std::string(width - facility.size(), ' ') << facility << " :  LOCATION "
        << std::string(width - location.size(), ' ') << location << '\n';
  }
}

void PrintFinal(std::ostream& out, int n, const Evaluation& evaluation) {
  out << "\n\n\n     FINAL ASSIGNMENT IS : \n";
  PrintLocations(out, n, evaluation.P);
  out << "\n\n\n     TOTAL COST IS :" << CostField(evaluation.TC) << '\n';
}

}  // namespace

std::vector<std::string> NumberLines(std::string_view lead, std::string_view separator,
                                     std::span<const std::int32_t> values, int n) {
  std::vector<std::string> lines{std::string(lead)};
  int room = kFirstLineNumbers;
  for (int i = 1; i <= n; ++i) {
    // A new line is begun only when another number is due, so a full last line leaves no empty one
    // behind. With n = 12 the separator before the 12th number opens the second line.
    if (room == 0) {
      lines.emplace_back();
      room = kLineNumbers;
    }
    if (i > 1) lines.back() += separator;
    lines.back() += Field3(values[i]);
    --room;
  }
  // n = 11 leaves no room and gets no closing separator; n = 12 leaves room for 9 and gets one.
  if (room > 0) lines.back() += separator;
  return lines;
}

std::string CostField(double cost) { return host::FieldFormat(cost, "#######.##"); }

void PrintPass(std::ostream& out, int n, const PassRecord& record, bool second_pass) {
  if (second_pass) {
    out << "\n   PHASE 2: START WITH MINIMUM COST\n\n     INITIAL ASSIGNMENT :\n";
    PrintLines(out, AssignmentLine(n, record.start));
  }
  for (const Evaluation& evaluation : record.evaluations) PrintEvaluation(out, n, evaluation);
  // The last evaluation is the result of the pass, so the record must hold at least one.
  PrintFinal(out, n, record.evaluations.back());
}

void PrintPhaseLine(std::ostream& out, int phase) {
  out << "\n" << std::string(15, ' ') << "THE SOLUTION IS DETERMINED BY PHASE NO." << Field3(phase) << '\n';
}

void PrintImprovement(std::ostream& out, int n, const Improvement& improvement) {
  out << "\n\n\n     IMPROVED ASSIGNMENT : \n";
  if (n <= kMostInTwoRows)
    PrintLocations(out, n, improvement.P);
  else
    PrintLocationLines(out, n, improvement.P);
  out << "\n\n\n     TOTAL COST IS :" << CostField(improvement.cost) << '\n';
  out << "     LOWER BOUND IS :" << CostField(improvement.bound) << '\n';
  // Returning here also drops the note on the proof's time, which is shown only beside a gap.
  if (improvement.optimal) {
    out << "     OPTIMAL\n";
    return;
  }
  out << "     GAP IS :" << CostField(improvement.gap_percent) << " %\n";
  out << "     (AT MOST; A LARGE GAP AT LARGE N IS MOSTLY THE BOUND'S WEAKNESS)\n";
  if (improvement.proof_cut) out << "     THE PROOF RAN OUT OF TIME; THE BOUND IS THE BEST IT REACHED\n";
}

}  // namespace facloc
