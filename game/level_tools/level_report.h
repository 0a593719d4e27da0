#pragma once
// treadfire --level-report NAME: one JSON object about a level, from what the checker and the
// automated player know of it: enemies and buildings by template, pickups by kind, the coins
// lying about and the coins the placed things drop, the mission, and the money a player is
// expected to take home against the content plan's figure for that level.
#include <ostream>
#include <string>

// NAME is a level scene name (level_3) or a .tmj file. Returns the exit code: 1 with one
// message on err when the map cannot be read.
int level_report(const std::string& name, std::ostream& out, std::ostream& err);
