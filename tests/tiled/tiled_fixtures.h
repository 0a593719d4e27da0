#pragma once
// The folder of the map fixtures, shared by the map tests.
#include <string>

inline const std::string kTiledFixtures = TREADFIRE_TEST_FIXTURES "/tiled/";
