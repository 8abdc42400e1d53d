#pragma once
// SVG pictures written as text: the screen copies, the block-diagonal
// picture and the plan drawings. Each function gives one tag or element
// without a line break, so that a caller lays out its lines as it likes;
// attributes come out in the order given.

#include <string>
#include <string_view>
#include <vector>

namespace host::svg {

/// Where a text stands in the document.
enum class Within { kText, kAttribute };

/// The text with & < > as XML entities, and " too inside an attribute's
/// value (always written in double quotes). An apostrophe stays as it is.
std::string Escaped(std::string_view text, Within where);

/// One attribute; a number is written in decimal.
struct Attribute {
  Attribute(std::string_view attribute_name, std::string_view attribute_value);
  Attribute(std::string_view attribute_name, int attribute_value);
  std::string name, value;
};
using Attributes = std::vector<Attribute>;

/// The line that opens a standalone document.
inline constexpr std::string_view kXmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

/// `<svg xmlns="http://www.w3.org/2000/svg" ...>`, and its end.
std::string Open(const Attributes& attributes);
std::string Close();

/// The view box of a picture `width` by `height` units from the origin.
Attribute ViewBox(int width, int height);

/// `<name ...>` and `</name>`, for an element that holds others.
std::string Start(std::string_view name, const Attributes& attributes);
std::string End(std::string_view name);

/// `<name .../>`
std::string Empty(std::string_view name, const Attributes& attributes);

/// `<name ...>text</name>`, the text escaped.
std::string Element(std::string_view name, const Attributes& attributes, std::string_view text);

/// A group (`<g ...>`) and its end.
std::string Group(const Attributes& attributes);
std::string GroupEnd();

/// `<rect x y width height .../>`
std::string Rect(int x, int y, int width, int height, const Attributes& more = {});

/// `<line x1 y1 x2 y2 .../>`
std::string Line(int x1, int y1, int x2, int y2, const Attributes& more = {});

/// `<path d .../>`; `d` as SVG reads it ("M 0 0 H 40 V 20 Z").
std::string Path(std::string_view d, const Attributes& more = {});

/// `<text x y ...>text</text>`; anchor, font size and the like go in `more`
/// ({"text-anchor", "end"}, {"font-size", 10}).
std::string Text(int x, int y, std::string_view text, const Attributes& more = {});

/// The title of the document or of a group; a viewer shows it as a tooltip.
std::string Title(std::string_view text);

}  // namespace host::svg
