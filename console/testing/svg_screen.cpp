/*
 * Parses an SVG document with libxml2 and turns its top-level groups into a map of screen cells.
 * Rectangles and characters sit in separate groups, so each pass fills its own part of a cell,
 * matched by the row and column worked out from pixel positions.
 */
#include "console/testing/svg_screen.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

namespace console {

namespace {

constexpr int kCellWidth = 8, kCellHeight = 16;

std::string Attr(xmlNode* node, const char* name) {
  // xmlGetProp hands back an allocated copy, which has to be freed here once its text is copied.
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return "";
  std::string out(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return out;
}

bool Named(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::pair<int, int> Place(xmlNode* node, int x_offset = 0) {
  // Integer division finds the cell: a rectangle at x 16, y 32 gives row 3, column 3. Both
  // attributes must hold numbers, since stoi throws on the empty text of a missing one.
  return {std::stoi(Attr(node, "y")) / kCellHeight + 1, (std::stoi(Attr(node, "x")) - x_offset) / kCellWidth + 1};
}

void ReadGroup(xmlNode* group, SvgScreen& screen) {
  const std::string id = Attr(group, "id");
  if (id == "cells") screen.cells_transform = Attr(group, "transform");
  if (id == "text") screen.font_family = Attr(group, "font-family");
  for (xmlNode* n = group->children; n; n = n->next) {
    if (id == "cells" && Named(n, "rect")) {
      ++screen.cell_rects;
      screen.cells[Place(n)].fill = Attr(n, "fill");
    } else if (id == "lines" && Named(n, "rect")) {
      ++screen.line_rects;
    } else if (id == "text" && Named(n, "text")) {
      xmlChar* content = xmlNodeGetContent(n);
      // Characters are placed half a cell in, so x 4 less the offset of 4 gives column 1.
      SvgCell& cell = screen.cells[Place(n, kCellWidth / 2)];
      cell.ch = content && content[0] ? static_cast<char>(content[0]) : ' ';
      xmlFree(content);
      cell.ink = Attr(n, "fill");
      cell.blink = Attr(n, "class") == "blink";
    } else if (id == "text" && Named(n, "rect") && Attr(n, "id") == "cursor") {
      // The mark lies near the bottom of its cell, so y 14 gives 16 / 16, row 1, with no 1 added.
      screen.cursor = std::pair{(std::stoi(Attr(n, "y")) + 2) / kCellHeight, std::stoi(Attr(n, "x")) / kCellWidth + 1};
    }
  }
}

}  // namespace

std::optional<SvgScreen> ReadSvgScreen(std::string_view svg, std::string* err) {
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "copy.svg", nullptr, XML_PARSE_NONET), &xmlFreeDoc);
  if (!doc) {
    const xmlError* e = xmlGetLastError();
    *err = e && e->message ? e->message : "not XML";
    return std::nullopt;
  }
  xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || !Named(root, "svg") || !root->ns ||
      xmlStrcmp(root->ns->href, reinterpret_cast<const xmlChar*>("http://www.w3.org/2000/svg")) != 0) {
    *err = "the root is not an SVG <svg>";
    return std::nullopt;
  }
  SvgScreen screen;
  screen.view_box = Attr(root, "viewBox");
  for (xmlNode* n = root->children; n; n = n->next)
    if (Named(n, "g")) ReadGroup(n, screen);
  return screen;
}

}  // namespace console
