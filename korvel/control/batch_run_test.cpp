// The batch run against the dialogue: for every plant the layout and score
// that main menu choices 1 and 2 show, and what the batch run prints and
// writes, read back and recomputed from what it printed.
#include "korvel/control/batch_run.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "host/dos_files.h"
#include "host/testing/scratch_dir.h"
#include "korvel/control/departments.h"
#include "korvel/control/main_menu.h"
#include "korvel/layout/layout_display.h"
#include "korvel/layout/nodal_placement.h"
#include "korvel/relchart/closeness_codes.h"
#include "korvel/relchart/code_values.h"
#include "korvel/store/data_files.h"
#include "korvel/store/input_files.h"
#include "korvel/store/saved_plant_fixture.h"
#include "korvel/testing/generated_plant.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using console::Rig;
using console::Text;

// Keeps the two streams apart, so a test can require that a failed run printed nothing on standard
// output.
struct Printed {
  int status = 0;
  std::string out, err;
};

// A batch run in `dir` with the options `set` sets.
Printed Batch(
    const fs::path& dir, const std::function<void(Options&)>& set = [](Options&) {}) {
  Options options;
  // Set before `set` is called, so a test names only the options it varies.
  options.batch = true;
  set(options);
  std::ostringstream out, err;
  const int status = RunBatch(options, dir, out, err);
  return {status, out.str(), err.str()};
}

// The layout and score of the text a batch run prints.
struct Shown {
  std::vector<std::string> rows;  ///< as the screen shows them, two characters a block
  int score = 0;
};

// Takes each line before the score as a row of the grid.
Shown FromText(const std::string& text) {
  Shown shown;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("score: ", 0) == 0) {
      // 7 is the length of "score: ", so "score: 34" gives 34. Stopping here keeps the later
      // lines, on the improvement and the save, out of the rows.
      shown.score = std::stoi(line.substr(7));
      break;
    }
    shown.rows.push_back(line);
  }
  return shown;
}

// The layout and score on the dialogue's screen after its construction or
// recall: `rows` rows of the frame, each as wide as the batch's rows.
Shown FromScreen(const console::TextScreen& s, const Shown& like) {
  Shown shown;
  // Screen rows count from 1. With no rows in `like` the body does not run, so rows[0] is not read
  // from an empty vector.
  for (std::size_t r = 1; r <= like.rows.size(); ++r) {
    std::string row;
    for (std::size_t k = 0; k < like.rows[0].size(); ++k)
      row += console::At(s, BlockScreenRow(static_cast<int>(r)), BlockScreenCol(1) + static_cast<int>(k)).ch;
    shown.rows.push_back(row);
  }
  const std::string line = Text(s, 20);
  const std::string head = " The  S C O R E  for the above LAYOUT =";
  // If screen row 20 shows something else the score stays 0. The first comparison in the dialogue
  // test also requires a printed score above 0, so this default cannot match there by chance.
  if (line.rfind(head, 0) == 0) shown.score = std::stoi(line.substr(head.size()));
  return shown;
}

// The dialogue's keys for a new problem from the saved input: reuse it all,
// change the code values to the six saved ones (99 types a 0), the totals,
// the nodal diagram accepted, the saved blocks; up to the scored layout.
std::string KeysFromSavedInput(const ProblemState& saved) {
  std::string keys = "1y\ry\ry\r";
  // Each value is followed by Enter: 6, 4, 3, 1, 0, -3 is typed as 6, 4, 3, 1, 99, -3.
  for (int16 v : saved.CodeValues) keys += (v == 0 ? std::string("99") : std::to_string(v)) + "\r";
  return keys + "\r\ry\r\r\ry\r";
}

// Writes a made-up plant's input as the dialogue's saves write it.
void SavePlant(ProblemState ps, console::Console& con) {
  // Gives every item the same filler attributes. `ps` is passed by value, so neither these nor the
  // nodal size computed below reach the caller's state.
  for (int item = 1; item <= ps.ItemCount; ++item)
    for (int k = 1; k <= 3; ++k) ps.ItemAttr[item][k] = 10;
  std::string err;
  // A failed ASSERT leaves only this function; the caller carries on with the failure recorded.
  ASSERT_TRUE(WriteNumberFile(con, kDeptCountFile, {static_cast<double>(ps.DeptCount)}, &err)) << err;
  SaveItemsAndChart(ps, con);
  SaveCodeValues(ps, con);
  SaveClosenessTotals(ps, con);
  SaveBlockCounts(ps, con);
  // Fills in NodalSize, which the next line writes out.
  ComputeNodalSize(ps, ps);
  ASSERT_TRUE(WriteNumberFile(con, kNodalSizeFile, {static_cast<double>(ps.NodalSize)}, &err)) << err;
}

// A plant comes either from a folder or from a recipe. PutPlant looks at `folder` first, so a
// recipe counts only when that is null.
struct Plant {
  const char* name;
  std::optional<fixtures::PlantRecipe> recipe;  ///< none: the files in `folder`
  const char* folder = nullptr;
  std::array<int16, 6> code_values = kDefaultCodeValues;  ///< of a made-up plant
};

// The third plant's code values include a 0 and a negative number, so the dialogue's keys for it
// contain both a 99 and a minus sign.
const Plant kPlants[] = {
    {"the saved plant", std::nullopt, KORVEL_SAVED_PLANT},
    {"the example machine shop", std::nullopt, KORVEL_EXAMPLE},
    {"ten departments with X pairs and values of their own",
     fixtures::PlantRecipe{.depts = 10, .blocks = 150, .x_percent = 40, .seed = 3},
     nullptr,
     {6, 4, 3, 1, 0, -3}},
    {"twenty departments, 560 blocks", fixtures::PlantRecipe{.depts = 20, .blocks = 560, .items = 20, .seed = 5}},
};

// The plant's saved input in `dir`, and its code values.
ProblemState PutPlant(const Plant& plant, console::Console& con) {
  // A folder's files are copied as they are and then read back, because the caller needs the
  // state, code values included, to work out the dialogue's keys.
  if (plant.folder) {
    fs::copy(plant.folder, con.work_dir, fs::copy_options::recursive);
    ProblemState ps;
    std::string err;
    EXPECT_TRUE(ReadSavedInput(ps, ps, ps, con, &err)) << err;
    return ps;
  }
  std::optional<ProblemState> ps = fixtures::GeneratedPlant(*plant.recipe);
  // An ASSERT cannot be used in a function that returns a value, so the check is followed by a
  // return of its own, which keeps the empty optional from being read.
  EXPECT_TRUE(ps.has_value()) << "no room for the made-up plant";
  if (!ps) return {};
  // The plant's own code values replace the generated ones, so the relation values and totals are
  // worked out again before everything is saved.
  ps->CodeValues = plant.code_values;
  RelValuesFromCodes(*ps, *ps);
  SumClosenessTotals(*ps, *ps);
  SavePlant(*ps, con);
  return *ps;
}

// Compares grid and score between dialogue and batch run at three stages: built from the input,
// recalled from a save, and improved. The later stages copy the directory of the first, which by
// then holds the layout the batch run saved. Each dialogue gets a rig and a ProblemState of its
// own, so nothing is carried over in memory.
TEST(BatchRun, GivesTheLayoutAndScoreOfTheDialogue) {
  for (const Plant& plant : kPlants) {
    SCOPED_TRACE(plant.name);
    host::ScratchDir dir;
    // Has no keys to type; it only supplies a console and a directory to put the plant in.
    console::Rig files("");
    const ProblemState saved = PutPlant(plant, files.con);
    // Looks at each pair once, with a < b. A plant meant to have X pairs but holding none would
    // pass the comparisons without testing them, hence the check that follows.
    bool has_x = false;
    for (int a = 1; a < saved.DeptCount; ++a)
      for (int b = a + 1; b <= saved.DeptCount; ++b) has_x = has_x || saved.RelCode[a][b] == "X";
    if (plant.recipe && plant.recipe->x_percent > 0) {
      EXPECT_TRUE(has_x) << "the plant was to have X pairs";
    }

    // Choice 1 in the dialogue, and the batch run on the same files.
    Rig built(KeysFromSavedInput(saved));
    // Replaces files of the same name already in the rig's directory, where a plain copy would
    // report an error.
    fs::copy(files.dir.path(), built.dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ProblemState ps;
    EXPECT_FALSE(built.Run([&] { MainMenu(ps, built.con); }));
    const Printed batch = Batch(built.dir.path());
    ASSERT_EQ(batch.status, 0) << batch.err;
    const Shown printed = FromText(batch.out);
    // Needed because FromScreen reads only as many rows as it is given: an empty printout would
    // equal an empty screen.
    ASSERT_FALSE(printed.rows.empty());
    // The keys stop at the scored layout, so the final screen is the one to compare.
    const Shown screen = FromScreen(built.Final(), printed);
    EXPECT_EQ(printed.rows, screen.rows);
    EXPECT_EQ(printed.score, screen.score);
    EXPECT_GT(printed.score, 0);

    // Saved by the batch run under the first free number (the example
    // holds layout 0), then recalled by choice 2 and by --layout.
    const Printed save = Batch(built.dir.path(), [](Options& o) { o.save = true; });
    // The recall and improvement below depend on this save, so the test ends here if it failed.
    ASSERT_EQ(save.status, 0) << save.err;
    const int number = plant.folder && std::string(plant.folder) == KORVEL_EXAMPLE ? 1 : 0;
    EXPECT_NE(save.out.find("saved as layout " + std::to_string(number) + "\n"), std::string::npos) << save.out;
    // For layout 0 the keys are 2, 0 and Enter.
    Rig recalled("2" + std::to_string(number) + "\r");
    fs::copy(built.dir.path(), recalled.dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ProblemState again;
    EXPECT_FALSE(recalled.Run([&] { MainMenu(again, recalled.con); }));
    // Reads the layout just saved, which is number 1 for the example and 0 for the other plants.
    const Printed layout0 = Batch(recalled.dir.path(), [&](Options& o) { o.layout = number; });
    ASSERT_EQ(layout0.status, 0) << layout0.err;
    const Shown recalled_printed = FromText(layout0.out);
    // Compared with the first printout as well as with the screen below, which shows that saving
    // and reading back changed neither grid nor score.
    EXPECT_EQ(recalled_printed.rows, printed.rows);
    EXPECT_EQ(recalled_printed.score, printed.score);
    const Shown recalled_screen = FromScreen(recalled.Final(), recalled_printed);
    EXPECT_EQ(recalled_printed.rows, recalled_screen.rows);
    EXPECT_EQ(recalled_printed.score, recalled_screen.score);

    // Improved from the recalled layout with the same steps: choice 6 of the
    // modification menu, and --improve.
    Options improving;
    // Both sides get the same number of steps; with different efforts the two searches could end
    // in different layouts.
    improving.improve = ImprovementEffort{.steps = 20000};
    Rig improved("2" + std::to_string(number) + "\r\rn\r6\r");
    fs::copy(built.dir.path(), improved.dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ProblemState menu;
    EXPECT_FALSE(improved.Run([&] { MainMenu(menu, improved.con, improving); }));
    const Printed better = Batch(improved.dir.path(), [&](Options& o) {
      o.layout = number;
      o.improve = improving.improve;
    });
    ASSERT_EQ(better.status, 0) << better.err;
    const Shown better_printed = FromText(better.out);
    const Shown better_screen = FromScreen(improved.Final(), better_printed);
    EXPECT_EQ(better_printed.rows, better_screen.rows);
    EXPECT_EQ(better_printed.score, better_screen.score);
    // A lower score is better. The test is strict, so these steps must find a real improvement for
    // every plant in the table.
    EXPECT_LT(better_printed.score, printed.score);
    // The starting score must be that of the recalled layout, here in the printed text and below
    // on the screen.
    EXPECT_NE(better.out.find("score before the improvement: " + std::to_string(printed.score) + "\n"),
              std::string::npos)
        << better.out;
    EXPECT_EQ(Text(improved.Final(), 21), "(before the improvement: " + std::to_string(printed.score) + ")");
  }
}

// The example with names, one of them with every character XML and CSV
// quote, in a scratch folder.
void PutNamedExample(const fs::path& dir, const std::string& name_of_12) {
  fs::copy(KORVEL_EXAMPLE, dir, fs::copy_options::recursive);
  std::vector<std::string> names;
  std::ifstream in(dir / "DATA" / "DEPTNAMES.TXT");
  // getline leaves the CR of a CR LF line end in place. The cut removes it, and a line without one
  // is kept whole, since find then gives npos.
  for (std::string line; std::getline(in, line);) names.push_back(line.substr(0, line.find('\r')));
  ASSERT_EQ(names.size(), 12u);
  // Departments count from 1, so department 12 is at index 11. The size check above makes that
  // index valid.
  names[11] = name_of_12;
  std::string err;
  ASSERT_TRUE(host::WriteLines(dir / "DATA" / "DEPTNAMES.TXT", names, &err)) << err;
}

// All integers of a text, in order.
std::vector<int> Integers(std::string_view text) {
  // Expects each minus to be followed by a digit, as stoi throws on a minus alone.
  std::vector<int> values;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = text.find_first_of("-0123456789", i);
    if (start == std::string_view::npos) break;
    // Searching from the second character keeps a leading minus in the number. In "0, 12" the
    // first number spans positions 0 to 1 and the next 3 to 5. At the end of the text `end` is
    // npos: substr takes what is left and the loop stops.
    const std::size_t end = text.find_first_not_of("0123456789", start + 1);
    values.push_back(std::stoi(std::string(text.substr(start, end - start))));
    i = end;
  }
  return values;
}

// The integer after `"key": ` at or after `from`.
int IntegerAfter(const std::string& json, std::size_t from, const std::string& key) {
  // The search does not stop at the end of the current object, so it suits only keys that the
  // object at `from` surely holds.
  const std::size_t at = json.find("\"" + key + "\": ", from);
  EXPECT_NE(at, std::string::npos) << key;
  // The 4 covers two quotes, the colon and the space: for "score" the number starts 5 + 4 = 9
  // characters on. A missing key gives 0 after the failure above is recorded.
  return at == std::string::npos ? 0 : std::stoi(json.substr(at + key.size() + 4));
}

// Checks the JSON against itself: gaps are measured on the printed grid, contributions recomputed
// from value and gap, and their sum compared with the score.
TEST(BatchRun, JsonPairsAddUpToTheScoreOfThePrintedLayout) {
  host::ScratchDir dir;
  PutNamedExample(dir.path(), "ship <&\"> dock");
  const Printed run = Batch(dir.path(), [](Options& o) {
    o.json = true;
    o.block_side = 10;
  });
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& json = run.out;
  EXPECT_EQ(json.find('\n'), json.size() - 1) << "one line, one object";
  ASSERT_EQ(json.rfind("{\"score\": ", 0), 0u) << json;

  // The grid as printed, and each pair's gap recomputed from it.
  const std::size_t first = json.find("\"layout\": [[");
  const std::size_t last = json.find("]]", first);
  ASSERT_NE(last, std::string::npos) << json;
  std::vector<std::vector<int>> grid;
  // The text searched for is 12 characters long, so first + 11 is its second bracket. The length
  // runs through the first of the two closing brackets, which leaves every row with a bracket at
  // both ends.
  const std::string rows = json.substr(first + 11, last - first - 10);  // "[0, 1], [2, 0]"
  for (std::size_t open = rows.find('['); open != std::string::npos; open = rows.find('[', open + 1))
    grid.push_back(Integers(std::string_view(rows).substr(open + 1, rows.find(']', open) - open - 1)));
  ASSERT_EQ(grid.size(), 14u);
  // Collects each department's blocks as row and column; a 0 in the grid belongs to no department.
  std::map<int, std::vector<std::pair<int, int>>> blocks;
  for (int r = 0; r < static_cast<int>(grid.size()); ++r)
    for (int c = 0; c < static_cast<int>(grid[r].size()); ++c)
      if (grid[r][c] != 0) blocks[grid[r][c]].push_back({r, c});
  // The fewest blocks between two departments, going along rows and columns. Blocks at (0, 0) and
  // (2, 3) have 2 + 3 - 1 = 4 between them, and blocks that share a side have 0. If either
  // department has no block the result stays 999.
  const auto gap = [&](int a, int b) {
    int least = 999;
    for (auto [r1, c1] : blocks[a])
      for (auto [r2, c2] : blocks[b]) least = std::min(least, std::abs(r1 - r2) + std::abs(c1 - c2) - 1);
    return least;
  };

  int sum = 0, pairs = 0;
  // Only a pair's object opens with the key "a"; a department's opens with "number". The loop
  // header counts the pairs as it moves on.
  for (std::size_t at = json.find("{\"a\": "); at != std::string::npos; at = json.find("{\"a\": ", at + 1), ++pairs) {
    const int a = IntegerAfter(json, at, "a"), b = IntegerAfter(json, at, "b");
    const int value = IntegerAfter(json, at, "value"), between = IntegerAfter(json, at, "blocks_between");
    const int contribution = IntegerAfter(json, at, "contribution");
    EXPECT_EQ(between, gap(a, b)) << a << "," << b;
    EXPECT_EQ(contribution, value * between) << a << "," << b;
    sum += contribution;
  }
  // 12 departments make 12 * 11 / 2 = 66 pairs.
  EXPECT_EQ(pairs, 66);
  EXPECT_EQ(IntegerAfter(json, 0, "score"), sum);
  // Pins the example's own score; the pair table test expects the same 34 as its score before the
  // improvement.
  EXPECT_EQ(sum, 34);

  // Every department with its name, its blocks as laid and its area.
  EXPECT_NE(json.find(R"("feet_per_block": 10)"), std::string::npos);
  // A block with a side of 10 feet covers 100 square feet, so 12 blocks give 1200.
  EXPECT_NE(json.find(R"({"number": 1, "name": "receiving", "blocks": 12, "area": 1200})"), std::string::npos);
  // Of the characters in this name, JSON needs a backslash only before the quote.
  EXPECT_NE(json.find(R"({"number": 12, "name": "ship <&\"> dock", "blocks": 10, "area": 1000})"), std::string::npos);
  // This run asked for no improvement, so the key must be missing altogether.
  EXPECT_EQ(json.find("start_score"), std::string::npos);

  // Without a block side, no area.
  const Printed plain = Batch(dir.path(), [](Options& o) { o.json = true; });
  EXPECT_NE(plain.out.find(R"("feet_per_block": null)"), std::string::npos);
  EXPECT_NE(plain.out.find(R"({"number": 1, "name": "receiving", "blocks": 12, "area": null})"), std::string::npos);
}

// A CSV line split into fields, quotes taken off as a spreadsheet reads them.
std::vector<std::string> CsvFields(const std::string& line) {
  // Starts with one empty field, so a line without commas still gives one, and each comma outside
  // quotes opens the next.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    // Two quotes in a row inside a quoted field stand for one, so "a ""b""" reads as a "b". This
    // has to be tested before the single quote, which would otherwise end the field.
    if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (ch == '"') {
      quoted = !quoted;
    } else if (ch == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += ch;
    }
  }
  return fields;
}

// Runs with an improvement, so the table and the drawing must show the improved layout that was
// printed and not the one it started from.
TEST(BatchRun, WritesThePairTableAndThePlanDrawing) {
  host::ScratchDir dir;
  const std::string odd_name = "ship, \"dock\" <&>";
  PutNamedExample(dir.path(), odd_name);
  const Printed run = Batch(dir.path(), [](Options& o) {
    o.csv_file = "pairs.csv";
    o.svg_file = "plan.svg";
    o.improve = ImprovementEffort{.steps = 5000};
  });
  ASSERT_EQ(run.status, 0) << run.err;
  const Shown shown = FromText(run.out);
  EXPECT_NE(run.out.find("score before the improvement: 34\n"), std::string::npos) << run.out;

  // Opened as binary so that the CR of each line end reaches the checks below on every platform.
  std::ifstream csv(dir.path() / "pairs.csv", std::ios::binary);
  std::string line;
  ASSERT_TRUE(std::getline(csv, line));
  EXPECT_EQ(line, "a,b,name_a,name_b,code,value,blocks_between,contribution\r");
  int sum = 0, rows = 0;
  for (; std::getline(csv, line); ++rows) {
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    const std::vector<std::string> fields = CsvFields(line);
    ASSERT_EQ(fields.size(), 8u) << line;
    // Fields 5, 6 and 7 are the value, the blocks between and the contribution: a value of 4 with
    // 3 blocks between must give 12.
    EXPECT_EQ(std::stoi(fields[7]), std::stoi(fields[5]) * std::stoi(fields[6])) << line;
    // The name holds a comma and quotes, so it comes back whole only if the writer quoted the
    // field and doubled the quotes in it.
    if (fields[1] == "12") {
      EXPECT_EQ(fields[3], odd_name);
    }
    sum += std::stoi(fields[7]);
  }
  EXPECT_EQ(rows, 66);
  EXPECT_EQ(sum, shown.score);

  std::ifstream svg(dir.path() / "plan.svg");
  const std::string drawing((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  // As the text of an element the name keeps its double quotes; only <, & and > turn into
  // entities.
  EXPECT_NE(drawing.find(">ship, \"dock\" &lt;&amp;&gt;<"), std::string::npos);
  EXPECT_NE(drawing.find("Score " + std::to_string(shown.score)), std::string::npos);
}

// Every file and folder under `dir` with its contents.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  // A directory is recorded with the word "folder", so one that was added, removed or replaced by
  // an empty file shows up as a difference.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), dir).string()] =
        entry.is_regular_file() ? std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())
                                : "folder";
  }
  return files;
}

// Each case damages a fresh copy of the example and expects status 1, nothing on standard output,
// one error line and an unchanged directory.
TEST(BatchRun, MissingOrDamagedDataExitsWithTheFileAndLineAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::optional<int> layout;
    // Only the start of the error is compared. Where it lacks the line end, more text may follow
    // on that line.
    const char* message;
  };
  const auto write = [](const char* name, std::vector<std::string> lines) {
    // Captures by value, because the returned function runs long after `lines` has gone.
    return [=](const fs::path& dir) {
      std::string err;
      ASSERT_TRUE(host::WriteLines(dir / "DATA" / name, lines, &err)) << err;
    };
  };
  const Case cases[] = {
      {"no DATA", [](const fs::path& dir) { fs::remove_all(dir / "DATA"); }, std::nullopt,
       "korvel3: A:\\DATA\\KRV_ND.DAT: cannot open"},
      {"a department count too large", write("KRV_ND.DAT", {" 21 "}), std::nullopt,
       "korvel3: A:\\DATA\\KRV_ND.DAT: line 1 holds no department count from 1 to 20\n"},
      {"a chart code that is no code", write("KRV_SREL.DAT", std::vector<std::string>(66, "Q")), std::nullopt,
       "korvel3: A:\\DATA\\KRV_SREL.DAT: line 1 holds no closeness code A, E, I, O, U or X\n"},
      {"blocks cut short", write("KRVBL_AR.DAT", {" 12 ", " 16 "}), std::nullopt,
       "korvel3: A:\\DATA\\KRVBL_AR.DAT: the file ends at line 3 of 12\n"},
      {"a name too long", write("DEPTNAMES.TXT", {"receiving", std::string(41, 'x')}), std::nullopt,
       "korvel3: A:\\DATA\\DEPTNAMES.TXT: line 2 holds no name of at most 40 printable UTF-8 characters: "},
      {"a layout never saved", [](const fs::path&) {}, 4, "korvel3: A:\\DATA\\RL4.DAT: cannot open"},
      {"a saved grid short of a department", write("LAYOUT0.DAT", std::vector<std::string>(238, " 0 ")), 0,
       "korvel3: A:\\DATA\\LAYOUT0.DAT: lines 1 to 238 hold no department\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ScratchDir dir;
    fs::copy(KORVEL_EXAMPLE, dir.path(), fs::copy_options::recursive);
    c.damage(dir.path());
    // Taken after the damage, so that only changes made by the run itself count.
    const auto before = Snapshot(dir.path());
    const Printed run = Batch(dir.path(), [&](Options& o) {
      o.layout = c.layout;
      // Asks for the save and both output files, so each of them has the chance to leave something
      // behind after the failure.
      o.save = true;
      o.csv_file = "pairs.csv";
      o.svg_file = "plan.svg";
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(Snapshot(dir.path()), before);
  }
}

TEST(BatchRun, RefusesAnOutputThatIsASavedFileOrAnotherOutput) {
  struct Case {
    const char* csv;
    const char* svg;
    const char* reason;
  };
  // The second case differs from the saved file's name only in letter case, and the third spells
  // one path in two ways, so comparing the names as plain strings would miss both. An empty string
  // leaves that option unset.
  const Case cases[] = {
      {"DATA/KRV_ND.DAT", "", "korvel3: options '--batch' and '--csv' name the same file\n"},
      {"", "data/layout0.dat", "korvel3: options '--batch' and '--svg' name the same file\n"},
      {"plan", "./plan", "korvel3: options '--svg' and '--csv' name the same file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    host::ScratchDir dir;
    fs::copy(KORVEL_EXAMPLE, dir.path(), fs::copy_options::recursive);
    const auto before = Snapshot(dir.path());
    const Printed run = Batch(dir.path(), [&](Options& o) {
      o.csv_file = c.csv;
      o.svg_file = c.svg;
    });
    // A refused command line gives 2 and the usage text, where a run that fails on its data gives
    // 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind(c.reason, 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Usage: korvel3"), std::string::npos);
    EXPECT_EQ(Snapshot(dir.path()), before);
  }
}

}  // namespace
}  // namespace korvel
