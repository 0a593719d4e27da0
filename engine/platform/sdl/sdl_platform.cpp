// The real backend: an SDL window with its renderer, keyboard, game controllers, mouse and
// touch into the virtual input and the interface, frame pacing, screenshots and device services. Headless,
// it opens no window and no audio device; screenshots are drawn offscreen by SDL's software
// renderer all the same.
#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/key_bindings.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl/controller_input.h"
#include "engine/platform/sdl/sdl_device.h"
#include "engine/platform/openal/openal_device.h"
#include "engine/store/key_value_store.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/sdl/keyboard_input.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/platform/sdl/sdl_frame_drawer.h"
#include "engine/platform/sdl/text/ttf_text_rasterizer.h"
#include "engine/platform/sdl/x11_window_size.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/render/render_context.h"
#include "engine/ui/ui_input.h"

#include "engine/platform/sdl/browser_page.h"

namespace engine {
namespace {

// Headless runs must never reach for a display or a sound card.
void choose_headless_drivers() {
  const char* video = std::getenv("SDL_VIDEODRIVER");
  if (!video || (std::strcmp(video, "dummy") != 0 && std::strcmp(video, "offscreen") != 0))
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("ALSOFT_DRIVERS", "null", 0);  // OpenAL too, unless the caller chose an output
}

// Mesa's CPU emulation of OpenGL (llvmpipe, softpipe) costs far more than SDL's own software
// renderer drawing straight into the window.
bool renderer_is_emulated_gl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string) return false;
  const unsigned char* name = get_string(0x1F01);  // GL_RENDERER
  if (!name) return false;
  std::string text(reinterpret_cast<const char*>(name));
  return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos;
}

// The player's own choice of renderer (SDL's variables) always wins.
bool renderer_chosen_by_user() {
  return std::getenv("SDL_RENDER_DRIVER") || std::getenv("SDL_FRAMEBUFFER_ACCELERATION");
}

class SdlPlatform : public Platform {
 public:
  ~SdlPlatform() override { close(); }

  bool open(const PlatformOptions& options) override {
    options_ = options;
    if (options_.width <= 0) options_.width = 1280;
    if (options_.height <= 0) options_.height = 720;
    if (options_.target_fps <= 0) options_.target_fps = 60;
    if (options_.headless) {
      choose_headless_drivers();
      opened_ = true;  // screenshots use the shared offscreen renderer
      return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      log(std::string("cannot start SDL video: ") + SDL_GetError());
      return false;
    }
    video_started_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
      controllers_started_ = true;
      controllers_.open_all();
      sdl_device_.set_controller_rumble(
          [this](int ms, float strength, int player) { return controllers_.rumble(ms, strength, player); });
    } else {
      log(std::string("no game controllers: ") + SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    windowed_.w = options_.width;
    windowed_.h = options_.height;
    if (options_.fullscreen) fullscreen_check_until_ = SDL_GetTicks64() + kFullscreenPatienceMs;
    if (!create_window_and_renderer(flags)) return false;
    if (renderer_ && !renderer_chosen_by_user() && renderer_is_emulated_gl(renderer_)) {
      // A fresh window too: the software renderer on a window that held a GL context ran 5x slower.
      SDL_DestroyRenderer(renderer_);
      SDL_DestroyWindow(window_);
      renderer_ = nullptr;
      window_ = nullptr;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      log("OpenGL is emulated on the CPU; using the software renderer");
      if (!create_window_and_renderer(flags)) return false;
    }
    if (!renderer_) {
      log(std::string("cannot create a renderer: ") + SDL_GetError());
      close();
      return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
      log(std::string("renderer: ") + info.name + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    drawer_ = std::make_unique<sdl::FrameDrawer>(renderer_);
    SDL_StopTextInput();  // only while an interface text field has focus
    last_counter_ = SDL_GetPerformanceCounter();
    opened_ = true;
    return true;
  }

  bool create_window_and_renderer(Uint32 flags) {
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (!window_) {
      log(std::string("cannot open a window: ") + SDL_GetError());
      close();
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return true;
  }

  bool pump_events(Runtime& runtime) override {
    if (!opened_) return false;
    update_screen(runtime);
    if (options_.headless) return true;
    VirtualInput& input = runtime.input();
    if (input.last_device() == VirtualInput::kNoDevice) {
      // Phones start with their on-screen controls up; desktops without them.
      input.set_touch_first(is_touch_first_device());
      input.note_device(input.touch_first() ? input_source::kTouch : input_source::kMouse, runtime.time().unscaled_time());
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      note_device(runtime, e);
      handle(runtime, e);
    }
    keyboard_.apply(runtime.input(), KeyBindings::of(runtime));
    controllers_.apply(runtime.input());
    follow_text_focus(runtime);
    return !quit_;
  }

  void draw(Runtime& runtime) override {
    // Headless runs draw nothing per frame; a screenshot builds its frame when asked.
    if (options_.headless || !renderer_) return;
    check_fullscreen();
    update_screen(runtime);
    RenderContext& context = RenderContext::of(runtime);
    // Each scene is made while the one before still exists, so the next never shares its address.
    if (&runtime.scene() != drawn_scene_) {
      if (drawn_scene_) drawer_->unload_pages();
      drawn_scene_ = &runtime.scene();
    }
    builder_.build(context, list_);
    drawer_->draw(list_, context.textures(), context.screen_height());
    SDL_RenderPresent(renderer_);
    if (!audio_opened_) {
      // After the first picture: the device takes milliseconds that picture need not wait for,
      // and audio systems move their sounds to it at their next update. Without a device the
      // game plays silently (the audio module says so).
      open_audio_device();
      audio_opened_ = true;
    }
  }

  int64_t wait_next_frame() override {
    if (options_.headless) {
      ++frames_;
      return (frames_ * 1000000 + 30) / 60 - ((frames_ - 1) * 1000000 + 30) / 60;
    }
    const double freq = double(SDL_GetPerformanceFrequency());
#ifndef __EMSCRIPTEN__  // a page's frames are paced by the browser
    const double target = 1.0 / double(options_.target_fps);
    const double elapsed = double(SDL_GetPerformanceCounter() - last_counter_) / freq;
    if (elapsed < target) {
      // Sleep, never spin: a frame a fraction of a millisecond short costs nothing, since the
      // game steps by the real length measured below.
      const double wait_ms = (target - elapsed) * 1000.0;
      if (wait_ms >= 1.0) SDL_Delay(Uint32(wait_ms));
    }
#endif
    const uint64_t now = SDL_GetPerformanceCounter();
    const int64_t us = int64_t(double(now - last_counter_) * 1e6 / freq);
    last_counter_ = now;
    return us > 0 ? us : 1;
  }

  bool screenshot(Runtime& runtime, const std::string& path) override {
    std::vector<Rgba8> pixels;
    bool drawn = false;
    if (renderer_)
      drawn = capture_.capture(renderer_, *drawer_, runtime, options_.width, options_.height, &pixels);
    else
      drawn = render_offscreen(runtime, options_.width, options_.height, pixels);
    if (!drawn) {
      log("screenshot '" + path + "': the frame could not be drawn");
      return false;
    }
    return write_png(path, options_.width, options_.height, pixels);
  }

  // Headless (screenshots only) keeps the fake, so those runs stay repeatable.
  Device& device() override { return options_.headless ? static_cast<Device&>(fake_device_) : sdl_device_; }

  // The same folder as headless runs use, so both see one store.
#ifdef __EMSCRIPTEN__
  bool wants_status() const override { return true; }
  void publish_status(int64_t frames, const std::string& status_json) override {
    browser::publish_status(frames, status_json);
  }
  void run_frames(std::function<bool()> frame, std::function<void()> finished) override {
    browser::run_frames(std::move(frame), std::move(finished));
  }
  bool take_arrived_assets() override { return browser::take_arrived_assets(); }
#endif
  std::string preference_path() const override { return fallback_->preference_path(); }

  void close() override {
    if (audio_opened_) close_audio_device();
    audio_opened_ = false;
    sdl_device_.set_controller_rumble(nullptr);
    sdl_device_.close_haptic();
    controllers_.close_all();
    if (controllers_started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllers_started_ = false;
    capture_.release();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    video_started_ = false;
    opened_ = false;
  }

 private:
  // Drawable size in pixels (high-DPI aware) and pixels per window point.
  void output_size(int& w, int& h, float& pixels_per_point) const {
    w = options_.width, h = options_.height, pixels_per_point = 1;
    if (!renderer_ || !window_) return;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww > 0) pixels_per_point = float(w) / float(ww);
  }

  void update_screen(Runtime& runtime) {
    int w, h;
    float ppp;
    output_size(w, h, ppp);
    ui_set_screen(runtime, {float(w), float(h)}, ppp);
  }

  Vec2 window_to_screen(float x, float y) const {
    int w, h;
    float ppp;
    output_size(w, h, ppp);
    return {x * ppp, float(h) - y * ppp};
  }

  // F11 and Alt+Enter. Where no window manager carries out the fullscreen request, SDL still
  // takes the window for as large as the display and the picture comes out cropped; then the
  // window is made borderless and as large as the display by hand instead.
  void toggle_fullscreen() {
    if (manual_fullscreen_) {
      manual_fullscreen_ = false;
      SDL_SetWindowBordered(window_, SDL_TRUE);
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
      return;
    }
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) {
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    fullscreen_check_until_ = full ? 0 : SDL_GetTicks64() + kFullscreenPatienceMs;
  }

  // Until the window manager has had time, whether the window really covers the display.
  void check_fullscreen() {
    if (!fullscreen_check_until_) return;
    int real_w = 0, real_h = 0, w = 0, h = 0;
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) || !sdl::x11_window_size(window_, real_w, real_h)) {
      fullscreen_check_until_ = 0;
      return;
    }
    SDL_GetWindowSize(window_, &w, &h);
    if (real_w == w && real_h == h) {
      fullscreen_check_until_ = 0;
      return;
    }
    if (SDL_GetTicks64() < fullscreen_check_until_) return;
    fullscreen_check_until_ = 0;
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    manual_fullscreen_ = true;
    log("no window manager made the window fullscreen; it covers the display instead");
  }

  static bool is_touch_first_device() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    return true;
#elif defined(__EMSCRIPTEN__)
    return browser::touch_first();
#else
    return false;
#endif
  }

  // Which kind of device this event comes from, for the on-screen controls and mouse aim.
  static void note_device(Runtime& runtime, const SDL_Event& e) {
    int source = -1;
    switch (e.type) {
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
        source = input_source::kTouch;
        break;
      case SDL_KEYDOWN:
        source = input_source::kKeyboard;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) source = input_source::kMouse;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID) source = input_source::kMouse;
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        source = input_source::kController;
        break;
      case SDL_CONTROLLERAXISMOTION:
        // A resting stick drifts a little; only a real push counts.
        if (std::abs(int(e.caxis.value)) > 16000) source = input_source::kController;
        break;
      default:
        break;
    }
    if (source >= 0) runtime.input().note_device(source, runtime.time().unscaled_time());
  }

  void handle(Runtime& runtime, const SDL_Event& e) {
    if (controllers_.handle(e)) return;
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keyboard_.release_all();
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) global_store().save();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_TERMINATING:
        // Phones end background apps without warning: what is in memory goes to disk now.
        global_store().save();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        key(runtime, e.key);
        break;
      case SDL_TEXTINPUT:
        ui_text_input(runtime, e.text.text);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          ui_pointer_event(runtime, {kMousePointerId, PointerPhase::kMove, window_to_screen(float(e.motion.x), float(e.motion.y))});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const PointerEvent p{kMousePointerId, down ? PointerPhase::kDown : PointerPhase::kUp,
                             window_to_screen(float(e.button.x), float(e.button.y))};
        const bool taken = ui_pointer_event(runtime, p);
        // A press on a widget is the widget's; a release always lets go of the trigger.
        if (!down) keyboard_.mouse_fire(false);
        else if (!taken) keyboard_.mouse_fire(true);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int w, h;
        float ppp;
        output_size(w, h, ppp);
        const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::kDown
                                   : e.type == SDL_FINGERUP ? PointerPhase::kUp
                                                            : PointerPhase::kMove;
        ui_pointer_event(runtime, {int64_t(e.tfinger.fingerId), phase,
                                   {e.tfinger.x * float(w), (1.0f - e.tfinger.y) * float(h)}});
        break;
      }
      default:
        break;
    }
  }

  void key(Runtime& runtime, const SDL_KeyboardEvent& k) {
    const bool down = k.type == SDL_KEYDOWN;
    const SDL_Scancode code = k.keysym.scancode;
    if (down && !k.repeat &&
        (code == SDL_SCANCODE_F11 || ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && (k.keysym.mod & KMOD_ALT)))) {
      toggle_fullscreen();
      return;
    }
    if (down) {
      if (!k.repeat && KeyBindings::of(runtime).offer_key(int(code))) return;  // the settings' key capture
      if (editing_key(runtime, code)) return;
      if (text_focus_) return;  // typing into a field does not drive the tank
    }
    keyboard_.key(code, down);
  }

  // Keys a text field uses while it has focus.
  bool editing_key(Runtime& runtime, SDL_Scancode code) {
    // Enter outside a text field is the virtual "Submit" (the interface reads it each frame).
    if (!text_focus_) return false;
    if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) return ui_key(runtime, UiKey::kEnter);
    switch (code) {
      case SDL_SCANCODE_BACKSPACE: return ui_key(runtime, UiKey::kBackspace);
      case SDL_SCANCODE_DELETE: return ui_key(runtime, UiKey::kDelete);
      case SDL_SCANCODE_LEFT: return ui_key(runtime, UiKey::kLeft);
      case SDL_SCANCODE_RIGHT: return ui_key(runtime, UiKey::kRight);
      case SDL_SCANCODE_HOME: return ui_key(runtime, UiKey::kHome);
      case SDL_SCANCODE_END: return ui_key(runtime, UiKey::kEnd);
      default: return false;
    }
  }

  void follow_text_focus(Runtime& runtime) {
    const TextInputFocus focus = ui_text_input_focus(runtime);
    if (focus.active == text_focus_) return;
    text_focus_ = focus.active;
    if (text_focus_) {
      int w, h;
      float ppp;
      output_size(w, h, ppp);
      SDL_Rect r{int(focus.min.x / ppp), int((float(h) - focus.max.y) / ppp), int((focus.max.x - focus.min.x) / ppp),
                 int((focus.max.y - focus.min.y) / ppp)};
      SDL_SetTextInputRect(&r);
      SDL_StartTextInput();
      keyboard_.release_all();
    } else {
      SDL_StopTextInput();
    }
  }

  PlatformOptions options_;
  std::unique_ptr<Platform> fallback_ = make_headless_platform();
  SdlDevice sdl_device_;
  FakeDevice fake_device_;
  bool opened_ = false;
  bool video_started_ = false;
  bool audio_opened_ = false;
  bool controllers_started_ = false;
  bool quit_ = false;
  bool text_focus_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  static constexpr Uint64 kFullscreenPatienceMs = 1000;
  SDL_Rect windowed_{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), 1280, 720};  // to go back to
  Uint64 fullscreen_check_until_ = 0;
  bool manual_fullscreen_ = false;
  std::unique_ptr<sdl::FrameDrawer> drawer_;
  const Scene* drawn_scene_ = nullptr;  // the scene of the last frame drawn
  sdl::FrameCapture capture_;
  sdl::KeyboardInput keyboard_;
  sdl::ControllerInput controllers_;
  FrameBuilder builder_;
  DrawList list_;
  uint64_t last_counter_ = 0;
  int64_t frames_ = 0;
};

}  // namespace

std::unique_ptr<Platform> make_platform(const PlatformOptions&) {
#ifdef __GLIBC__
  // Pages, their copies and decoded pictures are megabytes each and come and go with scenes.
  // glibc raises its mmap threshold after the first such block is freed, and from then on
  // keeps them in heaps it never gives back: 25 MB more in a level reached through the menus.
  // A fixed threshold keeps them mapped, so freeing one returns it.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  install_ttf_text_rasterizer();
  return std::make_unique<SdlPlatform>();
}

}  // namespace engine
