// The movie guide on the running client: a server or console start, the letterboxed overlay and
// its portraits, taps and the 5-s timer, the end report, and starts that have nothing to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/named_tables.h"
#include "core/render_unit.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/movie_guide_ctrl.h"
#include "game/guide/movie_guide_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "movieguide.pb.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;

// The message a server start arrives in; its guide id is the one the end report must carry back.
SCBeginMovieGuide Begin(int id) {
  SCBeginMovieGuide m;
  m.set_guide_id(id);
  return m;
}

// One step in the shape of the table's JSON rows. The speaker name is fixed, so a row differs only
// in text, face and side.
json Say(const char* text, int face, int pos) {
  return {{"say", text}, {"faceId", face}, {"whoSay", "说话人"}, {"facePos", pos}};
}

// Guides start either by a pushed server message or by a console line, and tests then read the
// controller, the view and the requests sent to the server. A start or tap is followed by h.Step()
// before the result is checked.
class MovieGuideTest : public InGameTest {
 protected:
  ScopedNamedTable movie_table_{std::string(MovieGuideData::kTableName)};
  void SetUp() override {
    InGameTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // singletons below could be used before they exist.
    if (HasFatalFailure()) return;
    // Profession and sex select the own role's portrait; 2 and 1 give the head/big_4 that the
    // portrait test expects.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
    // Right-hand portrait positions are measured from this width: width - 128 is on stage, width +
    // 128 is off it.
    width = HandleRenderUnit::Instance->GetSize().width;
  }

  MovieGuideCtrl& ctrl() { return *MovieGuideCtrl::Instance; }
  MovieGuideView& view() { return *ctrl().GetView(); }
  MainuiMultiLayout* HudRoot() { return MainuiCtrl::Instance->GetView()->GetRootLayout(); }
  // Collects the ids of the end requests sent during the test, in order. The list grows across
  // guides, so callers compare it with an earlier size or look at its last entry.
  std::vector<int> Reported() {
    std::vector<int> ids;
    for (const CSEndMovieGuideReq& m : h.Sent<CSEndMovieGuideReq>()) ids.push_back(m.guide_id());
    return ids;
  }
  bool Tap() { return h.Click(view().GetClickLayer()); }
  // The debug flag is set before the command runs and stays set for the rest of the test.
  void Console(const std::string& line) {
    Globals().IS_DEBUG = true;
    ClientCmdCtrl::Instance->Cmd(line);
  }

  double width = 0;
};

TEST_F(MovieGuideTest, AOneStepGuideEndsOnATapOrAfterFiveSecondsAndReportsItsIdOnce) {
  for (const bool by_tap : {true, false}) {
    // Reports accumulate over both rounds: this is 0 for the tap round and 1 for the timer round.
    const std::size_t before = Reported().size();
    h.Push(Begin(2));
    h.Step();
    ASSERT_TRUE(ctrl().IsGuiding()) << by_tap;
    ASSERT_TRUE(view().IsOpen());
    EXPECT_FALSE(HudRoot()->isVisible());
    if (by_tap) {
      ASSERT_TRUE(Tap());
    } else {
      // 4.9 s leaves the step playing; another 0.2 s makes 5.1 s and passes the 5-s limit.
      h.Advance(4.9);
      EXPECT_TRUE(ctrl().IsGuiding());
      h.Advance(0.2);
    }
    h.Step();
    EXPECT_FALSE(ctrl().IsGuiding()) << by_tap;
    EXPECT_FALSE(view().IsOpen());
    EXPECT_TRUE(HudRoot()->isVisible());
    // -1 means no guide is waiting to be reported.
    EXPECT_EQ(ctrl().GetReportId(), -1);
    const std::vector<int> ids = Reported();
    ASSERT_EQ(ids.size(), before + 1) << by_tap;
    EXPECT_EQ(ids.back(), 2);
  }
  // Six seconds outlast a whole step, so a timer left over from either round would show up as a
  // third report.
  h.Advance(6);
  EXPECT_EQ(Reported().size(), 2u);
}

TEST_F(MovieGuideTest, PortraitsSlideInFromTheSpeakersSideAndTheOwnRoleShowsItsOwnHead) {
  h.Push(Begin(1));
  h.Step();
  ASSERT_TRUE(view().IsOpen());
  EXPECT_EQ(view().GetRoot()->GetName(), MovieGuideView::kRootName);
  EXPECT_EQ(view().GetClickLayer()->GetName(), MovieGuideView::kClickLayerName);
  // Step 1: the table's speaker 7 on the left.
  EXPECT_NE(view().GetLeftFace()->GetPath().find("head/big_7"), std::string::npos) << view().GetLeftFace()->GetPath();
  EXPECT_EQ(view().GetNameText()->GetString(), "林中老者");
  // 0.3 s is enough for a slide to finish: the speaker rests 128 inside the left edge, the silent
  // portrait 128 beyond the right one.
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(view().GetLeftFace()->GetPosition().x, 128);
  EXPECT_DOUBLE_EQ(view().GetRightFace()->GetPosition().x, width + 128);
  // A tap at 4.9 s moves on one step: the own role (profession 2, sex 1) on the right.
  h.Advance(4.5);
  ASSERT_TRUE(Tap());
  h.Step();
  EXPECT_EQ(ctrl().GetStepIndex(), 2);
  EXPECT_NE(view().GetRightFace()->GetPath().find("head/big_4"), std::string::npos) << view().GetRightFace()->GetPath();
  EXPECT_EQ(view().GetNameText()->GetString(), RoleData::Instance->GetName());
  EXPECT_TRUE(view().GetRightFace()->IsFlippedX());
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(view().GetRightFace()->GetPosition().x, width - 128);
  EXPECT_DOUBLE_EQ(view().GetLeftFace()->GetPosition().x, -128);
  // The new step has a fresh 5 s.
  h.Advance(4.5);
  // 4.8 s after the tap, step 1's timer would have run out long ago; only a restarted one still
  // holds step 2. The next 0.3 s makes 5.1 s and ends it.
  EXPECT_EQ(ctrl().GetStepIndex(), 2);
  h.Advance(0.3);
  EXPECT_EQ(ctrl().GetStepIndex(), 3);
}

TEST_F(MovieGuideTest, ATapDuringTheSlideStartsTheNextSlideFromWhereThePortraitIs) {
  h.Push(Begin(1));
  h.Step();
  h.Advance(0.1);
  const double mid = view().GetLeftFace()->GetPosition().x;
  EXPECT_GT(mid, -128);
  EXPECT_LT(mid, 128);
  ASSERT_TRUE(Tap());  // step 2 speaks from the right: the left portrait goes back out
  h.Step();
  // Read again after the step, because the outward slide may already have moved the portrait since
  // mid was taken.
  const double from = view().GetLeftFace()->GetPosition().x;
  h.Advance(0.1);
  const double x = view().GetLeftFace()->GetPosition().x;
  EXPECT_LT(x, from);
  EXPECT_GT(x, -128);
  // With the 0.1 s before it, this completes the 0.3 s a slide needs.
  h.Advance(0.2);
  EXPECT_DOUBLE_EQ(view().GetLeftFace()->GetPosition().x, -128);
}

TEST_F(MovieGuideTest, ASecondStartIsIgnoredAndTheEndReportsThePlayingGuide) {
  test_support::OpenEveryWindow();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Bag));
  h.Step(3);
  HudRoot()->setVisible(false);  // whatever the HUD was, the end shows it
  h.Push(Begin(1));
  h.Step();
  // A guide that really plays closes open windows, unlike one with nothing to play, which leaves
  // the bag open.
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Bag));
  ASSERT_TRUE(Tap());
  h.Step();
  // Both ways of starting are tried while guide 1 is on step 2; neither may restart the steps or
  // replace the id to report.
  h.Push(Begin(2));
  Console("movieguide 2");
  h.Step();
  EXPECT_EQ(ctrl().GetStepIndex(), 2);
  EXPECT_EQ(ctrl().GetReportId(), 1);
  ASSERT_TRUE(Tap());
  h.Step();
  ASSERT_TRUE(Tap());
  h.Step();
  EXPECT_FALSE(ctrl().IsGuiding());
  EXPECT_EQ(Reported(), std::vector<int>{1});
  EXPECT_TRUE(HudRoot()->isVisible());
  // Played again, the overlay is built anew with both portraits outside the screen.
  Console("movieguide 1");
  h.Step();
  ASSERT_TRUE(view().IsOpen());
  // Only one frame has run, so the left portrait has barely begun to slide in and is still left of
  // 0.
  EXPECT_LT(view().GetLeftFace()->GetPosition().x, 0);
  EXPECT_GT(view().GetRightFace()->GetPosition().x, width);
}

TEST_F(MovieGuideTest, AConsoleStartPlaysButReportsNothing) {
  Console("movieguide 2");
  h.Step();
  ASSERT_TRUE(ctrl().IsGuiding());
  ASSERT_TRUE(Tap());
  h.Step();
  EXPECT_FALSE(ctrl().IsGuiding());
  EXPECT_TRUE(Reported().empty());
}

TEST_F(MovieGuideTest, AGuideWithNothingToPlayTouchesNothingAndTheServerHearsItsEndAtOnce) {
  // The shared table is const, so a copy is extended and then put in its place.
  json table = *NamedTables::Get(MovieGuideData::kTableName);
  table["3"] = {{"steps", json::array()}};
  table["4"] = {{"steps", json::array({Say("一句", 1, 0)})}};
  movie_table_.Set(std::make_shared<const json>(table));
  test_support::OpenEveryWindow();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Bag));
  h.Step(3);
  // Two ways to have nothing to play: 99 is not among the rows added here, and 3 has an empty step
  // list.
  for (const int id : {99, 3}) {
    h.Push(Begin(id));
    h.Step();
    EXPECT_FALSE(ctrl().IsGuiding()) << id;
    EXPECT_FALSE(view().IsOpen()) << id;
    EXPECT_TRUE(HudRoot()->isVisible()) << id;
    EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Bag)) << id;
    EXPECT_EQ(Reported().back(), id);
  }
  Console("movieguide 98");
  h.Step();
  EXPECT_FALSE(ctrl().IsGuiding());
  // Still the two reports for 99 and 3: a console start that finds nothing adds none.
  EXPECT_EQ(Reported().size(), 2u);
  // A row added later plays.
  h.Push(Begin(4));
  h.Step();
  // The failed starts before it left nothing behind that would block a playable guide.
  EXPECT_TRUE(ctrl().IsGuiding());
}

}  // namespace
