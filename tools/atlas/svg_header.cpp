/*
 * Reads sprite settings from the start of an SVG text without parsing the drawing itself. A cursor
 * first passes the prolog, then the attributes of the root tag are gathered as raw text with their
 * line numbers, and finally each known attribute is checked and stored in the result. The first
 * problem ends the reading, and unknown attributes are ignored. The size has to be read before the
 * viewBox and the slice borders, because both are checked against it.
 */
#include "svg_header.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace atlas {

namespace {

// Gives back false so that a caller can record the message and leave in one return statement.
bool fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A reading position over borrowed text, which must outlive the cursor and the slices taken from
// it. The position never passes the end, so taking a substring from it cannot throw.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool at_end() const { return pos_ >= text_.size(); }
  char peek() const { return at_end() ? '\0' : text_[pos_]; }
  bool starts_with(std::string_view s) const { return text_.substr(pos_).starts_with(s); }
  void advance(std::size_t n) { pos_ = std::min(text_.size(), pos_ + n); }
  void skip_spaces() {
    while (!at_end() && is_space(text_[pos_])) ++pos_;
  }
  // Moves past the next occurrence of `end`; false when there is none.
  bool skip_past(std::string_view end) {
    // When nothing is found the position stays put, so the reported line is where the unterminated
    // part begins.
    std::size_t found = text_.find(end, pos_);
    if (found == std::string_view::npos) return false;
    pos_ = found + end.size();
    return true;
  }
  std::size_t pos() const { return pos_; }
  std::string_view slice(std::size_t from) const { return text_.substr(from, pos_ - from); }

  // Counts newlines from the start on each call, so it is meant for occasional use: here once per
  // attribute and once per failure.
  int line() const {
    int line = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) line += text_[i] == '\n';
    return line;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Skips the BOM, the XML declaration, comments, processing instructions and the doctype.
bool skip_prolog(Cursor& c, std::string& error) {
  if (c.starts_with("\xEF\xBB\xBF")) c.advance(3);
  for (;;) {
    c.skip_spaces();
    if (c.starts_with("<!--")) {
      if (!c.skip_past("-->")) return fail(error, "unterminated comment");
    } else if (c.starts_with("<?")) {
      if (!c.skip_past("?>")) return fail(error, "unterminated processing instruction");
    } else if (c.starts_with("<!DOCTYPE")) {
      // An internal subset in square brackets may hold its own '>' signs, so only one outside the
      // brackets ends the doctype. In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' is met at
      // depth 1 and passed over; the second, at depth 0, stops the loop.
      int depth = 0;
      while (!c.at_end()) {
        char ch = c.peek();
        c.advance(1);
        if (ch == '[') ++depth;
        if (ch == ']') --depth;
        if (ch == '>' && depth <= 0) break;
      }
    } else {
      return true;
    }
  }
}

// Both maps are filled together under the same names. The std::less<> comparator lets them be
// searched with a string_view without building a string.
struct Attributes {
  std::map<std::string, std::string, std::less<>> values;
  std::map<std::string, int, std::less<>> lines;
};

bool read_root_attributes(Cursor& c, Attributes& out, std::string& error) {
  if (!c.starts_with("<svg") && !c.starts_with("<svg:svg")) {
    return fail(error, "the root element is not <svg>");
  }
  // The longer prefix must be tested here because "<svg" also matches the start of "<svg:svg".
  c.advance(c.starts_with("<svg:svg") ? 8 : 4);
  // Rejects longer element names that merely begin with the prefix, such as <svgfoo>.
  if (!is_space(c.peek()) && c.peek() != '>' && c.peek() != '/') {
    return fail(error, "the root element is not <svg>");
  }
  for (;;) {
    c.skip_spaces();
    if (c.at_end()) return fail(error, "the <svg> tag is not closed");
    if (c.peek() == '>' || c.starts_with("/>")) return true;
    // Taken before the name is read, so a value that spans several lines is reported where its
    // attribute starts.
    int line = c.line();
    std::size_t name_start = c.pos();
    while (!c.at_end() && !is_space(c.peek()) && c.peek() != '=' && c.peek() != '>') c.advance(1);
    std::string name(c.slice(name_start));
    c.skip_spaces();
    if (c.peek() != '=') return fail(error, "attribute '" + name + "' has no value");
    c.advance(1);
    c.skip_spaces();
    char quote = c.peek();
    if (quote != '"' && quote != '\'') {
      return fail(error, "attribute '" + name + "' is not quoted");
    }
    c.advance(1);
    std::size_t value_start = c.pos();
    while (!c.at_end() && c.peek() != quote) c.advance(1);
    // Only the matching quote ends a value, so a '>' or the other kind of quote may appear inside
    // it.
    if (c.at_end()) return fail(error, "attribute '" + name + "' is not closed");
    // Character entities are kept undecoded, and a repeated attribute replaces the earlier value
    // and line.
    out.values[name] = std::string(c.slice(value_start));
    out.lines[name] = line;
    c.advance(1);
  }
}

// The whole text must be used up, so "80%" and an empty string both give nullopt. from_chars
// ignores the locale but does accept "inf" and "nan", hence the isfinite test.
std::optional<double> parse_number(std::string_view s) {
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Runs of spaces and commas count as one separator, so "0,0  80, 80" gives four parts and an empty
// string gives none. The parts point into the argument, which must stay alive while they are used.
std::vector<std::string_view> split_list(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (is_space(s[i]) || s[i] == ',')) ++i;
    std::size_t start = i;
    while (i < s.size() && !is_space(s[i]) && s[i] != ',') ++i;
    if (i > start) parts.push_back(s.substr(start, i - start));
  }
  return parts;
}

std::string at_line(const Attributes& a, std::string_view name, const std::string& what) {
  auto it = a.lines.find(name);
  return "line " + std::to_string(it == a.lines.end() ? 1 : it->second) + ": " + what;
}

// A whole number of pixels, written bare or with "px".
bool read_pixels(const Attributes& a, std::string_view name, int& out, std::string& error) {
  auto it = a.values.find(name);
  if (it == a.values.end()) {
    error = "line 1: the <svg> element needs " + std::string(name) + " in whole pixels";
    return false;
  }
  std::string_view text = it->second;
  if (text.ends_with("px")) text.remove_suffix(2);
  auto value = parse_number(text);
  // The range is checked before the cast to int. "80px" and "80.0" both pass as 80, while "80.5"
  // fails the floor test and "0" fails the lower bound.
  if (!value || *value < 1 || *value > 8192 || *value != std::floor(*value)) {
    error = at_line(a, name, std::string(name) + "=\"" + it->second +
                                 "\" is not a whole number of pixels between 1 and 8192");
    return false;
  }
  out = static_cast<int>(*value);
  return true;
}

}  // namespace

// Check the error before using the settings: after a failure they may be partly filled in.
HeaderResult read_svg_header(std::string_view text) {
  HeaderResult result;
  std::string& error = result.error;
  Cursor c(text);
  Attributes a;
  if (!skip_prolog(c, error) || !read_root_attributes(c, a, error)) {
    // The two scanning helpers leave their messages without a line, so the cursor's line is added
    // here. The later checks build theirs with the line already in front.
    error = "line " + std::to_string(c.line()) + ": " + error;
    return result;
  }
  SpriteMeta& meta = result.meta;
  if (!read_pixels(a, "width", meta.width, error) || !read_pixels(a, "height", meta.height, error)) {
    return result;
  }

  if (auto it = a.values.find("viewBox"); it != a.values.end()) {
    auto parts = split_list(it->second);
    std::optional<double> w, h;
    if (parts.size() == 4) w = parse_number(parts[2]), h = parse_number(parts[3]);
    if (!w || !h) {
      error = at_line(a, "viewBox", "viewBox=\"" + it->second + "\" is not four numbers");
      return result;
    }
    // The comparison is numeric and exact: "80.0" matches a width of 80, but "80.5" does not.
    if (*w != meta.width || *h != meta.height) {
      error = at_line(a, "viewBox", "the viewBox is " + std::string(parts[2]) + "x" +
                                        std::string(parts[3]) + " but the sprite is " +
                                        std::to_string(meta.width) + "x" +
                                        std::to_string(meta.height) +
                                        " pixels; one drawing unit must be one pixel");
      return result;
    }
  }

  if (auto it = a.values.find("data-pivot"); it != a.values.end()) {
    auto parts = split_list(it->second);
    std::optional<double> x, y;
    if (parts.size() == 2) x = parse_number(parts[0]), y = parse_number(parts[1]);
    if (!x || !y || *x < 0 || *x > 1 || *y < 0 || *y > 1) {
      error = at_line(a, "data-pivot",
                      "data-pivot=\"" + it->second + "\" is not two numbers between 0 and 1");
      return result;
    }
    // Stored only once both numbers have passed; a sprite without the attribute keeps its centre
    // pivot.
    meta.pivot_x = *x;
    meta.pivot_y = *y;
  }

  if (auto it = a.values.find("data-wrap"); it != a.values.end()) {
    const std::string& v = it->second;
    // The text must match exactly, so "yx" or a value with spaces around it is an error.
    if (v == "x" || v == "y" || v == "xy" || v == "none") {
      meta.wrap.x = v == "x" || v == "xy";
      meta.wrap.y = v == "y" || v == "xy";
    } else {
      error = at_line(a, "data-wrap", "data-wrap=\"" + v + "\" is not one of none, x, y, xy");
      return result;
    }
  }

  if (auto it = a.values.find("data-slice"); it != a.values.end()) {
    auto parts = split_list(it->second);
    bool ok = parts.size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i) {
      auto v = parse_number(parts[i]);
      ok = v && *v >= 0 && *v == std::floor(*v);
      if (ok) meta.slice[i] = static_cast<int>(*v);
    }
    // Left and right share the width, top and bottom the height. The strict comparison leaves at
    // least one pixel to stretch: borders of 24 on a width of 80 use 48 and leave 32, while
    // borders of 40 would leave nothing and are refused.
    ok = ok && meta.slice[0] + meta.slice[2] < meta.width && meta.slice[1] + meta.slice[3] < meta.height;
    if (!ok) {
      error = at_line(a, "data-slice", "data-slice=\"" + it->second +
                                           "\" is not four whole pixel borders that fit the sprite");
      return result;
    }
  }
  return result;
}

}  // namespace atlas
