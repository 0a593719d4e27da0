/*
 * Collects the images below its children once, then gives each an enabled or disabled sprite by
 * its position.
 */
#include "game/shop/progress_bar_state_tank.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

void ProgressBarStateTank::on_create() {
  m_images.clear();
  // Starting from the children leaves out an image on the bar's own object.
  for (std::size_t i = 0; i < object().child_count(); ++i)
    object().child(i)->get_components_in_children<engine::Image>(m_images, true);
}

void ProgressBarStateTank::on_start() {
  if (m_sprite_enabled.empty()) engine::log("Error: " + object().name() + " sprite enable == null ");
  if (m_sprite_disable.empty()) engine::log("Error: " + object().name() + " sprite disable == null ");
  // Draws the count held so far, from the fields or from an earlier set_progress call.
  set_progress(m_progress);
}

void ProgressBarStateTank::set_progress(int progress) {
  // A full bar is normal; only a count past its images is reported.
  if (progress > int(m_images.size()))
    engine::log("Error: " + object().name() + " progress = " + std::to_string(progress));
  // Negative counts become 0. With 6 images, a count of 2 enables images 0 and 1.
  if (progress < 1) progress = 0;
  for (std::size_t i = 0; i < m_images.size(); ++i)
    m_images[i]->set_sprite(int(i) < progress ? m_sprite_enabled : m_sprite_disable);
  m_progress = progress;
}
