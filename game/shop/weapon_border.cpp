/*
 * Finds the border image once at creation and then switches just that image, so the weapon picture
 * stays visible; without the image, showing does nothing and visible gives false.
 */
#include "game/shop/weapon_border.h"

#include "engine/ui/image.h"
#include "game/panels/ui_parts.h"

void WeaponBorder::on_create() { m_image_border = ui_parts::find<engine::Image>(object(), "imageBorder", "WeaponBorder"); }

bool WeaponBorder::visible() const { return m_image_border && m_image_border->enabled(); }

void WeaponBorder::set_visible(bool value) {
  if (m_image_border) m_image_border->set_enabled(value);
}
