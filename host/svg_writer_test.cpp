/*
 * Pins the exact markup the SVG writer returns. Whole strings are compared, so a change in
 * attribute order, spacing or quoting fails here. Escaping is checked first by itself, for text
 * and for attribute values, and then through elements that carry such strings.
 */
#include "host/svg_writer.h"

#include <gtest/gtest.h>

namespace host::svg {
namespace {

TEST(Escaped, WritesWhatXmlReservesAsEntities) {
  struct Case {
    const char* text;
    const char* in_text;
    // The double quote becomes &quot; here, as it would end the value; in text it can stay.
    const char* in_attribute;
  };
  const Case cases[] = {
      {"plain 12", "plain 12", "plain 12"},
      {"<&>", "&lt;&amp;&gt;", "&lt;&amp;&gt;"},
      {"&amp;", "&amp;amp;", "&amp;amp;"},  // an entity typed by the user is text, not markup
      {"say \"no\"", "say \"no\"", "say &quot;no&quot;"},
      {"it's", "it's", "it's"},  // attributes are in double quotes
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Escaped(c.text, Within::kText), c.in_text);
    EXPECT_EQ(Escaped(c.text, Within::kAttribute), c.in_attribute);
  }
}

TEST(SvgWriter, WritesEachElementWithItsAttributesInTheOrderGiven) {
  struct Case {
    // Holds finished markup: the writer calls run while the table is built, before the first
    // comparison.
    std::string written;
    const char* expected;
  };
  // Numbers and strings both serve as attribute values, and an empty attribute list leaves no
  // stray space before the tag closes.
  const Case cases[] = {
      {Open({{"width", 640}, {"height", 400}, ViewBox(640, 400)}),
       R"~(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="400" viewBox="0 0 640 400">)~"},
      {Close(), "</svg>"},
      {Group({{"id", "plan"}, {"transform", "scale(2, 1)"}}), R"~(<g id="plan" transform="scale(2, 1)">)~"},
      {GroupEnd(), "</g>"},
      {Rect(0, -8, 12, 4, {{"fill", "#d9d9d9"}, {"stroke", "#404040"}}),
       R"~(<rect x="0" y="-8" width="12" height="4" fill="#d9d9d9" stroke="#404040"/>)~"},
      {Rect(1, 2, 3, 4), R"~(<rect x="1" y="2" width="3" height="4"/>)~"},
      {Line(0, 0, 40, 20, {{"stroke", "black"}}), R"~(<line x1="0" y1="0" x2="40" y2="20" stroke="black"/>)~"},
      {Path("M 0 0 H 40 V 20 Z", {{"fill", "none"}}), R"~(<path d="M 0 0 H 40 V 20 Z" fill="none"/>)~"},
      {Text(5, 9, "A & B", {{"text-anchor", "end"}, {"font-size", 10}}),
       R"~(<text x="5" y="9" text-anchor="end" font-size="10">A &amp; B</text>)~"},
      {Title("cells <1>"), "<title>cells &lt;1&gt;</title>"},
      {Empty("use", {}), "<use/>"},
      {Element("style", {}, ".a { b: c; }"), "<style>.a { b: c; }</style>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(SvgWriter, KeepsAQuoteInAValueInsideThatValue) {
  // The value tries to close its own quotes and add an onload attribute. With both quotes written
  // as entities, a parser still sees one class attribute.
  EXPECT_EQ(Rect(0, 0, 1, 1, {{"class", "a\" onload=\"alert(1)"}}),
            R"~(<rect x="0" y="0" width="1" height="1" class="a&quot; onload=&quot;alert(1)"/>)~");
}

}  // namespace
}  // namespace host::svg
