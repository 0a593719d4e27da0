#pragma once
// What the SDL backend does differently inside a web page (emscripten builds only): the browser
// owns the frame loop, phones are told apart by their touch screen, and the page shows a small
// read-only status.
#ifdef __EMSCRIPTEN__
#include <cstdint>
#include <functional>
#include <string>

namespace engine::browser {

// Runs frame from the browser's animation callback until it returns false, then finished once.
// Never returns: the page goes on from the browser's event loop.
[[noreturn]] void run_frames(std::function<bool()> frame, std::function<void()> finished);
// A phone or tablet: the on-screen controls come up first.
bool touch_first();
// True once after the page's later data package (most of the music) was unpacked.
bool take_arrived_assets();
void publish_status(int64_t frames, const std::string& status_json);

}  // namespace engine::browser
#endif
