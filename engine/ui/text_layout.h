#pragma once
// Line breaking and sizing of interface text, in the units the font size is given in
// (canvas units). Pure: it measures through TextEngine and needs no window.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class TextEngine;

struct TextStyle {
  std::string font;  // resolved font file; empty: the default font
  int size = 24;
  bool wrap = true;           // break lines to the box's width
  float line_spacing = 1.0f;  // factor on the font's line height
};

struct TextLine {
  std::string text;
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  int size = 0;           // font size used
  float line_height = 0;  // between baselines, spacing included
  Vec2 extent;            // widest line, and the height of all lines
};

// Breaks at '\n', and when wrapping at spaces (a word wider than the box breaks between
// its letters). Trailing spaces of a broken line are dropped.
TextLayout layout_text(std::string_view text, const TextStyle& style, float box_width, TextEngine& engine);

// The largest size in min_size..max_size whose layout fits the box (min_size when none does).
int best_fit_size(std::string_view text, TextStyle style, Vec2 box, int min_size, int max_size, TextEngine& engine);

}  // namespace engine
