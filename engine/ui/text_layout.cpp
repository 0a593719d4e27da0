/*
 * Breaks text into measured lines and finds the largest font size that fits a box. layout_text
 * cuts the text at newlines and gives each paragraph to a Breaker, which appends to the shared
 * TextLayout; the extent is then taken from the finished lines. best_fit_size runs that whole
 * layout once for each size it tries.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/text_engine.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

struct Breaker {
  const TextStyle& style;
  float box;
  TextEngine& engine;
  TextLayout& out;

  float measure(std::string_view s) { return engine.width(s, style.font, style.size); }
  // Trailing spaces are cut before measuring, so they do not shift centred or right-aligned lines.
  void emit(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    out.lines.push_back({std::string(s), measure(s)});
  }

  // A word too wide for a line on its own: as many letters per line as fit (at least one).
  std::string split_long_word(std::string_view word) {
    std::size_t start = 0;
    while (start < word.size()) {
      // Taking one character before any measuring guarantees progress even in a box narrower than
      // a letter.
      std::size_t end = utf8_next(word, start);
      while (end < word.size()) {
        std::size_t next = utf8_next(word, end);
        if (measure(word.substr(start, next - start)) > box) break;
        end = next;
      }
      // The last piece is returned, not emitted, so following words can join it. With letters 20
      // wide and a box of 50, "abcde" emits "ab" and "cd" and returns "e".
      if (end >= word.size()) return std::string(word.substr(start));
      emit(word.substr(start, end - start));
      start = end;
    }
    return {};
  }

  void paragraph(std::string_view p) {
    if (!style.wrap || !(box > 0)) {
      emit(p);
      return;
    }
    std::string line;
    std::size_t i = 0;
    bool any = false;
    // The <= gives an empty paragraph one pass, so a blank line is still emitted.
    while (i <= p.size()) {
      std::size_t sp = p.find(' ', i);
      if (sp == std::string_view::npos) sp = p.size();
      std::string_view word = p.substr(i, sp - i);
      i = sp + 1;
      std::string candidate = line;
      // Testing any instead of an empty line keeps leading spaces, which arrive as empty words.
      if (any) candidate += ' ';
      candidate += word;
      if (!any || measure(candidate) <= box) {
        line = std::move(candidate);
      } else {
        emit(line);
        line = std::string(word);
      }
      any = true;
      if (measure(line) > box && line.find(' ') == std::string::npos) line = split_long_word(line);
    }
    emit(line);
  }
};

}  // namespace

TextLayout layout_text(std::string_view text, const TextStyle& style, float box_width, TextEngine& engine) {
  TextLayout out;
  out.size = style.size;
  if (style.size <= 0) return out;
  out.line_height = engine.line_height(style.font, style.size) * (style.line_spacing > 0 ? style.line_spacing : 1.0f);
  Breaker b{style, box_width, engine, out};
  std::size_t start = 0;
  // Text ending in a newline gets a final empty line: "a\n" makes two.
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string_view p = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!p.empty() && p.back() == '\r') p.remove_suffix(1);
    b.paragraph(p);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  for (auto& l : out.lines) out.extent.x = out.extent.x > l.width ? out.extent.x : l.width;
  out.extent.y = out.line_height * float(out.lines.size());
  return out;
}

int best_fit_size(std::string_view text, TextStyle style, Vec2 box, int min_size, int max_size, TextEngine& engine) {
  if (min_size < 1) min_size = 1;
  if (max_size < min_size) max_size = min_size;
  auto fits = [&](int size) {
    style.size = size;
    TextLayout l = layout_text(text, style, box.x, engine);
    // Width is checked too, since unwrapped lines or a single wide letter can exceed the box.
    return l.extent.y <= box.y && l.extent.x <= box.x;
  };
  // Sizes that fit form a prefix (smaller text never needs more room), so halve the range.
  int lo = min_size, hi = max_size, best = min_size;
  // For 10..40 the first try is 25; if it fits, 26..40 remains. If nothing fits, the result is
  // min_size.
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
