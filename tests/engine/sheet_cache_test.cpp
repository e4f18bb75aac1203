/*
 * Checks a sheet cache from its counts up to the nodes that draw from it. The cache tests load,
 * release and abort through the fixture's sheets_ and read back reference counts, byte totals and
 * captured errors. The image and animation tests then show nodes that take their pictures from the
 * same cache. Asynchronous results arrive in a later Update or Frame call, so those tests first
 * assert that nothing has happened yet, then step once and look again. Frame(0) steps without
 * letting time pass, which separates the arrival of a sheet from the progress of its animation.
 * The JPEG header test needs no fixture and works on byte strings alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/log.h"
#include "engine/sheet_cache.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

using namespace engine;

namespace {
constexpr const char* kHero = "sheets/hero.png";    // 64×32, four frames, "run" and "idle"
constexpr const char* kPlain = "sheets/plain.png";  // 16×8, no description
}  // namespace

class SheetCacheTest : public EngineTest {};

TEST_F(SheetCacheTest, SyncLoadsCountExactlyAndFailuresAddNothing) {
  EXPECT_TRUE(sheets_.LoadSync(kHero));
  EXPECT_TRUE(sheets_.LoadSync("sheets/./hero.png"));  // the same sheet after normalising
  EXPECT_EQ(sheets_.RefCount(kHero), 2);
  // Two counts share one stored picture: 64 × 32 pixels at 4 bytes each is 8192 bytes, not twice
  // that.
  EXPECT_EQ(sheets_.TotalBytes(), 64u * 32u * 4u);

  logging::Capture cap;
  // Four ways to fail: no file, an unreadable picture, an unreadable description, and a path that
  // climbs out of the root. The last one names a sheet that is already cached, yet its own count
  // must stay 0.
  const char* bad[] = {"sheets/missing.png", "sheets/broken.png", "sheets/badjson.png", "../sheets/hero.png"};
  for (const char* p : bad) {
    EXPECT_FALSE(sheets_.LoadSync(p)) << p;
    EXPECT_EQ(sheets_.RefCount(p), 0) << p;
  }
  EXPECT_EQ(sheets_.SheetCount(), 1u);
  EXPECT_EQ(cap.ErrorsContaining("badjson"), 1u);
  EXPECT_EQ(cap.ErrorsContaining("refused"), 1u);
  // The capture is still active from the loop, so a second entry for the same refused path would
  // raise the count to 2.
  sheets_.LoadSync("../sheets/hero.png");
  EXPECT_EQ(cap.ErrorsContaining("refused"), 1u);  // a refusal is logged once

  // Frames are found by bare name across the cache, without naming the sheet they came from. The
  // four frames lie side by side, each 16 wide, so number 2 starts at x = 2 × 16 = 32.
  const SheetFrame* f = sheets_.FindFrame("hero_2");
  // A fatal assertion, because the next lines dereference the pointer.
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->sheet, kHero);
  EXPECT_EQ(f->rect, Rect(32, 0, 16, 32));
  ASSERT_NE(sheets_.FindAnimation(kHero, "run"), nullptr);
  EXPECT_EQ(sheets_.FindAnimation(kHero, "run")->size(), 4u);
  EXPECT_EQ(sheets_.FindAnimation(kHero, "jump"), nullptr);
}

TEST_F(SheetCacheTest, ReleaseToZeroKeepsTheSheetUntilRemoveUnused) {
  ASSERT_TRUE(sheets_.LoadSync(kHero));
  ASSERT_TRUE(sheets_.LoadSync(kPlain));
  // This takes the count from 1 to 0, but the picture and its frame names stay until RemoveUnused.
  // A caller that drops a sheet and soon wants it again therefore pays for no second read.
  sheets_.Release(kHero);
  EXPECT_EQ(sheets_.RefCount(kHero), 0);
  EXPECT_TRUE(sheets_.IsCached(kHero));
  EXPECT_NE(sheets_.FindFrame("hero_0"), nullptr);
  {
    logging::Capture cap;
    // One release too many is reported as an error and leaves the count at 0. A negative count
    // would swallow the next load's count, and RemoveUnused could then drop a sheet that is in
    // use.
    sheets_.Release(kHero);  // not below zero
    EXPECT_EQ(cap.Errors(), 1u);
    EXPECT_EQ(sheets_.RefCount(kHero), 0);
  }
  // A load of a cached sheet at zero counts again without reading.
  EXPECT_TRUE(sheets_.LoadSync(kHero));
  sheets_.Release(kHero);
  // The hero sheet is at 0 and goes, along with its frame names. The plain sheet still has its
  // count of 1 and stays, which leaves 16 × 8 × 4 = 512 bytes.
  sheets_.RemoveUnused();
  EXPECT_FALSE(sheets_.IsCached(kHero));
  EXPECT_EQ(sheets_.FindFrame("hero_0"), nullptr);
  EXPECT_TRUE(sheets_.IsCached(kPlain));
  EXPECT_EQ(sheets_.TotalBytes(), 16u * 8u * 4u);
}

TEST_F(SheetCacheTest, AsyncLoadsCompleteInALaterUpdateAndAbortedOnesNever) {
  std::vector<std::string> done;
  // Captures done by reference, so the vector has to outlive the loads that carry this callback.
  // The suffix keeps the outcome next to the path, so one comparison checks order and result
  // together.
  auto record = [&](const std::string& path, bool ok) { done.push_back(path + (ok ? ":ok" : ":fail")); };
  sheets_.LoadAsync(kHero, record);
  // The handle is what Abort needs later. This load is put between two others to show that
  // removing it disturbs neither of them.
  auto aborted = sheets_.LoadAsync(kPlain, record);
  sheets_.LoadAsync("sheets/missing.png", record);
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(sheets_.RefCount(kHero), 0);  // nothing counted before completion
  sheets_.Abort(aborted);
  // A completion that starts another load: that one waits for the next Update.
  bool chained = false;
  // A second request for a sheet that is already pending. It gets its own callback and its own
  // count, which is why the count is 2 after the first Update.
  sheets_.LoadAsync(kHero, [&](const std::string&, bool ok) {
    EXPECT_TRUE(ok);
    sheets_.LoadAsync(kHero, [&](const std::string&, bool) { chained = true; });
  });
  // Completes the hero load, the missing one and the second hero load, in the order they were
  // asked for. The load started inside the last callback stays queued. If it ran in the same pass,
  // a callback that always asks for another load would keep Update from returning.
  sheets_.Update();
  EXPECT_EQ(done, (std::vector<std::string>{std::string(kHero) + ":ok", "sheets/missing.png:fail"}));
  EXPECT_EQ(sheets_.RefCount(kHero), 2);
  EXPECT_EQ(sheets_.RefCount(kPlain), 0);
  EXPECT_FALSE(sheets_.IsCached(kPlain));
  EXPECT_FALSE(chained);
  // The chained load completes now and adds the third count, although the sheet was cached the
  // whole time.
  sheets_.Update();
  EXPECT_TRUE(chained);
  EXPECT_EQ(sheets_.RefCount(kHero), 3);
  EXPECT_EQ(sheets_.PendingCount(), 0u);

  // Aborting a load that is due in the same Update, from an earlier completion.
  SheetCache::Handle later = 0;
  bool later_ran = false;
  sheets_.LoadAsync(kPlain, [&](const std::string&, bool) { sheets_.Abort(later); });
  later = sheets_.LoadAsync(kPlain, [&](const std::string&, bool) { later_ran = true; });
  // Both loads are due in this pass. The first callback aborts the second before its turn, so the
  // second neither runs its callback nor adds a count, and the plain sheet ends at 1 instead of 2.
  sheets_.Update();
  EXPECT_FALSE(later_ran);
  EXPECT_EQ(sheets_.RefCount(kPlain), 1);
}

TEST_F(SheetCacheTest, ImagePathsResolveAsFrameThenFileThenPlaceholder) {
  // Registers the names hero_0 to hero_3. Without it, "hero_1" would not be known as a frame.
  ASSERT_TRUE(sheets_.LoadSync(kHero));
  struct Case {
    const char* path;
    ImageLookup::Kind kind;
    Size size;
  };
  const Case cases[] = {
      {"hero_1", ImageLookup::Kind::Frame, {16, 32}},
      {"sheets/icon.png", ImageLookup::Kind::File, {20, 10}},
      {"sheets/nothing.png", ImageLookup::Kind::Placeholder, {0, 0}},
      {"sheets/broken.png", ImageLookup::Kind::Placeholder, {0, 0}},
  };
  for (const Case& c : cases) {
    // A missing file and a broken one give the same answer, a placeholder of size 0 × 0, so the
    // caller has to supply a size of its own.
    ImageLookup look = sheets_.LookupImage(c.path);
    EXPECT_EQ(look.kind, c.kind) << c.path;
    EXPECT_EQ(look.size, c.size) << c.path;
  }
  // With no size set by hand, the node takes the 16 × 32 of the frame it found.
  auto view = ImageView::Create("hero_1");
  EXPECT_EQ(view->GetContentSize(), Size(16, 32));
  // A missing image draws as a placeholder of the size the node was given.
  auto button = Button::Create();
  // The size is set before the texture, so the check below shows that a failed lookup leaves it
  // alone instead of shrinking the button to 0 × 0.
  button->SetContentSize({40, 40});
  button->LoadTextures("sheets/nothing.png");
  EXPECT_EQ(button->GetContentSize(), Size(40, 40));
}

// JPEG sizes come from the first start-of-frame segment, past any segments before it.
TEST(ImageHeaderTest, JpegSizesComeFromTheFirstFrameSegment) {
  // Takes int values because 0xFF does not fit a signed char, and brace initialisation rejects
  // such a narrowing. The cast in the loop does the conversion instead.
  auto bytes = [](std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
  };
  // SOI, APP0 (length 4, two bytes), SOF0 800 x 256 (height first).
  const std::string baseline = bytes(
      {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0x00, 0x03, 0x20, 0x03});
  // The start-of-frame marker C2 has the same layout as C0: after the length and the precision
  // byte come height 0x0040 = 64 and width 0x0080 = 128.
  const std::string progressive = bytes({0xFF, 0xD8, 0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x40, 0x00, 0x80, 0x03});
  // A Huffman table (C4) is no frame; the frame after it is.
  const std::string after_table =
      bytes({0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x03, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x20, 0x03});
  // Scan data (DA) begins before any frame segment, so there is no size to report.
  const std::string scan_first = bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x04, 0x00, 0x00});
  // Ends after the first of the two height bytes. The reader has to check the remaining length
  // before it reads the size.
  const std::string cut = bytes({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01});
  // The width of 0x0320 = 800 is fine, but a height of 0 makes the whole size unusable, so the
  // result is empty rather than 800 × 0.
  const std::string zero = bytes({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x00, 0x03, 0x20, 0x03});
  const std::string gif = "GIF89a";
  struct Case {
    const char* name;
    // A reference, so the strings above must outlive the table.
    const std::string& data;
    std::optional<Size> size;
  };
  const Case cases[] = {
      {"baseline", baseline, Size(800, 256)},
      {"progressive", progressive, Size(128, 64)},
      {"after a table", after_table, Size(32, 16)},
      {"scan before any frame", scan_first, std::nullopt},
      {"cut short", cut, std::nullopt},
      {"zero height", zero, std::nullopt},
      {"not a JPEG", gif, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Size> got = ImageSizeFromHeader(c.data);
    // Stops here on a mismatch, so that c.size holds a value whenever got does.
    ASSERT_EQ(got.has_value(), c.size.has_value());
    if (got) {
      EXPECT_EQ(got->width, c.size->width);
      EXPECT_EQ(got->height, c.size->height);
    }
  }
}

TEST_F(SheetCacheTest, AsyncImageReportsOnALaterFrameAndIsCancelledWithItsNode) {
  auto view = ImageView::Create();
  bool ok = false;
  Size size;
  int calls = 0;
  view->LoadTextureAsync("sheets/icon.png", [&](bool o, Size s) {
    ++calls;
    ok = o;
    size = s;
  });
  EXPECT_EQ(calls, 0);
  // Delivers the result without letting time pass. The callback gets the picture's size, and the
  // node has taken that size as well.
  Frame(0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ok);
  EXPECT_EQ(size, Size(20, 10));
  EXPECT_EQ(view->GetContentSize(), Size(20, 10));

  view->LoadTextureAsync("sheets/nothing.png", [&](bool o, Size) {
    ++calls;
    ok = o;
  });
  // A failure is also reported, once and with ok false, so a caller is not left waiting.
  Frame(0);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(ok);

  // Cancelled when the node is cleaned up, and when it dies.
  auto parent = Node::Create();
  parent->AddChild(view);
  view->LoadTextureAsync("sheets/icon.png", [&](bool, Size) { ++calls; });
  // The local reference keeps the view alive, so it is the removal from its parent that cancels
  // the load here, not the node's destruction.
  view->RemoveFromParent();
  auto doomed = ImageView::Create();
  doomed->LoadTextureAsync("sheets/icon.png", [&](bool, Size) { ++calls; });
  // Drops the last reference while the load is pending. A callback that still ran would raise the
  // counter to 3.
  doomed.reset();
  Frame(0);
  EXPECT_EQ(calls, 2);
}

class AnimSpriteTest : public EngineTest {
 protected:
  // Each report as an event and its number: loops done for Update and Stop, 0 for Start in the
  // tests below.
  std::vector<std::pair<AnimEvent, int>> events_;
  void Listen(AnimSprite& s) {
    s.AddListener([this](AnimSprite*, AnimEvent e, int v) { events_.emplace_back(e, v); });
  }
};

TEST_F(AnimSpriteTest, PlaysItsLoopsAndReportsStartUpdateStop) {
  // Two loops of four frames at 0.25 s, so one loop lasts 1 s and the whole animation 2 s.
  auto s = AnimSprite::Create(kHero, "run", 2, 0.25);
  Listen(*s);
  EXPECT_TRUE(s->IsLoading());
  Frame(0);  // the sheet arrives
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].first, AnimEvent::Start);
  EXPECT_EQ(s->GetFrameCount(), 4);
  EXPECT_EQ(sheets_.RefCount(kHero), 1);
  EXPECT_EQ(s->GetContentSize(), Size(16, 32));
  // 0.75 / 0.25 = 3, the last frame of the first loop.
  Frame(0.75);
  EXPECT_EQ(s->GetFrameIndex(), 3);
  EXPECT_EQ(s->GetImage().path, "hero_3");
  Frame(0.25);  // first loop done
  EXPECT_EQ(events_.back(), std::make_pair(AnimEvent::Update, 1));
  EXPECT_EQ(s->GetFrameIndex(), 0);
  // The second loop ends the animation and is reported as Stop with 2. It gets no Update of its
  // own, which is why three events are expected in total.
  Frame(1);
  EXPECT_EQ(events_.back(), std::make_pair(AnimEvent::Stop, 2));
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(events_.size(), 3u);
  s.reset();
  EXPECT_EQ(sheets_.RefCount(kHero), 0);  // the sprite gives its count back
}

TEST_F(AnimSpriteTest, FrameCountsEndlessLoopsAndFailures) {
  struct Case {
    const char* path;
    const char* anim;
    int frames;
  };
  // An unknown animation name, or a sheet without a description, still gives one frame to show
  // instead of a failure.
  const Case cases[] = {{kHero, "idle", 2}, {kHero, "jump", 1}, {kPlain, "anything", 1}};
  for (const Case& c : cases) {
    auto s = AnimSprite::Create(c.path, c.anim, 1, 0.1);
    Frame(0);
    EXPECT_EQ(s->GetFrameCount(), c.frames) << c.anim;
  }

  // Two frames at 0.5 s make a 1 s loop, so the forty steps of 1 s below are exactly forty loops.
  // kMaxLoops is not counted down: the sprite is still playing afterwards.
  auto endless = AnimSprite::Create(kHero, "idle", kMaxLoops, 0.5);
  Listen(*endless);
  Frame(0);
  for (int i = 0; i < 40; ++i) Frame(1);
  EXPECT_TRUE(endless->IsPlaying());
  EXPECT_EQ(endless->GetLoopsDone(), 40);
  // Stopping by hand also reports Stop, with the loops completed so far.
  endless->Stop();
  EXPECT_EQ(events_.back(), std::make_pair(AnimEvent::Stop, 40));
  events_.clear();

  auto bad = AnimSprite::Create("sheets/missing.png", "run", 1, 0.1);
  Listen(*bad);
  Frame(0);
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].first, AnimEvent::AsyncLoadFail);
  // Pins the numeric value as well as the name, for code that compares the plain number.
  EXPECT_EQ(static_cast<int>(AnimEvent::AsyncLoadFail), -1);

  // An empty sprite, and one removed before its sheet came, report nothing.
  events_.clear();
  auto empty = AnimSprite::Create();
  Listen(*empty);
  auto gone = AnimSprite::Create(kHero, "run", 1, 0.1);
  Listen(*gone);
  auto parent = Node::Create();
  parent->AddChild(gone);
  // The sprite is still referenced by the local variable, so its silence comes from the removal
  // and not from its destruction.
  gone->RemoveFromParent();
  Frame(0);
  EXPECT_TRUE(events_.empty());
}

TEST_F(AnimSpriteTest, ListenerMayRemoveTheSpriteOnStop) {
  auto parent = Node::Create();
  WeakRef<Node> weak;
  {
    // Once this scope closes, the parent holds the remaining strong reference. The removal in the
    // listener therefore releases the sprite while it is still delivering its own Stop event, and
    // the sprite has to survive until that call returns.
    auto s = AnimSprite::Create(kHero, "idle", 1, 0.1);
    weak = WeakRef<Node>(s);
    s->AddListener([](AnimSprite* self, AnimEvent e, int) {
      if (e == AnimEvent::Stop) self->RemoveFromParent();
    });
    parent->AddChild(s);
  }
  Frame(0);
  // Two frames at 0.1 s are over after 0.2 s, so this step finishes the animation and fires the
  // listener.
  Frame(1);
  EXPECT_TRUE(weak.Expired());
  EXPECT_EQ(sheets_.RefCount(kHero), 0);
}

// A replay starts where the animation would be: asked before the sheet arrives, or whole loops
// later, without an Update report per loop skipped; a finite one ends there and reports Stop.
TEST_F(AnimSpriteTest, AdvanceSeeksAsIfTheTimeHadPassed) {
  auto s = AnimSprite::Create(kHero, "run", kMaxLoops, 0.25);  // one loop is 1 s
  Listen(*s);
  // The sheet has not arrived, so the 0.6 s are remembered and applied when it does: 0.6 / 0.25 =
  // 2.4, which is frame 2.
  s->Advance(0.6);
  Frame(0);
  EXPECT_EQ(s->GetFrameIndex(), 2);
  // 10.9 s are ten whole loops and 0.9 s, and 0.9 / 0.25 = 3.6 gives frame 3. The ten loops are
  // counted but not reported, so Start is still the sole event.
  s->Advance(10.3);  // 10.9 s in
  EXPECT_EQ(s->GetFrameIndex(), 3);
  EXPECT_EQ(s->GetLoopsDone(), 10);
  EXPECT_EQ(events_, (std::vector<std::pair<AnimEvent, int>>{{AnimEvent::Start, 0}}));
  // Zero, negative and NaN times are ignored. A NaN that got into the elapsed time would spoil
  // every later frame index.
  for (double bad : {0.0, -1.0, std::nan("")}) s->Advance(bad);
  EXPECT_EQ(s->GetFrameIndex(), 3);
  Frame(0.2);  // 11.1 s: the next loop began as it would have
  EXPECT_EQ(s->GetFrameIndex(), 0);
  EXPECT_EQ(events_.back(), std::make_pair(AnimEvent::Update, 11));

  events_.clear();
  auto once = AnimSprite::Create(kHero, "run", 2, 0.25);
  Listen(*once);
  Frame(0);
  // Far past the 2 s this animation lasts. It ends with one Stop carrying 2, and the first loop is
  // skipped without an Update.
  once->Advance(1e6);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_EQ(events_, (std::vector<std::pair<AnimEvent, int>>{{AnimEvent::Start, 0}, {AnimEvent::Stop, 2}}));
}

// A finished finite animation shows nothing unless it pauses on its last frame; Stop() halts it
// on the frame it shows.
TEST_F(AnimSpriteTest, FinishedAnimationBlanksOrKeepsItsLastFrame) {
  struct Case {
    const char* what;
    bool pause;
    bool stop_early;
    bool drawn;
    int frame;
  };
  // The index stays at 3 after playing out even though nothing is drawn, so the frame index alone
  // does not tell whether a picture is visible.
  const Case cases[] = {
      {"plays out", false, false, false, 3},
      {"pauses on the last frame", true, false, true, 3},
      {"stopped", false, true, true, 1},
  };
  for (const Case& c : cases) {
    auto s = AnimSprite::Create(kHero, "run", 1, 0.25);
    s->SetName("fx");
    s->SetPauseOnLastFrame(c.pause);
    scene_.GetGroup(100)->AddChild(s);
    Frame(0);
    if (c.stop_early) {
      // One frame's time moves the index from 0 to 1, and Stop() then holds it there.
      Frame(0.25);
      s->Stop();
    } else {
      Frame(2);
    }
    EXPECT_FALSE(s->IsPlaying()) << c.what;
    EXPECT_EQ(s->GetFrameIndex(), c.frame) << c.what;
    EXPECT_EQ(s->IsShowingFrame(), c.drawn) << c.what;
    backend_.RenderFrame();
    EXPECT_EQ(backend_.DrawnNames().size(), c.drawn ? 1u : 0u) << c.what;
    // Clears the group, so that the next case's draw count covers its own sprite alone.
    s->RemoveFromParent();
  }
}

TEST_F(AnimSpriteTest, TheNodeColourTintsTheFramesAndTheRecordShowsWhatPlays) {
  auto s = AnimSprite::Create(kHero, "run", 1, 0.25, true);
  s->SetName("fx");
  s->SetPauseOnLastFrame(true);
  s->SetColor({0xb1, 0xb1, 0xb1});
  scene_.GetGroup(100)->AddChild(s);
  Frame(0);
  // 0.3 / 0.25 = 1.2, so frame 1 is showing and the 1 s loop is still running.
  Frame(0.3);
  backend_.RenderFrame();
  ASSERT_EQ(backend_.LastFrame().size(), 1u);
  const DrawRecord playing = backend_.LastFrame()[0];
  EXPECT_EQ(playing.animation, "run");
  EXPECT_EQ(playing.frame, 1);
  EXPECT_FALSE(playing.finished);
  EXPECT_TRUE(playing.flip_x);
  EXPECT_NEAR(playing.color.r, 0xb1 / 255.0, 1e-6);
  EXPECT_NEAR(playing.color.b, 0xb1 / 255.0, 1e-6);
  s->SetColor({0, 255, 255});
  // Runs past the end. Pausing on the last frame keeps the sprite in the draw, so its finished
  // state and new colour can be read from the record.
  Frame(2);
  backend_.RenderFrame();
  ASSERT_EQ(backend_.LastFrame().size(), 1u);
  EXPECT_TRUE(backend_.LastFrame()[0].finished);
  EXPECT_EQ(backend_.LastFrame()[0].frame, 3);
  EXPECT_FLOAT_EQ(backend_.LastFrame()[0].color.r, 0);
  // A new animation is not finished, and Stop() is no finish.
  s->SetAnimation(kHero, "run", 1, 0.25);
  Frame(0);
  s->Stop();
  EXPECT_FALSE(s->IsFinished());
  s->RemoveFromParent();
}

TEST_F(AnimSpriteTest, FrameIntervalGreyAndClickOnTheShownFrame) {
  auto s = AnimSprite::Create(kHero, "run", kMaxLoops, 0.25);
  s->SetPosition(100, 100);  // centred: the 16×32 frame spans x 92-108, y 84-116
  scene_.GetGroup(100)->AddChild(s);
  EXPECT_FALSE(s->IsClick({100, 100}));  // nothing shown yet
  Frame(0);
  // The new interval has to show in the timing too: at 0.5 s, 0.3 s is still frame 0 and 0.6 s is
  // frame 1. At the old 0.25 s, the first step would already have reached frame 1.
  s->SetFrameInterval(0.5);
  // Intervals of zero or less are ignored and leave 0.5 in place, since frame indices come from
  // dividing by it.
  for (double bad : {0.0, -1.0}) s->SetFrameInterval(bad);
  EXPECT_DOUBLE_EQ(s->GetSecondsPerFrame(), 0.5);
  Frame(0.3);
  EXPECT_EQ(s->GetFrameIndex(), 0);
  Frame(0.3);
  EXPECT_EQ(s->GetFrameIndex(), 1);

  s->MakeGray(true);
  backend_.RenderFrame();
  ASSERT_EQ(backend_.LastFrame().size(), 1u);
  EXPECT_TRUE(backend_.LastFrame()[0].grey);
  s->MakeGray(false);
  backend_.RenderFrame();
  EXPECT_FALSE(backend_.LastFrame()[0].grey);

  struct Hit {
    Vec2 at;
    bool hit;
  };
  for (const Hit& h : {Hit{{100, 100}, true}, Hit{{107, 115}, true}, Hit{{109, 100}, false}, Hit{{100, 117}, false}})
    EXPECT_EQ(s->IsClick(h.at), h.hit) << h.at.x << "," << h.at.y;
  // Doubled around its centre, the frame spans x 68 to 132, so x = 115 now hits where 109 missed
  // before.
  s->SetScale(2);
  EXPECT_TRUE(s->IsClick({115, 100}));
  // At scale 0 the frame has no area, and even its own centre is no hit.
  s->SetScale(0);
  EXPECT_FALSE(s->IsClick({100, 100}));
}
