#pragma once
// A sprite from the atlas, or a plain colour, filling its object's rectangle. Filled images
// show only part of the sprite (health bars): fill_amount 0..1 across, from the origin side.
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { SIMPLE, FILLED };
enum class FillMethod { HORIZONTAL, VERTICAL };
enum class FillOrigin { LEFT_OR_BOTTOM, RIGHT_OR_TOP };

class Image : public Graphic {
  TREADFIRE_COMPONENT(Image)
 public:
  std::string sprite;  // atlas path ("Sprites/UI/panel"); empty: plain colour
  ImageType fill_type = ImageType::SIMPLE;  // not "type": that key names the component in data
  FillMethod fill_method = FillMethod::HORIZONTAL;
  FillOrigin fill_origin = FillOrigin::LEFT_OR_BOTTOM;
  float fill_amount = 1;
  bool preserve_aspect = false;  // fit the sprite's proportions inside the rectangle

  static void fields(Fields<Image>& f) {
    f.inherit<Graphic>()
        .add("sprite", &Image::sprite, engine::ResourceKind::Sprite)
        .add("fill_type", &Image::fill_type)
        .add("fill_method", &Image::fill_method)
        .add("fill_origin", &Image::fill_origin)
        .add("fill_amount", &Image::fill_amount)
        .add("preserve_aspect", &Image::preserve_aspect);
  }

  void set_sprite(std::string path) { sprite = std::move(path); }
  // Clamped to 0..1; NaN gives 0.
  void set_fill_amount(float amount);
  float get_fill_amount() const { return fill_amount; }

  // Shown instead of sprite while set (a Selectable's pressed or disabled sprite).
  std::string override_sprite;
  const std::string& shown_sprite() const { return override_sprite.empty() ? sprite : override_sprite; }

  void draw_ui(UiPainter& painter, const UiNode& node) override;
};

}  // namespace engine

TREADFIRE_ENUM_NAMES(engine::ImageType, {"SIMPLE", engine::ImageType::SIMPLE}, {"FILLED", engine::ImageType::FILLED})
TREADFIRE_ENUM_NAMES(engine::FillMethod, {"HORIZONTAL", engine::FillMethod::HORIZONTAL},
                     {"VERTICAL", engine::FillMethod::VERTICAL})
TREADFIRE_ENUM_NAMES(engine::FillOrigin, {"LEFT_OR_BOTTOM", engine::FillOrigin::LEFT_OR_BOTTOM},
                     {"RIGHT_OR_TOP", engine::FillOrigin::RIGHT_OR_TOP}, {"LEFT", engine::FillOrigin::LEFT_OR_BOTTOM},
                     {"RIGHT", engine::FillOrigin::RIGHT_OR_TOP}, {"BOTTOM", engine::FillOrigin::LEFT_OR_BOTTOM},
                     {"TOP", engine::FillOrigin::RIGHT_OR_TOP})
