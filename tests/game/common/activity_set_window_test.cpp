// The set-window skeleton closing itself when its first load finds nothing to list: no hook of
// that load follows, and a window opened again before its release does the skipped steps then.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/common/view_ptr.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"
#include "support/set_window_host.h"

namespace {

constexpr int kAct = OPERATE_ACTIVITY_ID::DAY_NUM_SPEND;

class SetWindowSelfCloseTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    win = MakeView<RecordingSetWindow>();
    auto p = std::make_unique<CountingPage>();
    page = p.get();
    win->Host(kAct, std::move(p));
  }
  void TearDown() override {
    win.reset();
    InGameTest::TearDown();
  }
  std::size_t RefillBindings() const {
    return EventBus::Current()->HandlerCount(OperateActivityEventType::DELETE_CLOSE_ACT.name);
  }

  ViewPtr<RecordingSetWindow> win;
  CountingPage* page = nullptr;
};

TEST_F(SetWindowSelfCloseTest, AnEmptyFirstLoadClosesAndNoHookFollows) {
  const std::size_t bindings = RefillBindings();
  win->Open(kAct);
  h.Step(6);
  EXPECT_FALSE(win->IsOpen());
  EXPECT_EQ(win->closes, 1);
  EXPECT_TRUE(win->shown.empty());
  EXPECT_TRUE(win->flushes.empty());
  EXPECT_EQ(page->inits, 0);
  EXPECT_EQ(RefillBindings(), bindings);
  // Opened again before its release, still empty: it closes again, still without a hook.
  win->Open(kAct);
  h.Step(3);
  EXPECT_FALSE(win->IsOpen());
  EXPECT_EQ(win->closes, 2);
  EXPECT_TRUE(win->flushes.empty());
  EXPECT_EQ(page->inits, 0);
  EXPECT_EQ(RefillBindings(), bindings);
}

TEST_F(SetWindowSelfCloseTest, OpenedAgainWithButtonsBeforeItsReleaseItDoesTheSkippedLoadSteps) {
  const std::size_t bindings = RefillBindings();
  win->Open(kAct);
  h.Step(6);
  ASSERT_FALSE(win->IsOpen());
  win->SetButtons({{kAct, "a"}});
  win->Open(kAct);
  h.Step(3);
  EXPECT_TRUE(win->IsOpen());
  EXPECT_EQ(win->ListActs(), std::vector<int>{kAct});
  EXPECT_EQ(win->GetShowIndex(), kAct);
  EXPECT_EQ(page->inits, 1);
  ASSERT_FALSE(win->flushes.empty());
  EXPECT_TRUE(win->flushes.back().second.contains("all"));
  EXPECT_GT(RefillBindings(), bindings);
  win->Close();
}

}  // namespace
