#pragma once
// Which sprites share atlas pages. The game decodes a page when a frame first draws from it,
// so sprites drawn together are packed together and a level keeps only the pages it uses:
// each ground kind's edge pieces and each liquid's frames apart, the menus apart from the
// heads-up display, the two bosses apart from the ordinary units.
#include <string>

namespace atlas {

// The group of a resource path ("Sprites/Terrain/Edge/sand/n" -> "edge/sand"); sprites of
// one group may share pages, sprites of different groups never do.
std::string page_group(const std::string& resource_path);

}  // namespace atlas
