/*
 * Tests the plan drawing by reading its SVG back with an XML parser and measuring what it holds.
 * The parsed lines become a small record of texts, path outlines and the frame's size, and the
 * tests compare areas worked out from the outlines with the block counts of the layout. Block size
 * is derived from the frame, so the checks don't depend on the drawing's own scale. Layouts come
 * from a shared fixture or from small grids drawn in the test.
 */
#include "korvel/layout/plan_drawing.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "korvel/layout/layout_fixture.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

// What the drawing holds, read back with an XML parser.
struct Drawing {
  std::vector<std::string> texts;
  std::map<std::string, std::string> paths;  ///< d of each path, by id
  // Stays 0 when no such rectangle is found.
  int frame_width = 0, frame_height = 0;     ///< of the unfilled rectangle
};

std::string Attribute(xmlNode* node, const char* name) {
  // xmlGetProp returns an allocated copy, or null for a missing attribute, which comes back as an
  // empty string here.
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// Walks a node and its following siblings, descending into each element, so texts are kept in
// document order. A null node ends the walk, which covers an element without children and a
// document without a root.
void Collect(xmlNode* node, Drawing& drawing) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    const std::string name = reinterpret_cast<const char*>(node->name);
    if (name == "text") {
      xmlChar* content = xmlNodeGetContent(node);
      drawing.texts.emplace_back(reinterpret_cast<const char*>(content));
      xmlFree(content);
    } else if (name == "path") {
      // A repeated id would overwrite the earlier path, so the size of the map counts distinct
      // ids.
      drawing.paths[Attribute(node, "id")] = Attribute(node, "d");
    } else if (name == "rect" && Attribute(node, "fill") == "none") {
      drawing.frame_width = std::stoi(Attribute(node, "width"));
      drawing.frame_height = std::stoi(Attribute(node, "height"));
    }
    Collect(node->children, drawing);
  }
}

::testing::AssertionResult Parse(const std::vector<std::string>& lines, Drawing* drawing) {
  std::string svg;
  for (const std::string& line : lines) svg += line + "\r\n";
  xmlDoc* doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "plan.svg", nullptr, XML_PARSE_NONET);
  if (!doc) return ::testing::AssertionFailure() << "not well-formed XML";
  xmlNode* root = xmlDocGetRootElement(doc);
  // Worked out before xmlFreeDoc, which frees the root along with the document.
  const bool is_svg = root && std::string(reinterpret_cast<const char*>(root->name)) == "svg";
  Collect(root, *drawing);
  xmlFreeDoc(doc);
  if (!is_svg) return ::testing::AssertionFailure() << "no svg element";
  return ::testing::AssertionSuccess();
}

// The area a path's loops enclose (shoelace, holes running the other way
// subtract), in square units.
double Enclosed(const std::string& d) {
  std::istringstream in(d);
  double area = 0;
  std::vector<std::pair<double, double>> loop;
  const auto close = [&] {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const auto [x1, y1] = loop[i];
      // The modulo joins the last corner to the first, since the path doesn't repeat its start
      // before Z.
      const auto [x2, y2] = loop[(i + 1) % loop.size()];
      area += x1 * y2 - x2 * y1;
    }
    loop.clear();
  };
  for (std::string word; in >> word;) {
    if (word == "Z") {
      close();
      continue;
    }
    double x = 0, y = 0;
    in >> y;
    x = std::stod(word.substr(word[0] == 'M' || word[0] == 'L' ? 1 : 0));
    loop.emplace_back(x, y);
  }
  // The sign is dropped only after all loops are added; taking it per loop would add holes instead
  // of subtracting them.
  return std::abs(area) / 2;
}

// Entry 0 of the names is a placeholder, as departments count from 1.
ScoredLayout Plant(std::vector<std::string> names, int feet) {
  return TakeScoredLayout(PlantWithLayout(), std::move(names), feet);
}

TEST(PlanDrawing, EachDepartmentIsOneOutlinedRegionOfItsBlocks) {
  const ScoredLayout layout = Plant({"", "receiving", "machining", "assembly", "shipping"}, 10);
  Drawing drawing;
  ASSERT_TRUE(Parse(PlanDrawingSvg(layout), &drawing));
  ASSERT_EQ(drawing.paths.size(), 4u);
  const double block = static_cast<double>(drawing.frame_width) / 7;  // the plant is 6 rows by 7 columns
  EXPECT_EQ(drawing.frame_height, 6 * block);
  for (int d = 1; d <= 4; ++d) {
    const std::string& path = drawing.paths["department-" + std::to_string(d)];
    // Exact comparison works because the coordinates are small whole numbers, which a double holds
    // without rounding.
    EXPECT_EQ(Enclosed(path), layout.blocks[d] * block * block) << d;
    // One loop: a region, not a block at a time.
    EXPECT_EQ(std::count(path.begin(), path.end(), 'M'), 1) << path;
  }
}

TEST(PlanDrawing, AHoleStaysEmptyAndPiecesTouchingAtACornerStayApart) {
  ProblemState ps;
  ps.DeptCount = 2;
  ps.BlockCount = {0, 12, 3};
  fixtures::DrawGrid(ps, {"1111", "1.21", "1221", "1111"});  // 2 sits in a ring of 1 with an empty block
  const ScoredLayout ring = TakeScoredLayout(ps, {}, 0);
  Drawing drawing;
  ASSERT_TRUE(Parse(PlanDrawingSvg(ring), &drawing));
  const double block = static_cast<double>(drawing.frame_width) / 4;
  const std::string& one = drawing.paths["department-1"];
  EXPECT_EQ(std::count(one.begin(), one.end(), 'M'), 2) << "the outside and the hole: " << one;
  // The outer loop encloses 16 blocks and the hole 4, leaving 12.
  EXPECT_EQ(Enclosed(one), 12 * block * block);
  EXPECT_EQ(Enclosed(drawing.paths["department-2"]), 3 * block * block);

  ps.BlockCount = {0, 2, 2};
  fixtures::DrawGrid(ps, {"12", "21"});
  Drawing corners;
  ASSERT_TRUE(Parse(PlanDrawingSvg(TakeScoredLayout(ps, {}, 0)), &corners));
  for (const char* id : {"department-1", "department-2"}) {
    const std::string& path = corners.paths[id];
    // Two edges leave the shared corner, so the outline may be traced as one loop or two; the area
    // is two blocks either way, and the number of loops isn't checked.
    EXPECT_EQ(Enclosed(path), 2 * block * block) << id;
  }
}

TEST(PlanDrawing, HoldsEveryNameEscapedWithTheScoreAndTheScale) {
  // The parser turns entities back into characters, so this is found unchanged only if the drawing
  // escaped it properly.
  const std::string odd = "shipping <&\"'> dock";
  const ScoredLayout layout = Plant({"", "receiving", "machining", "assembly", odd}, 10);
  Drawing drawing;
  ASSERT_TRUE(Parse(PlanDrawingSvg(layout), &drawing));
  const auto has = [&](const std::string& text) {
    return std::find(drawing.texts.begin(), drawing.texts.end(), text) != drawing.texts.end();
  };
  for (const char* name : {"receiving", "machining", "assembly"}) EXPECT_TRUE(has(name)) << name;
  EXPECT_TRUE(has(odd));
  EXPECT_TRUE(has("1200")) << "the area of the 12 blocks of 10 ft of department 2";
  // Seven columns of 10 ft make 70 ft, and 50 is the longest round length within that.
  EXPECT_TRUE(has("50 ft (a block is 10 ft square)"));
  bool caption = false;
  for (const std::string& text : drawing.texts) caption = caption || text.rfind("Score 1:", 0) == 0;
  EXPECT_TRUE(caption);
}

TEST(PlanDrawing, WithoutTheBlockSideTheScaleIsInBlocksAndNoAreaIsGiven) {
  Drawing drawing;
  ASSERT_TRUE(Parse(PlanDrawingSvg(Plant({}, 0)), &drawing));
  EXPECT_NE(std::find(drawing.texts.begin(), drawing.texts.end(), "5 blocks"), drawing.texts.end());
  // One dash for each of the four legend rows.
  EXPECT_EQ(std::count(drawing.texts.begin(), drawing.texts.end(), "-"), 4);
}

}  // namespace
}  // namespace korvel
