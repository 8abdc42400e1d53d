/*
 * Builds SVG text as plain strings, one tag or element per call. The shape functions put their
 * fixed attributes before the caller's and pass the list to Empty or Element, which rest on one
 * shared routine for the opening tag. Attribute values and element text are escaped on the way;
 * tag and attribute names are written as given. No state is kept, so the caller must match each
 * opening with its end.
 */
#include "host/svg_writer.h"

namespace host::svg {

namespace {

// An element's opening up to its closing bracket. Appended piece by piece:
// GCC 12 at -O3 takes "<" + std::string for an overlapping copy (its bug
// 105329).
std::string Tag(std::string_view name, const Attributes& attributes) {
  std::string out = "<";
  out += name;
  for (const Attribute& a : attributes) {
    out += ' ';
    out += a.name;
    out += "=\"";
    out += Escaped(a.value, Within::kAttribute);
    out += '"';
  }
  return out;
}

// Takes its first list by value and extends that copy. Names are not compared, so `more` must not
// repeat a fixed attribute such as "x": XML allows a name once per tag.
Attributes Joined(Attributes first, const Attributes& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

}  // namespace

std::string Escaped(std::string_view text, Within where) {
  std::string out;
  out.reserve(text.size());
  // One pass over the input, so the ampersand of an entity just written is not escaped again. Text
  // that is already escaped is: "a&amp;b" comes out as "a&amp;amp;b".
  for (const char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += where == Within::kAttribute ? "&quot;" : "\"";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

Attribute::Attribute(std::string_view attribute_name, std::string_view attribute_value)
    : name(attribute_name), value(attribute_value) {}

Attribute::Attribute(std::string_view attribute_name, int attribute_value)
    : name(attribute_name), value(std::to_string(attribute_value)) {}

std::string Open(const Attributes& attributes) {
  return Start("svg", Joined({{"xmlns", "http://www.w3.org/2000/svg"}}, attributes));
}

std::string Close() { return End("svg"); }

Attribute ViewBox(int width, int height) {
  // A width of 40 and a height of 20 give "0 0 40 20".
  std::string box = "0 0 ";
  box += std::to_string(width);
  box += ' ';
  box += std::to_string(height);
  return {"viewBox", box};
}

std::string Start(std::string_view name, const Attributes& attributes) {
  std::string out = Tag(name, attributes);
  out += '>';
  return out;
}

std::string End(std::string_view name) {
  std::string out = "</";
  out += name;
  out += '>';
  return out;
}

std::string Empty(std::string_view name, const Attributes& attributes) {
  std::string out = Tag(name, attributes);
  out += "/>";
  return out;
}

std::string Element(std::string_view name, const Attributes& attributes, std::string_view text) {
  // The text is escaped here, so child elements cannot be passed through it; they go between Start
  // and End.
  return Start(name, attributes) + Escaped(text, Within::kText) + End(name);
}

std::string Group(const Attributes& attributes) { return Start("g", attributes); }

std::string GroupEnd() { return End("g"); }

std::string Rect(int x, int y, int width, int height, const Attributes& more) {
  return Empty("rect", Joined({{"x", x}, {"y", y}, {"width", width}, {"height", height}}, more));
}

std::string Line(int x1, int y1, int x2, int y2, const Attributes& more) {
  return Empty("line", Joined({{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}}, more));
}

std::string Path(std::string_view d, const Attributes& more) { return Empty("path", Joined({{"d", d}}, more)); }

std::string Text(int x, int y, std::string_view text, const Attributes& more) {
  return Element("text", Joined({{"x", x}, {"y", y}}, more), text);
}

std::string Title(std::string_view text) { return Element("title", {}, text); }

}  // namespace host::svg
