/*
 * Checks GlyphFor against a table of hand-built shapes, with no page or pixels involved: straight
 * lines, two corners, a tee, a crossing and an empty cell.
 */
#include "console/graphics.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(GlyphFor, JoinsTheSidesALineLeavesThrough) {
  struct Case {
    LineShape shape;
    Glyph glyph;
  };
  // The flags stand in the order horizontal, vertical, up, down, left, right.
  const Case cases[] = {
      {{true, false, false, false, true, true}, Glyph::HLine},
      {{false, true, true, true, false, false}, Glyph::VLine},
      {{true, true, false, true, false, true}, Glyph::ULCorner},
      {{true, true, true, false, true, false}, Glyph::LRCorner},
      {{true, true, false, true, true, true}, Glyph::TTee},
      {{true, true, true, true, true, true}, Glyph::Plus},
      {{false, false, false, false, false, false}, Glyph::Char},
  };
  for (const Case& c : cases) EXPECT_EQ(GlyphFor(c.shape), c.glyph);
}

}  // namespace
}  // namespace console
