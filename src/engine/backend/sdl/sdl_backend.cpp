/*
 * Draws a scene onto a canvas texture of the design size, shows that canvas scaled and centred in
 * a window, and turns SDL events into touches, keys, scrolling and typed text. RenderFrame fills
 * the canvas and Present copies it out; without a window the canvas is the end result. Fit
 * supplies the scale and bars both for Present and, through WindowToScreen, for mouse positions,
 * so a click lands on what is seen there. touch_down_ and held_ remember what the scene was told
 * is pressed, so releases and cancels match earlier presses.
 */
#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/list_view.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/ref.h"
#include "engine/sheet_cache.h"
#include "engine/text.h"

namespace engine {
namespace {

constexpr double kWheelStep = 40;  // screen points per wheel notch

// Calls fn topmost first (reverse draw order), skipping hidden subtrees and clipped-away points.
template <class F>
bool TopmostFirst(Node* n, Vec2 p, F& fn) {
  if (!n->IsVisible()) return false;
  // A point outside a clipping node cannot hit its children either, so the whole subtree is
  // skipped.
  if (n->ClipsChildren() && !n->HitTest(p)) return false;
  const auto& kids = n->GetChildren();
  // Relies on children being sorted by z order. Those below 0 lie behind their parent: with z of
  // -1, 0 and 2 the visits go 2, 0, the node itself, then -1.
  std::size_t first_front = 0;
  while (first_front < kids.size() && kids[first_front]->GetLocalZOrder() < 0) ++first_front;
  for (std::size_t i = kids.size(); i-- > first_front;)
    if (TopmostFirst(kids[i].get(), p, fn)) return true;
  if (fn(n)) return true;
  for (std::size_t i = first_front; i-- > 0;)
    if (TopmostFirst(kids[i].get(), p, fn)) return true;
  return false;
}

struct Letterbox {
  double scale = 1, x = 0, y = 0;
};

// Finds the largest scale at which the design fits, and the offset that centres it. A 400 by 300
// design in 1000 by 600 gets scale 2, x 100 and y 0. An empty size on either side keeps scale 1,
// so dividing by the scale stays possible.
Letterbox Fit(double outer_w, double outer_h, Size design) {
  Letterbox b;
  if (design.width <= 0 || design.height <= 0 || outer_w <= 0 || outer_h <= 0) return b;
  b.scale = std::min(outer_w / design.width, outer_h / design.height);
  b.x = (outer_w - design.width * b.scale) / 2;
  b.y = (outer_h - design.height * b.scale) / 2;
  return b;
}

}  // namespace

// Undoes the letterbox and flips y, as window y grows downward and screen y upward. For a 400 by
// 300 design in a 1000 by 600 window, (500, 150) becomes (200, 225). Points on the bars are not
// clamped: x 0 becomes -50.
Vec2 LetterboxToScreen(Vec2 w, Size window, Size design) {
  Letterbox box = Fit(window.width, window.height, design);
  return {(w.x - box.x) / box.scale, design.height - (w.y - box.y) / box.scale};
}

KeyCode KeyCodeFromSdl(std::int32_t sym) {
  auto offset = [](KeyCode base, std::int32_t by) { return static_cast<KeyCode>(static_cast<int>(base) + by); };
  // The range tests need consecutive values in both SDL and KeyCode: SDLK_c is SDLK_a + 2 and so
  // gives A + 2.
  if (sym >= SDLK_a && sym <= SDLK_z) return offset(KeyCode::A, sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return offset(KeyCode::Digit0, sym - SDLK_0);
  // The keypad runs 1 to 9 and then 0 in SDL, so its 0 cannot join this range and has its own case
  // below.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return offset(KeyCode::Digit1, sym - SDLK_KP_1);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return offset(KeyCode::F1, sym - SDLK_F1);
  switch (sym) {
    case SDLK_KP_0:
      return KeyCode::Digit0;
    case SDLK_PAUSE:
      return KeyCode::Pause;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Back;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return KeyCode::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return KeyCode::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return KeyCode::Ctrl;
    case SDLK_LALT:
    case SDLK_RALT:
      return KeyCode::Alt;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return KeyCode::Menu;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_SPACE:
      return KeyCode::Space;
    default:
      return KeyCode::None;
  }
}

// Keys that also arrive as SDL text input; KeyDown holds them back from the scene while an edit
// box has the keyboard.
bool IsTypingKey(KeyCode k) {
  int v = static_cast<int>(k);
  return k == KeyCode::Space || (v >= static_cast<int>(KeyCode::Digit0) && v <= static_cast<int>(KeyCode::Digit9)) ||
         (v >= static_cast<int>(KeyCode::A) && v <= static_cast<int>(KeyCode::Z));
}

// Finds the scroll view the wheel should move, or null. Groups are searched from last to first and
// nodes topmost first, with the point converted for groups in world space.
ScrollView* FindScrollViewAt(GameScene& scene, Vec2 screen) {
  ScrollView* found = nullptr;
  const auto& groups = scene.Groups();
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    const Vec2 p = it->second.world ? scene.ScreenToWorld(screen) : screen;
    // The first node that would claim the touch decides: inside a scroll view, or a wall.
    auto visit = [&](Node* n) {
      if (!n->IsTouchEnabled() || !n->HitTest(p)) return false;
      // A disabled widget does not claim the point, so the search goes on to what lies behind it.
      if (const auto* w = dynamic_cast<const Widget*>(n); w && !w->IsEnabled()) return false;
      // Starts at the node itself and climbs, so the innermost scroll view wins when they are
      // nested.
      for (Node* a = n; a; a = a->GetParent()) {
        if (auto* sv = dynamic_cast<ScrollView*>(a)) {
          found = sv;
          return true;
        }
      }
      // A swallowing node outside any scroll view ends the search with found still null, so a list
      // covered by it does not scroll.
      return n->IsSwallowTouches();
    };
    if (TopmostFirst(it->second.root.get(), p, visit)) break;
  }
  return found;
}

EditBox* FindEditingBox(GameScene& scene) {
  EditBox* found = nullptr;
  for (const auto& [number, group] : scene.Groups()) {
    VisitInDrawOrder(group.root.get(), [&](Node* n) {
      auto* e = dynamic_cast<EditBox*>(n);
      // Later matches overwrite earlier ones, so the box drawn last wins if several are editing.
      if (e && e->IsEditing() && e->IsVisibleInTree()) found = e;
    });
  }
  return found;
}

// Owns the raw SDL objects. Each member is set as soon as its object exists, so the destructor can
// also clear up after a Create that stopped halfway. The order matters: the texture goes before
// its renderer, and the renderer before its window or surface.
struct SdlBackend::Sdl {
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen stand-in for the window
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* canvas = nullptr;
  int canvas_w = 0, canvas_h = 0;

  ~Sdl() {
    if (canvas) SDL_DestroyTexture(canvas);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options, std::string* problem) {
  auto fail = [&](std::string why) -> std::unique_ptr<SdlBackend> {
    if (problem) *problem = std::move(why);
    return nullptr;
  };
  std::unique_ptr<SdlBackend> b(new SdlBackend(options.mode));
  b->sdl_ = std::make_unique<Sdl>();
  Sdl& s = *b->sdl_;
  const Size design = options.size;
  const int w = std::max(1, static_cast<int>(std::lround(design.width)));
  const int h = std::max(1, static_cast<int>(std::lround(design.height)));
  if (options.mode == Mode::Window) {
    // Lets the click that focuses the window also arrive as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no video: ") + SDL_GetError());
    s.video = true;
    // SDL falls back to a window-less driver when no display answers; that is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A driver without a display is accepted if SDL_VIDEODRIVER names it, since it was then asked
    // for.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
      return fail("no display (only the " + driver + " video driver)");
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!s.window) return fail(std::string("no window: ") + SDL_GetError());
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Second try in software, for machines where no accelerated renderer can be made.
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!s.renderer) return fail(std::string("no renderer: ") + SDL_GetError());
    SDL_StartTextInput();
  } else {
    // Drawing to a surface needs no video subsystem; video stays false, and PollEvents returns at
    // once.
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s.surface) return fail(std::string("no surface: ") + SDL_GetError());
    s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    if (!s.renderer) return fail(std::string("no software renderer: ") + SDL_GetError());
  }
  std::string font = options.font_path ? *options.font_path : FindDefaultFont();
  // Must exist before EnsureCanvas, which passes it the canvas size.
  b->renderer_ = std::make_unique<SdlRenderer>(s.renderer, std::move(font));
  if (!b->EnsureCanvas(design)) return fail(std::string("no canvas: ") + SDL_GetError());
  if (options.mode == Mode::Window) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    Log("SdlBackend: window ", w, " x ", h, " on the ", SDL_GetCurrentVideoDriver(), " video driver and the ",
        info.name ? info.name : "?", " renderer");
  }
  return b;
}

SdlBackend::SdlBackend(Mode mode) : mode_(mode) {}

SdlBackend::~SdlBackend() {
  renderer_.reset();  // its textures belong to the SDL renderer
  sdl_.reset();
}

bool SdlBackend::EnsureCanvas(Size design) {
  Sdl& s = *sdl_;
  const int w = std::max(1, static_cast<int>(std::lround(design.width)));
  const int h = std::max(1, static_cast<int>(std::lround(design.height)));
  // Keeps the texture while the rounded size is unchanged, so calling this every frame is cheap.
  // On a failed rebuild canvas is null, and the next call tries again.
  if (s.canvas && s.canvas_w == w && s.canvas_h == h) return true;
  if (s.canvas) SDL_DestroyTexture(s.canvas);
  s.canvas = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!s.canvas) return false;
  SDL_SetTextureScaleMode(s.canvas, SDL_ScaleModeLinear);
  s.canvas_w = w;
  s.canvas_h = h;
  renderer_->SetCanvasSize(Size(w, h));
  return true;
}

void SdlBackend::RenderFrame() {
  Sdl& s = *sdl_;
  if (!scene_) return;
  if (!EnsureCanvas(scene_->GetScreenSize())) {
    if (logging::FirstTime("sdl-canvas")) ErrorLog("SdlBackend: no canvas to draw on (", SDL_GetError(), ")");
    return;
  }
  SDL_SetRenderTarget(s.renderer, s.canvas);
  scene_->Render(*renderer_);
  CountFrame();
  // Drawn while the canvas is still the target, so the statistics also show up in screenshots.
  if (Stats::IsDisplayed()) DrawStats();
  // Present draws to the window, so the default target has to be back before it runs.
  SDL_SetRenderTarget(s.renderer, nullptr);
  Present();
}

void SdlBackend::CountFrame() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  ++stats_frames_;
  if (stats_since_ == 0) stats_since_ = now;
  const double span = static_cast<double>(now - stats_since_) / freq;
  // The rate is renewed after at least half a second: 30 frames in 0.5 s give 60. Until then
  // DrawStats repeats the last figure.
  if (span >= 0.5) {
    stats_fps_ = stats_frames_ / span;
    stats_frames_ = 0;
    stats_since_ = now;
  }
}

void SdlBackend::DrawStats() {
  const SheetCache* sheets = SheetCache::Current();
  char fps[32];
  std::snprintf(fps, sizeof fps, "%.1f", stats_fps_);
  renderer_->DrawStatsLines({
      logging::Concat("FPS: ", fps),
      logging::Concat("draws: ", renderer_->SubmittedCount()),
      logging::Concat("sheets: ", sheets ? sheets->SheetCount() : 0, "  ", sheets ? sheets->TotalBytes() / 1024 : 0,
                      " KB"),
      logging::Concat("objects: ", Ref::LiveCount()),
  });
}

void SdlBackend::Present() {
  Sdl& s = *sdl_;
  if (!s.window) return;
  int ow = 0, oh = 0;
  // Output size is in pixels, which on high-density displays can differ from the window size that
  // mouse events use; WindowToScreen therefore asks for the window size.
  SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
  Letterbox box = Fit(ow, oh, Size(s.canvas_w, s.canvas_h));
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  // Clears the whole output to black, which leaves the bars around the canvas black.
  SDL_RenderClear(s.renderer);
  SDL_FRect dst{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(s.canvas_w * box.scale),
                static_cast<float>(s.canvas_h * box.scale)};
  SDL_RenderCopyF(s.renderer, s.canvas, nullptr, &dst);
  SDL_RenderPresent(s.renderer);
}

// Saves the canvas rather than the window, so the picture has the design size without bars and can
// be taken without a window too.
bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
  Sdl& s = *sdl_;
  if (!s.canvas) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, s.canvas_w, s.canvas_h, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) {
    ErrorLog("SdlBackend: no memory for a screenshot (", SDL_GetError(), ")");
    return false;
  }
  // SDL_RenderReadPixels reads the current target, so the canvas is bound for the read and unbound
  // again even if it fails.
  SDL_SetRenderTarget(s.renderer, s.canvas);
  int read = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch);
  SDL_SetRenderTarget(s.renderer, nullptr);
  bool ok = read == 0 && IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok) ErrorLog("SdlBackend: screenshot \"", file.string(), "\" not written (", SDL_GetError(), ")");
  SDL_FreeSurface(shot);
  return ok;
}

Vec2 SdlBackend::WindowToScreen(double x, double y) const {
  const Sdl& s = *sdl_;
  // Without a window the canvas size stands in for it: the scale is then 1 and just y is flipped.
  int ww = s.canvas_w, wh = s.canvas_h;
  if (s.window) SDL_GetWindowSize(s.window, &ww, &wh);
  return LetterboxToScreen({x, y}, Size(ww, wh), Size(s.canvas_w, s.canvas_h));
}

void SdlBackend::PollEvents() {
  if (!sdl_->video) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

void SdlBackend::PaceFrame(double seconds) {
  const std::uint64_t freq = SDL_GetPerformanceFrequency();
  const std::uint64_t period = static_cast<std::uint64_t>(seconds * static_cast<double>(freq));
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (last_tick_ && now - last_tick_ < period) {
    // Waits out the rest of the period, cut to whole milliseconds: at 1000000 ticks a second, a
    // 0.02 s period with 12500 ticks gone leaves 7500, a delay of 7 ms. The first call has no
    // last_tick_ and does not wait.
    SDL_Delay(static_cast<Uint32>((period - (now - last_tick_)) * 1000 / freq));
    now = SDL_GetPerformanceCounter();
  }
  // Counts from the time after the wait, so a late frame is not made up for by shorter ones.
  last_tick_ = now;
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
  // Handled before the scene test, so closing works with no scene set.
  if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
    if (on_close_) on_close_();
    return;
  }
  if (!scene_) return;
  InputDispatcher& in = scene_->Input();
  switch (e.type) {
    case SDL_WINDOWEVENT:
      // Once focus is gone the matching releases may not arrive, so everything held is let go now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) CancelHeld();
      break;
    case SDL_MOUSEBUTTONDOWN: {
      // The left button acts as the single touch 0; a second press while it is down is ignored.
      if (e.button.button != SDL_BUTTON_LEFT || touch_down_) break;
      Vec2 p = WindowToScreen(e.button.x, e.button.y);
      // A press elsewhere takes the keyboard away from the edit box, as a tap outside does on a phone.
      if (EditBox* box = FindEditingBox(*scene_); box && !box->HitTest(p)) box->EndEditing();
      touch_down_ = true;
      in.TouchBegan(0, p);
      break;
    }
    case SDL_MOUSEMOTION:
      if (touch_down_) in.TouchMoved(0, WindowToScreen(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // After CancelHeld the real release still may come; touch_down_ is false by then, so the
      // scene does not get an end after the cancel.
      if (e.button.button != SDL_BUTTON_LEFT || !touch_down_) break;
      touch_down_ = false;
      in.TouchEnded(0, WindowToScreen(e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      // SDL reports flipped wheels with opposite signs; this turns them back, so Wheel sees one
      // convention.
      double flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      Wheel(WindowToScreen(e.wheel.mouseX, e.wheel.mouseY), e.wheel.preciseX * flip, e.wheel.preciseY * flip);
      break;
    }
    case SDL_KEYDOWN:
      KeyDown(e.key.keysym.sym, e.key.repeat != 0);
      break;
    case SDL_KEYUP:
      KeyUp(e.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      if (EditBox* box = FindEditingBox(*scene_)) box->TypeText(e.text.text);
      break;
    default:
      break;
  }
}

void SdlBackend::CancelHeld() {
  if (touch_down_) {
    touch_down_ = false;
    scene_->Input().TouchCancelled(0);
  }
  // Copies the keys and empties held_ first, so nothing that KeyReleased sets off can change the
  // set being walked. A later KeyUp for the same key finds no entry and sends no second release.
  std::vector<KeyCode> keys(held_.begin(), held_.end());
  held_.clear();
  for (KeyCode k : keys) scene_->Input().KeyReleased(k);
}

void SdlBackend::Wheel(Vec2 screen, double dx, double dy) {
  ScrollView* view = FindScrollViewAt(*scene_, screen);
  if (!view) return;
  // Keeps the view alive while stopping actions and moving the container run code of their own.
  RefPtr<Node> guard(view);
  // A scroll action still running would go on moving the container away from the position set
  // below.
  view->GetInnerContainer()->StopAllActions();
  Vec2 pos = view->GetInnerContainerPosition();
  switch (view->GetDirection()) {
    case ScrollView::Direction::Vertical:
      // Screen y grows upward, so one notch up (dy 1) lowers the container by 40 and brings the
      // content above into view.
      pos.y -= dy * kWheelStep;
      break;
    // An upright wheel scrolls a sideways list too: up shows what lies to the left.
    case ScrollView::Direction::Horizontal:
      // A real sideways movement takes precedence: dx 1 gives -40, while dy 1 with no dx gives
      // +40.
      pos.x += (dx != 0 ? -dx : dy) * kWheelStep;
      break;
    case ScrollView::Direction::Both:
      pos.x -= dx * kWheelStep;
      pos.y -= dy * kWheelStep;
      break;
  }
  view->SetInnerContainerPosition(pos);
}

void SdlBackend::KeyDown(std::int32_t sym, bool repeat) {
  const KeyCode k = KeyCodeFromSdl(sym);
  // While a box is being edited it takes Backspace with its repeats and Enter once per press.
  // Typing keys stop here because their characters arrive as SDL_TEXTINPUT. Other keys, such as
  // arrows, go on to the scene.
  if (EditBox* box = FindEditingBox(*scene_)) {
    if (k == KeyCode::Backspace) {
      box->Backspace();
      return;
    }
    if (k == KeyCode::Enter) {
      if (!repeat) box->Return();
      return;
    }
    if (IsTypingKey(k)) return;
  }
  if (k == KeyCode::None || repeat) return;
  // Just the keys passed to the scene are entered, so KeyUp stays silent for those the edit box
  // took.
  held_.insert(k);
  scene_->Input().KeyPressed(k);
}

void SdlBackend::KeyUp(std::int32_t sym) {
  const KeyCode k = KeyCodeFromSdl(sym);
  // Both Shift keys share one code: the first to be let go sends the release, the second finds
  // nothing to erase.
  if (held_.erase(k)) scene_->Input().KeyReleased(k);
}

}  // namespace engine
