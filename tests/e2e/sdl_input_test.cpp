// Window events through the SDL backend into the scene's input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/action.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/game_scene.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"

namespace {

using namespace engine;

// Gives each test a scene, an action manager and an offscreen backend of 200 x 100. The helpers
// fill SDL events by hand and pass them straight to HandleEvent, so nothing depends on SDL's queue
// or a real window. Their points are in scene coordinates, with y growing upwards.
class SdlInputTest : public ::testing::Test {
 protected:
  static constexpr int kW = 200, kH = 100;

  SdlInputTest() {
    GameScene::SetCurrent(&scene_);
    ActionManager::SetCurrent(&actions_);
    scene_.SetScreenSize({kW, kH});
    SdlBackend::Options o;
    o.mode = SdlBackend::Mode::Offscreen;
    o.size = {kW, kH};
    o.font_path = "";
    backend_ = SdlBackend::Create(o);
    backend_->SetScene(&scene_);
    // Records the key presses and releases that get as far as the scene. Keys taken by an edit box
    // do not appear here, which the typing test relies on.
    scene_.Input().AddKeyListener([this](KeyCode k, bool pressed) { keys_.push_back({k, pressed}); });
  }
  ~SdlInputTest() override {
    // The backend holds a pointer to scene_, so it goes first. The two current pointers are
    // cleared next, before the members they point to are destroyed.
    backend_.reset();
    ActionManager::SetCurrent(nullptr);
    GameScene::SetCurrent(nullptr);
  }

  // Off screen the window is the canvas: window y runs down from the top.
  void Mouse(Uint32 type, Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    // Flips y for SDL: scene (10, 10) is window (10, 90).
    int x = static_cast<int>(screen.x), y = kH - static_cast<int>(screen.y);
    // The motion event's button state stays zero, so whether a touch is under way must follow from
    // the press and release events handled before it.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    backend_->HandleEvent(e);
  }
  void Click(Vec2 p) {
    Mouse(SDL_MOUSEBUTTONDOWN, p);
    Mouse(SDL_MOUSEBUTTONUP, p);
  }
  void Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    backend_->HandleEvent(e);
  }
  void Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    backend_->HandleEvent(e);
  }
  // Only the precise amounts are filled; the event's whole-number x and y stay zero. The pointer's
  // place travels in the event itself, flipped as in Mouse. A negative dy scrolls towards the rows
  // below.
  void Wheel(Vec2 screen, float dy, float dx = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = static_cast<int>(screen.x);
    e.wheel.mouseY = kH - static_cast<int>(screen.y);
    e.wheel.preciseY = dy;
    e.wheel.preciseX = dx;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    backend_->HandleEvent(e);
  }
  // SDL_strlcpy cuts the text to the event's fixed buffer and always terminates it, so keep the
  // strings short.
  void TypeText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    backend_->HandleEvent(e);
  }

  // Ten rows of 20 make 200 of content in a view 50 high, which leaves 150 to scroll. The list
  // stays at the group's origin, so x = 50 is over it and x = 150 is beside it.
  RefPtr<ListView> MakeList() {
    auto list = ListView::Create();
    list->SetContentSize({100, 50});
    for (int i = 0; i < 10; ++i) {
      auto row = Layout::Create();
      row->SetContentSize({100, 20});
      list->PushBackCustomItem(row);
    }
    list->JumpToTop();
    scene_.GetGroup(1)->AddChild(list);
    return list;
  }

  GameScene scene_;
  ActionManager actions_;
  std::unique_ptr<SdlBackend> backend_;
  std::vector<std::pair<KeyCode, bool>> keys_;
};

TEST_F(SdlInputTest, LeftButtonIsTouchZeroAndAClickReachesTheButton) {
  auto b = Button::Create();
  b->SetContentSize({40, 20});
  b->SetPosition(50, 50);
  int clicks = 0;
  std::vector<TouchPhase> phases;
  b->AddClickEventListener([&](Node*) { ++clicks; });
  b->AddTouchEventListener([&](Node*, TouchPhase p, const Touch& t) {
    phases.push_back(p);
    EXPECT_EQ(t.id, 0);
  });
  scene_.GetGroup(1)->AddChild(b);
  Mouse(SDL_MOUSEBUTTONDOWN, {50, 50});
  EXPECT_TRUE(b->IsPressed());
  Mouse(SDL_MOUSEMOTION, {52, 51});
  // The release is still on the button after a small move, so it counts as a click and not only as
  // the touch's end.
  Mouse(SDL_MOUSEBUTTONUP, {52, 51});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
  Mouse(SDL_MOUSEMOTION, {50, 50});  // no button held: no touch
  EXPECT_EQ(phases.size(), 3u);
  EXPECT_EQ(scene_.Input().ActiveTouchCount(), 0u);
}

TEST_F(SdlInputTest, LosingFocusCancelsTheTouchAndReleasesHeldKeys) {
  auto b = Button::Create();
  b->SetContentSize({40, 20});
  b->SetPosition(50, 50);
  int clicks = 0;
  std::vector<TouchPhase> phases;
  b->AddClickEventListener([&](Node*) { ++clicks; });
  b->AddTouchEventListener([&](Node*, TouchPhase p, const Touch&) { phases.push_back(p); });
  scene_.GetGroup(1)->AddChild(b);
  Key(SDL_KEYDOWN, SDLK_LEFT);
  Mouse(SDL_MOUSEBUTTONDOWN, {50, 50});
  // Losing focus must end the touch and the held key by itself, since their real releases may go
  // to another window. The releases sent afterwards must then add nothing: no click, no further
  // phase and no second key release.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Mouse(SDL_MOUSEBUTTONUP, {50, 50});
  Key(SDL_KEYUP, SDLK_LEFT);
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Cancelled}));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->IsPressed());
  EXPECT_EQ(keys_, (std::vector<std::pair<KeyCode, bool>>{{KeyCode::LeftArrow, true}, {KeyCode::LeftArrow, false}}));
}

TEST_F(SdlInputTest, KeysMapToTheClientsCodes) {
  EXPECT_EQ(KeyCodeFromSdl(SDLK_ESCAPE), KeyCode::Back);
  // Compared as a number, so that renumbering the enum fails here.
  EXPECT_EQ(static_cast<int>(KeyCodeFromSdl(SDLK_AC_BACK)), 6);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_a), KeyCode::A);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_z), KeyCode::Z);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_0), KeyCode::Digit0);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_9), KeyCode::Digit9);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_KP_5), KeyCode::Digit5);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_KP_0), KeyCode::Digit0);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_F1), KeyCode::F1);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_F12), KeyCode::F12);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_UP), KeyCode::UpArrow);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_DOWN), KeyCode::DownArrow);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_KP_ENTER), KeyCode::Enter);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_SPACE), KeyCode::Space);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_CAPSLOCK), KeyCode::None);

  Key(SDL_KEYDOWN, SDLK_a);
  Key(SDL_KEYDOWN, SDLK_a, true);  // auto-repeat is not a new press
  Key(SDL_KEYUP, SDLK_a);
  // A key that maps to None reaches no listener, neither on press nor on release.
  Key(SDL_KEYDOWN, SDLK_CAPSLOCK);
  Key(SDL_KEYUP, SDLK_CAPSLOCK);
  EXPECT_EQ(keys_, (std::vector<std::pair<KeyCode, bool>>{{KeyCode::A, true}, {KeyCode::A, false}}));
}

TEST_F(SdlInputTest, TypingGoesIntoTheEditingBox) {
  auto box = EditBox::Create({100, 30});
  box->SetPosition(100, 50);
  std::vector<EditBox::Event> events;
  box->SetListener([&](EditBox*, EditBox::Event e) { events.push_back(e); });
  scene_.GetGroup(1)->AddChild(box);
  TypeText("lost");  // nothing is being edited yet
  Click({100, 50});
  ASSERT_TRUE(box->IsEditing());
  // While a box is being edited, the key events of a typed letter are kept from the listeners; the
  // letter itself arrives through SDL_TEXTINPUT.
  Key(SDL_KEYDOWN, SDLK_x);
  TypeText("中x");
  Key(SDL_KEYUP, SDLK_x);
  EXPECT_EQ(box->GetText(), "中x");
  // Backspace removes one whole character. The text goes from 中x to 中, whose three UTF-8 bytes
  // stay together.
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  EXPECT_EQ(box->GetText(), "中");
  Key(SDL_KEYDOWN, SDLK_F2);  // not a typing key: still a key press
  Key(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_FALSE(box->IsEditing());
  EXPECT_EQ(keys_, (std::vector<std::pair<KeyCode, bool>>{{KeyCode::F2, true}}));
  // The first Changed is for the two characters typed in one event, the second for the backspace.
  // Return gives Returned before Ended, and the text sent before the click left no event.
  EXPECT_EQ(events,
            (std::vector<EditBox::Event>{EditBox::Event::Began, EditBox::Event::Changed, EditBox::Event::Changed,
                                         EditBox::Event::Returned, EditBox::Event::Ended}));
}

TEST_F(SdlInputTest, PressingElsewhereEndsEditing) {
  auto box = EditBox::Create({100, 30});
  box->SetPosition(100, 50);
  scene_.GetGroup(1)->AddChild(box);
  Click({100, 50});
  ASSERT_TRUE(box->IsEditing());
  Click({100, 55});  // inside again: keeps the keyboard
  EXPECT_TRUE(box->IsEditing());
  Click({10, 10});
  EXPECT_FALSE(box->IsEditing());
}

TEST_F(SdlInputTest, WheelScrollsTheListUnderThePointer) {
  auto list = MakeList();
  const double top = list->GetInnerContainerPosition().y;
  // At the top the inner container's y is the view's height less the content's, 50 - 200 = -150.
  // It rises towards 0 as the list scrolls down.
  ASSERT_EQ(top, 50 - 200);
  Wheel({50, 25}, -1);  // towards the rows below
  // One wheel step moves 40, two rows: from -150 to -110.
  EXPECT_EQ(list->GetInnerContainerPosition().y, top + 40);
  Wheel({50, 25}, 1);
  // The step before already returned to -150; this one would reach -190 and is held at the top.
  Wheel({50, 25}, 1);  // clamped at the top
  EXPECT_EQ(list->GetInnerContainerPosition().y, top);
  Wheel({150, 25}, -1);  // beside the list
  EXPECT_EQ(list->GetInnerContainerPosition().y, top);
}

TEST_F(SdlInputTest, WheelDoesNotReachAListUnderAPanel) {
  auto list = MakeList();
  const double top = list->GetInnerContainerPosition().y;
  auto panel = Layout::Create();
  panel->SetContentSize({kW, kH});
  // The panel covers the whole screen in a group above the list's. Being touch-enabled, it stops
  // the wheel although it does not scroll itself.
  panel->SetTouchEnabled(true);
  scene_.GetGroup(2)->AddChild(panel);
  Wheel({50, 25}, -1);
  EXPECT_EQ(list->GetInnerContainerPosition().y, top);
  // Once hidden, the panel no longer blocks, and the same step reaches the list.
  panel->SetVisible(false);
  Wheel({50, 25}, -1);
  EXPECT_EQ(list->GetInnerContainerPosition().y, top + 40);
}

TEST_F(SdlInputTest, ClosingTheWindowCallsTheCloseHandler) {
  int closed = 0;
  backend_->SetCloseHandler([&] { ++closed; });
  SDL_Event e{};
  e.type = SDL_QUIT;
  backend_->HandleEvent(e);
  EXPECT_EQ(closed, 1);
}

TEST(Letterbox, WindowPointsMapIntoTheDesignSize) {
  // Window points have y running down from the top, design points up from the bottom, so the
  // window's top left corner is (0, 640).
  const Size design(1136, 640);
  EXPECT_EQ(LetterboxToScreen({0, 0}, design, design), Vec2(0, 640));
  // The window is twice the design size: (1136, 640) halves to (568, 320), and the flip gives 640
  // - 320 = 320.
  EXPECT_EQ(LetterboxToScreen({1136, 640}, Size(2272, 1280), design), Vec2(568, 320));
  // A tall window: bars above and below, the picture at scale 1 from y = 320.
  EXPECT_EQ(LetterboxToScreen({0, 320}, Size(1136, 1280), design), Vec2(0, 640));
  // 960 is the lower edge of the picture, 320 of bar plus 640 of picture, so y comes out as 0.
  EXPECT_EQ(LetterboxToScreen({100, 960}, Size(1136, 1280), design), Vec2(100, 0));
  // A wide window: bars left and right.
  EXPECT_EQ(LetterboxToScreen({568, 0}, Size(2272, 640), design), Vec2(0, 640));
}

}  // namespace
