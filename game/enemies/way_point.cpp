/*
 * Raises a negative waiting time to zero when the point is created.
 */
#include "game/enemies/way_point.h"

void WayPoint::on_create() {
  if (m_wait_second < 0) m_wait_second = 0;
}
