/*
 * Turns a string or table key into lines, the lines into one texture, and draws that texture in
 * the object's rectangle. draw_ui refreshes a keyed text, gets the lines from layout_for, and
 * rebuilds the picture only when same_picture finds a difference or the texture is gone. Layout
 * works in canvas units and the picture in screen pixels, so each keeps its own record of inputs.
 * Both records include the TextEngine version, so a new rasterizer redoes both. layout_for has to
 * run before the picture is checked or made, because it brings font_file_ up to date.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_context.h"
#include "engine/render/texture_registry.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/text_table.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {

constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr int64_t kMaxTextPixels = 4096 * 1024;  // one text's picture; beyond it a fault in data

// Both helpers rely on TextAnchor being declared in rows of three: MIDDLE_RIGHT is 5, so 5 % 3 = 2
// (right) and 5 / 3 = 1 (middle).
int horizontal(TextAnchor a) { return int(a) % 3; }  // 0 left, 1 centre, 2 right
int vertical(TextAnchor a) { return int(a) / 3; }    // 0 upper, 1 middle, 2 lower

}  // namespace

// Searches once per font setting and remembers the outcome, a miss included, so the file system is
// not touched every frame. A miss leaves the file name empty, which means the default font.
const std::string& Text::resolved_font() {
  if (font == font_key_) return font_file_;
  font_key_ = font;
  font_file_.clear();
  if (font.empty()) return font_file_;
  std::error_code ec;
  // The error_code overload keeps exists() from throwing; a failed check counts as not found.
  if (font.size() > 4 && font.ends_with(".ttf") && std::filesystem::exists(font, ec)) {
    font_file_ = font;
  } else if (auto found = Assets::valid_resource_path(font) ? runtime().assets().find_file(font, {".ttf"})
                                                             : std::nullopt) {
    font_file_ = *found;
  } else {
    // Only the last part of the path is used here: "Fonts/DejaVuSans-Bold" looks for
    // DejaVuSans-Bold.ttf in the system folder.
    std::string system = kSystemFontFolder + std::filesystem::path(font).filename().string() + ".ttf";
    if (std::filesystem::exists(system, ec))
      font_file_ = system;
    else
      log_once("ui-font:" + font, object().name() + ": Text: font \"" + font + "\" not found; using the default font");
  }
  return font_file_;
}

void Text::on_enable() { apply_key(); }

void Text::apply_key() {
  if (key.empty()) return;
  TextTable& texts = TextTable::of(runtime());
  if (texts.version() == key_version_) return;
  key_version_ = texts.version();
  text = texts.get(key);
}

const TextLayout& Text::layout_for(Vec2 box) {
  apply_key();
  const std::string& file = resolved_font();
  LayoutInputs& in = layout_inputs_;
  TextEngine& engine = TextEngine::shared();
  // Comparing values catches fields assigned directly, without a setter. The size limits matter
  // only under best fit, and the strings come last because they cost most to compare. Alignment is
  // left out, since it moves the block without changing its lines.
  if (in.valid && in.engine_version == engine.version() && in.font_size == font_size && in.wrap == wrap && in.line_spacing == line_spacing && in.box == box &&
      in.best_fit == best_fit && (!best_fit || (in.min_size == min_size && in.max_size == max_size)) &&
      in.font_file == file && in.text == text)
    return layout_;
  TextStyle style{file, font_size, wrap, line_spacing};
  if (best_fit) style.size = best_fit_size(text, style, box, min_size, max_size, engine);
  // Only the width limits the layout; lines may run past the box's height unless best fit chose a
  // size that avoids it.
  layout_ = layout_text(text, style, box.x, engine);
  in.valid = true;
  in.engine_version = engine.version();
  in.font_file = file;
  in.text = text;
  in.font_size = font_size;
  in.wrap = wrap;
  in.line_spacing = line_spacing;
  in.box = box;
  in.best_fit = best_fit;
  in.min_size = min_size;
  in.max_size = max_size;
  return layout_;
}

const TextLayout& Text::current_layout() {
  UiFrame frame;
  Vec2 box{0, 0};
  // Without a frame the box stays 0 by 0, and a zero width turns wrapping off in the layout.
  if (ui_frame_of(object(), UiSystem::of(runtime()).screen_size(), frame)) box = frame.local.size();
  return layout_for(box);
}

Rect Text::block_rect(const Rect& r, const TextLayout& layout) const {
  Vec2 e = layout.extent;
  // Canvas y grows upwards, so the upper edge is max.y. A block 80 wide centred in 0..200 starts
  // at 100 - 40 = 60.
  float x = horizontal(alignment) == 0 ? r.min.x : (horizontal(alignment) == 1 ? r.center().x - e.x * 0.5f : r.max.x - e.x);
  float top = vertical(alignment) == 0 ? r.max.y : (vertical(alignment) == 1 ? r.center().y + e.y * 0.5f : r.min.y + e.y);
  return {{x, top - e.y}, {x + e.x, top}};
}

// Compares the broken lines, not the source text or box, so a resize that leaves the breaks alone
// keeps the picture. Colour and vertical alignment are not compared because they are applied when
// the picture is drawn.
bool Text::same_picture(const TextLayout& layout, int px) const {
  const PictureInputs& in = rendered_;
  if (!in.valid || in.engine_version != TextEngine::shared().version() || in.px != px || in.horizontal != horizontal(alignment) || in.line_spacing != line_spacing ||
      in.font_file != font_file_ || in.lines.size() != layout.lines.size())
    return false;
  for (std::size_t i = 0; i < in.lines.size(); ++i)
    if (in.lines[i] != layout.lines[i].text) return false;
  return true;
}

void Text::draw_ui(UiPainter& painter, const UiNode& node) {
  apply_key();
  Color c = final_color(node);
  if (!(c.a > 0) || text.empty()) return;
  Rect r = node.frame.canvas_rect();
  // The local size excludes the object's scale, so line breaks hold still while it is scaled. Size
  // 24 at painter scale 2 and object scale 1.1 is drawn at round(52.8) = 53 pixels.
  const TextLayout& layout = layout_for(node.frame.local.size());
  // Scaled objects (a button's pop) draw their text larger, not laid out again.
  int px = int(std::lround(float(layout.size) * painter.scale() * std::fabs(node.frame.scale.y)));
  if (px < 1 || layout.lines.empty()) return;

  TextEngine& engine = TextEngine::shared();
  const std::string& file = font_file_;
  TextureRegistry& textures = painter.textures();
  // A width above 0 means a picture was made, so its texture missing from the registry calls for a
  // rebuild. At width 0 there is nothing to restore.
  if (!same_picture(layout, px) || (rendered_w_ > 0 && !textures.find(texture_))) {
    // Remembered even when nothing can be drawn, so a failing text is not tried again every frame.
    rendered_.valid = true;
    rendered_.engine_version = engine.version();
    rendered_.font_file = file;
    rendered_.px = px;
    rendered_.horizontal = horizontal(alignment);
    rendered_.line_spacing = line_spacing;
    rendered_.lines.resize(layout.lines.size());
    for (std::size_t i = 0; i < layout.lines.size(); ++i) rendered_.lines[i] = layout.lines[i].text;
    // Zero marks "nothing to draw": the early returns below leave it so, and later frames stop at
    // the size check after this block.
    rendered_w_ = rendered_h_ = 0;
    // Compose every line into one picture, aligned within the widest line.
    float step = engine.line_height(file, px) * (line_spacing > 0 ? line_spacing : 1.0f);
    std::vector<TextImage> images(layout.lines.size());
    int w = 0, h = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
      if (!layout.lines[i].text.empty() && !engine.render(layout.lines[i].text, file, px, images[i])) images[i] = {};
      w = std::max(w, images[i].width);
      // Every line takes up at least its step, even when blank. With a step of 20.4 and images 22
      // high, two lines need 20 + 22 = 42 rows.
      h = std::max(h, int(std::lround(step * float(i))) + std::max(images[i].height, int(step)));
    }
    if (w <= 0 || h <= 0) return;
    if (int64_t(w) * int64_t(h) > kMaxTextPixels) {
      log_once("ui-text-size:" + object().name(), object().name() + ": Text: " + std::to_string(w) + "x" + std::to_string(h) +
                                                      " pixels is too large to draw; make it smaller or let it wrap");
      return;
    }
    std::vector<Rgba8> pixels(std::size_t(w) * std::size_t(h), Rgba8{255, 255, 255, 0});
    for (std::size_t i = 0; i < images.size(); ++i) {
      const TextImage& im = images[i];
      int x0 = horizontal(alignment) == 0 ? 0 : (horizontal(alignment) == 1 ? (w - im.width) / 2 : w - im.width);
      int y0 = int(std::lround(step * float(i)));
      for (int y = 0; y < im.height && y0 + y < h; ++y)
        for (int x = 0; x < im.width; ++x)
          pixels[std::size_t(y0 + y) * std::size_t(w) + std::size_t(x0 + x)] = im.pixels[std::size_t(y) * std::size_t(im.width) + std::size_t(x)];
    }
    // A live texture is kept and given the new size and pixels; a new one is created only when the
    // handle finds none.
    if (!textures.find(texture_)) texture_ = textures.create(w, h);
    textures.set_pixels(texture_, w, h, pixels.data());
    rendered_w_ = w;
    rendered_h_ = h;
  }

  if (rendered_w_ <= 0 || rendered_h_ <= 0) return;

  // Place the picture by the alignment, on whole pixels so glyphs stay crisp.
  Rect rs = painter.to_screen(r);
  // The picture's real pixel size places it, not the layout's extent, which was measured at the
  // unscaled font size.
  float W = float(rendered_w_), H = float(rendered_h_);
  float x = horizontal(alignment) == 0 ? rs.min.x : (horizontal(alignment) == 1 ? rs.center().x - W * 0.5f : rs.max.x - W);
  float top = vertical(alignment) == 0 ? rs.max.y : (vertical(alignment) == 1 ? rs.center().y + H * 0.5f : rs.min.y + H);
  x = std::round(x);
  top = std::round(top);
  auto put = [&](Vec2 offset, Color color) {
    painter.screen_rect({{x + offset.x, top - H + offset.y}, {x + W + offset.x, top + offset.y}}, color, texture_);
  };
  // Effect copies are drawn first so the text lies over them.
  if (effect != TextEffect::NONE) {
    Color ec = effect_color;
    // The effect fades with the text: alpha 0.5 under text at 0.4 gives 0.2.
    ec.a = clamp01(ec.a) * c.a;
    Vec2 d = effect_distance * painter.scale();
    if (effect == TextEffect::SHADOW) {
      put(d, ec);
    } else {
      put({d.x, d.y}, ec);
      put({-d.x, d.y}, ec);
      put({d.x, -d.y}, ec);
      put({-d.x, -d.y}, ec);
    }
  }
  put({0, 0}, c);
}

void Text::on_destroy() {
  if (!texture_) return;
  // The registry is reached through the render context; when none is found, only the handle is
  // dropped.
  if (RenderContext* rc = RenderContext::find(runtime())) rc->textures().release(texture_);
  texture_ = {};
}

}  // namespace engine
