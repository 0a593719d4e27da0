#pragma once
// A UTF-8 text laid out in its object's rectangle: font size in canvas units, alignment,
// wrapping, best fit, and a shadow or outline so it reads over any background.
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"

namespace engine {

enum class TextAnchor {
  UPPER_LEFT, UPPER_CENTER, UPPER_RIGHT,
  MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT,
  LOWER_LEFT, LOWER_CENTER, LOWER_RIGHT
};
enum class TextEffect { NONE, SHADOW, OUTLINE };

class Text : public Graphic {
  TREADFIRE_COMPONENT(Text)
 public:
  Text() { raycast_target = false; }  // labels do not catch pointers unless asked

  std::string text;
  // When set, the text is the interface text of this key in the current language
  // (engine/ui/text_table.h), looked up again when the language changes.
  std::string key;
  // Font resource path ("Fonts/DejaVuSans-Bold": assets/Fonts/*.ttf, else the system's
  // DejaVu folder) or a .ttf file; empty: DejaVu Sans.
  std::string font;
  int font_size = 24;
  TextAnchor alignment = TextAnchor::UPPER_LEFT;
  bool wrap = true;
  float line_spacing = 1;
  bool best_fit = false;  // the largest size in min_size..max_size that fits the rectangle
  int min_size = 10;
  int max_size = 40;
  TextEffect effect = TextEffect::NONE;
  Color effect_color{0, 0, 0, 0.5f};
  Vec2 effect_distance{1.5f, -1.5f};  // canvas units

  static void fields(Fields<Text>& f) {
    f.inherit<Graphic>()
        .add("text", &Text::text)
        .add("key", &Text::key)
        .add("font", &Text::font)
        .add("font_size", &Text::font_size)
        .add("alignment", &Text::alignment)
        .add("wrap", &Text::wrap)
        .add("line_spacing", &Text::line_spacing)
        .add("best_fit", &Text::best_fit)
        .add("min_size", &Text::min_size)
        .add("max_size", &Text::max_size)
        .add("effect", &Text::effect)
        .add("effect_color", &Text::effect_color)
        .add("effect_distance", &Text::effect_distance);
  }

  const std::string& get_text() const { return text; }
  // Text set by code replaces a key's text for good.
  void set_text(std::string t) {
    text = std::move(t);
    key.clear();
  }

  // The layout in a box of the given size (canvas units), best fit applied.
  // Held by the text until the next call with other inputs.
  const TextLayout& layout_for(Vec2 box);
  // The layout in the object's current rectangle (the screen as the interface knows it).
  const TextLayout& current_layout();
  // The size the text is drawn at (best fit's choice, or font_size).
  int resolved_font_size() { return current_layout().size; }
  // The font file the font setting resolves to (empty: the default font).
  std::string font_file() { return resolved_font(); }
  // Where the laid-out block sits inside a rectangle (canvas units), by the alignment.
  Rect block_rect(const Rect& rect, const TextLayout& layout) const;

  void draw_ui(UiPainter& painter, const UiNode& node) override;
  void on_enable() override;
  void on_destroy() override;

 private:
  const std::string& resolved_font();
  void apply_key();
  bool same_picture(const TextLayout& layout, int px) const;

  // What the cached layout and picture were made from, compared field by field so a
  // steady frame allocates nothing (strings are reassigned only when they change).
  struct LayoutInputs {
    bool valid = false;
    uint32_t engine_version = 0;
    std::string font_file, text;
    int font_size = 0;
    bool wrap = false;
    float line_spacing = 0;
    Vec2 box;
    bool best_fit = false;
    int min_size = 0, max_size = 0;
  };
  struct PictureInputs {
    bool valid = false;
    uint32_t engine_version = 0;
    std::string font_file;
    int px = 0, horizontal = 0;
    float line_spacing = 0;
    std::vector<std::string> lines;
  };

  uint32_t key_version_ = 0;  // the text table's version the key was last looked up in

  std::string font_key_, font_file_;  // the font setting last resolved, and its file
  LayoutInputs layout_inputs_;
  TextLayout layout_;
  TextureHandle texture_;  // the laid-out lines, rendered at the drawn pixel size
  PictureInputs rendered_;
  int rendered_w_ = 0, rendered_h_ = 0;
};

}  // namespace engine

TREADFIRE_ENUM_NAMES(engine::TextAnchor, {"UPPER_LEFT", engine::TextAnchor::UPPER_LEFT},
                     {"UPPER_CENTER", engine::TextAnchor::UPPER_CENTER}, {"UPPER_RIGHT", engine::TextAnchor::UPPER_RIGHT},
                     {"MIDDLE_LEFT", engine::TextAnchor::MIDDLE_LEFT}, {"MIDDLE_CENTER", engine::TextAnchor::MIDDLE_CENTER},
                     {"MIDDLE_RIGHT", engine::TextAnchor::MIDDLE_RIGHT}, {"LOWER_LEFT", engine::TextAnchor::LOWER_LEFT},
                     {"LOWER_CENTER", engine::TextAnchor::LOWER_CENTER}, {"LOWER_RIGHT", engine::TextAnchor::LOWER_RIGHT})
TREADFIRE_ENUM_NAMES(engine::TextEffect, {"NONE", engine::TextEffect::NONE}, {"SHADOW", engine::TextEffect::SHADOW},
                     {"OUTLINE", engine::TextEffect::OUTLINE})
