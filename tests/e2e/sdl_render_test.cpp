// The SDL renderer drawing real pixels, off screen (no display needed).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/action.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/list_view.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/sheet_cache.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "support/temp_dir.h"

namespace {

using namespace engine;

// Builds small scenes, draws them through an off-screen SDL backend and checks single pixels of
// the result. A test writes its pictures under the temp folder, adds nodes to a group of scene_
// and calls Render, which draws a frame, saves it as a PNG and loads that into shot_. At and
// CountNotBlack then read shot_, so they need a Render first. The fixture makes its own file
// system, sheet cache, action manager and scene current before a test body runs. The backend is
// made at its first use, so a test wanting another font must ask for it before its first Render.
struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The tolerance is per channel and inclusive: against 128 with the default 3, values from 125 to
// 131 pass. It is meant for blended colours, where rounding may shift a channel by a step.
bool Near(Rgb a, Rgb b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// Writes a PNG whose pixel (x, y) (row 0 at the top) is colour(x, y).
template <class F>
void WritePng(const std::filesystem::path& file, int w, int h, F colour) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // A failed ASSERT returns from this helper alone; the calling test runs on.
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y) {
    // The pitch is in bytes and may exceed w * 4, so the row offset is added to a byte pointer
    // before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      Rgb c = colour(x, y);
      // Alpha is full, so a picture covers what lies behind it. Red {255, 0, 0} packs to
      // 0xFFFF0000.
      row[x] =
          0xFF000000u | (static_cast<Uint32>(c.r) << 16) | (static_cast<Uint32>(c.g) << 8) | static_cast<Uint32>(c.b);
    }
  }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);
}

// Binary mode keeps line-end bytes as given, which the broken PNG below needs. The temporary
// stream closes at the end of its statement, so the file is complete on return.
void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class SdlRenderTest : public ::testing::Test {
 protected:
  // Size of both the scene and the backend. At flips rows with kH, so it fits frames of this size
  // only.
  static constexpr int kW = 200, kH = 100;

  // Takes dir_.path() for fs_, which works because dir_ is declared, and so built, before fs_. The
  // screen size is set here so that nodes a test creates already find it.
  SdlRenderTest() : fs_(dir_.path()) {
    FileSystem::SetCurrent(&fs_);
    SheetCache::SetCurrent(&sheets_);
    ActionManager::SetCurrent(&actions_);
    GameScene::SetCurrent(&scene_);
    scene_.SetScreenSize({kW, kH});
  }
  // The backend goes first, while the scene it was given still exists. The current pointers are
  // then cleared before the members they point to are destroyed, so none outlives its object.
  ~SdlRenderTest() override {
    backend_.reset();
    GameScene::SetCurrent(nullptr);
    ActionManager::SetCurrent(nullptr);
    SheetCache::SetCurrent(nullptr);
    FileSystem::SetCurrent(nullptr);
  }

  // Makes the backend on the first call and returns the same one afterwards. The font argument
  // therefore counts on that first call only; a later call with another font changes nothing.
  SdlBackend& Backend(std::optional<std::string> font = std::nullopt) {
    if (!backend_) {
      SdlBackend::Options o;
      o.mode = SdlBackend::Mode::Offscreen;
      o.size = {kW, kH};
      o.font_path = font;
      std::string problem;
      backend_ = SdlBackend::Create(o, &problem);
      EXPECT_TRUE(backend_) << problem;
      backend_->SetScene(&scene_);
    }
    return *backend_;
  }

  // Renders a frame and reads it back through a screenshot file.
  void Render() {
    Backend().RenderFrame();
    auto file = dir_.path() / "frame.png";
    ASSERT_TRUE(Backend().SaveScreenshot(file));
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    ASSERT_NE(raw, nullptr);
    // A test may render several times; the previous frame is released before its pointer is
    // overwritten.
    if (shot_) SDL_FreeSurface(shot_);
    // The loaded surface has whatever format the loader chose; At relies on 32-bit ARGB for its
    // shifts.
    shot_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
  }

  // Screen point (y up) of the last frame.
  Rgb At(int x, int y) const {
    // Surface rows run downwards from the top: y 0 is row 99 and y 99 is row 0. Nothing checks the
    // range, so x must lie in 0..199 and y in 0..99.
    int row = kH - 1 - y;
    auto p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot_->pixels) + row * shot_->pitch)[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }

  // The upper bounds are exclusive, so (0, 0, kW, kH) covers the whole frame. The comparison is
  // exact: a faint blended edge pixel counts too.
  int CountNotBlack(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y) != kBlack;
    return n;
  }

  // A plain coloured box. The rect's origin becomes the node's position, which is where its anchor
  // point sits; it is the lower left corner only while the anchor is left there.
  RefPtr<Layout> Fill(Rect r, Color3B c) {
    auto l = Layout::Create();
    l->SetContentSize(r.size);
    l->SetPosition(r.origin);
    l->SetBackGroundColor(c);
    return l;
  }

  // Runs before the fixture's destructor. shot_ is still null if the test was skipped or never
  // rendered.
  void TearDown() override {
    if (shot_) SDL_FreeSurface(shot_);
  }

  // Declared first because fs_ is built from its path; it is also destroyed last.
  test_support::TempDir dir_;
  FileSystem fs_;
  SheetCache sheets_;
  ActionManager actions_;
  GameScene scene_;
  std::unique_ptr<SdlBackend> backend_;
  SDL_Surface* shot_ = nullptr;
};

TEST_F(SdlRenderTest, ScreenYGrowsUpwardsAndAnchorsPlaceTheBox) {
  scene_.GetGroup(1)->AddChild(Fill(Rect(10, 5, 40, 20), {255, 0, 0}));
  auto centred = Fill(Rect(150, 70, 20, 20), {0, 0, 255});
  // With the anchor in the middle, position (150, 70) is the centre, so the box covers x 140 to
  // 159 and y 60 to 79.
  centred->SetAnchorPoint({0.5, 0.5});
  scene_.GetGroup(1)->AddChild(centred);
  Render();
  EXPECT_EQ(At(10, 5), kRed);
  // Last pixel inside: 10 + 40 - 1 = 49 and 5 + 20 - 1 = 24. The next two checks lie just past the
  // right and top edges.
  EXPECT_EQ(At(49, 24), kRed);
  EXPECT_EQ(At(50, 15), kBlack);
  EXPECT_EQ(At(20, 25), kBlack);
  EXPECT_EQ(At(20, kH - 6), kBlack);  // not mirrored to the top
  EXPECT_EQ(At(140, 60), kBlue);
  EXPECT_EQ(At(159, 79), kBlue);
  EXPECT_EQ(At(161, 75), kBlack);
}

TEST_F(SdlRenderTest, HigherGroupsAndZOrdersDrawOnTop) {
  // Added before the red box of group 1 yet expected over it, so the group number decides and not
  // the order of adding.
  scene_.GetGroup(5)->AddChild(Fill(Rect(0, 0, 20, 20), {0, 255, 0}));
  scene_.GetGroup(1)->AddChild(Fill(Rect(0, 0, 40, 40), {255, 0, 0}));
  auto parent = Fill(Rect(100, 0, 40, 40), {0, 0, 255});
  parent->AddChild(Fill(Rect(0, 0, 10, 10), {255, 0, 0}), -1);  // behind its parent
  parent->AddChild(Fill(Rect(30, 30, 10, 10), {0, 255, 0}), 1);
  scene_.GetGroup(1)->AddChild(parent);
  Render();
  EXPECT_EQ(At(5, 5), kGreen);
  EXPECT_EQ(At(30, 30), kRed);
  EXPECT_EQ(At(105, 5), kBlue);
  EXPECT_EQ(At(135, 35), kGreen);
}

TEST_F(SdlRenderTest, OpacityCascadesAndScaleRotationFollowTheTransform) {
  auto faded = Node::Create();
  // White at opacity 128 over black gives 255 * 128 / 255 = 128 per channel. The opacity sits on
  // the parent, so the child shows it only if it cascades.
  faded->SetOpacity(128);
  faded->AddChild(Fill(Rect(0, 0, 20, 20), {255, 255, 255}));
  scene_.GetGroup(1)->AddChild(faded);

  auto turned = Fill(Rect(100, 50, 40, 10), {255, 0, 0});
  turned->SetRotation(90);
  auto scaled = Fill(Rect(30, 60, 10, 10), {0, 255, 0});
  // Scaled about its lower left corner, the box covers x 30 to 49 and y 60 to 79. (48, 78) is lit
  // only if the scale applies, and (52, 82) is just outside.
  scaled->SetScale(2);
  scene_.GetGroup(1)->AddChild(turned);
  scene_.GetGroup(1)->AddChild(scaled);
  Render();
  EXPECT_TRUE(Near(At(10, 10), {128, 128, 128})) << At(10, 10);

  // A point 5 short of the bar's far end and halfway through its thickness. Asking the node for
  // the world position ties the drawing to the same transform that the rest of the engine computes
  // with.
  Vec2 far_end = turned->ConvertToWorldSpace({35, 5});
  EXPECT_EQ(At(static_cast<int>(far_end.x), static_cast<int>(far_end.y)), kRed);
  EXPECT_EQ(At(135, 55), kBlack);  // where it would lie unturned
  EXPECT_EQ(At(48, 78), kGreen);
  EXPECT_EQ(At(52, 82), kBlack);
}

TEST_F(SdlRenderTest, ClippingLayoutsAndListsKeepChildrenInside) {
  auto clip = Fill(Rect(0, 0, 50, 50), {0, 0, 0});
  // Without a background of its own, red inside the box can come only from the child.
  clip->SetBackGroundColorType(Layout::BackGroundColorType::None);
  clip->SetClippingEnabled(true);
  // Twice the size of its parent each way, so (75, 25) and (25, 75) lie in the child but outside
  // the clip.
  clip->AddChild(Fill(Rect(0, 0, 100, 100), {255, 0, 0}));
  scene_.GetGroup(1)->AddChild(clip);

  auto list = ListView::Create();
  list->SetContentSize({40, 40});
  list->SetPosition(120, 10);
  // Five rows of 20 make at least 100 of content in a view 40 high, so some rows must be cut off.
  for (int i = 0; i < 5; ++i) list->PushBackCustomItem(Fill(Rect(0, 0, 40, 20), {0, 255, 0}));
  list->JumpToTop();
  scene_.GetGroup(1)->AddChild(list);
  Render();
  EXPECT_EQ(At(25, 25), kRed);
  EXPECT_EQ(At(75, 25), kBlack);
  EXPECT_EQ(At(25, 75), kBlack);
  EXPECT_EQ(At(130, 30), kGreen);
  EXPECT_EQ(At(130, 60), kBlack);  // rows below the top two sit outside the view
  EXPECT_EQ(At(130, 5), kBlack);
}

// Past the byte budget the pictures unused for a second go, the longest unused first; the shown
// one stays.
TEST_F(SdlRenderTest, DecodedPicturesPastTheBudgetGoOnceUnusedForASecond) {
  constexpr int kSide = 1024;  // 4 MiB decoded each; ten of them pass the 32 MiB budget
  // Four bytes per pixel: 1024 * 1024 * 4 = 4194304.
  constexpr std::size_t kEach = std::size_t{kSide} * kSide * 4;
  for (int i = 0; i < 10; ++i)
    WritePng(dir_.path() / ("res/big" + std::to_string(i) + ".png"), kSide, kSide, [](int, int) { return kGreen; });
  Backend();
  RefPtr<ImageView> shown;
  for (int i = 0; i < 10; ++i) {
    // The previous picture leaves the scene before the next one enters, so each frame uses one
    // picture and their last uses follow the order 0 to 9. The test's own reference keeps the node
    // alive until it is replaced.
    if (shown) shown->RemoveFromParent();
    shown = ImageView::Create("res/big" + std::to_string(i) + ".png");
    scene_.GetGroup(1)->AddChild(RefPtr<Node>(shown.get()));
    Backend().RenderFrame();
  }
  // All drawn within the last second: none goes yet.
  EXPECT_EQ(Backend().Renderer().CachedImageCount(), 10u);
  // 40 MiB, over the budget: being past it is not enough to drop a picture that was in use a
  // moment ago.
  EXPECT_EQ(Backend().Renderer().CachedImageBytes(), 10 * kEach);
  // These frames draw big9 alone, which leaves the other nine unused for long enough.
  for (int f = 0; f < 61; ++f) Backend().RenderFrame();
  // Dropping stops once the budget is met: 40 MiB less two pictures of 4 MiB is exactly 32 MiB,
  // although seven more pictures were also unused.
  EXPECT_EQ(Backend().Renderer().CachedImageCount(), 8u);
  EXPECT_EQ(Backend().Renderer().CachedImageBytes(), 8 * kEach);
  // The first two went, the shown one stayed: with the files changed on disk, the second draws
  // the new file and the shown one its cached pixels.
  for (const char* f : {"res/big1.png", "res/big9.png"})
    WritePng(dir_.path() / f, kSide, kSide, [](int, int) { return kRed; });
  Render();
  // The file of big9 is red by now; green shows that the cached pixels were drawn.
  EXPECT_EQ(At(5, 5), kGreen);
  shown->RemoveFromParent();
  // big1 was the second to go, so it has to be decoded again and comes out red.
  shown = ImageView::Create("res/big1.png");
  scene_.GetGroup(1)->AddChild(RefPtr<Node>(shown.get()));
  Render();
  EXPECT_EQ(At(5, 5), kRed);
}

TEST_F(SdlRenderTest, ImagesDrawTheirPixelsFlippedGreyAndTinted) {
  // Two red columns on the left and two blue on the right. Scaled by 10 each picture is 40 x 20,
  // and they stand 50 apart so that black separates them.
  WritePng(dir_.path() / "res/two.png", 4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; });
  auto plain = ImageView::Create("res/two.png");
  plain->SetScale(10);
  auto flipped = ImageView::Create("res/two.png");
  flipped->SetScale(10);
  flipped->SetPosition(50, 0);
  // The flip mirrors the picture within its own box, x 50 to 89, so blue is now on the left.
  flipped->SetFlippedX(true);
  auto grey = ImageView::Create("res/two.png");
  grey->SetScale(10);
  grey->SetPosition(100, 0);
  grey->SetGrey(true);
  auto tinted = ImageView::Create("res/two.png");
  tinted->SetScale(10);
  tinted->SetPosition(150, 0);
  tinted->SetColor({0, 255, 255});
  for (auto* n : {plain.get(), flipped.get(), grey.get(), tinted.get()}) scene_.GetGroup(1)->AddChild(RefPtr<Node>(n));
  Render();
  EXPECT_EQ(At(5, 10), kRed);
  EXPECT_EQ(At(35, 10), kBlue);
  EXPECT_EQ(At(55, 10), kBlue);
  EXPECT_EQ(At(85, 10), kRed);
  Rgb g = At(105, 10);
  // All channels must be equal; the band leaves room for the usual weightings. For pure red a
  // weight of 0.299 gives 76 and a plain average 85.
  EXPECT_TRUE(g.r == g.g && g.g == g.b && g.r > 40 && g.r < 120) << g;
  EXPECT_EQ(At(155, 10), kBlack);  // red times cyan
  // Tinting multiplies by channel: blue times cyan keeps its 255.
  EXPECT_EQ(At(185, 10), kBlue);
  EXPECT_EQ(At(5, 25), kBlack);
  EXPECT_EQ(Backend().Renderer().PlaceholderCount(), 0u);
}

TEST_F(SdlRenderTest, SheetFramesDrawOnlyTheirRect) {
  WritePng(dir_.path() / "res/sheet.png", 8, 4, [](int x, int) { return x < 4 ? kRed : kGreen; });
  WriteText(dir_.path() / "res/sheet.sheet.json",
            R"({"frames": {"left": {"x": 0, "y": 0, "w": 4, "h": 4}, "right": {"x": 4, "y": 0, "w": 4, "h": 4}}})");
  // The sheet must be loaded before the view is created, as "right" is a frame name and not a
  // file.
  ASSERT_TRUE(sheets_.LoadSync("res/sheet.png"));
  auto right = ImageView::Create("right");
  right->SetScale(5);
  scene_.GetGroup(1)->AddChild(right);
  Render();
  // The content size is that of the frame, before scaling; the whole sheet would be 8 x 4.
  EXPECT_EQ(right->GetContentSize(), Size(4, 4));
  // Red here would mean that drawing started at the sheet's left edge instead of at the frame's x
  // of 4.
  EXPECT_EQ(At(1, 1), kGreen);
  EXPECT_EQ(At(18, 18), kGreen);
  EXPECT_EQ(At(22, 10), kBlack);
}

// A picture keeps drawing from the texture its rect was taken from: a sheet loaded later with a
// frame of the same name must not move the whole file's rect onto the sheet.
TEST_F(SdlRenderTest, APictureSetBeforeASheetOfTheSameNameKeepsItsFile) {
  WritePng(dir_.path() / "res/pic.png", 4, 4, [](int, int) { return kBlue; });
  // The left half is red on purpose: the file's own rect, (0, 0, 4, 4), would pick up red if it
  // were applied to this texture.
  WritePng(dir_.path() / "res/atlas.png", 8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
  WriteText(dir_.path() / "res/atlas.sheet.json", R"({"frames": {"res/pic.png": {"x": 4, "y": 0, "w": 4, "h": 4}}})");
  auto before = ImageView::Create("res/pic.png");  // the file
  before->SetScale(5);
  scene_.GetGroup(1)->AddChild(before);
  // Must stay between the two Create calls: the same name means the file before this line and the
  // sheet's frame after it.
  ASSERT_TRUE(sheets_.LoadSync("res/atlas.png"));
  auto after = ImageView::Create("res/pic.png");  // the sheet's frame
  after->SetScale(5);
  after->SetPosition({40, 0});
  scene_.GetGroup(1)->AddChild(after);
  Render();
  EXPECT_EQ(At(1, 1), kBlue);
  EXPECT_EQ(At(18, 18), kBlue);
  EXPECT_EQ(At(41, 1), kBlue);
  EXPECT_EQ(At(58, 18), kBlue);
}

TEST_F(SdlRenderTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  // 3 x 3: red corners, a white middle, blue edges.
  WritePng(dir_.path() / "res/frame.png", 3, 3, [](int x, int y) {
    // True in the outer columns and rows, 0 and 2. Both true is a corner, both false the middle,
    // and one of the two an edge.
    bool cx = x != 1, cy = y != 1;
    return cx && cy ? kRed : !cx && !cy ? kWhite : kBlue;
  });
  auto nine = ImageView::Create();
  nine->SetScale9Enabled(true);
  nine->LoadTexture("res/frame.png");
  // The stretchable cell is the single middle pixel, which leaves a border of 1 on each side. At
  // 30 x 30 the corners stay 1 pixel and the middle grows to 28.
  nine->SetCapInsets(Rect(1, 1, 1, 1));
  nine->SetContentSize({30, 30});
  scene_.GetGroup(1)->AddChild(nine);
  Render();
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(29, 29), kRed);
  EXPECT_EQ(At(15, 15), kWhite);
  // Plain stretching would make every source pixel 10 x 10, which puts (5, 5) in the corner.
  EXPECT_EQ(At(5, 5), kWhite);  // a stretched picture would be red here
  EXPECT_EQ(At(15, 0), kBlue);
}

TEST_F(SdlRenderTest, MissingImageIsALabelledBoxTheSizeOfTheNode) {
  auto missing = ImageView::Create();
  // A missing file has no size to give, so the node's own is what the box must take: x 10 to 89
  // and y 10 to 49.
  missing->SetContentSize({80, 40});
  missing->SetPosition(10, 10);
  missing->LoadTexture("res/ui/not_here.png");
  scene_.GetGroup(1)->AddChild(missing);
  Render();
  Render();  // each frame lists its own boxes
  EXPECT_EQ(Backend().Renderer().PlaceholderCount(), 1u);
  EXPECT_EQ(Backend().Renderer().PlaceholderLabels(), std::vector<std::string>{"res/ui/not_here.png"});
  EXPECT_EQ(At(10, 30), (Rgb{255, 64, 255}));  // the outline
  EXPECT_EQ(At(89, 30), (Rgb{255, 64, 255}));
  EXPECT_EQ(At(120, 30), kBlack);
  // The label needs a font, which the machine may lack; the outline is checked either way.
  if (Backend().Renderer().HasFont()) {
    EXPECT_GT(CountNotBlack(12, 35, 88, 48), 10);  // the file name
  }
}

TEST_F(SdlRenderTest, BrokenPngIsLoggedOnceAndDrawnAsAPlaceholder) {
  // A valid header (so the sheet cache sizes it) over a body that does not decode.
  static constexpr char kBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0garbage";
  // The length is passed explicitly because the data holds zero bytes, at which a plain C string
  // would end. The 1 taken off is the literal's terminator.
  WriteText(dir_.path() / "res/broken_body.png", std::string_view(kBytes, sizeof kBytes - 1));
  auto img = ImageView::Create("res/broken_body.png");
  // The header alone was enough for the sheet cache, so the failure comes up only when the
  // renderer decodes the body.
  ASSERT_FALSE(img->GetImage().IsPlaceholder());
  img->SetPosition(10, 10);
  scene_.GetGroup(1)->AddChild(img);
  // Opened before the first frame so that it sees the error; the second frame must draw the box
  // again without logging again.
  logging::Capture log;
  Render();
  Render();
  EXPECT_EQ(log.ErrorsContaining("broken_body.png"), 1u);
  EXPECT_EQ(Backend().Renderer().PlaceholderCount(), 1u);
  EXPECT_EQ(At(10, 18), (Rgb{255, 64, 255}));
}

TEST_F(SdlRenderTest, FrameOutsideItsTextureIsLoggedOnceAndDrawnAsAPlaceholder) {
  WritePng(dir_.path() / "res/small.png", 4, 4, [](int, int) { return kRed; });
  // The frame reaches to x 2 + 8 = 10 in a texture 4 wide.
  WriteText(dir_.path() / "res/small.sheet.json", R"({"frames": {"too_far": {"x": 2, "y": 0, "w": 8, "h": 4}}})");
  // Loading succeeds even so; the bad rect comes to light when the frame is drawn.
  ASSERT_TRUE(sheets_.LoadSync("res/small.png"));
  auto img = ImageView::Create("too_far");
  img->SetScale(4);
  scene_.GetGroup(1)->AddChild(img);
  logging::Capture log;
  Render();
  Render();
  EXPECT_EQ(log.ErrorsContaining("too_far"), 1u);
  EXPECT_EQ(Backend().Renderer().PlaceholderCount(), 1u);
  // At scale 4 this point falls on texture column 2 + 1 = 3, which does exist and is red. The
  // frame is thus replaced as a whole, not drawn as far as it fits.
  EXPECT_NE(At(4, 4), kRed);
}

TEST_F(SdlRenderTest, TextsDrawWithTheCjkFontInsideTheirBox) {
  if (FindDefaultFont().empty()) GTEST_SKIP() << "no CJK font installed";
  auto t = Text::Create("中文 Ab", 24);
  t->SetAnchorPoint({0, 0});
  t->SetPosition(10, 10);
  scene_.GetGroup(1)->AddChild(t);
  Render();
  ASSERT_TRUE(Backend().Renderer().HasFont());
  Size s = t->GetContentSize();
  // The lower bound asks for real glyphs rather than a few stray pixels.
  EXPECT_GT(CountNotBlack(10, 10, 10 + static_cast<int>(s.width), 10 + static_cast<int>(s.height)), 60);
  // Four pixels of slack for glyph edges that reach past the measured width.
  EXPECT_EQ(CountNotBlack(10 + static_cast<int>(s.width) + 4, 0, kW, kH), 0);
  EXPECT_EQ(CountNotBlack(0, 40, kW, kH), 0);
}

// Laid-out lines are kept between frames: one text in two wrap widths is laid out twice, and
// a changed text is laid out anew.
TEST_F(SdlRenderTest, OneTextInTwoWrapWidthsAndAChangedTextEachDrawTheirOwnLines) {
  if (FindDefaultFont().empty()) GTEST_SKIP() << "no CJK font installed";
  auto wide = Text::Create("中文中文中文", 16);
  wide->SetAnchorPoint({0, 1});
  wide->SetPosition(0, kH);
  auto narrow = Text::Create("中文中文中文", 16);
  // Two characters of 16 fit into 36 and a third would need 48, so the six take three lines. The
  // other text needs about 96 in one line.
  narrow->SetTextAreaSize({36, 0});
  narrow->SetAnchorPoint({0, 1});
  narrow->SetPosition(110, kH);
  scene_.GetGroup(1)->AddChild(wide);
  scene_.GetGroup(1)->AddChild(narrow);
  Render();
  // The wide one is one line; the narrow one wraps onto lines below it.
  EXPECT_GT(CountNotBlack(0, kH - 20, 100, kH), 20);
  EXPECT_EQ(CountNotBlack(0, 0, 100, kH - 24), 0);
  // Skips the first line, so only wrapped lines can light these pixels. Lines shared with the wide
  // text would leave the area black.
  EXPECT_GT(CountNotBlack(110, kH - 60, 200, kH - 24), 20);

  wide->SetString("中");
  Render();
  EXPECT_GT(CountNotBlack(0, kH - 20, 18, kH), 10);
  // Pixels here would be left from the old six characters; the new string is a single one about 16
  // wide.
  EXPECT_EQ(CountNotBlack(20, kH - 20, 100, kH), 0);
}

TEST_F(SdlRenderTest, WithoutTheFontTextsAreBoxesAndTheLossIsLoggedOnce) {
  logging::Capture log;
  // This has to be the first call to Backend, as the font is fixed then; Render reuses the result.
  // The capture is already open, so an error logged during creation counts too.
  Backend("/nonexistent/font-for-this-test.ttc");
  auto t = Text::Create("abcd", 20);  // 40 x 20
  t->SetAnchorPoint({0, 0});
  t->SetPosition(10, 10);
  scene_.GetGroup(1)->AddChild(t);
  Render();
  Render();
  EXPECT_FALSE(Backend().Renderer().HasFont());
  EXPECT_EQ(log.ErrorsContaining("font-for-this-test"), 1u);
  EXPECT_EQ(At(10, 20), kWhite);  // left edge of the box
  EXPECT_EQ(At(49, 20), kWhite);
  EXPECT_EQ(At(30, 20), kBlack);
}

TEST_F(SdlRenderTest, BarsFillFromTheirSideAndSweepsTurnClockwise) {
  WritePng(dir_.path() / "res/white.png", 10, 10, [](int, int) { return kWhite; });
  auto bar = LoadingBar::Create("res/white.png", 50);
  bar->SetContentSize({100, 10});
  auto right = LoadingBar::Create("res/white.png", 25);
  right->SetContentSize({100, 10});
  right->SetPosition(0, 20);
  // A quarter of 100 filled from the right covers x 75 to 99, so 90 is lit and 60 is not.
  right->SetDirection(LoadingBar::Direction::Right);
  auto sweep = ProgressTimer::Create("res/white.png");
  sweep->SetScale(4);  // 40 x 40 around (150, 60)
  sweep->SetPosition(150, 60);
  // A quarter turn from the top, clockwise, fills the upper right quarter; reversed, the same
  // percentage fills the upper left.
  sweep->SetPercent(25);
  auto back = ProgressTimer::Create("res/white.png");
  back->SetScale(2);  // 20 x 20 around (150, 15)
  back->SetPosition(150, 15);
  back->SetPercent(25);
  back->SetReverseDirection(true);
  // The element type is spelled out because bars and timers are different classes, from which auto
  // could not deduce a common one.
  for (auto* n : std::initializer_list<Node*>{bar.get(), right.get(), sweep.get(), back.get()})
    scene_.GetGroup(1)->AddChild(RefPtr<Node>(n));
  Render();
  EXPECT_EQ(At(25, 5), kWhite);
  EXPECT_EQ(At(75, 5), kBlack);
  EXPECT_EQ(At(90, 25), kWhite);
  EXPECT_EQ(At(60, 25), kBlack);
  EXPECT_EQ(At(160, 70), kWhite);  // upper right quarter
  EXPECT_EQ(At(140, 70), kBlack);
  EXPECT_EQ(At(160, 50), kBlack);
  EXPECT_EQ(At(145, 20), kWhite);  // reversed: upper left quarter
  EXPECT_EQ(At(155, 20), kBlack);
}

TEST_F(SdlRenderTest, DrawNodeFillsOutlinesAndStrokes) {
  auto d = DrawNode::Create();
  d->DrawSolidRect({0, 0}, {30, 30}, Color4F{1, 0, 0, 1});
  d->DrawRect({50, 10}, {90, 40}, Color4F{0, 1, 0, 1});
  d->DrawSegment({120, 10}, {180, 10}, 2, Color4F{0, 0, 1, 1});
  // Border width 0 and a transparent border colour leave the fill alone to be seen.
  d->DrawPolygon({{120, 40}, {160, 40}, {160, 80}, {120, 80}}, Color4F{1, 1, 1, 1}, 0, Color4F{0, 0, 0, 0});
  scene_.GetGroup(1)->AddChild(d);
  Render();
  EXPECT_EQ(At(15, 15), kRed);
  EXPECT_EQ(At(70, 20), kBlack);                             // an outline only
  EXPECT_TRUE(At(70, 10) == kGreen || At(70, 9) == kGreen);  // the line sits on a pixel edge
  EXPECT_EQ(At(150, 10), kBlue);
  EXPECT_EQ(At(150, 14), kBlack);
  EXPECT_EQ(At(140, 60), kWhite);
}

TEST_F(SdlRenderTest, ButtonsShowTheirPressedPicture) {
  WritePng(dir_.path() / "res/up.png", 20, 10, [](int, int) { return kRed; });
  WritePng(dir_.path() / "res/down.png", 20, 10, [](int, int) { return kGreen; });
  auto b = Button::Create("res/up.png", "res/down.png");
  b->SetPosition(50, 50);
  scene_.GetGroup(1)->AddChild(b);
  Render();
  EXPECT_EQ(At(50, 50), kRed);
  // No end of touch follows before the next frame, so the button is still held down when it is
  // drawn.
  scene_.Input().TouchBegan(0, {50, 50});
  Render();
  EXPECT_EQ(At(50, 50), kGreen);
  // Ended before disabling, so the last frame shows the disabled look and not a held press.
  scene_.Input().TouchEnded(0, {50, 50});
  b->SetEnabled(false);
  Render();
  Rgb g = At(50, 50);
  // No third picture was given, so the disabled button has to show a grey one: equal channels, but
  // not black.
  EXPECT_TRUE(g.r == g.g && g.g == g.b && g.r > 0) << g;
}

TEST_F(SdlRenderTest, ScreenshotHasTheScreenSize) {
  // Differs from the 200 x 100 the backend is created with, so the file's size shows that the
  // scene's size wins. The surface is read directly because At assumes kH rows.
  scene_.SetScreenSize({160, 90});
  Backend().RenderFrame();
  auto file = dir_.path() / "shot.png";
  ASSERT_TRUE(Backend().SaveScreenshot(file));
  SDL_Surface* s = IMG_Load(file.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 160);
  EXPECT_EQ(s->h, 90);
  SDL_FreeSurface(s);
  // A missing folder is not created; the save reports false.
  EXPECT_FALSE(Backend().SaveScreenshot(dir_.path() / "no/such/folder/shot.png"));
}

}  // namespace

TEST_F(SdlRenderTest, FrameStatisticsDrawAtTheTopLeftOnlyWhileSwitchedOn) {
  if (FindDefaultFont().empty()) GTEST_SKIP() << "no CJK font installed";
  // The switch is static and outlives a fixture, so the test sets its starting state itself.
  Stats::SetDisplay(false);
  Render();
  EXPECT_EQ(CountNotBlack(0, 0, kW, kH), 0);
  Stats::SetDisplay(true);
  Render();
  // Switched off before the checks, so a failing one cannot leave the statistics on for later
  // tests.
  Stats::SetDisplay(false);
  // Four short lines of 16 px from the top edge down; nothing far to the right of them.
  EXPECT_GT(CountNotBlack(0, kH - 40, kW, kH), 50);
  EXPECT_EQ(CountNotBlack(180, 0, kW, kH), 0);
}
