/*
 * Hands the frame loop to the browser and exchanges small signals with the page through properties
 * of its Module object. run_frames puts both callbacks in a heap FrameLoop, whose pointer comes
 * back to run_one_frame on each tick. When a frame returns false the loop is cancelled first, then
 * finished runs, then the page is told.
 */
#ifdef __EMSCRIPTEN__
#include "engine/platform/sdl/browser_page.h"

#include <emscripten.h>

#include <utility>

namespace engine::browser {
namespace {

struct FrameLoop {
  std::function<bool()> frame;
  std::function<void()> finished;
  bool drawn = false;
};

void run_one_frame(void* arg) {
  auto* loop = static_cast<FrameLoop*>(arg);
  const bool going = loop->frame();
  // Runs after the first frame call returns, whatever it returned, so a game ending at once still
  // reports a first frame.
  if (!loop->drawn) {
    loop->drawn = true;
    EM_ASM({ if (Module.treadfireFirstFrame) Module.treadfireFirstFrame(); });
  }
  if (going) return;
  emscripten_cancel_main_loop();
  std::function<void()> finished = std::move(loop->finished);
  if (finished) finished();
  EM_ASM({ if (Module.treadfireEnded) Module.treadfireEnded(); });
}

}  // namespace

void run_frames(std::function<bool()> frame, std::function<void()> finished) {
  // Kept for the page's lifetime: the browser calls it until the game ends.
  auto* loop = new FrameLoop{std::move(frame), std::move(finished)};
  // 0: the browser's own pace (requestAnimationFrame); true: main's stack is left behind here.
  emscripten_set_main_loop_arg(run_one_frame, loop, 0, true);
  __builtin_unreachable();
}

bool touch_first() {
  return EM_ASM_INT({ return (navigator.maxTouchPoints || 0) > 0 || ('ontouchstart' in window) ? 1 : 0; }) != 0;
}

bool take_arrived_assets() {
  // Reading and clearing happen in one script call, so one arrival gives one true.
  return EM_ASM_INT({
    var arrived = Module.treadfireAssetsArrived ? 1 : 0;
    Module.treadfireAssetsArrived = false;
    return arrived;
  }) != 0;
}

void publish_status(int64_t frames, const std::string& status_json) {
  EM_ASM({ Module.treadfireFrames = $0; Module.treadfireState = UTF8ToString($1); }, double(frames),
         status_json.c_str());
}

}  // namespace engine::browser
#endif
