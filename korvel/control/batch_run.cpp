/*
 * Runs the program once without a dialogue: it builds a layout from the saved input or recalls a
 * saved one, improves it if asked, and reports it. Run does the work and fills a ScoredLayout,
 * from which the printed text or JSON, the drawing and the pair table are all made. Output files
 * are first written beside their names and take those names only after standard output has been
 * written. A step that fails leaves its reason in a string, which RunBatch prints as one line.
 */
#include "korvel/control/batch_run.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/dos_files.h"
#include "host/line_reader.h"
#include "host/output_files.h"
#include "korvel/control/departments.h"
#include "korvel/control/saved_file_refusal.h"
#include "korvel/improve/improve_layout.h"
#include "korvel/layout/block_layout.h"
#include "korvel/layout/layout_display.h"
#include "korvel/layout/plan_drawing.h"
#include "korvel/layout/scored_layout.h"
#include "korvel/relchart/code_values.h"
#include "korvel/store/department_names.h"
#include "korvel/store/input_files.h"
#include "korvel/store/saved_layouts.h"

namespace korvel {

namespace fs = std::filesystem;

namespace {

// The files are read and written through a console, which never reads a
// key in a batch run: nothing is asked.
class NoKeys final : public console::Backend {
 public:
  void Show(const console::Display&) override {}
  // Throws instead of returning some key, so a question that slips into the batch path stops the
  // run rather than being answered by chance.
  console::Key NextKey() override { throw std::logic_error("a batch run asked for a key"); }
  void Play(const console::SoundEvent&) override {}
};

// The dialogue's main menu choice 1 with all the saved input taken up, the
// saved code values typed again and the saved blocks used.
bool LayOutSavedInput(ProblemState& ps, console::Console& con, std::string* err) {
  if (!ReadSavedInput(ps, ps, ps, con, err)) return false;
  // The relation values and closeness totals follow from the chart and code values just read, so
  // both steps must come after the read.
  RelValuesFromCodes(ps, ps);
  SumClosenessTotals(ps, ps);
  if (!LoadBlockCounts(ps, con, err)) return false;
  // This can fail even on input that reads well, when the departments do not fit the frame. No
  // file is to blame then, so the message is made here.
  if (LayOutWithoutScreens(ps)) return true;
  *err = "the departments find no room in the standard frame of " + std::to_string(kStandardRows) + " x " +
         std::to_string(kStandardCols) + " blocks";
  return false;
}

// Main menu choice 2: saved layout k with the input of its problem.
bool RecallLayout(ProblemState& ps, console::Console& con, int k, std::string* err) {
  int last = 0;
  // The chain stops at the first step that fails, and `err` keeps that step's reason. For the last
  // layout number only the success of the read counts here, not the number itself.
  return ReadSavedInput(ps, ps, ps, con, err) && LoadBlockCounts(ps, con, err) &&
         ReadLastLayoutNumber(con, &last, err) && ReadSavedLayout(ps, ps, con, k, err);
}

// The lowest layout number with no layout file yet; nullopt when all ten are taken.
std::optional<int> FreeLayoutNumber(const console::Console& con) {
  for (int k = 0; k < kMostLayouts; ++k) {
    std::error_code ec;
    // symlink_status looks at the name itself, so a link counts as taken even when its target is
    // gone.
    if (!fs::exists(fs::symlink_status(host::HostPath(con.work_dir, SavedLayoutFile("LAYOUT", k)), ec))) return k;
  }
  return std::nullopt;
}

// Puts a backslash before each quote and backslash and copies the rest: a"b becomes "a\"b" with
// its outer quotes.
std::string JsonText(const std::string& text) {
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\') quoted += '\\';
    quoted += ch;  // names hold no control characters
  }
  return quoted + "\"";
}

std::string JsonNumber(std::optional<long> value) { return value ? std::to_string(*value) : "null"; }

// start_score and saved_layout appear only when the run improved or saved. feet_per_block and each
// area are present in every case, as null when there is no value, so a reader can count on those
// keys.
void PrintJson(std::ostream& out, const ScoredLayout& layout, std::optional<int> start_score,
               std::optional<int> saved_as) {
  out << "{\"score\": " << layout.score;
  if (start_score) out << ", \"start_score\": " << *start_score;
  out << ", \"layout\": [";
  for (std::size_t r = 0; r < layout.rows.size(); ++r) {
    out << (r ? ", [" : "[");
    for (std::size_t c = 0; c < layout.rows[r].size(); ++c) out << (c ? ", " : "") << layout.rows[r][c];
    out << "]";
  }
  out << "], \"feet_per_block\": "
      << JsonNumber(layout.feet_per_block > 0 ? std::optional<long>(layout.feet_per_block) : std::nullopt)
      << ", \"departments\": [";
  // Departments count from 1 and index 0 is skipped, which is why the separator depends on d > 1
  // here but on a nonzero index in the other loops.
  for (std::size_t d = 1; d < layout.blocks.size(); ++d)
    out << (d > 1 ? ", " : "") << "{\"number\": " << d << ", \"name\": " << JsonText(layout.names[d])
        << ", \"blocks\": " << layout.blocks[d] << ", \"area\": " << JsonNumber(AreaOf(layout, static_cast<int>(d)))
        << "}";
  out << "], \"pairs\": [";
  for (std::size_t p = 0; p < layout.pairs.size(); ++p) {
    const PairShare& pair = layout.pairs[p];
    out << (p ? ", " : "") << "{\"a\": " << pair.a << ", \"b\": " << pair.b << ", \"code\": " << JsonText(pair.code)
        << ", \"value\": " << pair.value << ", \"blocks_between\": " << pair.between
        << ", \"contribution\": " << pair.share << "}";
  }
  out << "]";
  if (saved_as) out << ", \"saved_layout\": " << *saved_as;
  out << "}\n";
}

void PrintText(std::ostream& out, const ScoredLayout& layout, std::optional<int> start_score,
               std::optional<int> saved_as) {
  for (const std::vector<int>& row : layout.rows) {
    std::string line;
    for (int d : row) line += BlockText(d);
    out << line << "\n";
  }
  out << "score: " << layout.score << "\n";
  if (start_score) out << "score before the improvement: " << *start_score << "\n";
  if (saved_as) out << "saved as layout " << *saved_as << "\n";
}

// Everything but the printing: the layout, its files waiting in `files`
// and the save; false with the reason.
bool Run(const Options& options, console::Console& con, host::OutputFiles& files, ScoredLayout* layout,
         std::optional<int>* start_score, std::optional<int>* saved_as, std::string* err) {
  ProblemState ps;
  if (!(options.layout ? RecallLayout(ps, con, *options.layout, err) : LayOutSavedInput(ps, con, err))) return false;
  std::vector<std::string> names;
  if (!ReadDepartmentNames(con, ps.DeptCount, &names, err)) return false;
  // The improvement works on `ps` itself and hands back the score from before it, so it must run
  // before the scored layout is taken from `ps`.
  if (options.improve) *start_score = ImproveLayout(ps, ps, *options.improve).start_score;
  *layout = TakeScoredLayout(ps, std::move(names), options.block_side);
  if (!options.svg_file.empty() && !files.Add(options.svg_file, OutputPath(con.work_dir, options.svg_file),
                                              host::CrLfText(PlanDrawingSvg(*layout)), err))
    return false;
  if (!options.csv_file.empty() && !files.Add(options.csv_file, OutputPath(con.work_dir, options.csv_file),
                                              host::CrLfText(PairTableCsv(*layout)), err))
    return false;
  // Comes before the save: if an output cannot be written, the run ends with no new layout file
  // made.
  if (!files.WriteStreams(err)) return false;
  if (options.save) {
    *saved_as = FreeLayoutNumber(con);
    if (!*saved_as) {
      *err = "DATA: layouts 0 to " + std::to_string(kMostLayouts - 1) + " are all saved";
      return false;
    }
    ps.LastScore = static_cast<int16>(layout->score);  // the score on screen, as the dialogue saves it
    if (!WriteLayoutFiles(ps, con, **saved_as, err)) return false;
  }
  return true;
}

}  // namespace

int RunBatch(const Options& options, const fs::path& work_dir, std::ostream& out, std::ostream& err) {
  NoKeys no_keys;
  console::Console con{no_keys, work_dir, {}, {}};
  // Checked before any input is read. The exit status comes from RefuseCommandLine and differs
  // from the 1 of a failed run.
  if (const std::string clash = SavedFileRefusal(options, work_dir); !clash.empty())
    return RefuseCommandLine(clash, err);
  const auto fail = [&](const std::string& reason) {
    err << "korvel3: " << host::Printable(reason) << "\n";
    return 1;
  };
  // The files wait beside their names until standard output is written too.
  host::OutputFiles files;
  ScoredLayout layout;
  std::optional<int> start_score, saved_as;
  std::string reason;
  // Nothing has been printed by this point, so a failure in Run leaves standard output empty.
  if (!Run(options, con, files, &layout, &start_score, &saved_as, &reason)) return fail(reason);
  (options.json ? PrintJson : PrintText)(out, layout, start_score, saved_as);
  // Buffered output may fail only when it is flushed; doing it here lets the test below see that
  // while the files are still uncommitted.
  out.flush();
  if (!out) return fail("standard output cannot be written");
  // A failed commit gives status 1 even though the layout has been printed.
  return files.Commit(&reason) ? 0 : fail(reason);
}

}  // namespace korvel
