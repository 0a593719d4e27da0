#pragma once
// treadfire --export-tiled-project DIR: writes DIR/treadfire.tiled-project, a Tiled project
// whose custom types come from the game's own registry: every template under Prefabs/ is an
// object class whose members are its root's settings ("Component.field"), typed and holding the
// template's own values as defaults; enumerations and resource names (templates, scenes,
// sounds, music) are Tiled enums, so the editor offers the allowed values in a list.
#include <ostream>
#include <string>

// The project as text (what the file holds); deterministic for one set of assets.
std::string tiled_project_text();

// Writes the file; returns the exit code (1 with one message when it cannot be written).
int export_tiled_project(const std::string& dir, std::ostream& out, std::ostream& err);

// The project's file name inside DIR.
inline constexpr const char* kTiledProjectFile = "treadfire.tiled-project";
