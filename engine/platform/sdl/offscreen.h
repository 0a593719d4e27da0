#pragma once
// Drawing without a window, for tests, benchmarks and tools: SDL's software renderer into
// memory, and PNG files in and out. No SDL types here, so callers outside the backend can
// use it.
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Runtime;

// What the runtime's cameras and screen layers show now, at width x height: RGBA pixels,
// rows from the top. False (logged) when nothing could be drawn.
bool render_offscreen(Runtime& runtime, int width, int height, std::vector<Rgba8>& pixels);

// The same without reading the pixels back (benchmarks measure a frame as a window draws it).
bool draw_offscreen(Runtime& runtime, int width, int height);

// Times of the last render_offscreen or draw_offscreen: the whole call and the part inside SDL's drawing.
struct OffscreenTiming {
  double total_seconds = 0;
  double sdl_seconds = 0;
};
OffscreenTiming last_offscreen_timing();

bool write_png(const std::string& path, int width, int height, const std::vector<Rgba8>& pixels);
bool read_png(const std::string& path, int& width, int& height, std::vector<Rgba8>& pixels);

}  // namespace engine
